/*
 * Draws the owner's scene with fixed-function OpenGL and turns mouse drags into camera changes.
 * initializeGL makes a GLU quadric and compiles the label font into 96 display lists. paintGL
 * recompiles the three scene lists whenever fRebuild is set, which happens on init, on resize and
 * through MarkRebuild. It then applies the owner's Camera on every paint and draws the axes and
 * zoom box directly, outside any list. The owner's Dims, Camera, Options and MouseOption are read
 * on each paint or mouse event. Between paints the owner may change them freely.
 */
#include "results/view3d_gl.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSurfaceFormat>
#include <cmath>
#include <numbers>

#include <GL/gl.h>
#include <GL/glu.h>

#include "results/view3d.h"

namespace korvan::desk::ui {

namespace {

// The label font: "Times New Roman", 14 pixels, bold, characters 32 to
// 127, as bitmaps (bottom row first, rows padded to bytes). Made once per
// program run; each drawing context compiles it into its own lists.
struct TGlyph {
    // Width is the advance plus 2 pixels, and at least 1. Height is the font's full line height.
    // Descent becomes the bitmap's y origin, so the baseline lands on the raster position.
    int Width = 0, Height = 0, Advance = 0, Descent = 0;
    std::vector<GLubyte> Bits;
};

// Built once, by a function-local static. The glyph for code c is at index c - 32, giving 96
// entries. Entry 127 is blank and has zero advance.
const std::vector<TGlyph>& LabelFont() {
    static const std::vector<TGlyph> glyphs = [] {
        QFont font(QStringLiteral("Times New Roman"));
        font.setStyleHint(QFont::Serif);
        font.setPixelSize(14);
        font.setBold(true);
        const QFontMetrics fm(font);
        std::vector<TGlyph> out;
        for (int c = 32; c < 128; ++c) {
            TGlyph g;
            const QChar ch(c);
            g.Advance = c < 127 ? fm.horizontalAdvance(ch) : 0;
            g.Width = std::max(1, g.Advance + 2);
            g.Height = fm.height();
            g.Descent = fm.descent();
            QImage img(g.Width, g.Height, QImage::Format_RGB32);
            img.fill(Qt::white);
            // A space keeps its advance but draws no pixels.
            if (c > 32 && c < 127) {
                QPainter p(&img);
                p.setFont(font);
                p.setPen(Qt::black);
                // The text is drawn at ascent, putting the baseline ascent pixels below the top.
                // With Descent as the y origin, that baseline meets the raster position.
                p.drawText(0, fm.ascent(), QString(ch));
            }
            // Rows are padded to whole bytes, to match GL_UNPACK_ALIGNMENT 1. A glyph 10 pixels
            // wide takes 2 bytes per row.
            const int rowBytes = (g.Width + 7) / 8;
            g.Bits.assign(static_cast<size_t>(rowBytes * g.Height), 0);
            for (int y = 0; y < g.Height; ++y) {
                const int row = g.Height - 1 - y;  // OpenGL bitmaps start at the bottom
                for (int x = 0; x < g.Width; ++x)
                    if (qGray(img.pixel(x, y)) < 128)
                        g.Bits[static_cast<size_t>(row * rowBytes + x / 8)] |= static_cast<GLubyte>(0x80 >> (x % 8));
            }
            out.push_back(std::move(g));
        }
        return out;
    }();
    return glyphs;
}

void Colour(const TRgba& c) { glColor4d(c.r, c.g, c.b, c.a); }

GLUquadric* Quadric(void* q) { return static_cast<GLUquadric*>(q); }

}  // namespace

TglWindow::TglWindow(TDlgBlock* owner, QWidget* parent) : QOpenGLWidget(parent), fOwner(owner) {
    // A compatibility profile is needed for glBegin, display lists and glBitmap. The 24-bit depth
    // buffer serves the depth test in paintGL.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    setFormat(format);
    setMinimumSize(100, 100);
}

TglWindow::~TglWindow() {
    // The lists and the quadric belong to this widget's context, so it is made current before they
    // are deleted.
    makeCurrent();
    FreeLists();
    if (fFontBase) glDeleteLists(fFontBase, 96);
    if (fQuadric) gluDeleteQuadric(Quadric(fQuadric));
    doneCurrent();
}

void TglWindow::FreeLists() {
    // fLists is the first of 3 consecutive names; 0 means none are allocated.
    if (fLists) glDeleteLists(fLists, 3);
    fLists = 0;
}

// Only a flag is set here, because compiling needs the current context, which paintGL has.
void TglWindow::MarkRebuild() {
    fRebuild = true;
    update();
}

void TglWindow::initializeGL() {
    fQuadric = gluNewQuadric();
    gluQuadricNormals(Quadric(fQuadric), GLU_SMOOTH);
    const auto& font = LabelFont();
    // Alignment 1 makes glBitmap read the rows exactly as LabelFont padded them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    fFontBase = glGenLists(96);
    for (size_t i = 0; i < font.size(); ++i) {
        const TGlyph& g = font[i];
        glNewList(fFontBase + static_cast<GLuint>(i), GL_COMPILE);
        // xmove is Advance, so each glyph moves the raster position on for the next one.
        glBitmap(g.Width, g.Height, 0, static_cast<GLfloat>(g.Descent), static_cast<GLfloat>(g.Advance), 0,
                 g.Bits.data());
        glEndList();
    }
    // A new context has none of the scene lists, so they must be compiled in it.
    fRebuild = true;
}

// The fit scale and depth range depend on the widget size, so a resize forces a rebuild.
void TglWindow::resizeGL(int, int) { fRebuild = true; }

void TglWindow::Rebuild() {
    fRebuild = false;
    const TSceneDims& dims = fOwner->Dims;
    fFitScale = FitScale(dims, width(), height());
    fDepthRange = DepthRange(dims, width(), height());
    FreeLists();
    // The soil, shaft and loading lists stay in this order; paintGL calls all three. The soil is
    // blended for its translucent blocks and the shaft is not.
    fLists = glGenLists(3);
    CompileList(fLists, fOwner->SoilPrims(), true);
    CompileList(fLists + 1, fOwner->ShaftPrims(), false);
    glNewList(fLists + 2, GL_COMPILE);  // loading: nothing in this system
    glEndList();
}

void TglWindow::CompileList(unsigned list, const std::vector<TPrim>& prims, bool blend) {
    glNewList(list, GL_COMPILE);
    if (blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Depth test is true because the lists run with depth testing on, and each label must turn it
    // back on.
    DrawPrims(prims, true);
    if (blend) glDisable(GL_BLEND);
    glEndList();
}

void TglWindow::DrawPrims(const std::vector<TPrim>& prims, bool depthTest) {
    GLUquadric* q = Quadric(fQuadric);
    for (const TPrim& p : prims) {
        // Culling and lighting are switched per primitive and restored at the end of the loop.
        // With GL_COLOR_MATERIAL on, glColor also sets the material.
        if (p.TwoSided) glDisable(GL_CULL_FACE);
        if (p.Lit) glEnable(GL_LIGHTING);
        Colour(p.Colour);
        switch (p.Kind) {
            case TPrimKind::LineLoop:
            case TPrimKind::Lines:
            case TPrimKind::Polygon:
                // translucent fills leave the depth buffer alone, so that
                // what lies behind them (the shaft in the soil) still shows
                if (p.Kind == TPrimKind::Polygon && p.Colour.a < 1) glDepthMask(GL_FALSE);
                // A line width is set only for lines, and it goes back to 1 afterwards so it
                // cannot carry over to the next primitive.
                if (p.Kind != TPrimKind::Polygon) glLineWidth(static_cast<GLfloat>(p.Width));
                glBegin(p.Kind == TPrimKind::LineLoop ? GL_LINE_LOOP : p.Kind == TPrimKind::Lines ? GL_LINES : GL_POLYGON);
                for (const TVec3& v : p.Points) glVertex3d(v.x, v.y, v.z);
                glEnd();
                if (p.Kind != TPrimKind::Polygon) glLineWidth(1);
                if (p.Kind == TPrimKind::Polygon && p.Colour.a < 1) glDepthMask(GL_TRUE);
                break;
            case TPrimKind::Cylinder:
            case TPrimKind::Disc:
                glPushMatrix();
                // The rotation turns the quadric's +z into -x. A Depth0 of 5 and a Depth1 of 12
                // give a solid from x -5 to x -12, with radius Diam0/2 at the top and Diam1/2 at
                // the bottom.
                glTranslated(-p.Depth0, 0, 0);
                glRotated(-90, 0, 1, 0);  // the quadric's +z along the depth (-x)
                if (p.Kind == TPrimKind::Cylinder)
                    gluCylinder(q, p.Diam0 / 2, p.Diam1 / 2, p.Depth1 - p.Depth0, kShaftFacets, 1);
                else
                    gluDisk(q, 0, p.Diam0 / 2, kShaftFacets, 1);
                glPopMatrix();
                break;
            case TPrimKind::Ring: {
                const double r = p.Diam0 / 2;
                glBegin(GL_LINE_LOOP);
                // The ring uses the same kShaftFacets as the quadrics, so it meets the edges of
                // the faceted shaft. It lies in the y-z plane at x = -Depth0.
                for (int i = 0; i < kShaftFacets; ++i) {
                    const double a = 2 * std::numbers::pi * i / kShaftFacets;
                    glVertex3d(-p.Depth0, r * std::cos(a), r * std::sin(a));
                }
                glEnd();
                break;
            }
            case TPrimKind::Label:
                DrawLabel(p, depthTest);
                break;
        }
        if (p.Lit) glDisable(GL_LIGHTING);
        if (p.TwoSided) glEnable(GL_CULL_FACE);
    }
}

void TglWindow::DrawLabel(const TPrim& p, bool depthTest) {
    if (p.Points.empty() || p.Text.empty()) return;
    std::string text;
    for (char c : p.Text) {
        const auto u = static_cast<unsigned char>(c);
        // Any byte outside 32–126, including each byte of a multi-byte UTF-8 character, becomes
        // '?', so every byte indexes one of the 96 font lists.
        text += (u >= 32 && u < 127) ? c : '?';
    }
    glDisable(GL_DEPTH_TEST);
    // a white box behind the text keeps it readable on the translucent
    // blocks: a solid bitmap in white at the same raster position (works
    // inside a display list, where the raster position cannot be queried)
    const auto& font = LabelFont();
    int width = 0;
    for (char c : text) width += font[static_cast<size_t>(static_cast<unsigned char>(c) - 32)].Advance;
    const int boxW = width + 4, boxH = font.front().Height + 2;
    const std::vector<GLubyte> box(static_cast<size_t>((boxW + 7) / 8 * boxH), 0xFF);
    // The raster colour is captured at glRasterPos, so the colour must be set before the position.
    // For the same reason the position is set again after Colour.
    glColor4d(1, 1, 1, 1);
    glRasterPos3d(p.Points[0].x, p.Points[0].y, p.Points[0].z);
    // A 30-pixel text gets a 34-pixel box. xorig 2 starts the box 2 pixels left of the text, and
    // Descent + 1 drops it 1 pixel below the lowest glyph row.
    glBitmap(boxW, boxH, 2, static_cast<GLfloat>(font.front().Descent + 1), 0, 0, box.data());
    Colour(p.Colour);
    glRasterPos3d(p.Points[0].x, p.Points[0].y, p.Points[0].z);
    // With the base at fFontBase - 32, the byte value c calls list fFontBase + c - 32.
    glListBase(fFontBase - 32);
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    // With depthTest false, as for the axes, the depth test stays off.
    if (depthTest) glEnable(GL_DEPTH_TEST);
}

void TglWindow::paintGL() {
    ++fPaintCount;
    // Errors left over from earlier work are cleared, so fLastError reports only this paint's
    // first error.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (fRebuild) Rebuild();
    const int w = width(), h = height();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The ortho box is in pixels, centred on the widget, so a scene length L shows as L × scale
    // pixels.
    glOrtho(-w / 2.0, w / 2.0, -h / 2.0, h / 2.0, -fDepthRange, fDepthRange);

    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_LIGHTING);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // light from the viewer's upper left, fixed to the screen
    const GLfloat lightPos[] = {-0.4f, 0.5f, 1.0f, 0.0f};
    const GLfloat ambient[] = {0.45f, 0.45f, 0.45f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, lightPos);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    // GL_NORMALIZE is needed because glScaled also scales the normals that lighting uses.
    glEnable(GL_NORMALIZE);

    const TView3DCamera& cam = fOwner->Camera;
    const TSceneDims& dims = fOwner->Dims;
    const double scale = cam.UserZoom * fFitScale;
    // Vertices take these transforms in reverse order. First they are shifted so that Dims.Centre
    // less PanOffset sits at the origin. Then they are scaled, and finally turned by AngleX,
    // AngleY, AngleZ and kBaseTurnZ. A pan of 2 scene units therefore moves the view by 2 × scale
    // pixels.
    glRotated(kBaseTurnZ, 0, 0, 1);
    glRotated(cam.AngleZ, 0, 0, 1);
    glRotated(cam.AngleY, 0, 1, 0);
    glRotated(cam.AngleX, 1, 0, 0);
    glScaled(scale, scale, scale);
    glTranslated(-dims.Centre.x + cam.PanOffset.x, -dims.Centre.y + cam.PanOffset.y,
                 -dims.Centre.z + cam.PanOffset.z);
    if (fLists) {
        glCallList(fLists);
        glCallList(fLists + 1);
        glCallList(fLists + 2);
    }
    glDisable(GL_DEPTH_TEST);
    // A length of 80/scale scene units draws as 80 pixels at any zoom. The check scale != 0 guards
    // the division.
    if (fOwner->Options.ShowLocalAxes && scale != 0) DrawPrims(BuildAxesPrims(80 / scale), false);
    DrawZoomBox();
    fLastError = glGetError();
    while (glGetError() != GL_NO_ERROR) {
    }
}

void TglWindow::DrawZoomBox() {
    const TView3DCamera& cam = fOwner->Camera;
    if (!cam.Dragging || fOwner->MouseOption != TView3DCamera::ZoomWindow || !fOwner->ZoomWindowBoxEnabled) return;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // This projection uses pixels with y pointing down, as Qt's mouse positions do, so the press
    // and current points are drawn as they are. Both matrices are pushed and popped, leaving the
    // state as it was.
    glOrtho(0, width(), height(), 0, -1, 1);  // pixels, y down
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor3d(0, 1, 0);
    glBegin(GL_LINE_LOOP);
    glVertex2d(cam.PressX, cam.PressY);
    glVertex2d(cam.CurrentX, cam.PressY);
    glVertex2d(cam.CurrentX, cam.CurrentY);
    glVertex2d(cam.PressX, cam.CurrentY);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void TglWindow::mousePressEvent(QMouseEvent* e) {
    // Only modes 1 to 4 start a gesture; with mode 0 the press is ignored.
    if (e->button() == Qt::LeftButton && fOwner->MouseOption >= 1 && fOwner->MouseOption <= 4)
        fOwner->Camera.Press(e->position().x(), e->position().y());
    QOpenGLWidget::mousePressEvent(e);
}

void TglWindow::mouseMoveEvent(QMouseEvent* e) {
    if ((e->buttons() & Qt::LeftButton) && fOwner->Camera.Dragging) {
        // MouseOption serves as the camera mode. The camera changes take effect on the repaint
        // that follows, without rebuilding the lists.
        fOwner->Camera.Drag(static_cast<TView3DCamera::Mode>(fOwner->MouseOption), e->position().x(),
                            e->position().y(), e->modifiers() & Qt::ShiftModifier, width(), height(), fFitScale);
        update();
    }
    QOpenGLWidget::mouseMoveEvent(e);
}

void TglWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && fOwner->Camera.Dragging) {
        fOwner->Camera.Release(static_cast<TView3DCamera::Mode>(fOwner->MouseOption), e->position().x(),
                               e->position().y(), width(), height(), fFitScale);
        update();
    }
    QOpenGLWidget::mouseReleaseEvent(e);
}

}  // namespace korvan::desk::ui
