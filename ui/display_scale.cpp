/*
 * Scales 96-DPI values to a display's DPI and back with one rounding rule, whole rectangles edge
 * by edge, and picks a window's top edge. All products are formed in 64 bits and rounded by
 * RoundedQuotient, which saturates at the int32 range.
 */
#include "ui/display_scale.h"

#include <limits>

#include "ui/window_records.h"

namespace {

// Rounds a quotient to the nearest integer, halves away from zero, saturating at the int32
// range instead of overflowing.
std::int32_t RoundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    // A zero or negative DPI passed to ScaleFromDpi lands here and gives 0 rather than a division
    // by zero.
    if (denominator <= 0) return 0;
    const std::int64_t half = denominator / 2;
    // Adding half the denominator before truncating rounds halves away from zero: -3 at 144 DPI is
    // -432/96 = -4.5, and -((432 + 48) / 96) gives -5.
    const std::int64_t rounded =
        numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
    if (rounded > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (rounded < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

std::int32_t ScaleWide(std::int64_t value, std::int32_t dpi) {
    // Taking an int64 lets ScaleEdges pass left + width without an int32 overflow. For example, 10
    // at 120 DPI gives (1200 + 48) / 96 = 13.
    return RoundedQuotient(value * dpi, kDesignDpi);
}

}  // namespace

std::int32_t ScaleToDpi(std::int32_t value, std::int32_t dpi) {
    return ScaleWide(value, dpi);
}

std::int32_t ScaleFromDpi(std::int32_t value, std::int32_t dpi) {
    // For example, 15 pixels at 144 DPI gives (1440 + 72) / 144 = 10, the value ScaleToDpi turned
    // into 15.
    return RoundedQuotient(static_cast<std::int64_t>(value) * kDesignDpi, dpi);
}

Edges ScaleEdges(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                 std::int32_t dpi) {
    Edges edges;
    edges.left = ScaleToDpi(left, dpi);
    edges.top = ScaleToDpi(top, dpi);
    // Right is scaled from the unscaled sum, not as left plus a scaled width. Left 10 and width 1
    // at 120 DPI give edges 13 and 14.
    edges.right = ScaleWide(static_cast<std::int64_t>(left) + width, dpi);
    edges.bottom = ScaleWide(static_cast<std::int64_t>(top) + height, dpi);
    return edges;
}

std::int32_t WindowTop(std::int32_t screenHeight, std::int32_t windowHeight, std::int32_t workTop,
                       std::int32_t workBottom) {
    if (windowHeight > workBottom - workTop) return workTop;
    return CentredOrigin(screenHeight, windowHeight);
}
