#pragma once
// The hexagram's six lines as bars that grow from left to right, top line first.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/text.h"
#include "figure/canvas.h"
#include "figure/figure_plan.h"
#include "figure/wait_pumping.h"

constexpr Colour kUnbrokenLineColour = 0x0000FF;  // red
constexpr Colour kBrokenLineColour = 0x00FFFF;    // yellow
constexpr std::int32_t kPauseAfterLine = 500;

// Draws one bar in 50 or 100 steps, one slice after each.
void DrawGrowingBar(std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t thickness,
                    Canvas& canvas, EventPump& pump, const std::int32_t& stopFlag);

// Clears the canvas and grows the six lines of the pattern, each followed by a half-second
// pause. stopFlag is set by whoever closes the window: once it is non-zero the drawing
// returns without touching the canvas again. Returns true when the figure is complete.
bool DrawHexagramFigure(const Text& pattern, Canvas& canvas, EventPump& pump, const std::int32_t& stopFlag);

// Clears the canvas and draws the first `grown` steps of a plan at once, with no wait.
void DrawGrownSteps(const std::vector<FigureStep>& plan, std::size_t grown, Canvas& canvas);

// Draws a finished figure at once at the canvas's present width: a figure that was complete
// when its canvas changed size is shown again whole, never stretched.
void DrawCompleteFigure(const Text& pattern, Canvas& canvas);
