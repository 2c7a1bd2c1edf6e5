#pragma once
// Cascade that keeps every window readable: each window keeps its own size
// (a form its natural size, a graph the size it was given), limited to the
// area, and is placed one title bar below and right of the one before; a
// window that would leave the area starts a new cascade from the top. The
// active window ends on top.
class QMdiArea;

namespace korvan::desk::ui {

void CascadeKeepingSizes(QMdiArea* area);

}  // namespace korvan::desk::ui
