/*
 * Binds a QLineEdit to a TDataEditLogic. The typed text is copied into the logic before each
 * setting change or validation, and the logic's text is copied back afterwards, so the logic may
 * rewrite what is shown. Validation runs on focus loss and on Enter. A refusal shows a message
 * and, when the logic asks for it, returns the focus to the field through a queued call. The label
 * and the tooltip are rebuilt from the logic whenever the units, the caption or the enabled state
 * change.
 */
#include "widgets/data_edit_widget.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "widgets/user_prompts.h"

namespace korvan::desk::ui {

TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(parent) { SyncFromLogic(); }

void TDataEdit::SyncFromLogic() {
    const QString t = QString::fromStdString(fLogic.Text());
    if (text() != t) setText(t);
}

void TDataEdit::SyncToLogic() { fLogic.SetText(text().toStdString()); }

double TDataEdit::Number() const {
    // Works on a copy, so this const read can evaluate the current text without changing the
    // stored logic or the shown text.
    TDataEditLogic copy = fLogic;
    copy.SetText(text().toStdString());
    return copy.Number();
}

void TDataEdit::SetNumber(double x) {
    // Each of these setters first pushes the typed text into the logic so the new setting applies
    // to what is on screen. It then shows the logic's text, which the setting may have changed.
    SyncToLogic();
    fLogic.SetNumber(x);
    SyncFromLogic();
}

void TDataEdit::SetMinVal(double x) {
    SyncToLogic();
    fLogic.SetMinVal(x);
    SyncFromLogic();
}

void TDataEdit::SetMaxVal(double x) {
    SyncToLogic();
    fLogic.SetMaxVal(x);
    SyncFromLogic();
}

void TDataEdit::SetIntegerOnly(bool v) {
    SyncToLogic();
    fLogic.SetIntegerOnly(v);
    SyncFromLogic();
}

void TDataEdit::SetUnits(int v) {
    fLogic.SetUnits(v);
    RefreshLabel();
}

void TDataEdit::SetUnitsString(const QString& s) {
    fLogic.SetUnitsString(s.toStdString());
    RefreshLabel();
}

void TDataEdit::SetCaption(const QString& s) {
    fLogic.SetCaption(s.toStdString());
    RefreshLabel();
}

void TDataEdit::SetEditLabel(QLabel* label) {
    fEditLabel = label;
    if (label) label->setBuddy(this);
    RefreshLabel();
}

void TDataEdit::RefreshTip() {
    // A tip set from outside the class (non-empty and not the last tip set here) is left alone.
    if (!toolTip().isEmpty() && toolTip() != fOwnTip) return;
    fOwnTip = QString::fromStdString(fLogic.TipText());
    setToolTip(fOwnTip);
}

void TDataEdit::RefreshLabel() {
    RefreshTip();
    if (!fEditLabel) return;
    fEditLabel->setEnabled(isEnabled());
    fEditLabel->setText(QString::fromStdString(fLogic.LabelText()));
}

bool TDataEdit::Evaluate() {
    // A call made while the message box is open (its focus change triggers one) returns the last
    // result instead of validating again.
    if (fValidating) return fLogic.OK();
    fValidating = true;
    SyncToLogic();
    const TDataEditLogic::Validation v = fLogic.Validate();
    SyncFromLogic();
    if (!v.OK) {
        PromptsFor(window()).Information(window(), QString::fromStdString(v.Message));
        // the control takes the focus again when it sits visible on a window
        if (v.Refocus && isVisible() && window() != this) {
            QPointer<TDataEdit> self(this);
            // Queued so the refocus happens after the message box has closed and the focus change
            // has finished. The QPointer covers a field destroyed in the meantime.
            QTimer::singleShot(0, this, [self] {
                if (self && self->isVisible()) {
                    self->setFocus(Qt::OtherFocusReason);
                    self->selectAll();
                }
            });
        }
    }
    fValidating = false;
    emit Validated(v.OK);
    return v.OK;
}

void TDataEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // a popup (context menu) or a message box of our own is no leaving
    if (e->reason() == Qt::PopupFocusReason || fValidating) return;
    Evaluate();
}

void TDataEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Evaluate();
        selectAll();
        e->accept();
        return;
    }
    const QString t = e->text();
    // When the whole text is selected and the typed character continues the value, as the logic
    // judges, the caret moves to the end. The typed character is then appended instead of
    // replacing the selection.
    if (t.size() == 1 && hasSelectedText() && selectedText() == text() &&
        TDataEditLogic::ExtendsSelectedValue(t[0].toLatin1())) {
        deselect();
        end(false);
    }
    QLineEdit::keyPressEvent(e);
}

void TDataEdit::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) RefreshLabel();
}

}  // namespace korvan::desk::ui
