/*
 * Checks PictureFormatOf. A chosen dialog filter fixes the format whatever the file name says.
 * With filter 0 the suffix decides, ignoring case, and a missing or unknown suffix gives PNG.
 */
#include "picture_format.h"

#include <gtest/gtest.h>

using namespace korvan::desk;

namespace {

struct FormatCase {
    int filter;  // 1-based in kPictureFilters; 0: none reported
    const char* path;
    TPictureFormat format;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.path << ", filter " << c.filter; }

class PictureFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PictureFormats, TheChosenFilterDecidesThenTheSuffix) {
    EXPECT_EQ(PictureFormatOf(GetParam().filter, GetParam().path), GetParam().format) << GetParam().path;
}

// The dot in dir.v2 is part of the directory, so "plot" has no suffix and gets PNG.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureFormats,
    ::testing::Values(FormatCase{1, "plot.bmp", TPictureFormat::Png},  // PNG chosen: a PNG, whatever the name
                      FormatCase{2, "plot.png", TPictureFormat::Svg}, FormatCase{3, "plot", TPictureFormat::Jpeg},
                      FormatCase{4, "plot.png", TPictureFormat::Bmp}, FormatCase{0, "plot.SVG", TPictureFormat::Svg},
                      FormatCase{0, "plot.jpeg", TPictureFormat::Jpeg}, FormatCase{0, "plot.bmp", TPictureFormat::Bmp},
                      FormatCase{0, "dir.v2/plot", TPictureFormat::Png}, FormatCase{0, "plot.xyz", TPictureFormat::Png}));

}  // namespace
