#pragma once
// TUndoKeys: Ctrl+Z and Ctrl+Shift+Z in the data windows as in any editor.
// Two things kept the project's Undo from hearing them: a text entry claims
// these keys for its own typing history even when it has nothing to undo
// (and in a data window an entry nearly always has the focus), and what a
// window holds unstored is no step yet, so Undo stood disabled. Here the
// focused entry keeps the keys while it has typing of its own to take back;
// otherwise they do what Edit > Undo and Redo do: store the window's
// entries, then move one step.
#include <QObject>

class QAction;
class QKeyEvent;

namespace korvan::desk::ui {

class TProjectUndo;

class TUndoKeys : public QObject {
    Q_OBJECT
public:
    // Watches the keys typed inside `window` (the main window: its data
    // windows are children of it); the actions give the keys.
    TUndoKeys(QWidget* window, TProjectUndo& history, const QAction* undo, const QAction* redo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Move { None, Undo, Redo };
    // The step the key asks of the project; None when it is no undo key,
    // not typed in the window, or the focused entry takes it itself.
    Move ProjectMove(QObject* watched, const QKeyEvent& key) const;

    QWidget* fWindow;
    TProjectUndo& fHistory;
    const QAction* fUndo;
    const QAction* fRedo;
};

}  // namespace korvan::desk::ui
