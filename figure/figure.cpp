#include "figure/figure.h"

#include <cstddef>

namespace {

constexpr std::int32_t kStepsOfLongBar = 100;
constexpr std::int32_t kStepsOfShortBar = 50;

// Every real-to-pixel conversion truncates toward zero; rounding would move the bar edges.
std::int32_t Truncate(double value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

void DrawGrowingBar(std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t thickness,
                    Canvas& canvas, EventPump& pump, const std::int32_t& stopFlag) {
    const std::int32_t count = length >= kStepsOfLongBar ? kStepsOfLongBar : kStepsOfShortBar;
    // The step width is held as a float on purpose: its rounding decides which steps are one
    // pixel and which two, and where the finished bar ends.
    const float step = static_cast<float>(length / static_cast<double>(count));
    for (std::int32_t k = 1; k <= count; ++k) {
        // Both edges use the same expression, so neighbouring pieces abut exactly.
        const std::int32_t left = Truncate(x + static_cast<double>(step) * (k - 1));
        const std::int32_t right = Truncate(x + static_cast<double>(step) * k);
        canvas.DrawRectangle(left, y, right, y + thickness);
        WaitPumping(kSliceMilliseconds, stopFlag, pump);
        if (stopFlag != 0) {
            return;  // the canvas may be gone
        }
    }
}

bool DrawHexagramFigure(const Text& pattern, Canvas& canvas, EventPump& pump, const std::int32_t& stopFlag) {
    if (stopFlag != 0) {
        return false;
    }
    const std::int32_t width = canvas.Width();
    // One unit is the margin, the bar thickness and the gap between lines: 13 units across.
    const float unit = static_cast<float>(width / 13.0);
    const float x = unit;
    float y = unit;

    canvas.Clear();
    for (std::size_t i = 0; i < 6; ++i) {
        const bool unbroken = i < pattern.size() && pattern[i] == '1';
        canvas.SetPenColour(unbroken ? kUnbrokenLineColour : kBrokenLineColour);
        canvas.SetBrushColour(canvas.PenColour());
        if (unbroken) {
            const double length = width - 2.0 * unit;
            DrawGrowingBar(Truncate(x), Truncate(y), Truncate(length), Truncate(unit), canvas, pump,
                           stopFlag);
            if (stopFlag != 0) {
                return false;
            }
        } else {
            const float half = static_cast<float>((width - 3.0 * unit) / 2.0);
            DrawGrowingBar(Truncate(x), Truncate(y), Truncate(half), Truncate(unit), canvas, pump, stopFlag);
            if (stopFlag != 0) {
                return false;
            }
            const double secondX = static_cast<double>(x) + half + unit;
            DrawGrowingBar(Truncate(secondX), Truncate(y), Truncate(half), Truncate(unit), canvas, pump,
                           stopFlag);
            if (stopFlag != 0) {
                return false;
            }
        }
        y = static_cast<float>(y + 2.0 * unit);
        WaitPumping(kPauseAfterLine, stopFlag, pump);
        if (stopFlag != 0) {
            return false;
        }
    }
    return true;
}
