// The data windows and the views over a host that is not the main window.
// What they need of the application is the host interface and nothing more:
// this test links the data-entry and results libraries without the
// application library.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

#include "data_entry/data_windows.h"
#include "data_entry/options_window.h"
#include "data_entry/title_window.h"
#include "graph_catalogue.h"
#include "host/desktop_host.h"
#include "program_data.h"
#include "results/side_view.h"
#include "test_support.h"
#include "widgets/grid_editor.h"
#include "widgets/user_prompts.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;
using namespace korvan::desk::ui::testing;

namespace {

class TFakeHost : public TDesktopHost {
public:
    TFakeHost() {
        fPrompts.Attach(fArea.get());
        fArea->resize(900, 700);
        fArea->show();
    }

    TProgramData& Project() override { return fProject; }
    const TProgramData& Project() const override { return fProject; }
    void MarkChanged() override { ++Changes; }
    QMdiArea* MdiArea() const override { return fArea.get(); }
    QWidget* ParentWidget() override { return fArea.get(); }
    TTableEditors& TableEditors() override { return fEditors; }
    TResultGraphs& Graphs() override { return fGraphs; }
    TResultsState ResultsState() const override { return {}; }
    QMenu* Show3DMenu() const override { return nullptr; }
    QString ProjectFileWith(const char* suffix) const override { return QStringLiteral("project.") + suffix; }
    void OpenInViewer(const QString& path) override { Opened << path; }
    QString ViewerSetting() const override { return Viewer; }
    void SetViewerSetting(const QString& command) override { Viewer = command; }

    int Changes = 0;
    QString Viewer;
    QStringList Opened;

private:
    TRecordingPrompts fPrompts;  // first: it outlives every widget
    TProgramData fProject;
    TResultGraphs fGraphs;
    std::unique_ptr<QMdiArea> fArea = std::make_unique<QMdiArea>();
    TTableEditors fEditors{fArea.get()};
};

// Closes a data window in an MDI area as its close box does.
bool CloseChild(QWidget* form) {
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    return sub ? sub->close() : form->close();
}

}  // namespace

class HostTest : public QObject {
    Q_OBJECT

private slots:
    // A Yes/No question goes on with something risky (run a project that is
    // not ready, delete a layer): Enter in the real message box answers No.
    void yesNoQuestionDeclinesOnEnter() {
        TSystemPrompts prompts;
        int tries = 0;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                poll.stop();
                QTest::keyClick(box, Qt::Key_Return);
            } else if (++tries > 1000) {  // 20 s: a loaded machine may be slow to show it
                poll.stop();  // the question never showed; the test fails below
            }
        });
        poll.start();
        QCOMPARE(prompts.ConfirmYesNo(nullptr, QStringLiteral("Run anyway?")), TUserPrompts::Answer::No);
    }

    // The title window reads and writes the host's project and marks it
    // changed through the host, only when the title changed.
    void titleThroughTheHost() {
        TFakeHost host;
        TDataWindows windows(host);
        TdlgTitle* w = windows.ShowTitle();
        QVERIFY(host.MdiArea()->subWindowList().size() == 1);
        QCOMPARE(Child<QLineEdit>(*w, "TitleEdit")->text(), QString::fromStdString(host.Project().Title));
        QVERIFY(CloseChild(w));
        QCOMPARE(host.Changes, 0);

        w = windows.ShowTitle();
        Child<QLineEdit>(*w, "TitleEdit")->clear();
        QTest::keyClicks(Child<QLineEdit>(*w, "TitleEdit"), QStringLiteral("Shaft over a fake host"));
        QVERIFY(CloseChild(w));
        QCOMPARE(host.Project().Title, std::string("Shaft over a fake host"));
        QVERIFY(host.Changes > 0);
    }

    // The control options store the viewer command in the host's setting.
    void viewerSettingThroughTheHost() {
        TFakeHost host;
        host.Viewer = QStringLiteral("xed");
        TDataWindows windows(host);
        TDlgOptions* w = windows.ShowOptions();
        QCOMPARE(Child<QLineEdit>(*w, "TextEditor")->text(), QStringLiteral("xed"));
        Child<QLineEdit>(*w, "TextEditor")->setText(QStringLiteral("gedit"));
        QVERIFY(CloseChild(w));
        QCOMPARE(host.Viewer, QStringLiteral("gedit"));
    }

    // The side view opens once in the host's MDI area.
    void sideViewInTheHostsArea() {
        TFakeHost host;
        TDlgSideView* v = ShowSideView(host);
        QVERIFY(v);
        QCOMPARE(host.MdiArea()->subWindowList().size(), 1);
        QCOMPARE(ShowSideView(host), v);
        QCOMPARE(host.MdiArea()->subWindowList().size(), 1);
    }
};

QTEST_MAIN(HostTest)
#include "host_qtest.moc"
