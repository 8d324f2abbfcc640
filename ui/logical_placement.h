#pragma once
// The handlers see the controls in 96-DPI units at every display scale: a left edge or a width
// read from the screen is scaled back, and a left edge written is placed at its scaled pixel.
// Since the scale back undoes the scale exactly, the banner's 96-DPI position survives on the
// screen itself: it moves one unit per tick and turns at the same places at every scale.
#include <cstdint>

#include "ui/control_id.h"
#include "ui/display_scale.h"

// The controls' real places, in pixels.
class ScreenPlacement {
  public:
    virtual ~ScreenPlacement() = default;
    // Outer edges in the parent's client coordinates.
    virtual Edges PlaceOf(ControlId control) = 0;
    virtual void Place(ControlId control, const Edges& edges) = 0;
    virtual std::int32_t ClientWidthInPixels() = 0;
};

std::int32_t LogicalLeft(ScreenPlacement& screen, ControlId control, std::int32_t dpi);
// The distance between the two scaled-back edges: at 96-DPI the record's width.
std::int32_t LogicalWidth(ScreenPlacement& screen, ControlId control, std::int32_t dpi);
std::int32_t LogicalClientWidth(ScreenPlacement& screen, std::int32_t dpi);
// Moves the control horizontally to a 96-DPI left edge: both its edges go where the rule puts
// them, and its top and bottom stay.
void SetLogicalLeft(ScreenPlacement& screen, ControlId control, std::int32_t left, std::int32_t dpi);
