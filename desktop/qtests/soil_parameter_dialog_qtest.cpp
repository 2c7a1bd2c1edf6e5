// The soil-parameter dialog of a layer: the page of its soil type, top and
// bottom entries written into the layer's parameter table on closing, the
// sand methods and the coefficients they keep, the weak-rock interface
// condition, copying top to bottom, units of the labels, refused entries.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "data_entry/soil_parameter_dialog.h"
#include "data_window_support.h"
#include "soil_layers.h"
#include "soil_tables.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

// Each test function gets a new fixture from init and loses it in cleanup, so the layer type,
// table values, unit system and changed flag never carry over from one test to the next.
class SoilParameterDialogTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TDataWindowsFixture> f;

    // Dereferences LayerData without a check, so it must not be called once the layer has no
    // table, which typeWithoutLayoutWritesNothing expects after type 0.
    TGridTable& Layer(int k = 0) const { return *f->P().Tables->LayerData(k); }
    // After this call the tests read the layer's columns as those of the new type; for example,
    // weakrock::InterfaceCondition is read after kWeakRock.
    void SetType(int type, int k = 0) { ChangeSoilType(*f->P().Tables, k, type); }

    // The dialog of layer 1, shown (as modeless: the behaviour is the same).
    std::unique_ptr<TDlgSoils> Open() {
        // Passes 1 where the title checked below reads "Data for Layer 1", while the type comes
        // from index 0, the layer that Layer() and SetType() address by default.
        auto d = std::make_unique<TDlgSoils>(*f->main, 1, f->P().Tables->LayerType(0));
        // Refusal messages go to prompts->Messages, which the tests count and compare word for
        // word.
        f->prompts->Attach(d.get());
        // Shown without exec(), so the test keeps control and decides when close() runs.
        d->show();
        return d;
    }

    // Ko 0.8/0.6, Beta 0.5/0.4, m 0.6/0.7, interface angle 28/30, method 1.
    void SandWithEveryCoefficient() {
        TGridTable& s = Layer();
        // Row r of v holds the top (0) and bottom (1) values for cols[i]; for example, v[2][1] =
        // 0.7 goes to the bottom row of sand::OCR, the value that
        // sandWithoutMethodAfterATypeChange expects to survive.
        const double v[][2] = {{0.8, 0.6}, {0.5, 0.4}, {0.6, 0.7}, {28, 30}};
        const int cols[] = {sand::Ko, sand::Beta, sand::OCR, sand::InterfaceAngle};
        for (int i = 0; i < 4; ++i)
            for (int r = 0; r < 2; ++r) s.SetFloatValue(cols[i], r, v[i][r]);
        // Method 1 on both rows is the method under which koMethodDropsBetaValues finds only the
        // Ko entry enabled.
        s.SetIntValue(sand::Method, 0, 1);
        s.SetIntValue(sand::Method, 1, 1);
    }

