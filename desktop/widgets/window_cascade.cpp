#include "widgets/window_cascade.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>

namespace korvan::desk::ui {

void CascadeKeepingSizes(QMdiArea* area) {
    if (!area) return;
    QMdiSubWindow* active = area->activeSubWindow();
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::StackingOrder))
        if (w->isVisible() && !w->isMinimized()) windows << w;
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
    if (active) {
        area->setActiveSubWindow(active);
        active->raise();
    }
}

}  // namespace korvan::desk::ui
