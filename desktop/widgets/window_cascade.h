#pragma once
// Cascade that keeps every window readable: each window keeps its own size
// (a form its natural size, a graph the size it was given), limited to the
// area, and is placed one title bar below and right of the one before; a
// window that would leave the area starts a new cascade from the top. The
// active window ends on top.
class QMdiArea;
class QMdiSubWindow;

namespace korvan::desk::ui {

void CascadeKeepingSizes(QMdiArea* area);

// Tile that keeps every window readable: the area is cut into a grid of
// about as many columns as rows, one cell per window, and each window takes
// its cell, but never less than it needs to show its content (a data
// window keeps at least its natural size, a graph its least size) nor more
// than the area; a window larger than its
// cell is moved back inside the area, over its neighbours. The active
// window ends on top.
void TileKeepingReadable(QMdiArea* area);

// A window just opened lies inside the area: the area's own placement
// steps each new window right and down and lets it run past the edge, so
// it is moved back left and up as far as needed (no further than the
// area's corner when it is larger).
void KeepInsideArea(QMdiSubWindow* window);

}  // namespace korvan::desk::ui
