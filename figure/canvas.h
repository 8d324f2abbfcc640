#pragma once
// The drawing operations of the canvas. Every operation lands in the canvas's retained image
// and on the screen at once.
#include <cstdint>

#include "core/text.h"

class Canvas {
public:
    virtual ~Canvas() = default;
    // The outer width, border included.
    virtual std::int32_t Width() = 0;
    // Fills the drawing area with the background colour.
    virtual void Clear() = 0;
    virtual void SetPenColour(Colour colour) = 0;
    virtual Colour PenColour() = 0;
    virtual void SetBrushColour(Colour colour) = 0;
    // Outlines with the one-pixel pen and fills with the brush; edges in either order. The
    // pixels covered are left <= x < right, top <= y < bottom.
    virtual void DrawRectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) = 0;
};
