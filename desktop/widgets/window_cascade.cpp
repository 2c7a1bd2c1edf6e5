#include "widgets/window_cascade.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace korvan::desk::ui {

namespace {

// The windows an arrangement moves: shown and not minimized, in `order`.
QList<QMdiSubWindow*> ArrangedWindows(QMdiArea* area, QMdiArea::WindowOrder order) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area->subWindowList(order))
        if (w->isVisible() && !w->isMinimized()) windows << w;
    return windows;
}

// After an arrangement the window that was active is again, on top.
void KeepActiveOnTop(QMdiArea* area, QMdiSubWindow* active) {
    if (!active) return;
    area->setActiveSubWindow(active);
    active->raise();
}

// The top-left corner that keeps a window of `size` at `at` inside `room`
// (at its corner when the window is larger).
QPoint InsideRoom(QPoint at, QSize size, const QRect& room) {
    return {std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())),
            std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height()))};
}

}  // namespace

void CascadeKeepingSizes(QMdiArea* area) {
    if (!area) return;
    QMdiSubWindow* active = area->activeSubWindow();
    const QList<QMdiSubWindow*> windows = ArrangedWindows(area, QMdiArea::StackingOrder);
    if (windows.isEmpty()) return;
    const QRect room = area->viewport()->rect();
    const int step = std::max(area->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()), 16);
    QPoint at(0, 0);
    int column = 0;
    for (QMdiSubWindow* w : windows) {
        if (w->isMaximized()) w->showNormal();
        // the window's own size, never smaller than it needs nor larger than the area
        const QSize size = w->size().expandedTo(w->minimumSizeHint()).boundedTo(room.size());
        if (at.y() + size.height() > room.height() || at.x() + size.width() > room.width()) {
            // a new cascade, shifted right of the first one's start
            ++column;
            at = QPoint(std::min(column * 2 * step, std::max(0, room.width() - size.width())), 0);
        }
        w->setGeometry(QRect(at, size));
        at += QPoint(step, step);
    }
    KeepActiveOnTop(area, active);
}

void TileKeepingReadable(QMdiArea* area) {
    if (!area) return;
    QMdiSubWindow* active = area->activeSubWindow();
    const QList<QMdiSubWindow*> windows = ArrangedWindows(area, QMdiArea::CreationOrder);
    if (windows.isEmpty()) return;
    const QRect room = area->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized()) w->showNormal();
        const int row = i / columns;
        // the last row's windows share its width
        const int inRow = row == rows - 1 ? n - row * columns : columns;
        const int column = i - row * columns;
        const QRect cell(room.left() + column * room.width() / inRow, room.top() + row * room.height() / rows,
                         room.width() / inRow, room.height() / rows);
        // a form (no maximize button) shows its fields only whole: its natural
        // size; a graph or a view redraws itself in any size it allows
        const bool form = !(w->windowFlags() & Qt::WindowMaximizeButtonHint);
        const QSize need = form ? w->sizeHint().expandedTo(w->minimumSizeHint()) : w->minimumSizeHint();
        const QSize size = cell.size().expandedTo(need).boundedTo(room.size());
        w->setGeometry(QRect(InsideRoom(cell.topLeft(), size, room), size));
    }
    KeepActiveOnTop(area, active);
}

void KeepInsideArea(QMdiSubWindow* window) {
    QMdiArea* area = window ? window->mdiArea() : nullptr;
    if (!area || window->isMaximized()) return;
    const QRect room = area->viewport()->rect();
    const QRect g = window->geometry();
    const QPoint at = InsideRoom(g.topLeft(), g.size(), room);
    if (at != g.topLeft()) window->move(at);
}

}  // namespace korvan::desk::ui
