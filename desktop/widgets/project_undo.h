#pragma once
// TProjectUndo: the project's undo history. Every change the data windows
// and the table editors store into the project is recorded at a checkpoint
// (the host's change mark, an edited table cell) as one step holding the
// project before and after; Undo and Redo put the whole project back, so no
// window needs code of its own. The stack's clean state is the saved
// project: undoing back to it clears the change mark.
#include <QObject>
#include <QUndoStack>
#include <functional>

#include "project_snapshot.h"

class QAction;

namespace korvan::desk::ui {

class TProjectUndo : public QObject {
    Q_OBJECT
public:
    // `project` gives the open project (New and Open replace it).
    TProjectUndo(std::function<TProgramData&()> project, QObject* parent = nullptr);

    QUndoStack& Stack() { return fStack; }
    // Asked before Undo and Redo to store what a window holds unstored;
    // false (an entry refused) cancels the Undo or Redo.
    void SetCommitPending(std::function<bool()> commit) { fCommit = std::move(commit); }
    // The project's change since the last checkpoint becomes one step;
    // nothing when it is as it was.
    void Checkpoint();
    // A new or opened project: no history, its state is the saved one.
    void Reset();
    // The project was saved (and normalised by the save): this is the clean
    // state. Checkpoint before saving, so that the normalisation is no step.
    void MarkSaved();
    // Pending changes are recorded, then one step is undone or redone.
    void Undo();
    void Redo();

    // Edit menu entries: "&Undo <change>" and "&Redo <change>", enabled as
    // the stack allows, Ctrl+Z and Ctrl+Shift+Z (Ctrl+Y too).
    QAction* MakeUndoAction(QObject* parent);
    QAction* MakeRedoAction(QObject* parent);

    // Called by the steps.
    void Apply(const TProjectSnapshot& snapshot);

signals:
    // The project was put back (its unit system and design method too):
    // the windows show it again.
    void Restored();

private:
    void AfterMove();

    std::function<TProgramData&()> fProject;
    std::function<bool()> fCommit;
    QUndoStack fStack;
    TProjectSnapshot fBaseline;  // the project as of the last checkpoint
    bool fApplying = false;
};

}  // namespace korvan::desk::ui
