#pragma once
// Helpers of the data-window tests: a main window with the data windows
// wired, typing into an entry as a user does, closing a data window, and
// finding the modal dialog that is showing.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/window_wiring.h"
#include "data_entry/data_form.h"
#include "data_entry/data_windows.h"
#include "test_support.h"
#include "widgets/data_edit_widget.h"

namespace korvan::desk::ui::testing {

struct TDataWindowsFixture {
    std::unique_ptr<QTemporaryDir> scratch = std::make_unique<QTemporaryDir>();
    std::unique_ptr<TRecordingPrompts> prompts = std::make_unique<TRecordingPrompts>();
    std::unique_ptr<TMainForm> main;
    TDataWindows* windows = nullptr;

    TDataWindowsFixture() {
        TMainForm::Options o;
        o.SettingsFile = scratch->filePath("settings.ini");
        o.Prompts = prompts.get();
        o.EngineDir = EngineDir();
        main = std::make_unique<TMainForm>(o);
        windows = WireDataWindows(*main);
        main->FirstDisplay({});
        main->show();
        // the activation arrives now, not in the middle of a test
        (void)QTest::qWaitForWindowActive(main.get());
    }
    ~TDataWindowsFixture() {
        main.reset();
        QDir::setCurrent(QDir::tempPath());
    }
    TProgramData& P() const { return main->Project(); }
};

// Types `text` into the entry as a user does (each key an edit).
inline void Type(TDataEdit* e, const QString& text) {
    e->clear();
    QTest::keyClicks(e, text);
}

// Types `text` and presses Enter, which checks the entry as leaving it does.
inline void Enter(TDataEdit* e, const QString& text) {
    Type(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

// Closes a data window as its close box does; true when it closed.
inline bool CloseWindow(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub->close();
    return form->close();
}

// A top-level data window once it is active (its activation loads it).
template <class T>
T* Active(T* window) {
    if (window) (void)QTest::qWaitForWindowActive(window);
    return window;
}

inline QString LabelOf(const TDataEdit* e) { return e->EditLabel() ? e->EditLabel()->text() : QString(); }

// Runs `work` on the modal dialog of type T once it shows (the caller then
// starts the dialog); `work` closes it. A dialog still open afterwards (a
// failed check) is ended, so that the test never waits forever.
template <class T>
void WhenModalShows(std::function<void(T*)> work) {
    QTimer::singleShot(0, [work] {
        QWidget* modal = QApplication::activeModalWidget();
        if (T* dialog = qobject_cast<T*>(modal)) work(dialog);
        QPointer<QDialog> left(qobject_cast<QDialog*>(modal));
        QTimer::singleShot(0, [left] {
            if (left && left->isVisible()) {
                qWarning("a modal dialog was left open");
                left->QDialog::done(QDialog::Rejected);
            }
        });
        QVERIFY2(qobject_cast<T*>(modal), "no modal dialog of the expected kind");
    });
}

}  // namespace korvan::desk::ui::testing
