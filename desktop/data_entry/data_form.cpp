/*
 * Runs the load-and-store cycle shared by the data windows. Activating the window or its MDI child
 * calls FormActivate, which runs the subclass's Load. Deactivating or closing it calls
 * FormDeactivate, which checks each entry from StoredEdits with AcceptEntries and calls Store only
 * when all of them pass. After a refusal a close is ignored. A form that holds focus is brought
 * back on the next event loop turn with fSkipLoad set, so the refused text is not reloaded over.
 * fClosed stops activation changes that arrive after a close from loading or storing again.
 */
#include "data_entry/data_form.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "host/desktop_host.h"
#include "program_data.h"
#include "project_entries.h"
#include "widgets/data_edit_widget.h"
#include "widgets/window_cascade.h"

namespace korvan::desk::ui {

TDataForm::TDataForm(TDesktopHost& host, QWidget* parent) : QWidget(parent), fHost(host) {}

TProgramData& TDataForm::Project() const { return fHost.Project(); }

// fShown pairs the edit with the exact value it was given; StoredNumber asks the same record, so
// both calls must use the same edit pointer.
void TDataForm::LoadNumber(TDataEdit* edit, double value) { fShown.Show(edit, value); }

double TDataForm::StoredNumber(TDataEdit* edit) const { return fShown.Value(edit); }

void TDataForm::MarkChanged() { fHost.MarkChanged(); }

// textEdited fires only for user typing, not for text set from code, so a Load filling the entry
// never marks the project changed.
void TDataForm::MarkChangedWhileTyped(TDataEdit* edit) {
    connect(edit, &QLineEdit::textEdited, this, [this] { MarkChanged(); });
}

QList<TDataEdit*> TDataForm::StoredEdits() const { return findChildren<TDataEdit*>(); }

// Stops at the first entry whose Evaluate fails, so the entries after it are not checked. With
// three entries and the second refused, at most two Evaluate calls run and the result is false.
bool AcceptEntries(const QList<TDataEdit*>& edits) {
    for (TDataEdit* e : edits) {
        // an entry accepted as it stands needs no second check (and no second message)
        const bool accepted = e->OK() && e->Logic().Text() == e->text().toStdString();
        if (!accepted && !e->Evaluate()) return false;
    }
    return true;
}

void TDataForm::FormActivate() {
    // An explicit activation always reloads, even if a deferred refusal had set fSkipLoad.
    fSkipLoad = false;
    Load();
}

bool TDataForm::FormDeactivate() {
    // Store is reached only when every checked entry passed; it can still refuse on its own.
    if (!AcceptEntries(StoredEdits())) return false;
    return Store();
}

void TDataForm::FollowSubWindow(QMdiSubWindow* sub) {
    connect(sub, &QMdiSubWindow::aboutToActivate, this, &TDataForm::WindowActivated);
    // Only a change that drops WindowActive counts as a deactivation; maximizing or other state
    // changes store nothing.
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if ((before & Qt::WindowActive) && !(now & Qt::WindowActive)) WindowDeactivated();
    });
}

void TDataForm::WindowActivated() {
    if (fClosed) return;
    if (fSkipLoad) {
        fSkipLoad = false;  // back after a refused entry: the entry stays as typed
        return;
    }
    FormActivate();
}

void TDataForm::WindowDeactivated() {
    // Nothing more happens when the form is closed, when the store succeeded, or when this form
    // only reports a refusal.
    if (fClosed || FormDeactivate() || !HoldsFocusOnRefusal()) return;
    // the window is shown again until the entry is corrected
    QPointer<TDataForm> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || self->fClosed) return;
        // Set before BringToFront so the activation it causes skips Load and leaves the refused
        // text in place.
        self->fSkipLoad = true;
        BringToFront(self);
    });
}

void TDataForm::closeEvent(QCloseEvent* e) {
    if (!FormDeactivate()) {
        // Ignoring the close keeps the window open with the refused entry still showing.
        e->ignore();
        return;
    }
    // Set before Closed is emitted so activation changes during teardown no longer load or store.
    fClosed = true;
    e->accept();
    emit Closed();
}

bool TDataForm::event(QEvent* e) {
    // A top-level form has no QMdiSubWindow to follow, so its own activation events drive the same
    // handlers; as an MDI child it is not a window and FollowSubWindow's connections are used
    // instead.
    if (isWindow()) {
        if (e->type() == QEvent::WindowActivate) WindowActivated();
        if (e->type() == QEvent::WindowDeactivate) WindowDeactivated();
    }
    return QWidget::event(e);
}

TDataEdit* TDataForm::AddEntry(QGridLayout* grid, int row, const QString& caption, const QString& units,
                               const QString& hint, const QString& note, QLabel** noteLabel) {
    auto* label = new QLabel(this);
    auto* edit = new TDataEdit(this);
    // The label is tied to its edit here; the caption and unit string go to the edit.
    edit->SetEditLabel(label);
    edit->SetCaption(caption);
    edit->SetUnitsString(units);
    edit->SetUnits(Project().Units());
    edit->SetHint(hint);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    QLabel* n = nullptr;
    // noteLabel receives nullptr when there is no note, so callers can test it.
    if (!note.isEmpty()) {
        n = new QLabel(note, this);
        grid->addWidget(n, row, 2);
    }
    if (noteLabel) *noteLabel = n;
    return edit;
}

TDataEdit* TDataForm::AddEntry(QGridLayout* grid, int row, const TFieldEntry& entry, QLabel** noteLabel) {
    TDataEdit* e = AddEntry(grid, row, QString::fromUtf8(entry.Caption), QString::fromUtf8(entry.Units),
                            QString::fromUtf8(entry.Hint), QString::fromUtf8(entry.Note), noteLabel);
    // A maximum is applied only when the entry defines one; otherwise the edit keeps its own.
    if (entry.MaxVal) e->SetMaxVal(*entry.MaxVal);
    e->SetRule(entry.Rule);
    return e;
}

void ShowAsChild(TDesktopHost& host, TDataForm* form) {
    QMdiArea* area = host.MdiArea();
    // The sub window gets its own title bar, so the form's title is copied to it below.
    QMdiSubWindow* sub = area->addSubWindow(form, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Deleting the sub window on close also frees the form inside it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(form->windowTitle());
    // Connected before FormActivate, so later activations of the child load and its deactivations
    // store.
    form->FollowSubWindow(sub);
    form->FormActivate();
    // Sized after FormActivate, so the child fits the loaded contents.
    sub->adjustSize();
    sub->show();
    KeepInsideArea(sub);
    area->setActiveSubWindow(sub);
}

void BringToFront(TDataForm* form) {
    if (!form) return;
    // A form inside an MDI child is raised through its sub window and area; any other form is
    // raised as a top-level window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        if (sub->isMinimized()) sub->showNormal();
        sub->show();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        return;
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void ShowAsWindow(TDataForm* form) {
    // No sub window owns a top-level form, so the form frees itself on close.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->FormActivate();
    form->show();
    form->raise();
    form->activateWindow();
}

}  // namespace korvan::desk::ui
