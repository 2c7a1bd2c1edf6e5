#include "package_pdf/package_writer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "errors.h"
#include "package_inputs.h"
#include "package_plan.h"
#include "package_pdf/table_columns.h"
#include "plot_data_reader.h"
#include "project_file.h"
#include "results/graph_geometry.h"
#include "results/graph_painter.h"
#include "run_report.h"
#include "text_fit.h"

namespace korvan::desk::pdf {

namespace {

using ui::TLayoutMode;

// Letter pages at 300 dots per inch: fine enough for the graphs' lines and
// soil patterns, and the pages' budgets below follow from these numbers
// alone (never from a font's metrics), so every host counts the same pages;
// only the title block's lines follow from the measured widths of its
// texts, so that a long title or message wraps instead of leaving the page.
constexpr int kDpi = 300;
constexpr double kMarginInches = 0.75;
constexpr double kBodyTopPt = 32;      // header text, its rule and a gap
constexpr double kTextPitchPt = 10;    // report lines, 8 pt monospaced
constexpr double kTablePitchPt = 13;   // table lines, 9 pt
constexpr int kTextColumns = 100;      // 8 pt monospaced over 7 inches holds 105
constexpr double kLabelWidthPt = 100;  // title-block labels
constexpr double kCellPadPt = 6;       // after each table cell

double Px(double pt) { return pt * kDpi / 72.0; }

// Texts of the project and the run are bytes: made valid UTF-8 first, so
// that a title of an 8-bit code page reads the same in the title block, the
// header and the report.
QString Q(const std::string& s) { return QString::fromStdString(ValidUtf8(s)); }

QFont SansFont(double pt, bool bold) { return PackageSansFont(pt, bold); }

QFont MonoFont(double pt) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(pt);
    return f;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Words of a text on lines that fit `width` pixels of `font` on the page (a
// word wider than a line is broken), so that no title or message runs off
// the page; at most `maxLines` of them, the last then ending in an ellipsis.
std::vector<std::string> WrapWords(const std::string& text, double width, const QFont& font, QPaintDevice* device,
                                   std::size_t maxLines = std::string::npos) {
    const QFontMetricsF fm(font, device);
    const TTextAdvance advance = [&](std::string_view s) {
        return fm.horizontalAdvance(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
    };
    return KeepLines(WrapToWidth(ValidUtf8(text), width, advance), maxLines, width, advance);
}

// The geometry of every page: the paint rectangle inside the margins, in
// device pixels with the origin at its top-left corner.
struct TPageFrame {
    QRectF Whole;
    QRectF Body;
    int TableLines() const { return static_cast<int>(Body.height() / Px(kTablePitchPt)); }
    int TextLines() const { return static_cast<int>(Body.height() / Px(kTextPitchPt)); }
};

TPageFrame FrameOf(const QRect& paint) {
    TPageFrame f;
    f.Whole = QRectF(0, 0, paint.width(), paint.height());
    f.Body = f.Whole.adjusted(0, Px(kBodyTopPt), 0, 0);
    return f;
}

// The title block as drawn lines: (label, value line) with the label only
// on a value's first line.
struct TTitleLines {
    std::vector<std::pair<std::string, std::string>> Fields;
    std::vector<std::string> Stop;
    int Lines() const {
        // heading (2 lines), fields, a gap, the stop message and a gap
        return 2 + static_cast<int>(Fields.size()) + 1 + (Stop.empty() ? 0 : static_cast<int>(Stop.size()) + 1);
    }
};

// The stop message of an early stop, with the first runtime messages (the
// reason in the engine's words); the rest are on the messages' pages.
constexpr std::size_t kStopMessages = 3;
constexpr std::size_t kStopLines = 12;
// Lines of a title-block value: a title as long as a page (the project file
// holds any line) ends in an ellipsis instead of pushing the title block
// off the page. Six fields of 4 lines, the heading and the stop message
// take 2 + 24 + 1 + 13 = 40 of a page's 50 table lines.
constexpr std::size_t kFieldLines = 4;

// The lines follow from the measured widths of the texts in the title
// block's fonts (values 9 pt, the stop message 9 pt bold).
TTitleLines TitleLinesOf(const TTitleBlock& block, const std::string& stop, const std::vector<std::string>& messages,
                         const TPageFrame& frame, QPaintDevice* device) {
    TTitleLines t;
    const double valueWidth = frame.Whole.width() - Px(kLabelWidthPt);
    for (const auto& [label, value] : block) {
        std::vector<std::string> lines = WrapWords(value, valueWidth, SansFont(9, false), device, kFieldLines);
        if (lines.empty()) lines.push_back("");
        for (std::size_t i = 0; i < lines.size(); ++i) t.Fields.push_back({i == 0 ? label : "", lines[i]});
    }
    if (stop.empty()) return t;
    const QFont bold = SansFont(9, true);
    t.Stop = WrapWords(stop, frame.Whole.width(), bold, device);
    for (std::size_t m = 0; m < messages.size() && m < kStopMessages; ++m)
        for (const std::string& line : WrapWords("Runtime message: " + messages[m], frame.Whole.width(), bold, device))
            if (t.Stop.size() < kStopLines) t.Stop.push_back(line);
    return t;
}

class TPackageDrawing {
public:
    TPackageDrawing(QPainter& p, const TPageFrame& frame, const std::string& title, int pageCount)
        : fP(p), fFrame(frame), fTitle(Q(title)), fPageCount(pageCount) {}

    void Header(int page) {
        fP.setPen(Qt::black);
        fP.setFont(SansFont(9, false));
        const QRectF band(0, 0, fFrame.Whole.width(), Px(14));
        const QString number = Q(PageNumberText(page, fPageCount));
        const QFontMetricsF fm(fP.font(), fP.device());
        const QString title = fm.elidedText(fTitle.isEmpty() ? QStringLiteral("KORVAN calculation package") : fTitle,
                                            Qt::ElideRight, band.width() - fm.horizontalAdvance(number) - Px(24));
        fP.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, title);
        fP.drawText(band, Qt::AlignRight | Qt::AlignVCenter, number);
        fP.setPen(QPen(Qt::black, Px(0.5)));
        fP.drawLine(QPointF(0, Px(17)), QPointF(fFrame.Whole.width(), Px(17)));
    }

    // The title block; returns the y where the input tables begin.
    double TitleBlock(const TTitleLines& t) {
        double y = fFrame.Body.top();
        const double pitch = Px(kTablePitchPt);
        fP.setFont(SansFont(14, true));
        fP.drawText(QRectF(0, y, fFrame.Whole.width(), 2 * pitch), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Calculation package"));
        y += 2 * pitch;
        for (const auto& [label, value] : t.Fields) {
            fP.setFont(SansFont(9, true));
            fP.drawText(QRectF(0, y, Px(kLabelWidthPt), pitch), Qt::AlignLeft | Qt::AlignVCenter, Q(label));
            fP.setFont(SansFont(9, false));
            fP.drawText(QRectF(Px(kLabelWidthPt), y, fFrame.Whole.width() - Px(kLabelWidthPt), pitch),
                        Qt::AlignLeft | Qt::AlignVCenter, Q(value));
            y += pitch;
        }
        y += pitch;
        if (!t.Stop.empty()) {
            fP.setFont(SansFont(9, true));
            fP.setPen(QColor(160, 0, 0));
            for (const std::string& line : t.Stop) {
                fP.drawText(QRectF(0, y, fFrame.Whole.width(), pitch), Qt::AlignLeft | Qt::AlignVCenter, Q(line));
                y += pitch;
            }
            fP.setPen(Qt::black);
            y += pitch;
        }
        return y;
    }

    void Tables(const std::vector<TPackageTable>& tables, const std::vector<TTableSlice>& slices, double y) {
        const double pitch = Px(kTablePitchPt);
        const double width = fFrame.Whole.width();
        for (const TTableSlice& s : slices) {
            const TPackageTable& t = tables[static_cast<std::size_t>(s.Table)];
            const std::vector<double> columns = TableColumnWidths(t, width, Px(kCellPadPt), fP.device());
            Caption(Q(t.Caption) + (s.Continued ? QStringLiteral(" (continued)") : QString()), y, width, pitch);
            y += pitch;
            fP.setFont(SansFont(kTableFontPt, true));
            Headings(t.Headings, columns, y, 2 * pitch);
            fP.setPen(QPen(Qt::black, Px(0.5)));
            fP.drawLine(QPointF(0, y + 2 * pitch), QPointF(width, y + 2 * pitch));
            y += 2 * pitch;
            fP.setFont(SansFont(kTableFontPt, false));
            for (int r = s.FirstRow; r < s.FirstRow + s.RowCount; ++r) {
                Row(t.Rows[static_cast<std::size_t>(r)], columns, y, pitch);
                y += pitch;
            }
            y += pitch;
        }
    }

    void Graph(TGraphPlot& g, const std::string& heading) {
        const QRectF body = fFrame.Body;
        fP.setFont(SansFont(12, true));
        fP.drawText(QRectF(0, body.top(), body.width(), Px(20)), Qt::AlignLeft | Qt::AlignVCenter, Q(heading));
        const QRect area(0, 0, static_cast<int>(body.width()), static_cast<int>(body.height() - Px(28)));
        bool ok = true;
        const ui::TLogicBounds bounds = ui::DataRectangle(g, &ok);
        ui::TPaintOptions o;
        o.Mode = TLayoutMode::Print;
        o.DrawLegend = g.fShowLegend && g.LineCount() > 0;
        const ui::TPlotGeometry geo = ui::LayoutWithLegend(g, bounds, area, kDpi, TLayoutMode::Print, o);
        fP.save();
        fP.translate(0, body.top() + Px(28));
        ui::PaintGraph(fP, g, bounds, geo, o);
        fP.restore();
    }

    void Text(const TReportPage& page) {
        fP.setPen(Qt::black);
        fP.setFont(MonoFont(8));
        const QFontMetricsF fm(fP.font(), fP.device());
        double y = fFrame.Body.top() + fm.ascent();
        for (const std::string& line : page.Lines) {
            if (!line.empty()) fP.drawText(QPointF(0, y), QString::fromStdString(line));  // valid UTF-8 already
            y += Px(kTextPitchPt);
        }
    }

private:
    // A table's caption on its one line: a caption wider than the page (a
    // layer of a long soil-type name between depths of many digits) is set
    // smaller, down to 7 pt, rather than run off the page; elided beyond.
    void Caption(const QString& caption, double y, double width, double pitch) {
        constexpr double kCaptionPt = 10, kSmallestPt = 7;
        QFont font = SansFont(kCaptionPt, true);
        const double wide = QFontMetricsF(font, fP.device()).horizontalAdvance(caption);
        if (wide > width) font.setPointSizeF(std::max(kSmallestPt, kCaptionPt * width / wide * 0.98));
        fP.setFont(font);
        const QFontMetricsF fm(font, fP.device());
        fP.drawText(QRectF(0, y, width, pitch), Qt::AlignLeft | Qt::AlignVCenter,
                    fm.elidedText(caption, Qt::ElideRight, width));
    }

    void Headings(const std::vector<std::string>& cells, const std::vector<double>& columns, double y, double height) {
        fP.setPen(Qt::black);
        double x = 0;
        for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
            fP.drawText(QRectF(x, y, columns[c] - Px(kCellPadPt), height),
                        Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, Q(cells[c]));
            x += columns[c];
        }
    }

    void Row(const std::vector<std::string>& cells, const std::vector<double>& columns, double y, double pitch) {
        fP.setPen(Qt::black);
        const QFontMetricsF fm(fP.font(), fP.device());
        double x = 0;
        for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
            const QString text = fm.elidedText(Q(cells[c]), Qt::ElideRight, columns[c] - Px(kCellPadPt));
            fP.drawText(QRectF(x, y, columns[c], pitch), Qt::AlignLeft | Qt::AlignVCenter, text);
            x += columns[c];
        }
    }

    QPainter& fP;
    TPageFrame fFrame;
    QString fTitle;
    int fPageCount;
};

}  // namespace

TPackageOutcome WriteCalculationPackage(const TPackageSource& src, const std::filesystem::path& pdfFile) {
    TPackageOutcome out;
    if (const auto reason = NoPackageReason(src.Code)) {
        out.Message = *reason;
        return out;
    }
    std::optional<TProgramData> project;
    try {
        project.emplace(CreateFromFile(src.Project.string(), 0));
    } catch (const std::exception& e) {
        out.Message = std::string("the project cannot be read: ") + e.what();
        return out;
    }

    // The graphs as the desktop shows them after this run.
    TResultGraphs graphs;
    TResultsState state;
    state.PlotFileExists = std::filesystem::exists(src.Plot);
    if (RunCodeOffersGraphs(src.Code) && state.PlotFileExists) {
        try {
            const TPlotReadResult read = ReadPlotData(src.Plot.string(), *project, graphs);
            state.ShowOutput = read.OK;
            state.showtzcurves = read.showtzcurves;
            state.showloadcurves = read.showloadcurves;
        } catch (const std::exception&) {
            state.ShowOutput = false;
        }
    }
    std::vector<const TGraphInfo*> graphList;
    for (const TGraphInfo* info : PackageGraphs(*project, graphs, state)) {
        bool ok = true;
        ui::DataRectangle(info->Graph(graphs), &ok);
        if (ok) graphList.push_back(info);
    }

    const std::string report = ValidUtf8(ReadText(src.Report));
    const std::vector<std::string> messages = RuntimeMessages(ValidUtf8(ReadText(src.Runtime)));
    const std::string messagesText = messages.empty() ? "" : "RUNTIME MESSAGES\n\n" + MessagesText(messages);
    const std::vector<TPackageTable> tables = InputSummary(*project);

    // The file is korvan-pdf's own, so that a write that fails (a full disk)
    // is seen: the PDF writer itself does not say.
    QFile file(QString::fromStdString(pdfFile.string()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.Message = "the PDF file " + pdfFile.string() + " cannot be written: " + file.errorString().toStdString();
        return out;
    }
    QPdfWriter writer(&file);
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                     QMarginsF(kMarginInches, kMarginInches, kMarginInches, kMarginInches),
                                     QPageLayout::Inch));
    writer.setCreator(QStringLiteral("KORVAN ") + Q(src.ProgramVersion));
    writer.setTitle(Q(project->Title));
    const TPageFrame frame = FrameOf(writer.pageLayout().paintRectPixels(kDpi));
    const TTitleLines title =
        TitleLinesOf(TitleBlock(*project, src.Project.filename().string(), RunDateOfReport(report), src.ProgramVersion),
                     StopMessage(src.Code), messages, frame, &writer);

