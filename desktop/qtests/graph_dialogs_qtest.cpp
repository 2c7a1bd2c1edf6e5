// Graph dialogs: title, curve names, active curves, picture size.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "results/graph_dialogs.h"
#include "results/graph_geometry.h"
#include "results/graph_window.h"
#include "test_support.h"
#include "widgets/data_edit_widget.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

namespace {
// Three curves of three points each; point j of curve c is (j*(c+1), j), so curve C runs through
// (0,0), (3,1) and (6,2); the curves are named A, B and C.
void ThreeCurves(TGraphPlot& g) {
    g.SetLineCount(3);
    g.SetCount(3);
    for (int c = 0; c < 3; ++c)
        for (int j = 0; j < 3; ++j) g.GetData(c, j) = {double(j * (c + 1)), double(j)};
    g.GetLines(0).fValueS = "A";
    g.GetLines(1).fValueS = "B";
    g.GetLines(2).fValueS = "C";
}
}  // namespace

// Each test builds a TGraphPlot, a TPlotForm over it and the dialogs that edit the plot, each with
// the recorder attached so that messages are captured.
class GraphDialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TRecordingPrompts> prompts;

private slots:
    void init() { prompts = std::make_unique<TRecordingPrompts>(); }
    void cleanup() { prompts.reset(); }

    void title() {
        TGraphPlot g;
        ThreeCurves(g);
        TPlotForm form(g);
        prompts->Attach(&form);
        form.resize(600, 500);
        // The graph area's edges before any title, compared after the title is set and after it is
        // removed.
        const int top = form.DrawWindow().GraphArea.top();
        const int bottom = form.DrawWindow().GraphArea.bottom();
        {
            TfrmGraphCaption dlg(g);
            prompts->Attach(&dlg);
            QCOMPARE(dlg.windowTitle(), QString("Graph Caption"));
            QVERIFY(dlg.rbBottom->isChecked());
            dlg.edtCaption->setText("My title");
            dlg.rbTop->setChecked(true);
            // Accept writes the caption and its top placement into the plot; the dialog lives only
            // inside the block.
            dlg.accept();
        }
        QCOMPARE(g.UserCaption, std::string("My title"));
        QVERIFY(g.UserCaptionOnTop);
        // Relayout makes the form take up the new title; a title on top pushes the graph area
        // down.
        form.Relayout(false);
        QVERIFY(form.DrawWindow().GraphArea.top() > top);
        {
            TfrmGraphCaption dlg(g);
            prompts->Attach(&dlg);
            QVERIFY(dlg.rbTop->isChecked());
            QCOMPARE(dlg.edtCaption->text(), QString("My title"));
            dlg.edtCaption->clear();  // removes the title
            // Reject also stores the edit, so the cleared title is stored and the graph area
            // returns to its first top and bottom.
            dlg.reject();             // closing stores it too
        }
        QVERIFY(g.UserCaption.empty());
        form.Relayout(false);
        QCOMPARE(form.DrawWindow().GraphArea.top(), top);
        QCOMPARE(form.DrawWindow().GraphArea.bottom(), bottom);
    }

    void curveNames() {
        TGraphPlot g;
        ThreeCurves(g);
        TPlotForm form(g);
        prompts->Attach(&form);
        g.GetLines(1).fActive = false;  // a middle curve inactive
        form.RebuildCurves();
        TfrmLineNames dlg(g);
        prompts->Attach(&dlg);
        QCOMPARE(dlg.windowTitle(), QString("Legend"));
        // The list holds every curve, active or not, and the first curve is selected on opening.
        QCOMPARE(dlg.lbLines->count(), 3);  // all curves, active or not
        QCOMPARE(dlg.edLine->text(), QString("A"));
        dlg.SelectLine(1);
        QCOMPARE(dlg.edLine->text(), QString("B"));
        // The name field is drawn in the selected curve's colour.
        QCOMPARE(dlg.edLine->palette().color(QPalette::Text), CurveColour(1));
        dlg.edLine->setText("Renamed");
        QVERIFY(dlg.StoreField());
        dlg.SelectLine(2);
        dlg.edLine->clear();
        // An empty name is refused with a message, and the field gets its last name back.
        QVERIFY(!dlg.StoreField());
        QCOMPARE(prompts->Messages, QStringList{"The line must have a name!"});
        QCOMPARE(dlg.edLine->text(), QString("C"));
        // Names stored in the dialog reach the plot only on OK.
        QCOMPARE(g.GetLines(1).fValueS, std::string("B"));  // nothing before OK
        dlg.btnOK->click();
        QCOMPARE(g.GetLines(1).fValueS, std::string("Renamed"));
        QCOMPARE(g.GetLines(0).fValueS, std::string("A"));
        QCOMPARE(g.GetLines(2).fValueS, std::string("C"));
        form.RebuildCurves();
        // The rebuilt curve actions list only active curves: B is inactive, so only A and C
        // remain.
        QCOMPARE(form.CurveActions().size(), 2);
        QCOMPARE(form.CurveActions()[0]->text(), QString("A"));
        QCOMPARE(form.CurveActions()[1]->text(), QString("C"));

        TfrmLineNames cancelled(g);
        prompts->Attach(&cancelled);
        cancelled.edLine->setText("X");
        cancelled.StoreField();
        // Cancel drops the "X" stored in the dialog, so A keeps its name.
        cancelled.btnCancel->click();
        QCOMPARE(g.GetLines(0).fValueS, std::string("A"));
    }

    void activeCurves() {
        TGraphPlot g;
        ThreeCurves(g);
        TPlotForm form(g);
        prompts->Attach(&form);
        TfrmActiveLines dlg(g);
        prompts->Attach(&dlg);
        QCOMPARE(dlg.windowTitle(), QString("Active Curves"));
        // Each row shows the active state, then the curve name; Toggle changes only the row until
        // OK.
        QCOMPARE(dlg.lbLines->item(0)->text(), QString(" yes :    A"));
        dlg.Toggle(1);
        QCOMPARE(dlg.lbLines->item(1)->text(), QString(" no  :    B"));
        QVERIFY(g.GetLines(1).fActive);  // nothing before OK
        dlg.btnOK->click();
        QVERIFY(!g.GetLines(1).fActive);
        form.RebuildCurves();
        QCOMPARE(form.CurveActions().size(), 2);

        TfrmActiveLines none(g);
        prompts->Attach(&none);
        none.btnNone->click();
        none.btnOK->click();
        form.RebuildCurves();
        QVERIFY(ActiveCurves(g).empty());
        QCOMPARE(form.CurveActions().size(), 0);
        // With every curve inactive the legend is 3 pixels high.
        QCOMPARE(form.Legend()->height(), 3);  // an empty legend

        TfrmActiveLines some(g);
        prompts->Attach(&some);
        some.lbLines->item(0)->setSelected(true);
        some.lbLines->item(2)->setSelected(true);
        // Toggle acts on the selected rows: A and C, inactive after None, become active while B
        // stays inactive.
        some.btnToggle->click();
        some.btnOK->click();
        QVERIFY(g.GetLines(0).fActive && !g.GetLines(1).fActive && g.GetLines(2).fActive);

        TfrmActiveLines all(g);
        prompts->Attach(&all);
        all.btnAll->click();
        // All followed by Cancel changes nothing, so B stays inactive.
        all.btnCancel->click();
        QVERIFY(!g.GetLines(1).fActive);
    }

    void pictureSize() {
        TdlgFormat dlg;
        prompts->Attach(&dlg);
        QCOMPARE(dlg.windowTitle(), QString("Save Attributes"));
        QCOMPARE(dlg.deHeight->Number(), 4.0);
        QCOMPARE(dlg.deWidth->Number(), 6.0);
        // a resolution fit for a printed report: 300 per inch, 6 x 4 in
        QCOMPARE(dlg.dePPI->Number(), 300.0);
        // The defaults of 6 by 4 inches at 300 per inch give 1800 by 1200 pixels.
        QCOMPARE(dlg.BitmapSize(), QSize(1800, 1200));
        QCOMPARE(qobject_cast<QLabel*>(dlg.deHeight->EditLabel())->text(), QString("&Height (in)"));
        dlg.deHeight->setText("1");
        // A height of 1 is below the minimum of 2: CloseQuery fails with a message and the height
        // is clamped to 2.
        QVERIFY(!dlg.CloseQuery());
        QCOMPARE(prompts->Messages, QStringList{"Entry must be greater than or equal to 2"});
        QCOMPARE(dlg.deHeight->Number(), 2.0);
        dlg.dePPI->setText("100.5");
        QVERIFY(!dlg.CloseQuery());
        QCOMPARE(prompts->Messages.last(), QString("Entry must be an integer."));
        dlg.dePPI->setText("50*2");
        dlg.deWidth->setText("3");
        QVERIFY(dlg.CloseQuery());
        // "50*2" evaluates to a whole 100, so 3 by 2 inches at 100 per inch give 300 by 200
        // pixels.
        QCOMPARE(dlg.BitmapSize(), QSize(300, 200));
    }
};

QTEST_MAIN(GraphDialogsTest)
#include "graph_dialogs_qtest.moc"
