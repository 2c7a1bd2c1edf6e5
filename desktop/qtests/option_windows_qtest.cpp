// The control options, multiple shaft lengths, design charts and t-z
// printing windows: what they show of the project, what they store back,
// the enabled states, the number of design-chart settlements, refused
// entries and unit switches.
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "data_entry/design_charts_window.h"
#include "data_entry/lengths_window.h"
#include "data_entry/options_window.h"
#include "data_entry/tz_depth_window.h"
#include "data_window_support.h"
#include "widgets/grid_editor.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

class OptionWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TDataWindowsFixture> f;

    // Collects column 1 of the rows that are not hidden, so the list follows the number of points
    // the window shows rather than the table's full row count.
    static QStringList Settlements(TfrmDesignCharts* w) {
        QStringList s;
        for (int r = 0; r < w->Settlements()->rowCount(); ++r)
            if (!w->Settlements()->isRowHidden(r)) s << w->Settlements()->item(r, 1)->text();
        return s;
    }

private slots:
    // Qt Test calls init before each test slot and cleanup after it, so every test starts from a
    // new fixture (a new project in a new main window), and the reset destroys it before the next
    // test.
    void init() { f = std::make_unique<TDataWindowsFixture>(); }
    void cleanup() { f.reset(); }

    void controlOptions() {
        f->main->Actions().ControlOptions->trigger();
        // The action opens the window as the active MDI subwindow, so the cast of its widget finds
        // it; a null result fails the QVERIFY that follows.
        auto* w = qobject_cast<TDlgOptions*>(f->main->MdiArea()->activeSubWindow()->widget());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Control Options"));
        QVERIFY(w->LinearChoice()->isChecked());  // IMOD 1 of a new project
        QCOMPARE(w->OutputIncrement()->text(), QString("1"));
        QCOMPARE(LabelOf(w->OutputIncrement()), QString("Output Increment (ft)"));
        // The elevation entry stays disabled until the use-elevation box is clicked, and
        // EditDepths stays disabled until t-z printing is checked, as the clicks below show.
        QVERIFY(!w->Elevation()->isEnabled());
        QVERIFY(!Child<QPushButton>(*w, "EditDepths")->isEnabled());

        // Choosing the maximum option is stored as IMOD 0, as checked after closing.
        w->MaximumChoice()->click();
        Type(w->OutputIncrement(), "2");
        w->UseElevation()->click();
        QVERIFY(w->Elevation()->isEnabled());
        Type(w->Elevation(), "102.5");
        w->PrintCheck()->click();
        QVERIFY(Child<QPushButton>(*w, "EditDepths")->isEnabled());
        const QString editor = f->scratch->filePath("gedit");
        // Queues the path that the next open-file prompt will answer, so that Browse fills
        // TextEditor without a real dialog.
        f->prompts->OpenPaths.push_back({editor, 2});
        w->BrowseButton()->click();
        QCOMPARE(Child<QLineEdit>(*w, "TextEditor")->text(), editor);
        // The entries reach the project only when the window closes, so the checks of p below hold
        // only after this succeeds.
        QVERIFY(CloseWindow(w));
        const TProgramData& p = f->P();
        QCOMPARE(p.IMOD, 0);
        QCOMPARE(p.PINC, 2.0);
        QCOMPARE(p.UseElevation, 1);
        QCOMPARE(p.ValElevation, 102.5);
        QCOMPARE(p.PrintTZCurves, 1);
        QCOMPARE(f->main->ViewerSetting(), editor);
        QVERIFY(f->main->DataChanged());
    }

    // An IMOD outside 0 and 1 checks neither choice, and closing writes 0 back in its place.
    void sandChoiceOutsideZeroAndOne() {
        f->P().IMOD = 5;  // as a file may hold it
        TDlgOptions* w = f->windows->ShowOptions();
        QVERIFY(!w->LinearChoice()->isChecked());
        QVERIFY(!w->MaximumChoice()->isChecked());
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().IMOD, 0);
    }

    void refusedIncrementChangesNothing() {
        TDlgOptions* w = f->windows->ShowOptions();
        w->PrintCheck()->click();
        Type(w->Elevation(), "10");
        // "0.5+" is no number, so closing is refused with one message. Neither the increment nor
        // the valid elevation is stored.
        Type(w->OutputIncrement(), "0.5+");
        QVERIFY(!CloseWindow(w));
        QCOMPARE(f->prompts->Messages.size(), 1);
        QCOMPARE(f->P().PINC, 1.0);
        QCOMPARE(f->P().ValElevation, 0.0);
        // the print choice is kept on closing even so
        QCOMPARE(f->P().PrintTZCurves, 1);
    }

    void editDepthsOpensTheDepthTable() {
        f->P().PrintTZCurves = 1;
        TDlgOptions* w = f->windows->ShowOptions();
        bool shown = false;
        // The handler is registered before the click because the click does not return until the
        // modal depth editor closes.
        WhenModalShows<QDialog>([&](QDialog* d) {
            TTableForm* editor = f->main->TableEditors().FormOf(f->P().Tables->TblTZDepth.get());
            QVERIFY(editor);
            shown = true;
            // Grid column 1 holds the table's column 0, as the check at 109 reads it.
            editor->Grid()->SetCellText(0, 1, "25");
            d->close();
        });
        Child<QPushButton>(*w, "EditDepths")->click();
        QVERIFY(shown);
        QCOMPARE(f->P().Tables->TblTZDepth->GetFloatValue(0, 0), 25.0);
        QVERIFY(f->main->DataChanged());
    }

    void multipleShaftLengths() {
        // UpdateDataMenu makes the menu actions reflect the project before VaryLength is
        // triggered.
        f->P().PD = 40;
        f->main->UpdateDataMenu();
        f->main->Actions().VaryLength->trigger();
        TfrmVaryLength* w = Active(qobject_cast<TfrmVaryLength*>(f->windows->Open().value(0)));
        QVERIFY(w);
        // isWindow is true here, so the lengths window is a widget of its own and not the contents
        // of an MDI subwindow.
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowTitle(), QString("Multiple Shaft Lengths"));
        QVERIFY(!w->Evaluate()->isChecked());
        // All three edits are disabled until Evaluate is checked. Edit 0 already shows the
        // project's PD.
        for (int i = 0; i < 3; ++i) QVERIFY(!w->Edit(i)->isEnabled());
        QCOMPARE(w->Edit(0)->text(), QString("40"));
        w->Evaluate()->click();
        for (int i = 0; i < 3; ++i) QVERIFY(w->Edit(i)->isEnabled());
        Type(w->Edit(0), "60");  // the proposed length itself
        Type(w->Edit(1), "30");
        Type(w->Edit(2), "5");
        QVERIFY(CloseWindow(w));
        const TProgramData& p = f->P();
        // A checked Evaluate is stored as IPENT 1. After the menu update, the checked VaryLength
        // action leaves DesignCharts disabled.
        QCOMPARE(p.IPENT, 1);
        QCOMPARE(p.PD, 60.0);
        QCOMPARE(p.PDMIN, 30.0);
        QCOMPARE(p.PDINCR, 5.0);
        QVERIFY(f->main->DataChanged());
        f->main->UpdateDataMenu();
        QVERIFY(f->main->Actions().VaryLength->isChecked());
        QVERIFY(!f->main->Actions().DesignCharts->isEnabled());
    }

    void designChartsOfANewProject() {
        f->main->Actions().DesignCharts->trigger();
        auto* w = Active(qobject_cast<TfrmDesignCharts*>(f->windows->Open().value(0)));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("ASD/LRFD Design Charts"));
        QCOMPARE(w->Settlements()->horizontalHeaderItem(1)->text(), QString("Settlement (in)"));
        QCOMPARE(Settlements(w), QStringList({"0.1", "0.25", "0.5", "0.75", "1"}));
        QCOMPARE(w->NumberOfPoints()->text(), QString("5"));
        // The settlement table is disabled until Compute is checked.
        QVERIFY(!w->Settlements()->isEnabled());
        w->Compute()->click();
        QVERIFY(w->Settlements()->isEnabled());
        QVERIFY(w->UpArrow()->isEnabled());

        // 5 -> 7 points: two more rows, seven settlements stored
        w->UpArrow()->click();
        w->UpArrow()->click();
        QCOMPARE(w->NumberOfPoints()->text(), QString("7"));
        QCOMPARE(w->ShownRows(), 7);
        w->Settlements()->item(6, 1)->setText("1.5");
        // Edit 3 is stored as DIAMINCR.
        Type(w->Edit(3), "0.5");
        QVERIFY(CloseWindow(w));
        const TProgramData& p = f->P();
        QCOMPARE(p.IChart, 1);
        QCOMPARE(p.NPOINTPD, 7);
        QCOMPARE(p.PDSETT[5], 1.0);  // a new row's cell shows 1
        QCOMPARE(p.PDSETT[6], 1.5);
        QCOMPARE(p.DIAMINCR, 0.5);
        QVERIFY(f->main->DataChanged());
    }

    // Starting from 5 points, eight up-clicks would give 13 but stop at 10. Twelve down-clicks
    // from 10 would give -2 but stop at 1.
    void numberOfPointsStaysWithinOneAndTen() {
        TfrmDesignCharts* w = Active(f->windows->ShowDesignCharts());
        w->Compute()->click();
        for (int k = 0; k < 8; ++k) w->UpDownNumberClick(true);
        QCOMPARE(w->NumberOfPoints()->text(), QString("10"));
        QCOMPARE(w->ShownRows(), 10);
        for (int k = 0; k < 12; ++k) w->UpDownNumberClick(false);
        QCOMPARE(w->NumberOfPoints()->text(), QString("1"));
        QCOMPARE(w->ShownRows(), 1);
        // An entry above 10 leaves the shown rows at the last accepted count.
        Type(w->NumberOfPoints(), "11");
        QCOMPARE(w->ShownRows(), 1);  // 11 is no row count
        // Closing is refused with the limit message and the entry is clamped. NPOINTPD keeps the
        // project's 5 because nothing was stored.
        QVERIFY(!CloseWindow(w));
        QCOMPARE(f->prompts->Messages, QStringList{"Entry must be less than or equal to 10"});
        QCOMPARE(w->ShownRows(), 10);  // the entry took the limit
        QCOMPARE(f->P().NPOINTPD, 5);
    }

    // One unreadable settlement refuses the whole store, so the valid length 80 and the settlement
    // 0.2 are kept back as well. Once the cell reads 0.5, the second close stores everything.
    void aBadSettlementStoresNothing() {
        TfrmDesignCharts* w = Active(f->windows->ShowDesignCharts());
        w->Compute()->click();
        Type(w->Edit(0), "80");
        w->Settlements()->item(0, 1)->setText("0.2");
        w->Settlements()->item(2, 1)->setText("half");
        QVERIFY(!CloseWindow(w));
        QCOMPARE(f->prompts->Messages, QStringList{"half is not a valid number."});
        QCOMPARE(f->P().PDSETT[0], 0.1);
        QCOMPARE(f->P().PD, 0.0);
        QCOMPARE(f->P().IChart, 0);
        w->Settlements()->item(2, 1)->setText("0.5");
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().PDSETT[0], 0.2);
        QCOMPARE(f->P().PD, 80.0);
    }

    void uncheckedChartsKeepTheirValues() {
        // With IChart 1 already set, Compute opens checked. Clicking unchecks it, and the
        // increment edit still shows the project's 5.
        f->P().IChart = 1;
        f->P().PDINCR = 5;
        TfrmDesignCharts* w = Active(f->windows->ShowDesignCharts());
        QVERIFY(w->Compute()->isChecked());
        w->Compute()->click();
        QCOMPARE(w->Edit(2)->text(), QString("5"));
        QVERIFY(CloseWindow(w));
        // Unchecking stores IChart 0 but leaves PDINCR as it was.
        QCOMPARE(f->P().IChart, 0);
        QCOMPARE(f->P().PDINCR, 5.0);
    }

    void siSettlementsAndUnitSwitch() {
        // Unit system 2 is SI, as the metre headings show. PD 12 is therefore read as 12 m.
        f->main->SetUnitSystem(2);
        f->P().PD = 12;
        TfrmDesignCharts* w = Active(f->windows->ShowDesignCharts());
        QCOMPARE(w->Settlements()->horizontalHeaderItem(1)->text(), QString("Settlement (m)"));
        // 0.1, 0.25, 0.5, 0.75 and 1 inch in metres
        QCOMPARE(Settlements(w), QStringList({"0.00254", "0.00635", "0.0127", "0.01905", "0.0254"}));
        QCOMPARE(LabelOf(w->Edit(0)), QString("Maximum shaft &length  (m)"));
        // A second open window shows that a unit switch converts every open data window, not only
        // the active one.
        TfrmVaryLength* v = Active(f->windows->ShowVaryLength());
        f->main->SetUnitSystem(1);
        // 12 m = 12 * 3.280839895 = 39.370079 ft, shown to the thousandth of a foot
        QCOMPARE(w->Edit(0)->text(), QString("39.37"));
        QCOMPARE(v->Edit(0)->text(), QString("39.37"));
        // 0.0254 m back in inches: 1 within the factors' rounding
        QVERIFY(qAbs(Settlements(w).value(4).toDouble() - 1.0) < 1e-9);
        QVERIFY(CloseWindow(w));
        QVERIFY(CloseWindow(v));
        // After the switch the stored length is 12/0.3048 = 39.3700787… ft to within 1e-9, not the
        // 39.37 shown, so the close keeps the unrounded converted value.
        QVERIFY(qAbs(f->P().PD - 12 / 0.3048) < 1e-9);
    }

    void tzPrintingWindow() {
        f->main->UpdateDataMenu();
        QVERIFY(!f->main->Actions().PrintTz->isChecked());
        bool shown = false;
        // The handler must be in place before the trigger, which blocks while the t-z dialog is
        // modal. Clicking PrintCheck enables EditDepths, and the Close button stores the choice.
        WhenModalShows<TDlgTZPrint>([&](TDlgTZPrint* d) {
            shown = true;
            QCOMPARE(d->windowTitle(), QString("Option of Printing t-z Curves"));
            QVERIFY(!d->PrintCheck()->isChecked());
            QVERIFY(!Child<QPushButton>(*d, "EditDepths")->isEnabled());
            d->PrintCheck()->click();
            QVERIFY(Child<QPushButton>(*d, "EditDepths")->isEnabled());
            d->CloseButton()->click();
        });
        f->main->Actions().PrintTz->trigger();
        QVERIFY(shown);
        QCOMPARE(f->P().PrintTZCurves, 1);
        QVERIFY(f->main->DataChanged());
        f->main->UpdateDataMenu();
        // The PrintTz action shows the stored choice only after the menu is updated.
        QVERIFY(f->main->Actions().PrintTz->isChecked());
    }
};

// QTEST_MAIN supplies main and runs every private slot. The class is declared in this .cpp, so its
// moc output must be included here.
QTEST_MAIN(OptionWindowsTest)
#include "option_windows_qtest.moc"
