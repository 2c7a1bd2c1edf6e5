// The data windows of the shaft, the water table, the proposed length and
// the design load, the factors of safety and the title: values typed into
// the entries reach the project when the window closes, a refused entry
// changes nothing, and a unit switch converts what an open window shows.
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>
#include <QTest>

#include "data_entry/fields_form.h"
#include "data_entry/load_window.h"
#include "data_entry/safety_window.h"
#include "data_entry/shaft_window.h"
#include "data_entry/title_window.h"
#include "data_entry/water_table_window.h"
#include "data_window_support.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

class ScalarWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TDataWindowsFixture> f;

private slots:
    void init() { f = std::make_unique<TDataWindowsFixture>(); }
    void cleanup() { f.reset(); }

    // The factor-of-safety entry (Data menu and the toolbar's F.S.) is
    // offered under ASD only, from the moment a project is open: an LRFD
    // project once offered it on the toolbar until the Data menu had been
    // opened.
    void safetyFactorsOnlyUnderAsd() {
        QVERIFY(f->main->OpenFileName(CopyExample(*f->scratch, "belled_sand_lrfd.kv8d"), 1));
        QCOMPARE(f->P().NLRFD, 1);
        QVERIFY(!f->main->Actions().SafetyFactor->isEnabled());
        f->main->SetDesignMethod(2);
        QVERIFY(f->main->Actions().SafetyFactor->isEnabled());
        f->main->SetDesignMethod(1);
        QVERIFY(!f->main->Actions().SafetyFactor->isEnabled());
    }

    // Every entry has a tip: its hint and the range its rule allows, in the
    // project's units (the rules: diameter greater than 0 and at most 30,
    // modulus greater than 0 and at most 300000000, water table at least 0,
    // factors of safety from 1 to 99.99).
    void everyEntryTipsItsRange_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("tip");
        QTest::newRow("modulus, English") << "shaft" << 6 << 1
                                          << "Allowed: greater than 0 lbs/in^2 and at most 300000000 lbs/in^2";
        QTest::newRow("upper zone, SI") << "shaft" << 4 << 2 << "Allowed: at least 0 m";
        QTest::newRow("diameter, SI") << "shaft" << 0 << 2
                                      << "Practical minimum value is 2 ft or 0.6 m\nAllowed: greater than 0 m and at most 30 m";
        QTest::newRow("water table") << "water" << 0 << 1 << "Allowed: at least 0 ft";
        QTest::newRow("factor of safety") << "safety" << 1 << 1 << "Allowed: from 1 to 99.99";
    }
    void everyEntryTipsItsRange() {
        QFETCH(QString, window);
        QFETCH(int, entry);
        QFETCH(int, units);
        QFETCH(QString, tip);
        f->main->SetUnitSystem(units);
        TFieldsForm* w = window == "shaft"   ? static_cast<TFieldsForm*>(f->windows->ShowShaftProperties())
                         : window == "water" ? static_cast<TFieldsForm*>(f->windows->ShowWaterTable())
                                             : static_cast<TFieldsForm*>(f->windows->ShowSafetyFactor());
        QCOMPARE(w->Edit(entry)->toolTip(), tip);
    }

    void shaftPropertiesFromTheMenu() {
        f->main->Actions().ShaftProperties->trigger();
        auto* w = qobject_cast<TfrmShaftpeneta*>(f->main->MdiArea()->activeSubWindow()->widget());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Drilled-Shaft Properties"));
        QCOMPARE(LabelOf(w->Edit(0)), QString("Minimum Shaft Diameter, B, to be Considered (ft)"));
        QCOMPARE(LabelOf(w->Edit(6)), QString("&Modulus of Elasticity of Drilled Shaft  (lbs/in^2)"));
        QCOMPARE(LabelOf(w->Edit(3)), QString("&Angle of Bell with Respect to Vertical,  Ang  (deg)"));
        QCOMPARE(w->Edit(0)->toolTip(), QString("Practical minimum value is 2 ft or 0.6 m\n"
                                                "Allowed: greater than 0 ft and at most 30 ft"));
        QVERIFY(w->MaxDiameterNote()->isVisibleTo(w));
        QVERIFY(!f->main->DataChanged());

        // the belled shaft of one of the examples: 2.5 ft stem, bell 2.4 times
        // the stem at 30 degrees, zones of 2 ft and 1 ft, 3600000 psi
        const char* typed[] = {"2.5", "0", "2.4", "30", "2", "0.5*2", "3600000"};
        for (int i = 0; i < 7; ++i) Type(w->Edit(i), typed[i]);
        QVERIFY(f->main->DataChanged());  // marked while typed
        QVERIFY(CloseWindow(w));
        const TProgramData& p = f->P();
        QCOMPARE(p.DSTART, 2.5);
        QCOMPARE(p.DIALIM, 0.0);
        QCOMPARE(p.RATIO, 2.4);
        QCOMPARE(p.BELANGL, 30.0);
        QCOMPARE(p.TOPLENG, 2.0);
        QCOMPARE(p.BS, 1.0);
        QCOMPARE(p.EPILE, 3600000.0);
        QVERIFY(f->prompts->Messages.isEmpty());
    }

    void refusedEntriesChangeNothing() {
        TfrmShaftpeneta* w = f->windows->ShowShaftProperties();
        // a minimum diameter of 35 is refused as typed, naming the field and its range
        Type(w->Edit(0), "35");
        Type(w->Edit(5), "12");
        QVERIFY(!CloseWindow(w));
        QCOMPARE(f->prompts->Messages,
                 QStringList{"Minimum Shaft Diameter, B, to be Considered must be greater than 0 ft and at most 30 ft; "
                             "35 ft was entered."});
        QCOMPARE(w->Edit(0)->text(), QString("35"));
        QCOMPARE(f->P().DSTART, 0.0);
        QCOMPARE(f->P().BS, 0.0);  // not even the accepted entry is stored
        Type(w->Edit(0), "30");
        // an expression that cannot be evaluated
        Type(w->Edit(2), "2*(3");
        QVERIFY(!w->FormDeactivate());
        QVERIFY(f->prompts->Messages.last().startsWith("Entry could not be evaluated:"));
        QCOMPARE(f->P().RATIO, 0.0);
        Type(w->Edit(2), "3");
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().DSTART, 30.0);
        QCOMPARE(f->P().BS, 12.0);
        QCOMPARE(f->P().RATIO, 3.0);
    }

    // Each physical range at its field: the value is refused with the
    // field's name and range, the window stays open and nothing is stored;
    // the project's own untouched 0 (a new project) does not hold the window.
    // (A typed "0.0" differs from the shown "0" of the new project.)
    void rangesRefusedAtTheField_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero diameter") << "shaft" << 0 << "0.0" << "Minimum Shaft Diameter, B, to be Considered must be greater than 0 ft";
        QTest::newRow("negative max diameter") << "shaft" << 1 << "-2" << "Maximum Shaft Diameter, B, to be Considered must be from 0 ft";
        QTest::newRow("bell ratio below 1") << "shaft" << 2 << "0.5" << "Ratio of Base Diameter to Shaft Diameter,  Bb/B must be 0 or from 1 to 10";
        QTest::newRow("bell angle") << "shaft" << 3 << "-5" << "Angle of Bell with Respect to Vertical,  Ang must be from 0 deg to 90 deg";
        QTest::newRow("zero modulus") << "shaft" << 6 << "0.0" << "Modulus of Elasticity of Drilled Shaft must be greater than 0 lbs/in^2";
        QTest::newRow("water above ground") << "water" << 0 << "-1" << "Depth of water table must be at least 0 ft";
        QTest::newRow("side F.S. below 1") << "safety" << 0 << "0.5" << "The F.S. applied to the ultimate side friction must be from 1 to 99.99";
        QTest::newRow("base F.S. of 100") << "safety" << 1 << "100" << "The F.S. applied to the ultimate base capacity must be from 1 to 99.99";
    }
    void rangesRefusedAtTheField() {
        QFETCH(QString, window);
        QFETCH(int, entry);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        f->P().NLRFD = 2;  // the factors of safety belong to allowable stress design
        TFieldsForm* w = window == "shaft"   ? static_cast<TFieldsForm*>(f->windows->ShowShaftProperties())
                         : window == "water" ? static_cast<TFieldsForm*>(f->windows->ShowWaterTable())
                                             : static_cast<TFieldsForm*>(f->windows->ShowSafetyFactor());
        auto fields = [this] {
            const TProgramData& p = f->P();
            return QList<double>{p.DSTART, p.DIALIM, p.RATIO, p.BELANGL, p.EPILE, p.WTD, p.FST, p.FSB};
        };
        const QList<double> before = fields();
        Type(w->Edit(entry), typed);
        QVERIFY(!CloseWindow(w));
        QCOMPARE(f->prompts->Messages.size(), 1);
        QVERIFY2(f->prompts->Messages[0].startsWith(message), qPrintable(f->prompts->Messages[0]));
        QCOMPARE(w->Edit(entry)->text(), typed);
        QCOMPARE(fields(), before);  // nothing stored
    }

    // A proposed length below the soil profile (one layer to 40 ft) is
    // refused at its field; the profile's depth itself is accepted.
    void proposedLengthNotBelowTheProfile() {
        f->P().Tables->D->SetFloatValue(kColBottomDepth, 0, 40);
        TfrmPenetration* w = f->windows->ShowShaftLength();
        Type(w->MainEdit(), "45");
        QVERIFY(!CloseWindow(w));
        QCOMPARE(f->prompts->Messages,
                 QStringList{"The proposed length must be from 0 ft to 40 ft (the depth of the soil profile); "
                             "45 ft was entered."});
        QCOMPARE(f->P().PD, 0.0);
        Type(w->MainEdit(), "40");
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().PD, 40.0);
    }

    // The new project's 0 diameter, left as shown, lets the window close:
    // the pre-run check reports it.
    void untouchedNewProjectValuesCloseTheWindow() {
        TfrmShaftpeneta* w = f->windows->ShowShaftProperties();
        QCOMPARE(w->Edit(0)->text(), QString("0"));
        QVERIFY(CloseWindow(w));
        QVERIFY(f->prompts->Messages.isEmpty());
    }

    void siLimitsStayAsTheyAre() {
        f->main->SetUnitSystem(2);
        TfrmShaftpeneta* w = f->windows->ShowShaftProperties();
        QCOMPARE(w->Edit(0)->MaxVal(), 30.0);
        QCOMPARE(w->Edit(1)->MaxVal(), 30.0);
        QCOMPARE(w->Edit(6)->MaxVal(), 300000000.0);
        QCOMPARE(LabelOf(w->Edit(6)), QString("&Modulus of Elasticity of Drilled Shaft  (kN/m^2)"));
    }

    void maxDiameterFixedWithSeveralLengths() {
        f->P().METHOD = 2;
        f->P().IPENT = 1;
        TfrmShaftpeneta* w = f->windows->ShowShaftProperties();
        QVERIFY(!w->Edit(1)->isEnabled());
        QVERIFY(!w->MaxDiameterNote()->isVisibleTo(w));
    }

    void unitSwitchConvertsTheOpenWindow() {
        f->P().DSTART = 3;
        f->P().WTD = 10;
        TfrmShaftpeneta* shaft = f->windows->ShowShaftProperties();
        TfrmWaterDepth* water = f->windows->ShowWaterTable();
        QCOMPARE(shaft->Edit(0)->text(), QString("3"));
        f->main->UpdateDataMenu();  // opening the menu stores the active window
        f->main->Actions().SI->trigger();
        // 3 ft = 0.9144 m, shown to the millimetre; 10 ft = 3.048 m
        QCOMPARE(shaft->Edit(0)->text(), QString("0.914"));
        QCOMPARE(LabelOf(shaft->Edit(0)), QString("Minimum Shaft Diameter, B, to be Considered (m)"));
        QCOMPARE(water->Edit(0)->text(), QString("3.048"));
        QCOMPARE(LabelOf(water->Edit(0)), QString("&Depth of water table (m)"));
        QVERIFY(CloseWindow(shaft));
        QVERIFY(CloseWindow(water));
        QVERIFY(qAbs(f->P().DSTART - 0.9144) < 1e-12);
        QVERIFY(qAbs(f->P().WTD - 3.048) < 1e-12);
    }

    void waterTable() {
        f->main->Actions().WaterTable->trigger();
        auto* w = qobject_cast<TfrmWaterDepth*>(f->main->MdiArea()->activeSubWindow()->widget());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Water Table"));
        Type(w->Edit(0), "8.5");
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().WTD, 8.5);
        QVERIFY(f->main->DataChanged());
    }

    void proposedLengthClearsTheDesignLoad() {
        f->P().LPD = 200;
        f->main->Actions().SpecifyLength->trigger();
        auto* w = qobject_cast<TfrmPenetration*>(f->main->MdiArea()->activeSubWindow()->widget());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Drilled Shaft Length"));
        QCOMPARE(LabelOf(w->MainEdit()), QString("Enter the proposed &length (ft)"));
        QVERIFY(w->OptStatic()->isChecked());
        QVERIFY(!w->ReductionEdit()->isEnabled());
        Type(w->MainEdit(), "50");
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().PD, 50.0);
        QCOMPARE(f->P().LPD, 0.0);
        QCOMPARE(f->P().METHOD, 2);
    }

    void upliftWithItsReductionFactor() {
        TfrmPenetration* w = f->windows->ShowShaftLength();
        w->OptCyclic()->click();
        QVERIFY(w->ReductionEdit()->isEnabled());
        Type(w->ReductionEdit(), "1.2");  // above the limit 1
        QVERIFY(!CloseWindow(w));
        QCOMPARE(f->prompts->Messages, QStringList{"Entry must be less than or equal to 1"});
        QCOMPARE(f->P().KCYCL, 1);
        Type(w->ReductionEdit(), "0.75");
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().KCYCL, 2);
        QCOMPARE(f->P().RCYCL, 0.75);
        QVERIFY(f->main->DataChanged());

        // reopened: uplift with the stored factor; compression stores 1
        w = f->windows->ShowShaftLength();
        QVERIFY(w->OptCyclic()->isChecked());
        QCOMPARE(w->ReductionEdit()->text(), QString("0.75"));
        w->OptStatic()->click();
        QVERIFY(!w->ReductionEdit()->isEnabled());
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().KCYCL, 1);
        QCOMPARE(f->P().RCYCL, 1.0);
    }

    void designLoadClearsTheProposedLength() {
        f->P().PD = 40;
        TfrmPenetration* length = f->windows->ShowShaftLength();
        QPointer<TfrmPenetration> watch(length);
        f->main->Actions().SpecifyLoad->trigger();  // the length window closes
        QCOMPARE(f->P().METHOD, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);
        auto* w = qobject_cast<TfrmDesignLoad*>(f->main->MdiArea()->activeSubWindow()->widget());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Spec" "ification of Design Load"));
        QCOMPARE(LabelOf(w->MainEdit()), QString("Enter the &design load (tons)"));
        QCOMPARE(w->MainEdit()->text(), QString("0"));
        Type(w->MainEdit(), "0");  // a zero entry clears nothing
        QVERIFY(w->FormDeactivate());
        QCOMPARE(f->P().PD, 40.0);
        Type(w->MainEdit(), "200");
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().LPD, 200.0);
        QCOMPARE(f->P().PD, 0.0);
    }

    void factorsOfSafety() {
        f->main->UpdateDataMenu();
        QVERIFY(f->main->Actions().SafetyFactor->isEnabled());  // ASD
        f->main->Actions().SafetyFactor->trigger();
        auto* w = qobject_cast<TfrmSafetyFactor*>(f->main->MdiArea()->activeSubWindow()->widget());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Factor of Safety (F.S.)"));
        QCOMPARE(w->Edit(0)->text(), QString("2.5"));  // the new project's 2.5 and 3
        QCOMPARE(w->Edit(1)->text(), QString("3"));
        QCOMPARE(LabelOf(w->Edit(1)), QString("The F.S. applied to the ultimate &base capacity"));
        Type(w->Edit(0), "2");
        Type(w->Edit(1), "2.5");
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().FST, 2.0);
        QCOMPARE(f->P().FSB, 2.5);
        f->main->SetDesignMethod(1);
        f->main->UpdateDataMenu();
        QVERIFY(!f->main->Actions().SafetyFactor->isEnabled());  // LRFD
    }

    void title() {
        f->main->Actions().Title->trigger();
        auto* w = qobject_cast<TdlgTitle*>(f->main->MdiArea()->activeSubWindow()->widget());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Project Title"));
        QCOMPARE(Child<QLineEdit>(*w, "TitleEdit")->text(), QString("New Pile"));
        // unchanged: the project stays unchanged
        QVERIFY(CloseWindow(w));
        QVERIFY(!f->main->DataChanged());

        w = f->windows->ShowTitle();
        Child<QLineEdit>(*w, "TitleEdit")->clear();
        QTest::keyClicks(Child<QLineEdit>(*w, "TitleEdit"), QString(90, 'x'));
        QCOMPARE(Child<QLineEdit>(*w, "TitleEdit")->text().size(), 80);  // no more can be typed
        QVERIFY(CloseWindow(w));
        QCOMPARE(f->P().Title, std::string(80, 'x'));
        QVERIFY(f->main->DataChanged());
    }

    void oneInstanceOfEachWindow() {
        TfrmWaterDepth* a = f->windows->ShowWaterTable();
        f->windows->ShowTitle();
        QCOMPARE(f->windows->ShowWaterTable(), a);
        QCOMPARE(f->main->MdiArea()->subWindowList().size(), 2);
        QCOMPARE(f->main->MdiArea()->activeSubWindow()->widget(), a);
        // a window shows the project as it is when it gets the focus again
        f->windows->ShowTitle();  // the water table stores its 0 on losing the focus
        f->P().WTD = 7;
        f->windows->ShowWaterTable();
        QCOMPARE(a->Edit(0)->text(), QString("7"));
    }
};

QTEST_MAIN(ScalarWindowsTest)
#include "scalar_windows_qtest.moc"
