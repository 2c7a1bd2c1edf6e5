// The grid-table editor over the project's tables.
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/main_window.h"
#include "program_data.h"
#include "soil_tables.h"
#include "test_support.h"
#include "widgets/grid_editor.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

class GridEditorTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TRecordingPrompts> prompts;
    std::unique_ptr<TProgramData> project;
    std::unique_ptr<QMdiArea> area;
    std::unique_ptr<TTableEditors> editors;

    // The soil layer table of the current project; valid only between init and cleanup, since it
    // dereferences the project created there.
    TGridTable& D() { return *project->Tables->D; }

private slots:
    // Each test gets a fresh project, area and editor set, so rows, unit switches and changed
    // flags from one test never reach the next.
    void init() {
        prompts = std::make_unique<TRecordingPrompts>();
        project = std::make_unique<TProgramData>();
        area = std::make_unique<QMdiArea>();
        // Messages raised by editors inside the area are recorded in prompts->Messages, which the
        // tests compare instead of seeing dialogs.
        prompts->Attach(area.get());
        area->resize(1200, 800);
        area->show();
        // The editors are built over the area's raw pointer, so cleanup resets them before the
        // area.
        editors = std::make_unique<TTableEditors>(area.get());
    }
    void cleanup() {
        // Windows are closed first and their deferred deletions run while the area and project
        // still exist; only then are the editors, area and project released, in that order.
        editors->CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editors.reset();
        area.reset();
        project.reset();
        prompts.reset();
    }

    void showsTheTable() {
        TTableForm* f = editors->Show(&D());
        QVERIFY(f);
        QCOMPARE(editors->Show(&D()), f);  // one editor per table
        QCOMPARE(f->windowTitle(), QString("Soil Layer Data "));  // caption, blank, empty ID path
        QCOMPARE(area->subWindowList().size(), 1);
        // the fixed column and the visible columns (all seven)
        QCOMPARE(f->Grid()->columnCount(), 8);
        QCOMPARE(f->Grid()->rowCount(), 1);
        QCOMPARE(f->Grid()->HeaderText(2), QString("Depth at Bottom\nof each Layer (ft)  "));
        // Column 1 holds the soil type as a combo box, column 3 a button opening the row's nested
        // table, labelled with the row number and that table's caption.
        QVERIFY(qobject_cast<QComboBox*>(f->Grid()->cellWidget(0, 1)));
        auto* button = qobject_cast<QPushButton*>(f->Grid()->cellWidget(0, 3));
        QVERIFY(button);
        QCOMPARE(button->text(), QString("1: Sand Layer Data"));
        QCOMPARE(f->Grid()->CellText(0, 0), QString("1"));
        // D: 1 to 40 rows; with one row Delete is off
        QVERIFY(Child<QPushButton>(*f, "BtnAdd")->isVisibleTo(f));
        QVERIFY(Child<QPushButton>(*f, "BtnAdd")->isEnabled());
        QVERIFY(!Child<QPushButton>(*f, "BtnDel")->isEnabled());
        // hidden columns are not shown
        D().GetColumn(kColLrfdSide).Visible = false;
        D().GetColumn(kColLrfdEnd).Visible = false;
        f->Refresh();
        QCOMPARE(f->Grid()->columnCount(), 6);
        // A hidden table column has no grid column, reported as -1.
        QCOMPARE(f->GridColumn(kColLrfdSide), -1);
        // SI headings after a unit switch
        project->SetUnits(2);
        editors->RefreshAll();
        QCOMPARE(f->Grid()->HeaderText(2), QString("Depth at Bottom\nof each Layer (m)  "));
    }

    void cellEntries() {
        TTableForm* f = editors->Show(&D());
        const int depth = f->GridColumn(kColBottomDepth);
        // Entries are expressions: "2*3" is evaluated and stored as 6, and the cell then shows the
        // result, not the typed text.
        f->Grid()->SetCellText(0, depth, "2*3");
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 0), 6.0);
        QCOMPARE(f->Grid()->CellText(0, depth), QString("6"));
        QVERIFY(D().Changed());
        QVERIFY(prompts->Messages.isEmpty());

        f->Grid()->SetCellText(0, depth, "");
        QCOMPARE(prompts->Messages, QStringList{"Entry cannot be blank."});
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 0), 6.0);  // the cell keeps its value
        // while the entry is refused the editor does not close
        QVERIFY(!f->CommitPending());
        f->Grid()->SetCellText(0, depth, "abc");
        QCOMPARE(prompts->Messages.last(), QString("abc is not a valid number."));
        f->Grid()->SetCellText(0, depth, "12.5");
        QVERIFY(f->CommitPending());
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 0), 12.5);
    }

    // Typed into the cell's editor and ended with Enter, as a user does: the
    // expression is stored through the model (4*5 = 20), shown evaluated, and
    // Enter moves on.
    void typingIntoACellStoresIt() {
        TTableForm* f = editors->Show(&D());
        const int depth = f->GridColumn(kColBottomDepth);
        // The editor is opened on the current cell as a user would, so Enter goes through the
        // delegate rather than SetCellText.
        f->Grid()->setCurrentCell(0, depth);
        f->Grid()->edit(f->Grid()->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(f->Grid()->OpenEditor());
        QVERIFY(editor);
        editor->clear();
        QTest::keyClicks(editor, "4*5");
        QTest::keyClick(editor, Qt::Key_Return);
        // the delegate commits and closes its editor once the event loop runs
        QTRY_COMPARE(D().GetFloatValue(kColBottomDepth, 0), 20.0);
        QCOMPARE(f->Grid()->CellText(0, depth), QString("20"));
        // Enter went on from the only row to the next column's first cell
        QCOMPARE(f->Grid()->currentRow(), 0);
        QCOMPARE(f->Grid()->currentColumn(), f->GridColumn(kColMaxSide));
        QVERIFY(prompts->Messages.isEmpty());
    }

    // A typed entry the table refuses: the message, the text stays in its
    // cell, the table keeps its value and the editor opens there again.
    void typedRefusalKeepsTheCell() {
        TTableForm* f = editors->Show(&D());
        const int depth = f->GridColumn(kColBottomDepth);
        const double before = D().GetFloatValue(kColBottomDepth, 0);
        f->Grid()->setCurrentCell(0, depth);
        f->Grid()->edit(f->Grid()->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(f->Grid()->OpenEditor());
        QVERIFY(editor);
        editor->clear();
        QTest::keyClicks(editor, "abc");
        QTest::keyClick(editor, Qt::Key_Return);
        // The refusal message appears only after the event loop processes the commit, hence the
        // retrying compare.
        QTRY_COMPARE(prompts->Messages, QStringList{"abc is not a valid number."});
        QCOMPARE(f->Grid()->CellText(0, depth), QString("abc"));
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 0), before);
        // The refused entry reopens the editor on the same cell, so the user can correct the text
        // in place.
        QTRY_VERIFY(f->Grid()->OpenEditor());
        QCOMPARE(f->Grid()->currentRow(), 0);
        QCOMPARE(f->Grid()->currentColumn(), depth);
    }

    void integerLimitsInNestedTable() {
        TGridTable* sand = project->Tables->LayerData(0);
        TTableForm* f = editors->Show(sand);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QString("Sand Layer Data  1"));
        QCOMPARE(f->Grid()->HeaderText(0), QString("Location, 1=Top, 2=Bottom"));
        // The sand table nested in a layer always has two rows, top and bottom, so Add is hidden
        // rather than disabled.
        QVERIFY(!Child<QPushButton>(*f, "BtnAdd")->isVisibleTo(f));  // two rows, fixed
        const int blows = f->GridColumn(sand::BlowCount);
        f->Grid()->SetCellText(0, blows, "150");
        QCOMPARE(prompts->Messages.last(), QString("Entry must be between 0 and 100."));
        f->Grid()->SetCellText(0, blows, "99.5");
        QCOMPARE(prompts->Messages.last(), QString("Entry must be an integer."));
        // A value a hair off an integer is accepted and stored as 50, while 99.5 is refused as not
        // an integer.
        f->Grid()->SetCellText(0, blows, "50.00000000001");
        QCOMPARE(sand->GetIntValue(sand::BlowCount, 0), 50);
        // An edit in a nested table marks the parent soil layer table as changed.
        QVERIFY(project->Tables->D->Changed());  // nested changes count
        QVERIFY(!Child<QLabel>(*f, "Comments")->isVisibleTo(f));
    }

    void changingTheTypeReplacesTheNestedTable() {
        // Soil type 2 shows as combo index 1: the combo index is the type minus one, so choosing
        // index 0 below sets type 1.
        D().SetIntValue(kColSoilType, 0, 2);
        TTableForm* f = editors->Show(&D());
        TGridTable* clay = project->Tables->LayerData(0);
        editors->Show(clay);
        QVERIFY(editors->FormOf(clay));
        auto* combo = qobject_cast<QComboBox*>(f->Grid()->cellWidget(0, f->GridColumn(kColSoilType)));
        QCOMPARE(combo->currentIndex(), 1);
        f->ChooseItem(0, kColSoilType, 0);  // to sand
        QCOMPARE(D().GetIntValue(kColSoilType, 0), 1);
        // Changing the type replaces the nested table, and the editor open on the old clay table
        // is closed with it.
        QVERIFY(!editors->FormOf(clay));  // the old table's editor went with it
        // The button caption is updated after pending events run, so the compare retries.
        QTRY_COMPARE(qobject_cast<QPushButton*>(f->Grid()->cellWidget(0, f->GridColumn(kColLayerData)))->text(),
                     QString("1: Sand Layer Data"));
        QVERIFY(D().Changed());
    }

    void rows() {
        TTableForm* f = editors->Show(&D());
        f->AddRow();
        f->AddRow();
        QCOMPARE(D().RowCount(), 3);
        QCOMPARE(f->Grid()->rowCount(), 3);
        QCOMPARE(f->RowsVisible(), 3);
        QVERIFY(Child<QPushButton>(*f, "BtnDel")->isEnabled());
        QCOMPARE(qobject_cast<QPushButton*>(f->Grid()->cellWidget(2, f->GridColumn(kColLayerData)))->text(),
                 QString("3: Sand Layer Data"));
        f->Grid()->setCurrentCell(1, f->GridColumn(kColBottomDepth));
        f->Grid()->SetCellText(1, f->GridColumn(kColBottomDepth), "33");
        f->Grid()->setCurrentCell(0, f->GridColumn(kColBottomDepth));
        // With row 0 current, the new row goes in next to it, pushing the 33 typed in row 1 down
        // to row 2.
        f->InsertRow();
        QCOMPARE(D().RowCount(), 4);
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 2), 33.0);
        f->Grid()->setCurrentCell(2, f->GridColumn(kColBottomDepth));
        // Deleting row 2 removes the 33; row 1 is then a row holding the default 0.
        f->DeleteRow();
        QCOMPARE(D().RowCount(), 3);
        QCOMPARE(D().GetFloatValue(kColBottomDepth, 1), 0.0);
        // Enter moves down, from the last row to the next column's first
        f->Grid()->setCurrentCell(2, f->GridColumn(kColBottomDepth));
        // From the last row, row 2, MoveNext wraps to row 0 of the next visible column; a second
        // call steps down to row 1.
        f->MoveNext();
        QCOMPARE(f->Grid()->currentRow(), 0);
        QCOMPARE(f->Grid()->currentColumn(), f->GridColumn(kColMaxSide));
        f->MoveNext();
        QCOMPARE(f->Grid()->currentRow(), 1);
        // the table's maximum stops Add
        D().SetRowCount(40);
        f->Refresh();
        QVERIFY(!Child<QPushButton>(*f, "BtnAdd")->isEnabled());
        QVERIFY(!Child<QPushButton>(*f, "BtnIns")->isEnabled());
        QCOMPARE(f->RowsVisible(), 3);
        D().SetRowCount(1);
        f->Refresh();
        QVERIFY(!Child<QPushButton>(*f, "BtnDel")->isEnabled());
        f->Grid()->setCurrentCell(0, 2);
        // With one row, the table's minimum, DeleteRow leaves the row count unchanged.
        f->DeleteRow();  // impossible below the minimum
        QCOMPARE(D().RowCount(), 1);
    }

    void closingIsRefusedWhileAnEntryIsRefused() {
        TTableForm* f = editors->Show(&D());
        QMdiSubWindow* sub = area->subWindowList().front();
        // "1/0*" does not evaluate, so it is refused; while that entry is pending the subwindow
        // refuses to close and the form stays registered.
        f->Grid()->SetCellText(0, f->GridColumn(kColMaxSide), "1/0*");
        QVERIFY(!prompts->Messages.isEmpty());
        QVERIFY(!sub->close());
        QVERIFY(editors->FormOf(&D()));
        f->Grid()->SetCellText(0, f->GridColumn(kColMaxSide), "1000");
        QVERIFY(sub->close());
        QVERIFY(!editors->FormOf(&D()));
    }

    void modalEditor() {
        TGridTable& tz = *project->Tables->TblTZDepth;
        // ShowModal blocks until its dialog closes, so the zero-delay timer runs the edit and the
        // close from inside that dialog's event loop.
        QTimer::singleShot(0, [&] {
            TTableForm* f = editors->FormOf(&tz);
            QVERIFY(f);
            QVERIFY(f->IsModal());
            // Grid column 1 is table column 0 because grid column 0 is the fixed row-number
            // column; "10+5" is stored as 15.
            f->Grid()->SetCellText(0, 1, "10+5");
            qobject_cast<QDialog*>(f->parentWidget())->close();
        });
        editors->ShowModal(&tz);
        QCOMPARE(tz.GetFloatValue(0, 0), 15.0);
        QVERIFY(!editors->FormOf(&tz));
    }

    // A depth is shown to the thousandth of a foot (100/3 ft: 33.333), the
    // editor gets the stored text, and a cell left as the editor showed it
    // keeps its value with every digit.
    void shownDigitsAndUntouchedCells() {
        TGridTable& tz = *project->Tables->TblTZDepth;
        tz.SetFloatValue(0, 0, 100.0 / 3.0);
        // The changed flag is cleared so that the later Changed() checks reflect only the edits
        // made through the grid.
        tz.ResetChanged();
        TTableForm* f = editors->Show(&tz);
        QCOMPARE(f->Grid()->CellText(0, 1), QString("33.333"));
        const QModelIndex cell = f->Grid()->model()->index(0, 1);
        QCOMPARE(cell.data(Qt::EditRole).toString(), QString("33.333333"));
        // Writing back the exact edit text, six decimals, keeps the full 100/3 value and leaves
        // the table unchanged.
        QVERIFY(f->Grid()->model()->setData(cell, cell.data(Qt::EditRole)));
        QCOMPARE(tz.GetFloatValue(0, 0), 100.0 / 3.0);
        QVERIFY(!tz.Changed());
        f->Grid()->SetCellText(0, 1, "33.3333");  // typed: stored as typed
        QCOMPARE(tz.GetFloatValue(0, 0), 33.3333);
        QVERIFY(tz.Changed());
    }

    // The comment text has three line breaks, and a non-empty comment makes the label visible,
    // unlike the nested sand table above.
    void commentsShowLines() {
        D().Comments = SoilLayerComment(true).toStdString();
        TTableForm* f = editors->Show(&D());
        QVERIFY(Child<QLabel>(*f, "Comments")->isVisibleTo(f));
        QCOMPARE(Child<QLabel>(*f, "Comments")->text().count('\n'), 3);
    }
};

QTEST_MAIN(GridEditorTest)
#include "grid_editor_qtest.moc"
