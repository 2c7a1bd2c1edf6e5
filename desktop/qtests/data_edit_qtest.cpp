// The numeric edit widget over TDataEditLogic.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "errors.h"
#include "test_support.h"
#include "widgets/data_edit_widget.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

// Each slot runs on a TDataEdit with a fresh TRecordingPrompts attached, and checks the messages
// the edit raises by reading prompts->Messages.
class DataEditTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TRecordingPrompts> prompts;

private slots:
    // init runs before every test slot, so each test starts with an empty Messages list; cleanup
    // drops the recorder after each slot.
    void init() { prompts = std::make_unique<TRecordingPrompts>(); }
    void cleanup() { prompts.reset(); }

    // A new edit already holds "0" and Number gives 0.0 without any Evaluate.
    void startsWithZero() {
        TDataEdit e;
        prompts->Attach(&e);
        QCOMPARE(e.text(), QString("0"));
        QCOMPARE(e.Number(), 0.0);
    }

    void expressionEvaluatedOnEnter() {
        QWidget w;
        prompts->Attach(&w);
        auto* e = new TDataEdit(&w);
        // The parent is shown and the edit focused before any key is sent, so that the key clicks
        // reach the edit.
        w.show();
        e->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        e->setText("2+3*4");
        // Return evaluates the text with precedence: 2+3*4 = 2+12 = 14, and the result replaces
        // the expression.
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(e->text(), QString("14"));
        QVERIFY(e->OK());
        QCOMPARE(e->selectedText(), QString("14"));  // whole text selected
        // an operator typed over the selected value extends it
        QTest::keyClicks(e, "*2");
        QCOMPARE(e->text(), QString("14*2"));
        QTest::keyClick(e, Qt::Key_Enter);
        QCOMPARE(e->Number(), 28.0);
        e->setText("1/3");
        QVERIFY(e->Evaluate());
        // Evaluate can also be called directly; 1/3 is written back with eight decimals.
        QCOMPARE(e->text(), QString("0.33333333"));
        QVERIFY(prompts->Messages.isEmpty());
    }

    // A failed Evaluate returns false, raises exactly one message and keeps the typed text; Number
    // then throws EAssignError.
    void errorsAreShown() {
        TDataEdit e;
        prompts->Attach(&e);
        e.setText("abc");
        QVERIFY(!e.Evaluate());
        QCOMPARE(prompts->Messages.size(), 1);
        QVERIFY(prompts->Messages[0].startsWith("Entry could not be evaluated:"));
        QCOMPARE(e.text(), QString("abc"));  // the text stays
        QVERIFY_THROWS_EXCEPTION(EAssignError, e.Number());

        TDataEdit i;
        prompts->Attach(&i);
        // In integer-only mode "2.5" is a number but is refused; text that is no number at all
        // gets the other message, through CloseQuery.
        i.SetIntegerOnly(true);
        i.setText("2.5");
        QVERIFY(!i.Evaluate());
        QCOMPARE(prompts->Messages.last(), QString("Entry must be an integer."));
        QCOMPARE(i.text(), QString("2.5"));
        i.setText("abc");
        QVERIFY(!i.CloseQuery());
        QCOMPARE(prompts->Messages.last(), QString("Entry must be a valid integer."));
    }

    // A value out of range is refused with a message, yet the value is clamped: 12 becomes 10 and
    // -1 becomes 0; SetNumber(25) is clamped too, and raising the minimum to 5 leaves 10.
    void limits() {
        TDataEdit e;
        prompts->Attach(&e);
        e.SetMinVal(0);
        e.SetMaxVal(10);
        e.setText("12");
        QVERIFY(!e.Evaluate());
        QCOMPARE(prompts->Messages.last(), QString("Entry must be less than or equal to 10"));
        QCOMPARE(e.Number(), 10.0);
        e.setText("-1");
        QVERIFY(!e.Evaluate());
        QCOMPARE(prompts->Messages.last(), QString("Entry must be greater than or equal to 0"));
        QCOMPARE(e.text(), QString("0"));
        e.SetNumber(25);
        QCOMPARE(e.text(), QString("10"));
        e.SetMinVal(5);
        QCOMPARE(e.Number(), 10.0);
    }

    void leavingTheFieldValidates() {
        QWidget w;
        prompts->Attach(&w);
        auto* a = new TDataEdit(&w);
        auto* b = new TDataEdit(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy spy(a, &TDataEdit::Validated);
        a->setFocus();
        a->setText("(2+3)*4");
        // Moving the focus to b validates a: Validated fires once and "(2+3)*4" becomes 20.
        b->setFocus();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(a->text(), QString("20"));
        a->setFocus();
        a->setText("2)");
        b->setFocus();
        QCOMPARE(prompts->Messages.size(), 1);
        QVERIFY(prompts->Messages[0].contains("() (parentheses) do not match"));
        // QTRY_VERIFY retries until its timeout, because the focus comes back to a only after the
        // event loop runs.
        QTRY_VERIFY(a->hasFocus());  // the focus comes back
    }

    void labelCarriesTheUnit() {
        QLabel label;
        TDataEdit e;
        prompts->Attach(&e);
        e.SetEditLabel(&label);
        e.SetCaption("Length");
        e.SetUnitsString("L2");
        QCOMPARE(label.text(), QString("Length (ft)"));
        // SetUnits(7) is stored as 3, and the label then shows the units string itself; the label
        // follows the edit's enabled state and has the edit as its buddy.
        e.SetUnits(2);
        QCOMPARE(label.text(), QString("Length (m)"));
        e.SetUnits(7);
        QCOMPARE(e.Units(), 3);
        QCOMPARE(label.text(), QString("Length (L2)"));
        e.setEnabled(false);
        QVERIFY(!label.isEnabled());
        QCOMPARE(label.buddy(), &e);
    }

    void hex() {
        TDataEdit e;
        prompts->Attach(&e);
        e.SetHex(true);
        e.setText("$FF");
        QVERIFY(e.Evaluate());
        // "$FF" is accepted in hex mode and written back padded to four hex digits.
        QCOMPARE(e.text(), QString("$00FF"));
    }
};

QTEST_MAIN(DataEditTest)
#include "data_edit_qtest.moc"
