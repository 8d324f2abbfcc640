/*
 * Converts controls' pixel places to 96-DPI units and back through ScaleFromDpi and ScaleEdges.
 */
#include "ui/logical_placement.h"

std::int32_t LogicalLeft(ScreenPlacement& screen, ControlId control, std::int32_t dpi) {
    return ScaleFromDpi(screen.PlaceOf(control).left, dpi);
}

std::int32_t LogicalWidth(ScreenPlacement& screen, ControlId control, std::int32_t dpi) {
    const Edges place = screen.PlaceOf(control);
    return ScaleFromDpi(place.right, dpi) - ScaleFromDpi(place.left, dpi);
}

std::int32_t LogicalClientWidth(ScreenPlacement& screen, std::int32_t dpi) {
    return ScaleFromDpi(screen.ClientWidthInPixels(), dpi);
}

void SetLogicalLeft(ScreenPlacement& screen, ControlId control, std::int32_t left, std::int32_t dpi) {
    Edges place = screen.PlaceOf(control);
    // The width is taken from the two scaled-back edges in 64 bits, so that ScaleEdges puts the
    // right edge where scaling left + width lands. The top and bottom of place are kept because
    // only left and right are replaced.
    const std::int64_t width =
        static_cast<std::int64_t>(ScaleFromDpi(place.right, dpi)) - ScaleFromDpi(place.left, dpi);
    const Edges scaled = ScaleEdges(left, 0, static_cast<std::int32_t>(width), 0, dpi);
    place.left = scaled.left;
    place.right = scaled.right;
    screen.Place(control, place);
}
