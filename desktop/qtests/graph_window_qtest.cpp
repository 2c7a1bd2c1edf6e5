// Graph window: the data rectangle, ticks, markers, zoom, the
// active-curve limit, the picture saved to disk (axes, legend, curves) and
// printing to PDF.
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QTimer>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "package_plan.h"
#include "plot_data_reader.h"
#include "project_file.h"
#include "results/graph_geometry.h"
#include "results/graph_painter.h"
#include "results/graph_window.h"
#include "test_support.h"

using namespace korvan::desk;
using namespace korvan::desk::ui;

Q_DECLARE_METATYPE(std::vector<std::vector<korvan::desk::TFloatPoint>>)
using namespace korvan::desk::ui::testing;

namespace {

// A depth graph (x axis on top) with three curves of 11 points and two
// layer lines.
void FillDepthGraph(TGraphPlot& g) {
    g.fCaption = "Ultimate Skin Friction vs Depth";
    g.fXCaption = "Ultimate Skin Friction ";
    g.fXUnits = "F2";
    g.fYCaption = "Depth ";
    g.fYUnits = "L2";
    g.SetLineCount(3);
    g.SetCount(11);
    for (int c = 0; c < 3; ++c) {
        g.GetLines(c).fValueS = "Dia=" + std::to_string(3 + c) + " ft";
        for (int j = 0; j < 11; ++j) g.GetData(c, j) = {j * j * (c + 1) * 1.7, j * 4.0};
    }
    g.SetLayerLineCount(2);
    g.SetLayerCount(1);
    g.GetLayerLines(0).fValueS = " SAND ";
    g.GetLayerData(0, 0) = {7, 20};
    g.GetLayerLines(1).fValueS = " CLAY ";
    g.GetLayerData(1, 0) = {1, 40};
}

int CountColour(const QImage& img, QColor c, QRect area = {}) {
    if (area.isNull()) area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y).rgb() == c.rgb()) ++n;
    return n;
}

// Pixels close to a colour (antialiased text blends into white).
int CountNear(const QImage& img, QColor c, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) < 90 && std::abs(p.green() - c.green()) < 90 &&
                std::abs(p.blue() - c.blue()) < 90)
                ++n;
        }
    return n;
}

}  // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TRecordingPrompts> prompts;

