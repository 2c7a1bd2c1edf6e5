/*
 * Chooses a graph picture's format from the save dialog's filter index, or from the file name's
 * suffix when no filter applies, and gives each format its default suffix.
 */
#include "picture_format.h"

#include <algorithm>
#include <cctype>

namespace korvan::desk {

TPictureFormat PictureFormatOf(int filterIndex, const std::string& path) {
    switch (filterIndex) {
        case 1: return TPictureFormat::Png;
        case 2: return TPictureFormat::Svg;
        case 3: return TPictureFormat::Jpeg;
        case 4: return TPictureFormat::Bmp;
        // Index 0 or any index above 4 leaves the choice to the suffix.
        default: break;
    }
    // A dot before the last slash belongs to a directory, so "out.d/plot" has no suffix and gives
    // PNG.
    const auto dot = path.find_last_of('.');
    const auto slash = path.find_last_of('/');
    std::string suffix = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? std::string()
                                                                                                : path.substr(dot + 1);
    // Lowercased so that "Chart.JPEG" matches as Jpeg.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (suffix == "svg") return TPictureFormat::Svg;
    if (suffix == "jpg" || suffix == "jpeg") return TPictureFormat::Jpeg;
    if (suffix == "bmp") return TPictureFormat::Bmp;
    return TPictureFormat::Png;
}

const char* PictureSuffix(TPictureFormat format) {
    switch (format) {
        case TPictureFormat::Png: return "png";
        case TPictureFormat::Svg: return "svg";
        case TPictureFormat::Jpeg: return "jpg";
        case TPictureFormat::Bmp: return "bmp";
    }
    // Reached only for a value outside the four enumerators.
    return "png";
}

}  // namespace korvan::desk
