#pragma once
// Writes the export's workbook plan (spreadsheet_layout) to an .xlsx file
// with libxlsxwriter: the Legend sheet, a Page_k data sheet and a Plot_k
// chart sheet (XY scatter with lines and markers) per graph. Needs no
// spreadsheet program.
#include <string>

#include "spreadsheet_layout.h"

namespace korvan::desk {

struct TWorkbookWriteResult {
    bool OK = true;
    std::string Error;  // the library's text when the file could not be written
};

TWorkbookWriteResult WriteWorkbook(const TWorkbookPlan& plan, const std::string& path);

}  // namespace korvan::desk