    TPageBudget budget;
    budget.TitleBlockLines = title.Lines();
    budget.TableLines = frame.TableLines();
    budget.TextLines = frame.TextLines();
    budget.TextColumns = kTextColumns;
    const TPackagePlan plan = PlanPackage(tables, graphList, report, messagesText, budget);

    QPainter p;
    if (!p.begin(&writer)) {
        out.Message = "the PDF file " + pdfFile.string() + " cannot be written";
        return out;
    }
    TPackageDrawing draw(p, frame, project->Title, static_cast<int>(plan.Pages.size()));
    for (std::size_t k = 0; k < plan.Pages.size(); ++k) {
        if (k > 0) writer.newPage();
        draw.Header(static_cast<int>(k) + 1);
        const TPlannedPage& page = plan.Pages[k];
        const auto item = static_cast<std::size_t>(page.Item);
        switch (page.Kind) {
        case TPageKind::Title: {
            const double y = draw.TitleBlock(title);
            draw.Tables(tables, plan.InputPages[0], y);
            break;
        }
        case TPageKind::Inputs: draw.Tables(tables, plan.InputPages[item], frame.Body.top()); break;
        case TPageKind::Graph: {
            const TGraphInfo& info = *plan.Graphs[item];
            TGraphPlot& g = info.Graph(graphs);
            g.ActivateShownCurves();
            // a design chart is named by its movement, as in the Graphics menu
            const std::string heading = info.Label == TGraphLabel::DesignChart
                                            ? GraphEntryState(info, *project, graphs, state).Text
                                            : g.fCaption;
            draw.Graph(g, heading);
            break;
        }
        case TPageKind::Report: draw.Text(plan.ReportPages[item]); break;
        case TPageKind::Messages: draw.Text(plan.MessagePages[item]); break;
        }
    }
    const bool ended = p.end();
    const bool flushed = file.flush();
    file.close();
    if (!ended || !flushed || file.error() != QFileDevice::NoError) {
        out.Message = "the PDF file " + pdfFile.string() + " could not be written completely" +
                      (file.error() != QFileDevice::NoError ? ": " + file.errorString().toStdString() : "");
        // a partial regular file would pass for a package; a device stays
        std::error_code ec;
        if (std::filesystem::is_regular_file(pdfFile, ec)) std::filesystem::remove(pdfFile, ec);
        return out;
    }
    out.Written = true;
    out.Pages = static_cast<int>(plan.Pages.size());
    return out;
}

TPackageOutcome WithGuiApplication(const std::function<TPackageOutcome()>& work) {
    if (QGuiApplication::instance()) return work();
    // the offscreen platform: fonts and painting without a display
    char program[] = "korvan";
    char option[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = {program, option, platform, nullptr};
    int argc = 3;
    QGuiApplication app(argc, argv);
    return work();
}

}  // namespace korvan::desk::pdf
