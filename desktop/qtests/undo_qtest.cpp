// Undo and redo of data entry: a value stored by a data window or a table
// editor is put back by Edit > Undo and again by Redo; the change mark
// clears when Undo reaches the saved project, and a project saved, changed
// and undone saves to the same bytes.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <map>

#include "data_entry/fields_form.h"
#include "data_entry/layer_window.h"
#include "data_entry/options_window.h"
#include "data_entry/safety_window.h"
#include "data_entry/shaft_window.h"
#include "data_entry/water_table_window.h"
#include "data_window_support.h"
#include "project_file.h"
#include "results/graph_window.h"
#include "soil_tables.h"
#include "widgets/grid_editor.h"
#include "widgets/project_undo.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

class UndoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TDataWindowsFixture> f;

    TFieldsForm* ShowWindow(const QString& window) {
        if (window == "shaft") return static_cast<TFieldsForm*>(f->windows->ShowShaftProperties());
        if (window == "safety") return static_cast<TFieldsForm*>(f->windows->ShowSafetyFactor());
        return static_cast<TFieldsForm*>(f->windows->ShowWaterTable());
    }

    QAction* UndoAction() const { return f->main->Actions().Undo; }
    QAction* RedoAction() const { return f->main->Actions().Redo; }

private slots:
    void init() { f = std::make_unique<TDataWindowsFixture>(); }
    void cleanup() { f.reset(); }

    void scalarField_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("before");  // New's default for the field
        QTest::addColumn<double>("after");   // the typed value
        QTest::addColumn<QString>("undoText");
        QTest::newRow("shaft diameter") << "shaft" << 0 << "3" << "DSTART" << 0.0 << 3.0
                                        << "&Undo minimum shaft diameter";
        QTest::newRow("bottom zone, an expression") << "shaft" << 5 << "0.5*2" << "BS" << 0.0 << 1.0
                                                    << "&Undo bottom exclusion zone";
        QTest::newRow("factor of safety, side") << "safety" << 0 << "2" << "FST" << 2.5 << 2.0
                                                << "&Undo factor of safety for side friction";
        QTest::newRow("water table") << "water" << 0 << "12.5" << "WTD" << 0.0 << 12.5
                                     << "&Undo water table depth";
    }
    void scalarField() {
        QFETCH(QString, window);
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(QString, undoText);
        const std::map<QString, double TProgramData::*> fields = {
            {"DSTART", &TProgramData::DSTART}, {"BS", &TProgramData::BS},
            {"FST", &TProgramData::FST},       {"WTD", &TProgramData::WTD}};
        double TProgramData::*m = fields.at(field);
        QVERIFY(!UndoAction()->isEnabled());

        TFieldsForm* w = ShowWindow(window);
        Type(w->Edit(entry), typed);
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().*m, after);
        QVERIFY(UndoAction()->isEnabled());
        QCOMPARE(UndoAction()->text(), undoText);

        UndoAction()->trigger();
        QCOMPARE(f->P().*m, before);
        QVERIFY(!f->main->DataChanged());  // back to the new project's state
        QVERIFY(!f->main->windowTitle().endsWith('*'));
        QVERIFY(!UndoAction()->isEnabled());
        QVERIFY(RedoAction()->isEnabled());

        RedoAction()->trigger();
        QCOMPARE(f->P().*m, after);
        QVERIFY(f->main->DataChanged());
        QVERIFY(f->main->windowTitle().endsWith('*'));

        // an open window shows the value Undo put back
        UndoAction()->trigger();
        w = ShowWindow(window);
        QCOMPARE(w->Edit(entry)->text(), QString::number(before));
    }

    void undoStoresTheOpenWindowFirst() {
        // an entry typed but not yet stored (its window still active) is one step
        TFieldsForm* w = ShowWindow("shaft");
        Type(w->Edit(0), "3");
        f->main->UndoHistory().Undo();
        QCOMPARE(f->P().DSTART, 0.0);
        QCOMPARE(w->Edit(0)->text(), QString("0"));
        f->main->UndoHistory().Redo();
        QCOMPARE(f->P().DSTART, 3.0);
    }

    void keysWhileAnEntryHasTheFocus_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("shaft window") << "shaft";
        QTest::newRow("soil layer window") << "layers";
    }
    void keysWhileAnEntryHasTheFocus() {
        // As in any editor: the keys go to the project's history once the
        // focused entry has no typing of its own to take back.
        QFETCH(QString, window);
        TDataEdit* edited = nullptr;
        TDataEdit* next = nullptr;
        std::function<double()> value;
        if (window == "shaft") {
            TFieldsForm* w = ShowWindow("shaft");
            edited = w->Edit(0);
            next = w->Edit(1);
            value = [&] { return f->P().DSTART; };
        } else {
            TDlgSoilLayers* w = f->windows->ShowSoilLayers();
            edited = w->CellEdit(0, 0);
            next = w->CellEdit(0, 1);
            value = [&] { return f->P().Tables->D->GetFloatValue(kColBottomDepth, 0); };
        }
        const double before = value();
        edited->setFocus();
        Type(edited, "12");
        QTest::keyClick(edited, Qt::Key_Tab);  // checked; stored when the window lets go
        QCOMPARE(QApplication::focusWidget(), next);

        // Undo stores the window's entries as one step, then takes it back
        QTest::keyClick(next, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(value(), before);
        QVERIFY(RedoAction()->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(value(), 12.0);

        // typing of the focused entry is taken back in the entry first
        QWidget* focused = QApplication::focusWidget();
        auto* entry = qobject_cast<TDataEdit*>(focused);
        QVERIFY(entry);
        const QString shown = entry->text();
        QTest::keyClicks(entry, "7");
        QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(entry->text(), shown);
        QCOMPARE(value(), 12.0);
    }

    void refusedEntryCancelsUndo() {
        TFieldsForm* w = ShowWindow("shaft");
        Type(w->Edit(0), "3");
        QVERIFY(CloseWindow(w));
        w = ShowWindow("shaft");
        Type(w->Edit(0), "-1");  // refused: a diameter is greater than 0
        f->main->UndoHistory().Undo();
        QCOMPARE(f->prompts->Messages.size(), 1);
        QCOMPARE(f->P().DSTART, 3.0);  // nothing undone while the entry stands refused
    }

    void tzDepthCell_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::newRow("number") << "25" << 25.0;
        QTest::newRow("expression") << "10+5" << 15.0;
    }
    void tzDepthCell() {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        f->P().PrintTZCurves = 1;
        f->main->UndoHistory().Reset();
        TGridTable& tz = *f->P().Tables->TblTZDepth;
        const double before = tz.GetFloatValue(0, 0);  // the new table's default depth
        TDlgOptions* w = f->windows->ShowOptions();
        WhenModalShows<QDialog>([&](QDialog* d) {
            TTableForm* editor = f->main->TableEditors().FormOf(&tz);
            QVERIFY(editor);
            editor->Grid()->SetCellText(0, 1, typed);
            editor->AddRow();
            editor->Grid()->SetCellText(1, 1, "30");
            d->close();
        });
        Child<QPushButton>(*w, "EditDepths")->click();
        QVERIFY(CloseWindow(w));
        QCOMPARE(tz.RowCount(), 2);
        QCOMPARE(UndoAction()->text(), QString("&Undo t-z depth 2"));

        UndoAction()->trigger();  // the second row's depth
        QCOMPARE(tz.GetFloatValue(0, 1), before);
        UndoAction()->trigger();  // the added row
        QCOMPARE(tz.RowCount(), 1);
        QCOMPARE(tz.GetFloatValue(0, 0), stored);
        UndoAction()->trigger();  // the first depth
        QCOMPARE(tz.GetFloatValue(0, 0), before);

        RedoAction()->trigger();
        RedoAction()->trigger();
        QCOMPARE(tz.RowCount(), 2);
        QCOMPARE(tz.GetFloatValue(0, 0), stored);
    }

    void layerRowsAndType() {
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        TGridTable& D = *f->P().Tables->D;
        QCOMPARE(D.RowCount(), 1);  // a new project's one layer
        w->ButtonAddClick();
        QCOMPARE(D.RowCount(), 2);
        QCOMPARE(UndoAction()->text(), QString("&Undo add soil layer"));
        w->ComboChange(1, kClay - 1);
        QCOMPARE(f->P().Tables->LayerType(1), int(kClay));
        QCOMPARE(UndoAction()->text(), QString("&Undo type of soil layer 2"));

        UndoAction()->trigger();
        QCOMPARE(f->P().Tables->LayerType(1), int(kSand));
        QCOMPARE(w->TypeList(1)->currentIndex(), kSand - 1);  // the window shows it again
        UndoAction()->trigger();
        QCOMPARE(D.RowCount(), 1);
        QVERIFY(!f->main->DataChanged());
        RedoAction()->trigger();
        RedoAction()->trigger();
        QCOMPARE(D.RowCount(), 2);
        QCOMPARE(f->P().Tables->LayerType(1), int(kClay));
        QVERIFY(f->P().Tables->LayerData(1));
    }

    void unitSwitchIsOneStepAndExact() {
        f->P().DSTART = 2.5;
        f->P().Tables->TblTZDepth->SetFloatValue(0, 0, 1.0 / 3.0);
        f->main->UndoHistory().Reset();
        f->main->SetUnitSystem(2);
        QCOMPARE(UndoAction()->text(), QString("&Undo unit system"));
        UndoAction()->trigger();
        QCOMPARE(f->P().Units(), 1);
        // bit for bit the values before the switch, not a conversion back
        QCOMPARE(f->P().DSTART, 2.5);
        QCOMPARE(f->P().Tables->TblTZDepth->GetFloatValue(0, 0), 1.0 / 3.0);
    }

    void savedProjectUndoneSavesTheSameBytes() {
        const QString path = CopyExample(*f->scratch, "sand_english.kv8d");
        QVERIFY(f->main->OpenFileName(path, 0));
        QVERIFY(f->main->Save());  // the clean state is the saved file
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray saved = in.readAll();
        in.close();
        TFieldsForm* w = ShowWindow("shaft");
        Type(w->Edit(0), "7");
        QVERIFY(CloseWindow(w));
        QVERIFY(f->main->DataChanged());
        UndoAction()->trigger();
        QVERIFY(!f->main->DataChanged());
        QVERIFY(f->main->Save());
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), saved);
    }

    void plotMenuKeyIsNotUndo() {
        // a graph window inside the main window: Ctrl+Z belongs to Undo
        // alone, the Plot menu opens with Shift+F10
        TGraphPlot g;
        g.SetLineCount(1);
        g.SetCount(2);
        g.GetData(0, 1) = {1, 1};
        TPlotForm form(g);
        QList<QAction*> actions = f->main->findChildren<QAction*>();
        actions << form.findChildren<QAction*>();
        bool contextKey = false;
        for (QAction* a : actions) {
            if (a != UndoAction()) QVERIFY(!a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
            contextKey = contextKey || a->shortcuts().contains(QKeySequence(Qt::SHIFT | Qt::Key_F10));
        }
        QVERIFY(contextKey);
    }
};

QTEST_MAIN(UndoTest)
#include "undo_qtest.moc"
