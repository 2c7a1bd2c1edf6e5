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

#include "data_window_support.h"
#include "model/layer_window.h"
#include "model/load_window.h"
#include "model/safety_window.h"
#include "model/shaft_window.h"
#include "model/soil_parameter_dialog.h"
#include "model/title_window.h"
#include "model/water_table_window.h"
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
        const QString example = QStringLiteral("belled_sand_lrfd.kv8d");
        const QString path = CopyExample(*f.scratch, example);
        TProgramData original = CreateFromFile(path.toStdString(), 1);
        const std::string savedAsOriginal = ProjectFileText(original);

        // the example's own report
        QVERIFY(f.main->OpenFileName(path, 1));
        f.main->Run();
        QVERIFY(f.main->ShowOutput);
        const QString report = QFileInfo(path).dir().filePath("belled_sand_lrfd.kv8o");
        const QByteArray expected = ReadAll(report);
        QVERIFY(expected.contains("Belled shaft in sand and gravel"));
        QFile::remove(report);

        // a new project, entered window by window
        f.main->Actions().New->trigger();
        QCOMPARE(QString::fromStdString(f.P().FileName), QString(kDefaultProjectName));

        f.main->Actions().Title->trigger();
        auto* title = ActiveChild<TdlgTitle>(*f.main);
        title->TitleEdit()->clear();
        QTest::keyClicks(title->TitleEdit(), "Belled shaft in sand and gravel - LRFD, design load 250 tons");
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
        layers->ButtonAdd()->click();
        layers->ButtonAdd()->click();
        const char* cells[3][5] = {{"12.4", "0", "0", "0.55", "0.5"},
                                   {"30.5", "2000", "0", "0.55", "0.5"},
                                   {"70", "0", "0", "0.6", "0.55"}};
        for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 5; ++c) Enter(layers->CellEdit(k, c), cells[k][c]);
        QComboBox* type3 = layers->TypeList(2);
        type3->setCurrentIndex(kGravel - 1);
        emit type3->activated(kGravel - 1);
        // sand fields: unit weight, Ko, Beta, m, blow counts, friction angle
        EnterLayer(layers, 0, {kNoMethod, {{"110", "112"}, {"0.8", "0.6"}, {"", ""}, {"", ""}, {"0", "0"}, {"30", "31"}}});
        EnterLayer(layers, 1,
                   {3, {{"120", "122"}, {"", ""}, {"", ""}, {"0.6", "0.6"}, {"15", "25"}, {"34", "36"}}});
        // gravel fields: unit weight, blow counts, Beta
        EnterLayer(layers, 2, {kNoMethod, {{"130", "135"}, {"45", "60"}, {"0", "0"}}});
        layers->ButtonClose()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.main->MdiArea()->subWindowList().isEmpty());
        QVERIFY2(f.prompts->Messages.size() == 1, qPrintable(f.prompts->Messages.join(" | ")));  // the first run's

        // saved under the example's name and run
        f.prompts->SavePaths.push_back(path);
        QVERIFY(f.main->SaveAs());
        QCOMPARE(ReadAll(path).toStdString(), savedAsOriginal);
        f.main->Run();
        QVERIFY(f.main->ShowOutput);
        const QByteArray got = ReadAll(report);
        QVERIFY(!got.isEmpty());
        QCOMPARE(WithoutDate(got), WithoutDate(expected));
    }
};

QTEST_MAIN(ProjectFromWindowsTest)
#include "project_from_windows_qtest.moc"
