/*
 * Keeps the project's undo history as whole-project snapshots. fBaseline holds the project as of
 * the last checkpoint. Checkpoint compares a fresh snapshot with it and pushes a TProjectStep
 * holding both. Undo and Redo first ask fCommit, then checkpoint so unstored edits become a step,
 * then move the QUndoStack, whose steps call Apply to restore a snapshot and move the baseline
 * there. AfterMove then sets the project's change mark from the stack's clean state.
 */
#include "widgets/project_undo.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoCommand>

namespace korvan::desk::ui {

namespace {

// One step: the project before and after it. Pushing it applies nothing
// (the project is already "after").
class TProjectStep : public QUndoCommand {
public:
    TProjectStep(TProjectUndo& owner, TProjectSnapshot before, TProjectSnapshot after, const QString& text)
        : QUndoCommand(text), fOwner(owner), fBefore(std::move(before)), fAfter(std::move(after)) {}
    void undo() override { fOwner.Apply(fBefore); }
    // QUndoStack::push calls redo at once; that first call is skipped because the project already
    // is in the after state.
    void redo() override {
        if (fFirst)
            fFirst = false;
        else
            fOwner.Apply(fAfter);
    }

private:
    // The stack is a member of the owner, so no step outlives the object this reference names.
    TProjectUndo& fOwner;
    TProjectSnapshot fBefore;
    TProjectSnapshot fAfter;
    bool fFirst = true;
};


}  // namespace

TProjectUndo::TProjectUndo(std::function<TProgramData&()> project, QObject* parent)
    : QObject(parent), fProject(std::move(project)) {
    // The first baseline is the project as it is now, so fProject must already give a project.
    Reset();
}

void TProjectUndo::Checkpoint() {
    // Apply raises fApplying while it restores, so a checkpoint reached during a restore records
    // nothing.
    if (fApplying) return;
    TProjectSnapshot now = TakeSnapshot(fProject());
    // An unchanged project adds no step, so repeated checkpoints without edits leave the stack as
    // it is.
    if (now == fBaseline) return;
    const QString text = QString::fromStdString(DescribeChange(fBaseline, now));
    // The old baseline moves into the step and a copy of now becomes the new baseline before now
    // itself is moved into the step.
    TProjectSnapshot before = std::move(fBaseline);
    fBaseline = now;
    fStack.push(new TProjectStep(*this, std::move(before), std::move(now), text));
}

void TProjectUndo::Reset() {
    // Clearing the stack also makes its clean state the empty history.
    fStack.clear();
    fBaseline = TakeSnapshot(fProject());
}

void TProjectUndo::MarkSaved() {
    // the save may have normalised fields (checkpoint before it): the
    // normalised project is the saved state, not a step
    fBaseline = TakeSnapshot(fProject());
    fStack.setClean();
}

void TProjectUndo::Undo() {
    // A refused entry in a window cancels the move.
    if (fCommit && !fCommit()) return;
    // An edit not yet checkpointed becomes the step undone here: edit a field, press Undo, and
    // that edit goes back.
    Checkpoint();
    if (!fStack.canUndo()) return;
    fStack.undo();
    AfterMove();
}

void TProjectUndo::Redo() {
    if (fCommit && !fCommit()) return;
    Checkpoint();
    if (!fStack.canRedo()) return;
    fStack.redo();
    AfterMove();
}

void TProjectUndo::Apply(const TProjectSnapshot& snapshot) {
    fApplying = true;
    RestoreSnapshot(fProject(), snapshot);
    // The restored state becomes the baseline, so the next checkpoint records only edits made
    // after it.
    fBaseline = snapshot;
    fApplying = false;
}

void TProjectUndo::AfterMove() {
    TProgramData& p = fProject();
    // Back at the saved index the project is unchanged; any other index marks it changed.
    if (fStack.isClean())
        p.MarkUnchanged();
    else
        p.DataChanged = true;
    emit Restored();
}

QAction* TProjectUndo::MakeUndoAction(QObject* parent) {
    auto* a = new QAction(QStringLiteral("&Undo"), parent);
    a->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    a->setEnabled(fStack.canUndo());
    connect(&fStack, &QUndoStack::canUndoChanged, a, &QAction::setEnabled);
    // The stack's step text follows the action text: an empty text leaves plain "&Undo".
    connect(&fStack, &QUndoStack::undoTextChanged, a, [a](const QString& text) {
        a->setText(text.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo ") + text);
    });
    connect(a, &QAction::triggered, this, &TProjectUndo::Undo);
    return a;
}

QAction* TProjectUndo::MakeRedoAction(QObject* parent) {
    auto* a = new QAction(QStringLiteral("&Redo"), parent);
    a->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    a->setEnabled(fStack.canRedo());
    connect(&fStack, &QUndoStack::canRedoChanged, a, &QAction::setEnabled);
    connect(&fStack, &QUndoStack::redoTextChanged, a, [a](const QString& text) {
        a->setText(text.isEmpty() ? QStringLiteral("&Redo") : QStringLiteral("&Redo ") + text);
    });
    connect(a, &QAction::triggered, this, &TProjectUndo::Redo);
    return a;
}

}  // namespace korvan::desk::ui
