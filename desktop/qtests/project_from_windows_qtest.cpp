// A whole project entered through the data windows alone, from a new
// project: saved and run, it gives the report of the bundled example it
// copies (the time-and-date line aside), and it is saved as the example is.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include "data_entry/layer_window.h"
#include "data_entry/load_window.h"
#include "data_entry/options_window.h"
#include "data_entry/safety_window.h"
#include "data_entry/shaft_window.h"
#include "data_entry/soil_parameter_dialog.h"
#include "data_entry/title_window.h"
#include "data_entry/water_table_window.h"
#include "data_window_support.h"
#include "project_file.h"
#include "soil_tables.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

namespace {

// The report without its time-and-date line, which differs between runs.
QString WithoutDate(const QByteArray& report) {
    QString text = QString::fromLatin1(report);
    text.remove(QRegularExpression(QStringLiteral("[^\\n]*Date:  [^\\n]*\\n")));
    return text;
}

template <class T>
T* ActiveChild(TMainForm& main) {
    return qobject_cast<T*>(main.MdiArea()->activeSubWindow()->widget());
}

// One soil layer's parameters as typed: [field] = {top, bottom} in the
// page's field order; an empty text is left as it is.
struct LayerEntry {
    int method;  // sand: 1 Ko, 3 Chen and Kulhawy; 0 otherwise
    std::vector<std::pair<const char*, const char*>> fields;
};

void EnterLayer(TDlgSoilLayers* layers, int layer, const LayerEntry& entry) {
    bool shown = false;
    WhenModalShows<TDlgSoils>([&](TDlgSoils* d) {
        shown = true;
        if (entry.method > 0) d->MethodButton(entry.method)->click();
        for (size_t i = 0; i < entry.fields.size(); ++i) {
            if (*entry.fields[i].first) Type(d->TopEdit(static_cast<int>(i)), entry.fields[i].first);
            if (*entry.fields[i].second) Type(d->BottomEdit(static_cast<int>(i)), entry.fields[i].second);
        }
        d->CloseButton()->click();
    });
    layers->EditButton(layer)->click();
    QVERIFY(shown);
}

// The example's report from a run of a copy of it, and the text the project
// is saved as; then a new project in the same main window.
struct Reference {
    QString path;    // the copy, which the project entered later replaces
    QString report;  // its report's path
    QByteArray expected;
    std::string savedAs;
};

Reference RunExample(TDataWindowsFixture& f, const QString& example) {
    Reference r;
    r.path = CopyExample(*f.scratch, example);
    TProgramData original = CreateFromFile(r.path.toStdString(), 1);
    r.savedAs = ProjectFileText(original);
    const QFileInfo fi(r.path);
    r.report = fi.dir().filePath(fi.completeBaseName() + ".kv8o");
    if (!f.main->OpenFileName(r.path, 1)) return r;
    f.main->Run();
    r.expected = ReadAll(r.report);
    QFile::remove(r.report);
    f.main->Actions().New->trigger();
    return r;
}

// Saves the entered project under the example's name, runs it and compares
// the saved file and the report with the example's.
void SaveRunAndCompare(TDataWindowsFixture& f, const Reference& r) {
    QVERIFY2(f.prompts->Messages.size() == 1, qPrintable(f.prompts->Messages.join(" | ")));  // the first run's
    f.prompts->SavePaths.push_back(r.path);
    QVERIFY(f.main->SaveAs());
    QCOMPARE(ReadAll(r.path).toStdString(), r.savedAs);
    f.main->Run();
    QVERIFY(f.main->ShowOutput());
    const QByteArray got = ReadAll(r.report);
    QVERIFY(!got.isEmpty());
    QCOMPARE(WithoutDate(got), WithoutDate(r.expected));
}

// Enters the numbers of the layer rows (depth, two limits, and with LRFD the
// two factors) after adding layers up to `rows.size()`.
void EnterLayerRows(TDlgSoilLayers* layers, const std::vector<std::vector<const char*>>& rows) {
    while (layers->Sheet().LayerCount() < static_cast<int>(rows.size())) layers->ButtonAdd()->click();
    for (size_t k = 0; k < rows.size(); ++k)
        for (size_t c = 0; c < rows[k].size(); ++c)
            Enter(layers->CellEdit(static_cast<int>(k), static_cast<int>(c)), rows[k][c]);
}

void ChooseType(TDlgSoilLayers* layers, int layer, int type) {
    QComboBox* list = layers->TypeList(layer);
    list->setCurrentIndex(type - 1);
    emit list->activated(type - 1);
}

}  // namespace

class ProjectFromWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // The belled shaft in sand and gravel, LRFD, with a design load: title,
    // shaft with its bell, water table, factors of safety, design method,
    // design load, three layers with limits and LRFD factors, and the
    // parameters of two sand layers (Ko method, Chen and Kulhawy method) and
    // one gravel layer.
    void belledShaftInSandAndGravel() {
        TDataWindowsFixture f;
        const Reference ref = RunExample(f, QStringLiteral("belled_sand_lrfd.kv8d"));
        QVERIFY(ref.expected.contains("Belled shaft in sand and gravel"));
        QCOMPARE(QString::fromStdString(f.P().FileName), QString(kDefaultProjectName));

        f.main->Actions().Title->trigger();
        auto* title = ActiveChild<TdlgTitle>(*f.main);
        Child<QLineEdit>(*title, "TitleEdit")->clear();
        QTest::keyClicks(Child<QLineEdit>(*title, "TitleEdit"), "Belled shaft in sand and gravel - LRFD, design load 250 tons");
        QVERIFY(CloseWindow(title));

        f.main->Actions().ShaftProperties->trigger();
        auto* shaft = ActiveChild<TfrmShaftpeneta>(*f.main);
        const char* shaftValues[] = {"2.5", "0", "2.4", "30", "2", "1", "3600000"};
        for (int i = 0; i < 7; ++i) Type(shaft->Edit(i), shaftValues[i]);
        QVERIFY(CloseWindow(shaft));

        f.main->Actions().WaterTable->trigger();
        auto* water = ActiveChild<TfrmWaterDepth>(*f.main);
        Type(water->Edit(0), "8.5");
        QVERIFY(CloseWindow(water));

        f.main->UpdateDataMenu();
        f.main->Actions().SafetyFactor->trigger();
        auto* safety = ActiveChild<TfrmSafetyFactor>(*f.main);
        Type(safety->Edit(0), "2");
        Type(safety->Edit(1), "2.5");
        QVERIFY(CloseWindow(safety));

        f.main->UpdateDataMenu();
        f.main->Actions().LRFD->trigger();
        f.main->Actions().SpecifyLoad->trigger();
        auto* load = ActiveChild<TfrmDesignLoad>(*f.main);
        QVERIFY(load->OptStatic()->isChecked());
        Type(load->MainEdit(), "250");
        QVERIFY(CloseWindow(load));

        f.main->Actions().SoilLayers->trigger();
        auto* layers = ActiveChild<TDlgSoilLayers>(*f.main);
        QCOMPARE(layers->LayerGrid()->columnCount(), 7);  // LRFD
        EnterLayerRows(layers, {{"12.4", "0", "0", "0.55", "0.5"},
                                {"30.5", "2000", "0", "0.55", "0.5"},
                                {"70", "0", "0", "0.6", "0.55"}});
        ChooseType(layers, 2, kGravel);
        // sand fields: unit weight, Ko, Beta, m, blow counts, friction angle;
        // the first layer keeps a new sand layer's Ko method
        EnterLayer(layers, 0, {kNoMethod, {{"110", "112"}, {"0.8", "0.6"}, {"", ""}, {"", ""}, {"0", "0"}, {"30", "31"}}});
        EnterLayer(layers, 1,
                   {3, {{"120", "122"}, {"", ""}, {"", ""}, {"0.6", "0.6"}, {"15", "25"}, {"34", "36"}}});
        // gravel fields: unit weight, blow counts, Beta
        EnterLayer(layers, 2, {kNoMethod, {{"130", "135"}, {"45", "60"}, {"0", "0"}}});
        layers->ButtonClose()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
        SaveRunAndCompare(f, ref);
    }

    // The SI sand profile under uplift with a proposed length: SI chosen
    // first and every value typed in metres and kilonewtons, uplift with its
    // reduction factor, the maximum end bearing at any depth, an output
    // increment, the Beta method without values, a gravelly sand layer, and
    // LRFD factors kept in an ASD project.
    void siSandProfileUnderUplift() {
        TDataWindowsFixture f;
        const Reference ref = RunExample(f, QStringLiteral("sand_si_uplift.kv8d"));
        QVERIFY(ref.expected.contains("SI sand profile"));

        f.main->UpdateDataMenu();
        f.main->Actions().SI->trigger();
        f.main->Actions().Title->trigger();
        auto* title = ActiveChild<TdlgTitle>(*f.main);
        Child<QLineEdit>(*title, "TitleEdit")->clear();
        QTest::keyClicks(Child<QLineEdit>(*title, "TitleEdit"), "SI sand profile - uplift, proposed length 12 m");
        QVERIFY(CloseWindow(title));

        f.main->Actions().ShaftProperties->trigger();
        auto* shaft = ActiveChild<TfrmShaftpeneta>(*f.main);
        QCOMPARE(LabelOf(shaft->Edit(0)), QString("Minimum Shaft Diameter, B, to be Considered (m)"));
        Type(shaft->Edit(0), "0.9");
        Type(shaft->Edit(6), "25000000");
        QVERIFY(CloseWindow(shaft));

        f.main->Actions().WaterTable->trigger();
        auto* water = ActiveChild<TfrmWaterDepth>(*f.main);
        Type(water->Edit(0), "3.2");
        QVERIFY(CloseWindow(water));

        f.main->UpdateDataMenu();
        f.main->Actions().SafetyFactor->trigger();
        auto* safety = ActiveChild<TfrmSafetyFactor>(*f.main);
        Type(safety->Edit(0), "2");
        Type(safety->Edit(1), "2.5");
        QVERIFY(CloseWindow(safety));

        f.main->UpdateDataMenu();
        f.main->Actions().SpecifyLength->trigger();
        auto* length = ActiveChild<TfrmPenetration>(*f.main);
        Type(length->MainEdit(), "12");
        length->OptCyclic()->click();
        Type(length->ReductionEdit(), "0.75");
        QVERIFY(CloseWindow(length));

        f.main->Actions().ControlOptions->trigger();
        auto* options = ActiveChild<TDlgOptions>(*f.main);
        options->MaximumChoice()->click();
        Type(options->OutputIncrement(), "0.5");
        QVERIFY(CloseWindow(options));

        // the LRFD factors are entered under LRFD and kept under ASD
        f.main->UpdateDataMenu();
        f.main->Actions().LRFD->trigger();
        f.main->Actions().SoilLayers->trigger();
        auto* layers = ActiveChild<TDlgSoilLayers>(*f.main);
        EnterLayerRows(layers, {{"6.2", "0", "0", "0.55", "0.5"}, {"20", "0", "0", "0.55", "0.5"}});
        ChooseType(layers, 1, kGravellySand);
        // sand: unit weight, Ko, Beta, m, blow counts, friction angle
        EnterLayer(layers, 0, {2, {{"18.5", "19"}, {"", ""}, {"0", "0"}, {"", ""}, {"12", "20"}, {"0", "0"}}});
        // gravelly sand: unit weight, blow counts, Beta
        EnterLayer(layers, 1, {kNoMethod, {{"19.5", "20"}, {"30", "45"}, {"0", "0"}}});
        f.main->UpdateDataMenu();  // the layer window stores its rows
        f.main->Actions().ASD->trigger();
        QCOMPARE(layers->LayerGrid()->columnCount(), 5);
        layers->ButtonClose()->click();
        SaveRunAndCompare(f, ref);
    }
};

QTEST_MAIN(ProjectFromWindowsTest)
#include "project_from_windows_qtest.moc"
