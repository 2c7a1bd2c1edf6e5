#pragma once
// TDataForm: the pattern every data window of the project follows. It
// loads the project into its controls when it is activated (FormActivate)
// and stores them back when it loses the focus, when the main window asks
// for pending edits, and when it closes (FormDeactivate). Before anything
// is stored every numeric entry the window stores is checked; a refused
// entry shows its message and nothing at all is stored, and a close is
// refused. Hosted as an MDI child in the host's MDI area (ShowAsChild) or
// as a top-level window of its own (ShowAsWindow).
#include <QList>
#include <QString>
#include <QWidget>

#include "data_entry/shown_numbers.h"
#include "widgets/child_commit.h"

class QGridLayout;
class QLabel;
class QMdiSubWindow;

namespace korvan::desk {
class TProgramData;
struct TFieldEntry;
}  // namespace korvan::desk

namespace korvan::desk::ui {

class TDataEdit;
class TDesktopHost;

class TDataForm : public QWidget, public TChildCommit {
    Q_OBJECT
public:
    explicit TDataForm(TDesktopHost& host, QWidget* parent = nullptr);

    // The controls show the project (activation).
    void FormActivate();
    // The controls are stored into the project when every entry is
    // accepted; false (nothing stored) when one was refused.
    bool FormDeactivate();
    bool CommitPending() override { return FormDeactivate(); }

    TDesktopHost& Host() const { return fHost; }
    // Follows the activation of the MDI child window that holds the form:
    // activated it loads, deactivated it stores.
    void FollowSubWindow(QMdiSubWindow* sub);

signals:
    // The window closed; it frees itself.
    void Closed();

protected:
    virtual void Load() = 0;
    // Stores the controls; false when something was refused (the message is
    // shown and nothing is stored).
    virtual bool Store() = 0;
    // The numeric entries Store reads: all of the window's by default.
    virtual QList<TDataEdit*> StoredEdits() const;
    // A window whose deactivation was refused is shown again (the data
    // windows of geometry and loads); the option windows only report it.
    virtual bool HoldsFocusOnRefusal() const { return true; }

    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

    TProgramData& Project() const;
    // An entry shows a value of the project (limited to the entry's range).
    // As long as its text stays as shown, StoredNumber gives that value
    // itself, not the shortened number of the text: an entry the user did
    // not touch stores the project's value unchanged.
    void LoadNumber(TDataEdit* edit, double value);
    double StoredNumber(TDataEdit* edit) const;
    void MarkChanged();
    // Typing into the entry marks the project changed.
    void MarkChangedWhileTyped(TDataEdit* edit);
    // A row of a form: caption label (with the unit), the entry, and a note
    // beside it; the entry's hint is its tool tip.
    TDataEdit* AddEntry(QGridLayout* grid, int row, const QString& caption, const QString& units,
                        const QString& hint = {}, const QString& note = {}, QLabel** noteLabel = nullptr);
    TDataEdit* AddEntry(QGridLayout* grid, int row, const TFieldEntry& entry, QLabel** noteLabel = nullptr);

private:
    void WindowActivated();
    void WindowDeactivated();

    TDesktopHost& fHost;
    TShownNumbers fShown;
    bool fSkipLoad = false;  // the next activation only returns after a refusal
    bool fClosed = false;
};

// Checks the entries in turn; the first refused one has shown its message.
bool AcceptEntries(const QList<TDataEdit*>& edits);

// Shows the form as an MDI child in the host's MDI area with a single border
// and only the system menu, activated and loaded; the child frees itself
// when it closes.
void ShowAsChild(TDesktopHost& host, TDataForm* form);
// Brings an existing child or window to the front (activation reloads it).
void BringToFront(TDataForm* form);
// Shows the form as a top-level window of its own, loaded.
void ShowAsWindow(TDataForm* form);

}  // namespace korvan::desk::ui
