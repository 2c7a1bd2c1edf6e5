#pragma once
// TglWindow: the 3D view's drawing surface. A QOpenGLWidget with
// a compatibility context, drawn with fixed-function OpenGL and GLU: the
// primitives of view3d_scene compiled into display lists, labels in a
// bitmap font, the axes and the zoom rectangle; the mouse drives the camera.
#include <QOpenGLWidget>
#include <vector>

#include "view3d_scene.h"

namespace korvan::desk::ui {

class TDlgBlock;

class TglWindow : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit TglWindow(TDlgBlock* owner, QWidget* parent = nullptr);
    ~TglWindow() override;

    // Marks the display lists for rebuilding at the next paint and repaints.
    void MarkRebuild();
    // The fit scale of the last rebuild.
    double FitScaleValue() const { return fFitScale; }
    // The first OpenGL error of the last paint (GL_NO_ERROR = 0 when none).
    unsigned LastGLError() const { return fLastError; }
    // Paints done so far (tests wait for one).
    int PaintCount() const { return fPaintCount; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Rebuild();
    void CompileList(unsigned list, const std::vector<TPrim>& prims, bool blend);
    // Labels are drawn without the depth test; `depthTest` says whether to
    // turn it back on after each.
    void DrawPrims(const std::vector<TPrim>& prims, bool depthTest);
    void DrawLabel(const TPrim& p, bool depthTest);
    void DrawZoomBox();
    void FreeLists();

    TDlgBlock* fOwner;
    unsigned fLists = 0;     // soil, shaft, loading
    unsigned fFontBase = 0;  // 96 lists, characters 32 to 127
    void* fQuadric = nullptr;
    bool fRebuild = true;
    double fFitScale = 1;
    double fDepthRange = 1;
    unsigned fLastError = 0;
    int fPaintCount = 0;
};

}  // namespace korvan::desk::ui