private slots:
    void init() { f = std::make_unique<TDataWindowsFixture>(); }
    void cleanup() { f.reset(); }

    void onlyTheLayersPageShows() {
        struct Case {
            int type;
            const char* tab;
            const char* heading;
        };
        // Each case pairs a type with the tab text and heading expected. kShale shows the "Clay"
        // tab, and kStrongRockSideAndBase shows the "Rock" tab.
        const Case cases[] = {{kSand, "Sand", "Sand (FHWA Spec.)"},
                              {kShale, "Clay", "Shale (Reese and Aurora)"},
                              {kStrongRockSideAndBase, "Rock", "Strong Rock (FHWA Spec. - side friction + end bearing)"},
                              {kDecomposedRock, "Decomp. Rock", "Decomposed Rock/Gravel (FHWA Spec.)"},
                              {kWeakRock, "Weak Rock", "Weak Rock (FHWA Spec.)"},
                              {kGravel, "Gravel", "Gravel (Rollins et al)"}};
        // A new dialog is built for each case. The previous one is destroyed when d goes out of
        // scope at the end of the iteration.
        for (const Case& c : cases) {
            SetType(c.type);
            auto d = Open();
            QCOMPARE(d->windowTitle(), QString("Data for Layer 1"));
            int visible = 0;
            // Exactly one tab may be visible, and it must also be the current one.
            for (int i = 0; i < d->Pages()->count(); ++i)
                if (d->Pages()->isTabVisible(i)) ++visible;
            QCOMPARE(visible, 1);
            QCOMPARE(d->Pages()->tabText(d->Pages()->currentIndex()), QString(c.tab));
            QCOMPARE(d->Heading()->text(), QString(c.heading));
        }
    }

    // The fixture's layer starts as sand with method 1. Typed values reach the table only when
    // close() accepts them, and that also sets the main window's changed flag.
    void sandValuesWrittenTopAndBottom() {
        auto d = Open();
        // Entry k carries the label number k + 1: TopEdit(0) is "1." and TopEdit(5) is "6.".
        QCOMPARE(LabelOf(d->TopEdit(0)), QString("1. Total Unit Weight (lbs/ft^3)"));
        QCOMPARE(LabelOf(d->TopEdit(5)), QString("6. Friction Angle (***) (Deg)"));
        QVERIFY(!d->TopEdit(6)->isVisibleTo(d.get()));  // the interface angle is never shown
        QVERIFY(d->MethodButton(1)->isChecked());         // a new sand layer: method 1
        Type(d->TopEdit(0), "110");
        Type(d->BottomEdit(0), "112");
        Type(d->TopEdit(1), "0.8");  // Ko
        Type(d->BottomEdit(1), "0.6");
        Type(d->TopEdit(4), "10");  // blow counts
        Type(d->TopEdit(5), "30");
        Type(d->BottomEdit(5), "31");
        // close() returns true only when every entry is accepted. It is the step that writes the
        // table.
        QVERIFY(d->close());
        const TGridTable& s = Layer();
        QCOMPARE(s.GetFloatValue(sand::UnitWeight, 0), 110.0);
        QCOMPARE(s.GetFloatValue(sand::UnitWeight, 1), 112.0);
        QCOMPARE(s.GetFloatValue(sand::Ko, 1), 0.6);
        QCOMPARE(s.GetIntValue(sand::BlowCount, 0), 10);
        QCOMPARE(s.GetFloatValue(sand::FrictionAngle, 1), 31.0);
        QCOMPARE(s.GetIntValue(sand::Method, 1), 1);
        QVERIFY(f->main->DataChanged());
    }

    void koMethodDropsBetaValues() {
        // Every coefficient starts non-zero, so any zero read after closing was written by the
        // dialog.
        SandWithEveryCoefficient();
        auto d = Open();
        QVERIFY(d->TopEdit(1)->isEnabled());   // Ko
        QVERIFY(!d->TopEdit(2)->isEnabled());  // Beta
        QVERIFY(!d->TopEdit(3)->isEnabled());  // m
        QVERIFY(d->close());
        // The disabled Beta and m entries are written as 0 on both rows, while the enabled Ko
        // keeps 0.8.
        QCOMPARE(Layer().GetFloatValue(sand::Beta, 0), 0.0);
        QCOMPARE(Layer().GetFloatValue(sand::Beta, 1), 0.0);
        QCOMPARE(Layer().GetFloatValue(sand::OCR, 0), 0.0);
        QCOMPARE(Layer().GetFloatValue(sand::Ko, 0), 0.8);
    }

    void betaMethodAlsoClearsTheHiddenInterfaceAngle() {
        SandWithEveryCoefficient();
        auto d = Open();
        // Clicking method 2 switches the enabled entry from Ko to Beta before closing.
        d->MethodButton(2)->click();
        QVERIFY(d->TopEdit(2)->isEnabled());
        QVERIFY(!d->TopEdit(1)->isEnabled());
        QVERIFY(d->SandNote(0)->isVisibleTo(d.get()));   // (*) estimate
        QVERIFY(!d->SandNote(1)->isVisibleTo(d.get()));  // (**) m
        QVERIFY(d->close());
        QCOMPARE(Layer().GetIntValue(sand::Method, 0), 2);
        QCOMPARE(Layer().GetFloatValue(sand::Beta, 1), 0.4);
        // Ko is cleared along with the interface angle of 28/30 that the helper set, even though
        // the interface-angle entry is never shown.
        QCOMPARE(Layer().GetFloatValue(sand::Ko, 0), 0.0);
        QCOMPARE(Layer().GetFloatValue(sand::InterfaceAngle, 0), 0.0);
        QCOMPARE(Layer().GetFloatValue(sand::InterfaceAngle, 1), 0.0);
    }

    void sandWithoutMethodAfterATypeChange() {
        SetType(kClay);
        // Switching to clay and back gives a sand layer with method 0. The explicit writes below
        // restore 0 after the helper sets 1.
        SetType(kSand);  // method 0: none chosen
        SandWithEveryCoefficient();
        Layer().SetIntValue(sand::Method, 0, 0);
        Layer().SetIntValue(sand::Method, 1, 0);
        auto d = Open();
        // With method 0, no method button is checked, all three coefficient entries are disabled
        // and none of the four notes shows.
        for (int m = 1; m <= 3; ++m) QVERIFY(!d->MethodButton(m)->isChecked());
        for (int i : {1, 2, 3}) QVERIFY(!d->TopEdit(i)->isEnabled());
        for (int n = 0; n < 4; ++n) QVERIFY(!d->SandNote(n)->isVisibleTo(d.get()));
        QVERIFY(d->close());
        // Closing stores method 3 on both rows and clears Ko and Beta, while OCR keeps 0.6/0.7.
        QCOMPARE(Layer().GetIntValue(sand::Method, 0), 3);
        QCOMPARE(Layer().GetIntValue(sand::Method, 1), 3);
        QCOMPARE(Layer().GetFloatValue(sand::Ko, 0), 0.0);
        QCOMPARE(Layer().GetFloatValue(sand::Beta, 1), 0.0);
        QCOMPARE(Layer().GetFloatValue(sand::OCR, 1), 0.7);
    }

    void blowCountsRoundHalvesToEven() {
        auto d = Open();
        Type(d->TopEdit(4), "12.5");
        Type(d->BottomEdit(4), "13.5");
        QVERIFY(d->close());
        // 12.5 goes down to 12 and 13.5 goes up to 14, each to the even neighbour.
        QCOMPARE(Layer().GetIntValue(sand::BlowCount, 0), 12);
        QCOMPARE(Layer().GetIntValue(sand::BlowCount, 1), 14);
    }

    void copyTopToBottom() {
        auto d = Open();
        Type(d->TopEdit(0), "115");
        Type(d->TopEdit(5), "32");
        // Copies the typed top entries into the bottom entries before close() writes both rows.
        d->CopyButton()->click();
        QVERIFY(d->close());
        QCOMPARE(Layer().GetFloatValue(sand::UnitWeight, 1), 115.0);
        QCOMPARE(Layer().GetFloatValue(sand::FrictionAngle, 1), 32.0);
    }

    void weakRockInterfaceCondition() {
        SetType(kWeakRock);  // the new sand layer's method 1 became the condition
        QCOMPARE(Layer().GetIntValue(weakrock::InterfaceCondition, 0), 1);
        // A condition of 0 on both rows leaves each combo with no selection, index -1.
        Layer().SetIntValue(weakrock::InterfaceCondition, 0, 0);
        Layer().SetIntValue(weakrock::InterfaceCondition, 1, 0);
        auto d = Open();
        QCOMPARE(d->TopChoice()->currentIndex(), -1);  // 0: nothing chosen
        QCOMPARE(d->BottomChoice()->currentIndex(), -1);
        QCOMPARE(LabelOf(d->TopEdit(2)), QString("3. Concrete Slump (in)"));
        // The stored condition is the index plus 1: index 1 is stored as 2. Only the top row
        // changes, and the bottom row keeps 0.
        d->TopChoice()->setCurrentIndex(1);  // item "2"
        QVERIFY(d->close());
        QCOMPARE(Layer().GetIntValue(weakrock::InterfaceCondition, 0), 2);
        QCOMPARE(Layer().GetIntValue(weakrock::InterfaceCondition, 1), 0);
        d = Open();
        QCOMPARE(d->TopChoice()->currentIndex(), 1);
        // The copy button also copies the top combo's choice to the bottom combo.
        d->CopyButton()->click();
        QCOMPARE(d->BottomChoice()->currentIndex(), 1);
        QVERIFY(d->close());
        QCOMPARE(Layer().GetIntValue(weakrock::InterfaceCondition, 1), 2);
    }

    void siLabelsWithoutConversion() {
        // Unit system 2 gives SI labels (kN, m). The stored 75 is shown as it stands, without
        // conversion.
        f->main->SetUnitSystem(2);
        SetType(kClay);
        Layer().SetFloatValue(clay::Cohesion, 0, 75);
        auto d = Open();
        QCOMPARE(LabelOf(d->TopEdit(0)), QString("1. Total Unit Weight (kN/m^3)"));
        QCOMPARE(LabelOf(d->TopEdit(1)), QString("2. Cohesion (kN/m^2)"));
        QCOMPARE(d->TopEdit(1)->text(), QString("75"));  // shown in the project's units
        d->close();
        SetType(kWeakRock);
        d = Open();
        QCOMPARE(LabelOf(d->TopEdit(2)), QString("3. Concrete Slump (m)"));
        QCOMPARE(LabelOf(d->TopEdit(4)), QString("5. Socket Diameter (m)"));
    }

    void typeWithoutLayoutWritesNothing() {
        // With type 0 the layer has no parameter table. The dialog falls back to the Gravel page,
        // shows 0, and throws away what is typed, leaving the table null and the changed flag
        // clear.
        SetType(0);  // a type cell "0" from a file: no parameter table
        auto d = Open();
        QCOMPARE(d->Page(), SoilPage::Gravel);
        QCOMPARE(d->TopEdit(0)->text(), QString("0"));
        Type(d->TopEdit(0), "120");
        QVERIFY(d->close());
        QCOMPARE(f->P().Tables->LayerData(0), nullptr);
        QVERIFY(!f->main->DataChanged());
    }

    void aRefusedEntryKeepsTheDialogAndTheTable() {
        auto d = Open();
        Type(d->TopEdit(0), "120");
        Type(d->BottomEdit(0), "12a");
        // One bad entry refuses the whole close. The valid top 120 is not written either, so the
        // table keeps 0 until every entry is accepted.
        QVERIFY(!d->close());
        QVERIFY(d->isVisible());
        QCOMPARE(f->prompts->Messages.size(), 1);
        QCOMPARE(Layer().GetFloatValue(sand::UnitWeight, 0), 0.0);
        QVERIFY(!f->main->DataChanged());
        Type(d->BottomEdit(0), "122");
        QVERIFY(d->close());
        QCOMPARE(Layer().GetFloatValue(sand::UnitWeight, 1), 122.0);
    }

    // Values outside physical sense are refused at the entry, naming the
    // parameter, the end of the layer and the range; nothing is stored.
    void rangesRefuse_data() {
        // Each row gives the layer type, the entry index, top or bottom, the column checked
        // afterwards, the typed text and the one message expected.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("top");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Each message names the parameter, "top" or "bottom", and the range with its units, then
        // repeats the value entered. Unitless ranges such as RQD and Poisson Ratio carry no unit.
        QTest::newRow("negative unit weight") << int(kSand) << 0 << true << int(sand::UnitWeight) << "-5"
            << "Total Unit Weight at the top of the layer must be greater than 0 lbs/ft^3; -5 lbs/ft^3 was entered.";
        QTest::newRow("friction angle above 60") << int(kSand) << 5 << false << int(sand::FrictionAngle) << "61"
            << "Friction Angle at the bottom of the layer must be from 0 Deg to 60 Deg; 61 Deg was entered.";
        QTest::newRow("negative cohesion") << int(kClay) << 1 << false << int(clay::Cohesion) << "-10"
            << "Cohesion at the bottom of the layer must be at least 0 lbs/ft^2; -10 lbs/ft^2 was entered.";
        QTest::newRow("RQD above 100") << int(kStrongRock) << 6 << true << int(strongrock::RQD) << "120"
            << "RQD, % at the top of the layer must be from 0 to 100; 120 was entered.";
        QTest::newRow("Poisson ratio above 0.5") << int(kDecomposedRock) << 2 << false << int(decomposed::Poisson)
            << "0.6" << "Poisson Ratio at the bottom of the layer must be from 0 to 0.5; 0.6 was entered.";
        // coefficients past the largest value the program's own rules give
        QTest::newRow("alpha above 1.2") << int(kClay) << 3 << true << int(clay::Alpha) << "1.5"
            << "Alpha Factor at the top of the layer must be from 0 to 1.2 (the largest alpha the program uses); "
               "1.5 was entered.";
        QTest::newRow("Nc above 9") << int(kClay) << 4 << false << int(clay::Nc) << "12"
            << "Bearing Capacity Coefficient, Nc at the bottom of the layer must be from 0 to 9 (the largest Nc of a "
               "deep base); 12 was entered.";
        QTest::newRow("gravel beta above 3") << int(kGravel) << 2 << true << int(gravel::Beta) << "4"
            << "Beta Value at the top of the layer must be from 0 to 3 (the largest beta of the beta rules); 4 was "
               "entered.";
        // a zero typed in (the new layer's untouched 0 is left to the check before a run)
        QTest::newRow("zero rock strength") << int(kWeakRock) << 1 << true << int(weakrock::RockStrength) << "0.0"
            << "Rock Compressive Strength at the top of the layer must be greater than 0 lbs/ft^2; 0 lbs/ft^2 was "
               "entered.";
        QTest::newRow("zero joint spacing") << int(kStrongRock) << 2 << false << int(strongrock::Spacing) << "0.0"
            << "Discontinuity Spacing at the bottom of the layer must be greater than 0 ft; 0 ft was entered.";
        QTest::newRow("negative interface angle") << int(kWeakRock) << 3 << true << int(weakrock::InterfaceAngle)
            << "-1" << "Interface Friction Angle at the top of the layer must be from 0 Deg to 60 Deg; -1 Deg was entered.";
    }
    void rangesRefuse() {
        QFETCH(int, type);
        QFETCH(int, entry);
        QFETCH(bool, top);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        SetType(type);
        // Cleared after SetType, so the final check sees only what the refused dialog did.
        f->main->SetDataChanged(false);
        auto d = Open();
        Type(top ? d->TopEdit(entry) : d->BottomEdit(entry), typed);
        QVERIFY(!d->close());
        QCOMPARE(f->prompts->Messages, QStringList{message});
        // Row 0 is the top of the layer and row 1 the bottom.
        QCOMPARE(Layer().GetFloatValue(column, top ? 0 : 1), 0.0);  // the new layer's 0 stays
        QVERIFY(!f->main->DataChanged());
    }

    // The dialog is as wide as the layer's own page with the notes its
    // method shows: not as wide as every note of the page, nor as the
    // widest of the pages it holds hidden.
    void noWiderThanItsPage() {
        for (int type : {kSand, kClay, kStrongRock, kDecomposedRock, kWeakRock, kGravel}) {
            SetType(type);
            auto d = Open();
            // Lets pending layout events run so that the page's width is final before it is read.
            QApplication::processEvents();
            QWidget* page = d->Pages()->currentWidget();
            // The current page must be exactly as wide as its own size hint, with no extra width
            // from hidden pages or notes.
            QVERIFY2(page->width() == page->sizeHint().width(),
                     qPrintable(QString("type %1: page %2 wide, its content %3")
                                    .arg(type).arg(page->width()).arg(page->sizeHint().width())));
        }
    }
};

// Because the Q_OBJECT class is declared in this .cpp, the generated .moc must be included after
// it.
QTEST_MAIN(SoilParameterDialogTest)
#include "soil_parameter_dialog_qtest.moc"
