#pragma once
// The colours of the result series, one fixed palette for every graph, its
// legend, the printed and saved pictures and the 3D view's diagrams. Twenty
// colours: a graph shows at most twenty curves at once (a longer list starts
// with its first twenty active), so no two curves on one graph share a
// colour. All are dark enough to read as a thin line or as text on white,
// and far enough apart in hue and lightness to be told apart in a legend.
#include <array>
#include <cstddef>
#include <cstdint>

namespace korvan::desk {

struct TRgb8 {
    uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const TRgb8&) const = default;
};

inline constexpr std::array<TRgb8, 20> kSeriesPalette = {{
    {0, 0, 0},        // black
    {0, 0, 255},      // blue
    {220, 0, 0},      // red
    {0, 128, 0},      // green
    {148, 0, 211},    // violet
    {230, 97, 0},     // orange
    {0, 128, 128},    // teal
    {139, 69, 19},    // brown
    {214, 0, 140},    // magenta
    {112, 112, 112},  // grey
    {0, 100, 200},    // medium blue
    {80, 0, 80},      // plum
    {160, 140, 0},    // mustard
    {40, 60, 0},      // dark olive
    {180, 120, 180},  // orchid
    {240, 100, 120},  // rose
    {0, 20, 140},     // navy
    {80, 0, 20},      // maroon
    {0, 60, 100},     // slate
    {100, 160, 100},  // sage
}};

// Colour of series n (n taken modulo the palette's size).
constexpr TRgb8 SeriesColour(int n) {
    const int size = static_cast<int>(kSeriesPalette.size());
    return kSeriesPalette[static_cast<std::size_t>(((n % size) + size) % size)];
}

// The combined plots draw skin friction, tip resistance and total capacity
// as their curves 0, 1 and 2; the 3D view's diagrams take the same colours.
inline constexpr int kSkinSeries = 0;
inline constexpr int kTipSeries = 1;
inline constexpr int kTotalSeries = 2;

}  // namespace korvan::desk
