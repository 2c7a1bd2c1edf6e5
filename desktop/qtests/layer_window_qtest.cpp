// The soil-layer window: layers added, inserted and deleted, soil types
// changed, numbers written back when the window closes, the soil-parameter
// dialog of a layer, refused entries, LRFD columns and unit switches.
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "data_entry/layer_window.h"
#include "data_entry/soil_parameter_dialog.h"
#include "data_window_support.h"
#include "soil_tables.h"
#include "widgets/grid_editor.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

// Each slot gets a fresh fixture from init and loses it in cleanup, so a layer count, design
// method or unit system set by one test never reaches the next.
class LayerWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TDataWindowsFixture> f;

    // The fixture project's layer table: one row per layer, with columns such as kColBottomDepth
    // and kColSoilType that the window writes back.
    TGridTable& D() const { return *f->P().Tables->D; }

    // Soil types are counted from 1 and combo indexes from 0, so type k is index k - 1; setting
    // the index does not emit activated, so it is emitted by hand for the window to react as to a
    // user's choice.
    static void ChooseType(TDlgSoilLayers* w, int layer, int type) {
        QComboBox* c = w->TypeList(layer);
        c->setCurrentIndex(type - 1);
        emit c->activated(type - 1);
    }

private slots:
    void init() { f = std::make_unique<TDataWindowsFixture>(); }
    void cleanup() { f.reset(); }

    void opensFromTheMenu() {
        f->main->Actions().SoilLayers->trigger();
        // The window is found as the active MDI subwindow, so the menu action must both open and
        // activate it.
        auto* w = qobject_cast<TDlgSoilLayers*>(f->main->MdiArea()->activeSubWindow()->widget());
        QVERIFY(w);
        QVERIFY(!f->main->TableEditors().FormOf(&D()));  // no longer the table's editor
        QCOMPARE(w->windowTitle(), QString("Soil Layers"));
        QTableWidget* g = w->LayerGrid();
        QCOMPARE(g->columnCount(), 5);
        QCOMPARE(g->rowCount(), 3);  // two heading rows and the new project's layer
        QCOMPARE(g->item(0, 2)->text(), QString("Depth at Bottom *"));
        QCOMPARE(g->item(1, 2)->text(), QString("of each layer (ft)"));
        QCOMPARE(g->item(1, 3)->text(), QString("(lb/ft^2)"));
        QCOMPARE(w->EditButton(0)->text(), QString("Edit Layer 1"));
        QCOMPARE(w->TypeList(0)->count(), 9);
        QCOMPARE(w->TypeList(0)->itemText(3), QString("strong rock (FHWA-side frict. or end bear.)"));
        QCOMPARE(w->TypeList(0)->currentIndex(), 0);
        QVERIFY(w->ConfirmDeletion()->isChecked());
        QVERIFY(!w->ButtonAdd()->text().isEmpty());
    }

    void numbersAndTypesReachTheTable() {
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        // With one layer already there, Add makes the table's second row at once; only the typed
        // numbers wait for the window to close.
        w->ButtonAdd()->click();
        QCOMPARE(D().RowCount(), 2);
        Type(w->CellEdit(0, TSoilLayerSheet::Depth), "20");
        // The entry is evaluated as an expression, which is why the table ends up holding 60 for
        // this layer.
        Type(w->CellEdit(1, TSoilLayerSheet::Depth), "2*30");
        Type(w->CellEdit(1, TSoilLayerSheet::MaxSide), "2000");
        ChooseType(w, 1, kGravellySand);
        // the type is in the table at once, the numbers are not
        QCOMPARE(D().GetIntValue(kColSoilType, 1), int(kGravellySand));
        QCOMPARE(f->P().Tables->LayerData(1)->Caption, std::string("Gravelly Sand Layer Data"));
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 1), 0.0);
        QVERIFY(CloseWindow(w));
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 0), 20.0);
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 1), 60.0);
        QCOMPARE(D().GetFloatValue(kColMaxSide, 1), 2000.0);
        QVERIFY(f->main->DataChanged());
    }

    void aRefusedEntryKeepsTheWindowAndTheTable() {
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        // A valid depth next to an entry that cannot be evaluated: closing is refused with one
        // message, and neither value reaches the table.
        Type(w->CellEdit(0, TSoilLayerSheet::Depth), "12");
        Type(w->CellEdit(0, TSoilLayerSheet::MaxEnd), "abc");
        QVERIFY(!CloseWindow(w));
        QCOMPARE(f->prompts->Messages.size(), 1);
        QVERIFY(f->prompts->Messages[0].startsWith("Entry could not be evaluated:"));
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 0), 0.0);
        QVERIFY(!f->main->DataChanged());
        // Once the bad entry is replaced, closing writes the depth that was held back.
        Type(w->CellEdit(0, TSoilLayerSheet::MaxEnd), "0");
        QVERIFY(CloseWindow(w));
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 0), 12.0);
    }

    void deleteAsksAndInsertGoesBeforeTheFocusedLayer() {
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        w->ButtonAdd()->click();
        w->ButtonAdd()->click();
        Enter(w->CellEdit(2, TSoilLayerSheet::Depth), "30");
        ChooseType(w, 2, kClay);
        // right after adding, Delete asks about the new last layer
        f->prompts->Answers.push_back(TUserPrompts::Answer::No);
        w->ButtonDel()->click();
        // The question counts rows from 1: the third layer is index 2.
        QCOMPARE(f->prompts->Questions, QStringList{"Do you want to delete soil layer in row 3"});
        QCOMPARE(D().RowCount(), 3);
        // Insert puts a new sand layer in its place; it moves down with its values
        w->ButtonIns()->click();
        QCOMPARE(D().RowCount(), 4);
        QCOMPARE(D().GetIntValue(kColSoilType, 3), int(kClay));
        QCOMPARE(w->CellEdit(3, TSoilLayerSheet::Depth)->text(), QString("30"));
        QCOMPARE(w->TypeList(3)->currentIndex(), kClay - 1);
        QCOMPARE(w->TypeList(2)->currentIndex(), kSand - 1);
        QCOMPARE(w->EditButton(3)->text(), QString("Edit Layer 4"));
        // without confirmation the focused layer goes at once
        w->ConfirmDeletion()->setChecked(false);
        w->ButtonDel()->click();
        QCOMPARE(f->prompts->Questions.size(), 1);
        QCOMPARE(D().RowCount(), 3);
        QVERIFY(CloseWindow(w));
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 2), 30.0);
        QCOMPARE(D().GetIntValue(kColSoilType, 2), int(kClay));
    }

    void fortyLayersAtMost() {
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        // The project starts with one layer, so 39 additions reach the limit of 40, where Add and
        // Insert are disabled; deleting one enables both again.
        for (int k = 1; k < 40; ++k) w->ButtonAddClick();
        QCOMPARE(D().RowCount(), 40);
        QVERIFY(!w->ButtonAdd()->isEnabled());
        QVERIFY(!w->ButtonIns()->isEnabled());
        f->prompts->Answers.push_back(TUserPrompts::Answer::Yes);
        w->ButtonDelClick();
        QCOMPARE(D().RowCount(), 39);
        QVERIFY(w->ButtonAdd()->isEnabled());
        QVERIFY(w->ButtonIns()->isEnabled());
    }

    // Deleting the last layer leaves an empty table, disables Delete and keeps the grid's two
    // heading rows; closing writes no row back.
    void deletingTheOnlyLayer() {
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        f->prompts->Answers.push_back(TUserPrompts::Answer::Yes);
        w->ButtonDelClick();
        QCOMPARE(D().RowCount(), 0);
        QVERIFY(!w->ButtonDel()->isEnabled());
        QCOMPARE(w->LayerGrid()->rowCount(), 2);
        QVERIFY(CloseWindow(w));
        QCOMPARE(D().RowCount(), 0);
    }

    void lrfdColumns() {
        // Method 1 is LRFD, with seven columns; method 2 is ASD, with five.
        f->main->SetDesignMethod(1);
        D().SetFloatValue(kColLrfdSide, 0, 0.55);
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        QCOMPARE(w->LayerGrid()->columnCount(), 7);
        QCOMPARE(w->LayerGrid()->item(0, 5)->text(), QString("LRFD Res. Factor"));
        QCOMPARE(w->LayerGrid()->item(1, 6)->text(), QString("(End Bearing)"));
        QCOMPARE(w->CellEdit(0, TSoilLayerSheet::LrfdSide)->text(), QString("0.55"));
        Type(w->CellEdit(0, TSoilLayerSheet::LrfdEnd), "0.5");
        // FormDeactivate writes the grid into the table without closing the window and returns
        // true when every entry was accepted.
        QVERIFY(w->FormDeactivate());
        QCOMPARE(D().GetFloatValue(kColLrfdEnd, 0), 0.5);
        // back to ASD: five columns, the factors stay in the table
        f->main->SetDesignMethod(2);
        QCOMPARE(w->LayerGrid()->columnCount(), 5);
        // A cell whose column is not shown has no editor, so CellEdit gives null.
        QVERIFY(!w->CellEdit(0, TSoilLayerSheet::LrfdSide));
        QVERIFY(CloseWindow(w));
        // Hiding the LRFD columns leaves their factors in the table, and closing does not clear
        // them.
        QCOMPARE(D().GetFloatValue(kColLrfdSide, 0), 0.55);
        QCOMPARE(D().GetFloatValue(kColLrfdEnd, 0), 0.5);
    }

    // Every column and the Close button lie inside what the window shows,
    // opened with LRFD and switched to LRFD while open.
    void lrfdWindowShowsAllColumnsAndClose_data() {
        QTest::addColumn<bool>("switchedWhileOpen");
        QTest::newRow("opened with LRFD") << false;
        QTest::newRow("switched while open") << true;
    }
    void lrfdWindowShowsAllColumnsAndClose() {
        QFETCH(bool, switchedWhileOpen);
        // The design method is set either before the window opens or while it is open, so both the
        // first layout and the relayout after a switch are checked.
        if (!switchedWhileOpen) f->main->SetDesignMethod(1);
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        if (switchedWhileOpen) f->main->SetDesignMethod(1);
        // Pending layout and resize events run before any geometry is measured.
        QApplication::processEvents();
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(sub);
        QTableWidget* g = w->LayerGrid();
        QCOMPARE(g->columnCount(), 7);
        const QRect shown = sub->contentsRect();
        for (int c = 0; c < g->columnCount(); ++c) {
            // Each column's right edge must lie inside the viewport, so all seven columns show
            // without horizontal scrolling.
            const int right = g->columnViewportPosition(c) + g->columnWidth(c);
            QVERIFY2(right <= g->viewport()->width(), qPrintable(QString("column %1 ends at %2 of %3")
                                                                     .arg(c).arg(right).arg(g->viewport()->width())));
        }
        // The grid and the Close button are mapped into the subwindow's coordinates and must lie
        // inside its contents rectangle.
        const QRect grid(g->mapTo(sub, QPoint(0, 0)), g->size());
        QVERIFY2(shown.contains(grid), qPrintable(QString("the grid %1,%2 %3x%4 is cut by the window %5x%6 (form %7x%8)")
                                                      .arg(grid.x()).arg(grid.y()).arg(grid.width()).arg(grid.height())
                                                      .arg(shown.width()).arg(shown.height())
                                                      .arg(w->width()).arg(w->height())));
        QPushButton* close = w->ButtonClose();
        const QRect button(close->mapTo(sub, QPoint(0, 0)), close->size());
        QVERIFY2(shown.contains(button), "the Close button is cut by the window");
    }

    // The cells refuse values outside their range, naming the field and the
    // range; nothing reaches the table. Profile: one layer to 20 ft, a second to 40 ft.
    void cellRangesRefuse_data() {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("second bottom above the first") << 1 << int(TSoilLayerSheet::Depth) << "15"
            << "The depth at the bottom of layer 2 must be greater than 20 ft (the bottom of layer 1); 15 ft was entered.";
        QTest::newRow("first bottom below the second") << 0 << int(TSoilLayerSheet::Depth) << "45"
            << "The depth at the bottom of layer 1 must be greater than 0 ft and less than 40 ft (the bottom of layer "
               "2); 45 ft was entered.";
        // layer 2 would be left with no thickness
        QTest::newRow("first bottom at the second") << 0 << int(TSoilLayerSheet::Depth) << "40"
            << "The depth at the bottom of layer 1 must be greater than 0 ft and less than 40 ft (the bottom of layer "
               "2); 40 ft was entered.";
        QTest::newRow("negative side limit") << 0 << int(TSoilLayerSheet::MaxSide) << "-100"
            << "The maximum side friction of layer 1 must be at least 0 lbs/ft^2; -100 lbs/ft^2 was entered.";
        QTest::newRow("negative end limit") << 1 << int(TSoilLayerSheet::MaxEnd) << "-1"
            << "The maximum end bearing of layer 2 must be at least 0 lbs/ft^2; -1 lbs/ft^2 was entered.";
        QTest::newRow("side factor 0") << 0 << int(TSoilLayerSheet::LrfdSide) << "0"
            << "The LRFD resistance factor for side friction of layer 1 must be greater than 0 and at most 1; 0 was "
               "entered.";
        QTest::newRow("end factor above 1") << 1 << int(TSoilLayerSheet::LrfdEnd) << "1.5"
            << "The LRFD resistance factor for end bearing of layer 2 must be greater than 0 and at most 1; 1.5 was "
               "entered.";
    }
    void cellRangesRefuse() {
        QFETCH(int, layer);
        QFETCH(int, cell);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // LRFD is chosen so that the factor cells exist for the last two rows.
        f->main->SetDesignMethod(1);
        D().SetRowCount(2);
        D().SetFloatValue(kColBottomDepth, 0, 20);
        D().SetFloatValue(kColBottomDepth, 1, 40);
        // The changed flag is cleared after the setup, so the check at the end sees only what the
        // refused entry did.
        D().ResetChanged();
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        // Indexed by the sheet's cell number, so the order must follow the cell numbers of Depth,
        // MaxSide, MaxEnd, LrfdSide and LrfdEnd.
        const int columns[] = {kColBottomDepth, kColMaxSide, kColMaxEnd, kColLrfdSide, kColLrfdEnd};
        const double before = D().GetFloatValue(columns[cell], layer);
        Type(w->CellEdit(layer, cell), typed);
        // A refused value makes FormDeactivate return false after one message naming the field,
        // the layer and the allowed range.
        QVERIFY(!w->FormDeactivate());
        QCOMPARE(f->prompts->Messages, QStringList{message});
        QCOMPARE(D().GetFloatValue(columns[cell], layer), before);
        QVERIFY(!D().Changed());
    }

    // Headings and cells name their unit in their tips, in the project's system.
    void tipsNameTheUnits_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("depthTip");
        QTest::addColumn<QString>("sideTip");
        QTest::newRow("English") << 1 << "Depth at the bottom of the layer (ft)"
                                 << "Maximum unit side friction; 0: no limit (lbs/ft^2)";
        QTest::newRow("SI") << 2 << "Depth at the bottom of the layer (m)"
                            << "Maximum unit side friction; 0: no limit (kN/m^2)";
    }
    void tipsNameTheUnits() {
        QFETCH(int, units);
        QFETCH(QString, depthTip);
        QFETCH(QString, sideTip);
        // Unit system 1 is English (ft, lbs/ft^2) and 2 is SI (m, kN/m^2); the heading item and
        // the cell editor must carry the same tip.
        f->main->SetUnitSystem(units);
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        QCOMPARE(w->LayerGrid()->item(0, 2)->toolTip(), depthTip);
        QCOMPARE(w->CellEdit(0, TSoilLayerSheet::Depth)->toolTip(), depthTip);
        QCOMPARE(w->LayerGrid()->item(1, 3)->toolTip(), sideTip);
        QCOMPARE(w->CellEdit(0, TSoilLayerSheet::MaxSide)->toolTip(), sideTip);
    }

    void unitSwitchConvertsTheOpenWindow() {
        D().SetFloatValue(kColBottomDepth, 0, 20);
        D().SetFloatValue(kColMaxSide, 0, 1000);
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        f->main->UpdateDataMenu();
        // Switching to SI converts the values already shown in the open window and relabels its
        // units.
        f->main->Actions().SI->trigger();
        QCOMPARE(w->LayerGrid()->item(1, 2)->text(), QString("of each layer (m)"));
        QCOMPARE(w->LayerGrid()->item(1, 3)->text(), QString("(kN/m^2)"));
        // the table's factors: 20 / 3.280839895 = 6.096 m; 1000 lb/ft^2 =
        // 1000 * 3.280839895^2 / 224.8089237 = 47.880263 kN/m^2, shown to
        // the hundredth of a kN/m^2: 47.88
        QCOMPARE(w->CellEdit(0, TSoilLayerSheet::Depth)->text(), QString("6.096"));
        QCOMPARE(w->CellEdit(0, TSoilLayerSheet::MaxSide)->text(), QString("47.88"));
        // The table's side friction is read after the switch, so the closing check shows that
        // writing back did not replace it with the two-decimal text.
        const double side = D().GetFloatValue(kColMaxSide, 0);
        QVERIFY(CloseWindow(w));
        // The depth is compared within a tolerance, since 20 / 3.280839895 has no exact binary
        // value.
        QVERIFY(qAbs(D().GetFloatValue(kColBottomDepth, 0) - 6.096) < 1e-9);
        QCOMPARE(D().GetFloatValue(kColMaxSide, 0), side);  // untouched: not cut to the digits shown
    }

    void editLayerOpensItsSoilParameters() {
        TDlgSoilLayers* w = f->windows->ShowSoilLayers();
        w->ButtonAdd()->click();
        ChooseType(w, 1, kClay);
        Type(w->CellEdit(1, TSoilLayerSheet::Depth), "45");
        bool shown = false;
        // The callback is registered before the Edit click below, which does not return until the
        // modal dialog closes; the callback closes it itself, and without it the test would wait
        // forever.
        WhenModalShows<TDlgSoils>([&](TDlgSoils* d) {
            shown = true;
            QCOMPARE(d->windowTitle(), QString("Data for Layer 2"));
            QCOMPARE(d->LayerType(), int(kClay));
            // the grid reached the table before the dialog
            QCOMPARE(D().GetFloatValue(kColBottomDepth, 1), 45.0);
            // Row 1 of the dialog's top and bottom edits is cohesion; the top value lands in row 0
            // of the clay table and the bottom value in row 1.
            Type(d->TopEdit(1), "1500");  // cohesion
            Type(d->BottomEdit(1), "1800");
            d->CloseButton()->click();
        });
        w->EditButton(1)->click();
        QVERIFY(shown);
        // LayerNumber counts from 1, so the second edit button gives 2.
        QCOMPARE(w->LayerNumber(), 2);
        // LayerData is indexed from 0: index 1 is the clay layer made above.
        const TGridTable* clay = f->P().Tables->LayerData(1);
        QCOMPARE(clay->GetFloatValue(clay::Cohesion, 0), 1500.0);
        QCOMPARE(clay->GetFloatValue(clay::Cohesion, 1), 1800.0);
    }
};

// QTEST_MAIN creates a full QApplication, which these widget tests need.
QTEST_MAIN(LayerWindowTest)
#include "layer_window_qtest.moc"
