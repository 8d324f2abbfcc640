#pragma once
// The window is designed at 96 DPI. At any other display scale every place, size and font height
// of the records is scaled by one rule, so the window looks the same, only sharper.
#include <cstdint>

constexpr std::int32_t kDesignDpi = 96;

// MulDiv(value, dpi, 96): the product rounded to the nearest integer, halves away from zero.
std::int32_t ScaleToDpi(std::int32_t value, std::int32_t dpi);

// The 96-DPI value a scaled value came from. For every dpi of 96 or more it undoes
// ScaleToDpi exactly, so a position kept on the screen keeps its 96-DPI value too.
std::int32_t ScaleFromDpi(std::int32_t value, std::int32_t dpi);

// A rectangle by its four edges; right and bottom are exclusive.
struct Edges {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
};

// Every edge scales on its own, so rectangles that touch at 96 DPI still touch.
Edges ScaleEdges(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                 std::int32_t dpi);

// The top of a window centred on the screen, except that a window taller than the work area
// starts at its top, so the title bar can always be reached.
std::int32_t WindowTop(std::int32_t screenHeight, std::int32_t windowHeight, std::int32_t workTop,
                       std::int32_t workBottom);
