/*
 * A workbook plan becomes an .xlsx file through libxlsxwriter. The Legend sheet comes first, then
 * each graph's data sheet, followed by a chart sheet when its chart has series. Each series points
 * at rows and columns of the data sheet. WriteWorkbook stops at the first library error but still
 * closes the workbook, and it reports that first error ahead of any error from the close.
 */
#include "results/spreadsheet_export_writer.h"

#include <xlsxwriter.h>

#include "platform/desktop_platform.h"

namespace korvan::desk {

namespace {

// Column widths are set first, then every cell is written according to its kind. Header text gets
// the bold format and links get the link format. The first non-success code ends the sheet and is
// returned.
lxw_error WriteCells(lxw_worksheet* ws, const TSheetPlan& sheet, lxw_format* header, lxw_format* link) {
    for (const auto& [col, width] : sheet.ColumnWidths) {
        lxw_error e = worksheet_set_column(ws, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr);
        if (e != LXW_NO_ERROR) return e;
    }
    for (const TCell& c : sheet.Cells) {
        const auto row = static_cast<lxw_row_t>(c.Row);
        const auto col = static_cast<lxw_col_t>(c.Col);
        lxw_error e = LXW_NO_ERROR;
        switch (c.Kind) {
            case TCellKind::Text:
                e = worksheet_write_string(ws, row, col, c.Text.c_str(), c.Header ? header : nullptr);
                break;
            case TCellKind::Number:
                e = worksheet_write_number(ws, row, col, c.Number, nullptr);
                break;
            case TCellKind::InternalLink: {
                // The "internal:" prefix makes the link jump to Target inside this workbook rather
                // than to an outside address, and Text is shown in the cell.
                const std::string url = "internal:" + c.Target;
                e = worksheet_write_url_opt(ws, row, col, url.c_str(), link, c.Text.c_str(), nullptr);
                break;
            }
        }
        if (e != LXW_NO_ERROR) return e;
    }
    return LXW_NO_ERROR;
}

// Returns null when the library cannot create the chart or a series, and the caller treats null as
// an allocation failure. In a scatter chart the categories are the X values: with XCol 0, YCol 1
// and rows 1 to 20, X comes from column A and Y from column B, rows 2 to 21 as displayed.
lxw_chart* MakeChart(lxw_workbook* wb, const TChartPlan& plan) {
    lxw_chart* chart = workbook_add_chart(wb, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
    if (!chart) return nullptr;
    for (const TSeriesPlan& s : plan.Series) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        if (!series) return nullptr;
        const auto first = static_cast<lxw_row_t>(s.FirstRow), last = static_cast<lxw_row_t>(s.LastRow);
        chart_series_set_categories(series, plan.DataSheet.c_str(), first, static_cast<lxw_col_t>(s.XCol), last,
                                    static_cast<lxw_col_t>(s.XCol));
        chart_series_set_values(series, plan.DataSheet.c_str(), first, static_cast<lxw_col_t>(s.YCol), last,
                                static_cast<lxw_col_t>(s.YCol));
        chart_series_set_name(series, s.Name.c_str());
        // The chart type carries markers, so they are removed series by series when the plan asks
        // for none.
        if (!plan.Markers) chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
    }
    chart_title_off(chart);
    chart_axis_set_name(chart->x_axis, plan.XTitle.c_str());
    chart_axis_set_name(chart->y_axis, plan.YTitle.c_str());
    chart_axis_major_gridlines_set_visible(chart->x_axis, LXW_TRUE);
    chart_axis_major_gridlines_set_visible(chart->y_axis, LXW_TRUE);
    // A reversed Y axis puts the smallest values at the top of the chart.
    if (plan.ReverseY) chart_axis_set_reverse(chart->y_axis);
    chart_legend_set_position(chart, LXW_CHART_LEGEND_RIGHT);
    return chart;
}

}  // namespace

TWorkbookWriteResult WriteWorkbook(const TWorkbookPlan& plan, const std::string& path) {
    // libxlsxwriter prints numbers with the C library under the thread's
    // LC_NUMERIC: the writing runs under "C", so a user locale with a decimal
    // comma cannot reach the file. Thread-local; the user's locale stays.
    platform::TThreadNumericLocaleC cLocale;
    TWorkbookWriteResult result;
    // fail records the library's text for the code and returns the failed result.
    auto fail = [&](lxw_error e) {
        result.OK = false;
        result.Error = lxw_strerror(e);
        return result;
    };
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb) {
        result.OK = false;
        result.Error = "The workbook could not be created: " + path;
        return result;
    }
    // Formats belong to the workbook and are freed when it closes.
    lxw_format* header = workbook_add_format(wb);
    format_set_bold(header);
    format_set_align(header, LXW_ALIGN_VERTICAL_CENTER);
    lxw_format* link = workbook_get_default_url_format(wb);

    lxw_error e = LXW_NO_ERROR;
    lxw_worksheet* legend = workbook_add_worksheet(wb, plan.Legend.Name.c_str());
    // A missing Legend sheet counts as an allocation failure, and the loop below then stops before
    // adding any sheet.
    if (!legend) e = LXW_ERROR_MEMORY_MALLOC_FAILED;
    if (e == LXW_NO_ERROR) e = WriteCells(legend, plan.Legend, header, link);
    for (const TGraphExportPlan& g : plan.Graphs) {
        if (e != LXW_NO_ERROR) break;
        lxw_worksheet* data = workbook_add_worksheet(wb, g.Data.Name.c_str());
        if (!data) {
            e = LXW_ERROR_MEMORY_MALLOC_FAILED;
            break;
        }
        e = WriteCells(data, g.Data, header, link);
        if (e != LXW_NO_ERROR) break;
        // A graph without curves has nothing to chart (the library refuses a
        // chart without series): its data sheet stands alone.
        if (g.Chart.Series.empty()) continue;
        lxw_chartsheet* cs = workbook_add_chartsheet(wb, g.Chart.Name.c_str());
        lxw_chart* chart = MakeChart(wb, g.Chart);
        // The chart sheet and the chart are both requested before either one is checked.
        if (!cs || !chart) {
            e = LXW_ERROR_MEMORY_MALLOC_FAILED;
            break;
        }
        e = chartsheet_set_chart(cs, chart);
    }
    // The Legend becomes the active sheet, so the file opens on it, including when writing stopped
    // early.
    if (legend) worksheet_activate(legend);
    // The close writes the file. Its error is reported only when no earlier error was recorded.
    lxw_error closed = workbook_close(wb);  // frees the workbook in any case
    if (e != LXW_NO_ERROR) return fail(e);
    if (closed != LXW_NO_ERROR) return fail(closed);
    return result;
}

}  // namespace korvan::desk
