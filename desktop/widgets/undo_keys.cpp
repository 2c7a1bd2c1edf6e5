/*
 * Watches every key event in the application through one event filter. For each shortcut-override
 * and key press it checks three things: the key matches the undo or redo action's shortcuts, it
 * was typed inside fWindow, and the focused line edit has no typing of its own to undo or redo.
 * When all hold, it claims the override and, on the key press that follows, calls
 * TProjectUndo::Undo or Redo.
 */
#include "widgets/undo_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "widgets/project_undo.h"

namespace korvan::desk::ui {

namespace {

bool IsKeyOf(const QKeyEvent& key, const QAction* action) {
    // The pressed key, modifiers included, is compared with each of the action's sequences, so
    // Ctrl+Y matches the redo action's second shortcut.
    const QKeySequence pressed(key.keyCombination());
    for (const QKeySequence& s : action->shortcuts())
        if (s == pressed) return true;
    return false;
}

}  // namespace

TUndoKeys::TUndoKeys(QWidget* window, TProjectUndo& history, const QAction* undo, const QAction* redo)
    : QObject(window), fWindow(window), fHistory(history), fUndo(undo), fRedo(redo) {
    // An application-wide filter sees events for every object, which is why ProjectMove checks the
    // window; Qt drops the filter when this object, a child of the window, is destroyed.
    qApp->installEventFilter(this);
}

TUndoKeys::Move TUndoKeys::ProjectMove(QObject* watched, const QKeyEvent& key) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    // A dialog is its own top-level window, so keys typed in it are left alone.
    if (!widget || widget->window() != fWindow) return Move::None;
    const Move move = IsKeyOf(key, fUndo) ? Move::Undo : IsKeyOf(key, fRedo) ? Move::Redo : Move::None;
    if (move == Move::None) return move;
    // Only an editable line edit with history in that direction keeps the key.
    if (const auto* entry = qobject_cast<const QLineEdit*>(widget); entry && !entry->isReadOnly()) {
        const bool own = move == Move::Undo ? entry->isUndoAvailable() : entry->isRedoAvailable();
        if (own) return Move::None;
    }
    return move;
}

bool TUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    // All other events pass on untouched.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    const Move move = ProjectMove(watched, static_cast<const QKeyEvent&>(*event));
    if (move == Move::None) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // claimed here, the key arrives as a key press below (and the
        // Edit menu's shortcut, disabled while nothing is stored, is not asked)
        event->accept();
        return true;
    }
    // Reached on the key press that follows a claimed override.
    if (move == Move::Undo)
        fHistory.Undo();
    else
        fHistory.Redo();
    return true;
}

}  // namespace korvan::desk::ui
