#pragma once
// The picture formats of a graph's Save To Disk: the format is the one of the
// filter chosen in the save dialog, whatever the name typed; without a
// chosen filter, the name's suffix decides. Without Qt, for the tests.
#include <string>

namespace korvan::desk {

enum class TPictureFormat { Png, Svg, Jpeg, Bmp };

// The save dialog's filters, in Qt's ";;" form; the first is the default.
inline const char* const kPictureFilters =
    "PNG picture (*.png);;SVG drawing (*.svg);;JPEG picture (*.jpg *.jpeg);;Bitmap (*.bmp)";

// `filterIndex`: 1-based index into kPictureFilters, 0 when none was
// reported (the suffix of `path` decides then; an unknown suffix gives PNG).
TPictureFormat PictureFormatOf(int filterIndex, const std::string& path);

// The suffix a file of that format gets when the name has none.
const char* PictureSuffix(TPictureFormat format);

// The resolution Save To Disk proposes: fit for a printed report.
inline constexpr int kReportPixelsPerInch = 300;

}  // namespace korvan::desk