private slots:
    void init() { prompts = std::make_unique<TRecordingPrompts>(); }
    void cleanup() { prompts.reset(); }

    void steps() {
        QCOMPARE(RangeStep(250), 10.0);
        QCOMPARE(RangeStep(500), 100.0);
        QCOMPARE(RangeStep(0.02), 0.001);
        TGraphPlot g;
        g.SetLineCount(1);
        g.SetCount(2);
        g.GetData(0, 0) = {10, 5};
        g.GetData(0, 1) = {250, 40};
        bool ok = false;
        TLogicBounds b = DataRectangle(g, &ok);
        QVERIFY(ok);
        // all values positive: 0 is still on both axes
        QCOMPARE(b.Left, 0.0);
        QCOMPARE(b.Right, 250.0);
        QCOMPARE(b.Top, 0.0);
        QCOMPARE(b.Bottom, 40.0);
        g.GetData(0, 1) = {500, 40};
        QCOMPARE(DataRectangle(g).Right, 500.0);
        g.GetData(0, 1) = {263, 40};
        QCOMPARE(DataRectangle(g).Right, 270.0);
    }

    void elevationRange() {
        TGraphPlot g;
        g.Yreversed = true;
        g.SetLineCount(1);
        g.SetCount(3);
        g.GetData(0, 0) = {0, 100};
        g.GetData(0, 1) = {5, 90};
        g.GetData(0, 2) = {9, 63};
        const TLogicBounds b = DataRectangle(g);
        // only the data range, the highest value on top
        QCOMPARE(b.Top, 100.0);
        QCOMPARE(b.Bottom, 60.0);  // the lower end toward zero
        const QRect area(0, 0, 100, 100);
        g.fXOnTop = true;
        QCOMPARE(DataToPixel(g, b, area, 0, 100).y(), 0.0);
        QCOMPARE(DataToPixel(g, b, area, 0, 60).y(), 100.0);
    }

    void emptyRangeIsWidened() {
        TGraphPlot g;
        g.SetLineCount(1);
        g.SetCount(2);
        bool ok = false;
        const TLogicBounds b = DataRectangle(g, &ok);
        QVERIFY(ok);
        QVERIFY(b.Right > 0 && b.Left < 0);
    }

    void ticks() {
        QCOMPARE(MajorSpacing(250, 5), 50.0);
        QCOMPARE(MajorSpacing(250, 10), 20.0);
        QCOMPARE(MajorSpacing(90, 10), 10.0);
        QCOMPARE(MajorSpacing(0.9, 1), 1.0);
        const TTicks t = ComputeTicks(0, 250, 5);
        QVERIFY(t.Valid);
        QCOMPARE(t.Minor, 10.0);
        QCOMPARE(t.Start, 0LL);
        QCOMPARE(t.Finish, 25LL);
        QVERIFY(!ComputeTicks(0, 250, 0).Valid);
    }

    void markersAndColours() {
        QCOMPARE(MarkerShape(1, {0, 0}, 4).size(), 3);
        QCOMPARE(MarkerShape(1, {0, 0}, 4)[0].y(), 4.0);  // a vertex straight below
        QCOMPARE(MarkerShape(2, {0, 0}, 4).size(), 4);
        QCOMPARE(MarkerShape(7, {0, 0}, 4).size(), 7);
        QCOMPARE(MarkerShape(7, {0, 0}, 4)[0].y(), -4.0);  // first vertex straight above
        // the series palette's second colour, blue, again after its 20 colours
        QCOMPARE(CurveColour(1), QColor(0, 0, 255));
        QCOMPARE(CurveColour(21), QColor(0, 0, 255));
    }

    void zoom() {
        TGraphPlot g;
        g.fXOnTop = false;
        const TLogicBounds full{0, 100, 0, 50};
        const QRect area(0, 0, 1000, 500);
        // a band a hundredth of the width shows a twentieth, centred
        TLogicBounds z = ZoomToRect(g, full, full, area, QPoint(500, 100), QPoint(510, 400));
        QCOMPARE(z.Right - z.Left, 5.0);
        QCOMPARE((z.Left + z.Right) / 2, 50.5);
        QCOMPARE(z.Top, PixelToData(g, full, area, QPoint(0, 400)).y());  // y grows upward here
        QCOMPARE(z.Bottom, PixelToData(g, full, area, QPoint(0, 100)).y());
        // near an end it is shifted back inside
        z = ZoomToRect(g, full, full, area, QPoint(0, 100), QPoint(5, 400));
        QCOMPARE(z.Left, 0.0);
        QCOMPARE(z.Right, 5.0);
        // no movement in one direction: nothing
        QCOMPARE(ZoomToRect(g, full, full, area, QPoint(10, 10), QPoint(10, 400)), full);
        // zoom out doubles within the full range
        const TLogicBounds shown{40, 60, 10, 20};
        const TLogicBounds out = ZoomOut(g, shown, full, area, DataToPixel(g, shown, area, 50, 15).toPoint());
        QCOMPARE(out.Right - out.Left, 40.0);
        QCOMPARE(out.Bottom - out.Top, 20.0);
        const TLogicBounds all = ZoomOut(g, TLogicBounds{0, 80, 0, 40}, full, area, QPoint(990, 10));
        QCOMPARE(all, full);
    }

    void windowActivatesTwentyCurves() {
        TGraphPlot g;
        g.SetLineCount(25);
        g.SetCount(2);
        for (int i = 0; i < 25; ++i) g.GetData(i, 1) = {double(i + 1), 1};
        TPlotForm form(g);
        prompts->Attach(&form);
        QCOMPARE(static_cast<int>(ActiveCurves(g).size()), 20);
        form.UpdatePlotMenu();
        QCOMPARE(form.CurveActions().size(), 20);
        QCOMPARE(form.CurveActions()[2]->text(), QString("Curve #3"));
        form.CurveActions()[2]->trigger();
        QVERIFY(!g.GetLines(2).fVisible);
        QVERIFY(!Child<QAction>(form, "actShowLayers")->isVisible());  // no layer lines
        QVERIFY(Child<QAction>(form, "actShowLegend")->isVisible());
        QCOMPARE(Child<QMenu>(form, "mnuFontSize")->menuAction()->isVisible(), g.fShowFontWidth);
    }

    // Save To Disk writes the format of the filter chosen, whatever the
    // name typed: the file's first bytes are the format's signature (PNG
    // 89 50 4E 47, JPEG FF D8, BMP "BM", SVG an XML document with <svg).
    void saveToDiskWritesTheChosenFormat_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("PNG named .bmp") << 1 << "plot.bmp" << QByteArray("\x89PNG");
        QTest::newRow("SVG named .png") << 2 << "plot.png" << QByteArray("<svg");
        QTest::newRow("JPEG") << 3 << "plot.jpg" << QByteArray("\xFF\xD8");
        QTest::newRow("BMP named .png") << 4 << "plot.png" << QByteArray("BM");
    }
    void saveToDiskWritesTheChosenFormat() {
        QFETCH(int, filter);
        QFETCH(QString, name);
        QFETCH(QByteArray, signature);
        TGraphPlot g;
        FillDepthGraph(g);
        TPlotForm form(g);
        prompts->Attach(&form);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        prompts->SavePaths.push_back(path);
        prompts->SaveFilterIndexes.push_back(filter);
        // the size dialog answered with its defaults
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
        });
        QVERIFY(form.SaveToDisk());
        QVERIFY(prompts->SaveFilters.last().startsWith("PNG picture (*.png);;SVG drawing (*.svg)"));
        const QByteArray bytes = ReadAll(path);
        if (signature == "<svg") {
            QVERIFY(bytes.startsWith("<?xml"));
            QVERIFY(bytes.contains(signature));
            QVERIFY(bytes.contains("<path") || bytes.contains("<polyline"));  // the curves are drawn
        } else {
            QVERIFY2(bytes.startsWith(signature), bytes.left(8).toHex().constData());
            // 6 x 4 in at the default 300 per inch
            QCOMPARE(QImage(path).size(), QSize(1800, 1200));
        }
    }

    void savedPictureShowsAxesLegendAndCurves() {
        TGraphPlot g;
        FillDepthGraph(g);
        g.fMarkers = 2;
        TPlotForm form(g);
        prompts->Attach(&form);
        form.resize(800, 600);
        QTemporaryDir dir;
        const QString path = dir.filePath("graph.png");
        QVERIFY(form.SaveToFile(path, 6, 4, 72));
        QImage img(path);
        QCOMPARE(img.size(), QSize(432, 288));
        img = img.convertToFormat(QImage::Format_RGB32);
        // not blank: white background, black axes and text
        const int white = CountColour(img, Qt::white);
        QVERIFY(white > img.width() * img.height() / 2);
        QVERIFY(CountColour(img, Qt::black) > 500);
        // the plot frame is a black rectangle
        const TPlotGeometry geo = LayoutPlot(g, img.rect(), 72, 72, TextUnit(g, 72), TLayoutMode::Save);
        const QRect a = geo.GraphArea;
        int frame = 0;
        for (int x = a.left(); x <= a.right(); ++x) frame += img.pixelColor(x, a.top()) == Qt::black;
        QVERIFY(frame > a.width() * 9 / 10);
        // curves in the series palette's colours: black, blue, red
        QVERIFY(CountColour(img, CurveColour(1), a) > 50);
        QVERIFY(CountColour(img, CurveColour(2), a) > 50);
        // the legend box in the bottom-right corner of the plot: the names in colour
        const QSize ls = DrawnLegendSize(g, geo);
        const QRect legend(a.right() - ls.width(), a.bottom() - ls.height(), ls.width(), ls.height());
        QVERIFY(CountNear(img, CurveColour(2), legend) > 20);
        QVERIFY(CountNear(img, CurveColour(1), legend) > 20);
        QVERIFY(CountColour(img, Qt::black, QRect(legend.topLeft(), QSize(legend.width(), 1))) > legend.width() / 2);
        // tick labels and the caption left and above the plot rectangle
        QVERIFY(CountNear(img, Qt::black, QRect(0, 0, img.width(), a.top() - 1)) > 100);
        QVERIFY(CountNear(img, Qt::black, QRect(0, a.top(), a.left() - 1, a.height())) > 50);

        // with the soil column and a title
        g.fShowLayers = true;
        g.UserCaption = "Title of the graph";
        g.UserCaptionOnTop = false;
        const QImage withLayers = form.RenderImage(6, 4, 72);
        QCOMPARE(withLayers.size(), QSize(432, 288));
        const TPlotGeometry geo2 = LayoutPlot(g, withLayers.rect(), 72, 72, TextUnit(g, 72), TLayoutMode::Save);
        QVERIFY(!geo2.LayersArea.isEmpty());
        QVERIFY(geo2.GraphArea.right() < a.right());
        QVERIFY(CountColour(withLayers.convertToFormat(QImage::Format_RGB32), Qt::black, geo2.LayersArea) > 50);
    }

    // On the example's results the legend sits where no curve ends: its
    // rectangle holds neither the first drawn nor the last point of any
    // drawn curve (depth graphs end bottom-right, where the legend used to be).
    void legendLeavesTheCurvesEndsFree() {
        TProgramData p = ReadVersion8(ExamplePath("sand_english.kv8d").toStdString());
        TResultGraphs graphs;
        QVERIFY(ReadPlotData(QString::fromUtf8(KORVAN_ENGINE_DATA_DIR).toStdString() + "/expected/sand_english.kv8p",
                             p, graphs)
                    .OK);
        for (TGraphPlot* g : {&graphs.pltSkin, &graphs.pltTip, &graphs.pltTotal, &graphs.pltCombine,
                              &graphs.pltCombineD, &graphs.pltAxial, &graphs.pltCombinedSettle, &graphs.pltTz,
                              &graphs.pltQw, &graphs.pltLoad}) {
            TPlotForm form(*g);
            prompts->Attach(&form);
            form.resize(800, 600);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            const QRect legend = form.Legend()->geometry();
            const QRect a = form.DrawWindow().GraphArea;
            for (int i : ActiveCurves(*g)) {
                const TLine& l = g->GetLines(i);
                if (!l.fVisible || l.Count() == 0) continue;
                for (int j : {l.fFirstDrawn, l.Count() - 1}) {
                    const QPointF end = DataToPixel(*g, form.LogicBounds(), a, l.fData[static_cast<size_t>(j)].x,
                                                    l.fData[static_cast<size_t>(j)].y);
                    QVERIFY2(!legend.contains(end.toPoint()),
                             qPrintable(QString::fromStdString(g->fCaption + ": " + l.GetLineName())));
                }
            }
        }
    }

    // The legend hides no stretch of any curve when the graph has room for
    // it, not only no point: a load-settlement curve whose last point lies
    // on the plot's bottom edge, a straight line whose two points lie far
    // outside the bottom-right corner it crosses, and a fan of curves that
    // fills every corner but leaves the middle free.
    void legendHidesNoLine_data() {
        QTest::addColumn<std::vector<std::vector<TFloatPoint>>>("curves");
        // load 0..350 against settlement 0..1.6: the end on the depth axis'
        // last value, bottom-right
        QTest::newRow("end on the bottom edge")
            << std::vector<std::vector<TFloatPoint>>{{{0, 0}, {100, 0.2}, {200, 0.6}, {300, 1.2}, {350, 1.6}}};
        // a diagonal through the bottom-right corner, ends far from it; a
        // second line closes the top-right corner
        QTest::newRow("line across a corner") << std::vector<std::vector<TFloatPoint>>{
            {{0, 0}, {100, 10}}, {{60, 0}, {100, 4}}};
        // lines along the four edges and across each corner: the centre is
        // the only free place
        QTest::newRow("every corner crossed") << std::vector<std::vector<TFloatPoint>>{
            {{0, 0}, {100, 0}}, {{0, 10}, {100, 10}}, {{0, 0}, {0, 10}}, {{100, 0}, {100, 10}},
            {{0, 1}, {20, 0}}, {{80, 0}, {100, 1}}, {{0, 9}, {20, 10}}, {{80, 10}, {100, 9}}};
    }

    void legendHidesNoLine() {
        QFETCH(std::vector<std::vector<TFloatPoint>>, curves);
        TGraphPlot g;
        g.fYCaption = "Settlement";
        g.SetLineCount(static_cast<int>(curves.size()));
        for (std::size_t c = 0; c < curves.size(); ++c) {
            g.GetLines(static_cast<int>(c)).fData = curves[c];
            g.GetLines(static_cast<int>(c)).fValueS = "Curve " + std::to_string(c + 1);
        }
        g.ActivateShownCurves();
        bool ok = true;
        const TLogicBounds b = DataRectangle(g, &ok);
        QVERIFY(ok);
        const QRect area(0, 0, 600, 400);
        const QSize size(120, 60);
        const QRect legend(LegendCorner(g, b, area, size), size);
        QVERIFY(area.contains(legend));
        for (const auto& curve : curves)
            for (std::size_t k = 0; k < curve.size(); ++k) {
                const QPointF p = DataToPixel(g, b, area, curve[k].x, curve[k].y);
                QVERIFY2(!legend.adjusted(-1, -1, 1, 1).contains(p.toPoint()), "a point under the legend");
                if (k == 0) continue;
                // sample the segment every pixel
                const QPointF q = DataToPixel(g, b, area, curve[k - 1].x, curve[k - 1].y);
                const int n = static_cast<int>(std::hypot(p.x() - q.x(), p.y() - q.y())) + 1;
                for (int t = 0; t <= n; ++t) {
                    const QPointF s = q + (p - q) * (static_cast<double>(t) / n);
                    QVERIFY2(!legend.contains(s.toPoint()), "a line under the legend");
                }
            }
    }

    // A page whose curves fill the plot (a load distribution: fifteen loads
    // falling a little with depth, spread evenly across the whole load axis,
    // closer than a legend is wide) leaves the
    // legend no free place inside: the plot narrows and the legend stands
    // beside it, over no curve; a graph with a free corner keeps the plot
    // of LayoutPlot and its legend inside.
    void legendBesideAPlotWithoutFreePlace() {
        const QRect page(0, 0, 1275, 1650);  // letter paper at 150 dpi
        TPaintOptions o;
        o.Mode = TLayoutMode::Print;
        o.DrawLegend = true;

        TGraphPlot full;
        full.fXOnTop = true;
        full.SetLineCount(15);
        full.SetCount(34);
        for (int c = 0; c < 15; ++c) {
            full.GetLines(c).fValueS = "Top load " + std::to_string(20 * (c + 1)) + " tons";
            for (int j = 0; j < 34; ++j) full.GetData(c, j) = {20.0 * (c + 1) - 0.3 * j, double(j)};
        }
        full.ActivateShownCurves();
        const TLogicBounds b = DataRectangle(full);
        const TPlotGeometry inside = LayoutPlot(full, page, 150, 150, TextUnit(full, 150), TLayoutMode::Print);
        const TPlotGeometry geo = LayoutWithLegend(full, b, page, 150, TLayoutMode::Print, o);
        QVERIFY(geo.LegendBeside);
        const QRect legend(geo.LegendTopLeft, DrawnLegendSize(full, geo));
        QVERIFY(page.contains(legend));
        QVERIFY(!legend.intersects(geo.GraphArea));
        QVERIFY(geo.GraphArea.width() < inside.GraphArea.width());
        QCOMPARE(geo.GraphArea.height(), inside.GraphArea.height());
        // drawn: the legend's frame where the layout put it, the plot's
        // last curve wholly left of it
        QImage img(page.size(), QImage::Format_RGB32);
        {
            QPainter p(&img);
            PaintGraph(p, full, b, geo, o);
        }
        QCOMPARE(img.pixelColor(legend.left(), legend.center().y()), QColor(Qt::black));
        const QPointF last = DataToPixel(full, b, geo.GraphArea, full.GetData(14, 0).x, full.GetData(14, 0).y);
        QVERIFY(last.x() < legend.left());

        TGraphPlot sparse;
        FillDepthGraph(sparse);
        sparse.ActivateShownCurves();
        const TPlotGeometry kept = LayoutWithLegend(sparse, DataRectangle(sparse), page, 150, TLayoutMode::Print, o);
        QVERIFY(!kept.LegendBeside);
        QCOMPARE(kept.GraphArea,
                 LayoutPlot(sparse, page, 150, 150, TextUnit(sparse, 150), TLayoutMode::Print).GraphArea);
    }

    // Design charts plot capacity against shaft length: the depth axis spans
    // the lengths of the chart and holds every point. Hand values from the
    // plot files: charts_english writes the lengths 480, 420 and 360 in
    // (40, 35, 30 ft): width 10, step 1 (log10 10 has no fraction), axis 30
    // to 40. charts_si writes 480 and 396 in (12.192 and 10.058 m): width
    // 2.134, step 0.1 (fraction of log10 0.33 < log10 3), axis 10.0 to 12.2
    // (rounded outward; rounding the lower end up gave 10.1, above 10.058).
    void chartDepthAxisSpansTheData_data() {
        QTest::addColumn<QString>("project");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::newRow("english") << QStringLiteral("charts_english") << 30.0 << 40.0;
        QTest::newRow("si") << QStringLiteral("charts_si") << 10.0 << 12.2;
    }

    void chartDepthAxisSpansTheData() {
        QFETCH(QString, project);
        QFETCH(double, top);
        QFETCH(double, bottom);
        const std::string data = QString::fromUtf8(KORVAN_ENGINE_DATA_DIR).toStdString();
        TProgramData p = ReadVersion8(data + "/" + project.toStdString() + ".kv8d");
        TResultGraphs graphs;
        QVERIFY(ReadPlotData(data + "/expected/" + project.toStdString() + ".kv8p", p, graphs).OK);
        int charts = 0;
        for (TGraphPlot& g : graphs.PltChart) {
            if (g.LineCount() == 0) continue;
            ++charts;
            bool ok = false;
            const TLogicBounds b = DataRectangle(g, &ok);
            QVERIFY(ok);
            QCOMPARE(b.Top, top);
            QCOMPARE(b.Bottom, bottom);
            for (int i = 0; i < g.LineCount(); ++i)
                for (const TFloatPoint& pt : g.GetLines(i).fData) {
                    QVERIFY(pt.y >= b.Top && pt.y <= b.Bottom);
                    QVERIFY(pt.x >= b.Left && pt.x <= b.Right);
                }
        }
        QVERIFY(charts >= 2);
    }

    // On a page the soil column keeps its borders: drawn after the pattern
    // and one pixel per 96 dpi wide, 3 pixels at 300 dpi (a 1-pixel line is a
    // hairline on paper). Each of the three pixel columns on the column's
    // left edge is black over the column's height.
    void printedSoilColumnKeepsItsBorder() {
        TGraphPlot g;
        FillDepthGraph(g);
        g.fShowLayers = true;
        QImage page(1200, 900, QImage::Format_RGB32);
        page.fill(Qt::white);
        const TPlotGeometry geo = LayoutPlot(g, page.rect(), 300, 300, TextUnit(g, 300), TLayoutMode::Print);
        const QRect col = geo.LayersArea;
        QVERIFY(!col.isEmpty());
        {
            QPainter p(&page);
            TPaintOptions o;
            o.Mode = TLayoutMode::Print;
            PaintGraph(p, g, DataRectangle(g), geo, o);
        }
        const int rows = col.height() - 10;
        for (int x = col.left() - 1; x <= col.left() + 1; ++x) {
            int black = 0;
            for (int y = col.top() + 5; y < col.bottom() - 5; ++y) black += (page.pixel(x, y) & 0xFFFFFF) == 0;
            QVERIFY2(black > rows * 9 / 10, qPrintable(QStringLiteral("column %1: %2 of %3").arg(x).arg(black).arg(rows)));
        }
    }

    // A layer's name in the soil column stays whole inside the column: a
    // layer that reaches below the graph (20 to 70 ft beside a 0-40 ft axis)
    // is named in the middle of its shown part. Column 100 px high from
    // y = 0, text 30 x 10 px.
    void soilLabelInsideTheColumn_data() {
        QTest::addColumn<QRectF>("layer");
        QTest::addColumn<QRectF>("box");
        const QSizeF t(30, 10);
        QTest::newRow("whole layer") << QRectF(0, 20, 40, 40) << QRectF(5, 35, 30, 10);
        QTest::newRow("reaches below") << QRectF(0, 50, 40, 125) << QRectF(5, 70, 30, 10);
        QTest::newRow("starts above") << QRectF(0, -60, 40, 80) << QRectF(5, 5, 30, 10);
        QTest::newRow("too little shown") << QRectF(0, 95, 40, 50) << QRectF();
        QTest::newRow("below the column") << QRectF(0, 120, 40, 20) << QRectF();
    }
    void soilLabelInsideTheColumn() {
        QFETCH(QRectF, layer);
        QFETCH(QRectF, box);
        const QRect column(0, 0, 40, 100);
        QCOMPARE(SoilLabelBox(layer, column, QSizeF(30, 10)), box);
    }

    void bmpAndTooLarge() {
        TGraphPlot g;
        FillDepthGraph(g);
        TPlotForm form(g);
        prompts->Attach(&form);
        QTemporaryDir dir;
        QVERIFY(form.SaveToFile(dir.filePath("g.bmp"), 3, 2, 100));
        QCOMPARE(QImage(dir.filePath("g.bmp")).size(), QSize(300, 200));
        QVERIFY(!form.SaveToFile(dir.filePath("huge.bmp"), 1000, 1000, 1000));
        QCOMPARE(prompts->Messages, QStringList{"There is not enough memory to complete this task."});
    }

    void smallAreaIsWhite() {
        TGraphPlot g;
        FillDepthGraph(g);
        TPlotForm form(g);
        prompts->Attach(&form);
        const QImage img = form.RenderImage(0.9, 3, 72).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(CountColour(img, Qt::white), img.width() * img.height());
    }

    void onePointPerCurveDrawsNoCurve() {
        TGraphPlot g;
        g.SetLineCount(2);
        g.SetCount(1);
        g.GetData(0, 0) = {5, 5};
        g.GetData(1, 0) = {7, 9};
        g.fShowLegend = false;
        TPlotForm form(g);
        prompts->Attach(&form);
        const QImage img = form.RenderImage(6, 4, 72).convertToFormat(QImage::Format_RGB32);
        const TPlotGeometry geo = LayoutPlot(g, img.rect(), 72, 72, TextUnit(g, 72), TLayoutMode::Save);
        QCOMPARE(CountColour(img, QColor(0, 0, 255), geo.GraphArea.adjusted(1, 1, -1, -1)), 0);
    }

    void windowTitleShowsPosition() {
        TGraphPlot g;
        FillDepthGraph(g);
        TPlotForm form(g);
        prompts->Attach(&form);
        form.resize(800, 600);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect a = form.DrawWindow().GraphArea;
        QVERIFY(a.width() > 100);
        form.ShowPosition(a.topLeft());
        QCOMPARE(form.windowTitle(), QString("Ultimate Skin Friction vs Depth X: 0 Y: 0"));
        // zoom by dragging on the canvas, out with the right button
        QTest::mousePress(form.Canvas(), Qt::LeftButton, {}, a.topLeft() + QPoint(10, 10));
        QTest::mouseMove(form.Canvas(), a.center());
        QTest::mouseRelease(form.Canvas(), Qt::LeftButton, {}, a.center());
        QVERIFY(form.LogicBounds().Right < form.MaxLogicBounds().Right);
        QTest::mouseClick(form.Canvas(), Qt::RightButton, {}, a.center());
        QTest::mouseClick(form.Canvas(), Qt::RightButton, {}, a.center());
        QTest::mouseClick(form.Canvas(), Qt::RightButton, {}, a.center());
        QCOMPARE(form.LogicBounds(), form.MaxLogicBounds());
        // the legend sits at the bottom-right corner of the plot
        QCOMPARE(form.Legend()->geometry().right() + 1, a.right());
        // the "*" after the entries is explained where the legend is
        QVERIFY(form.Legend()->toolTip().startsWith("* : the curve is drawn."));
        // font size relays out; markers and line width repaint
        form.SetFontSize(20);
        QCOMPARE(g.fSizeFont, 20);
        QVERIFY(form.DrawWindow().GraphArea.left() > a.left());
        form.SetLineWidth(4);
        form.SetMarkers(0);
        QCOMPARE(g.fWidthLine, 4);
        form.ToggleLegend();
        QVERIFY(!form.Legend()->isVisible());
    }

    void printsToPdf() {
        TGraphPlot g;
        FillDepthGraph(g);
        g.fShowLayers = true;
        TPlotForm form(g);
        prompts->Attach(&form);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("graph.pdf"));
        form.PrintTo(printer);
        const QByteArray pdf = ReadAll(dir.filePath("graph.pdf"));
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.size() > 2000);
        QCOMPARE(printer.docName(), QString("Ultimate Skin Friction vs Depth"));
    }

    void graphWindowsHost() {
        TGraphPlot g;
        FillDepthGraph(g);
        TGraphWindows host(nullptr);
        TPlotForm* f = host.Show(g);
        QVERIFY(f);
        QCOMPARE(host.Show(g), f);  // one window per graph
        QVERIFY(host.FormExists(g));
        host.Hide(g);
        QVERIFY(!host.FormExists(g));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(GraphWindowTest)
#include "graph_window_qtest.moc"
