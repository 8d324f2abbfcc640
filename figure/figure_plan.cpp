#include "figure/figure_plan.h"

#include "figure/figure.h"

namespace {

// Every real-to-pixel conversion truncates toward zero; rounding would move the bar edges.
std::int32_t Truncate(double value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

void PlanBar(std::vector<FigureStep>& plan, Colour colour, std::int32_t line, std::int32_t bar,
             std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t thickness) {
    const std::int32_t count = StepsOfBar(length);
    // The step width is held as a float on purpose: its rounding decides which steps are one
    // pixel and which two, and where the finished bar ends.
    const float width = static_cast<float>(length / static_cast<double>(count));
    for (std::int32_t k = 1; k <= count; ++k) {
        // Both edges use the same expression, so neighbouring pieces abut exactly.
        const std::int32_t left = Truncate(x + static_cast<double>(width) * (k - 1));
        const std::int32_t right = Truncate(x + static_cast<double>(width) * k);
        plan.push_back(FigureStep{colour, left, y, right, y + thickness, line, bar, k, count});
    }
}

std::int32_t StepsOfBar(std::int32_t length) {
    return length >= 100 ? 100 : 50;
}

std::vector<FigureStep> PlanFigure(const Text& pattern, std::int32_t width) {
    std::vector<FigureStep> plan;
    // One unit is the margin, the bar thickness and the gap between lines: 13 units across.
    const float unit = static_cast<float>(width / 13.0);
    const float x = unit;
    float y = unit;
    for (std::int32_t line = 0; line < 6; ++line) {
        const std::size_t i = static_cast<std::size_t>(line);
        const bool unbroken = i < pattern.size() && pattern[i] == '1';
        if (unbroken) {
            const double length = width - 2.0 * unit;
            PlanBar(plan, kUnbrokenLineColour, line, 0, Truncate(x), Truncate(y), Truncate(length),
                    Truncate(unit));
        } else {
            const float half = static_cast<float>((width - 3.0 * unit) / 2.0);
            PlanBar(plan, kBrokenLineColour, line, 0, Truncate(x), Truncate(y), Truncate(half),
                    Truncate(unit));
            const double secondX = static_cast<double>(x) + half + unit;
            PlanBar(plan, kBrokenLineColour, line, 1, Truncate(secondX), Truncate(y), Truncate(half),
                    Truncate(unit));
        }
        y = static_cast<float>(y + 2.0 * unit);
    }
    return plan;
}

std::size_t MatchingProgress(const std::vector<FigureStep>& from, std::size_t grown,
                             const std::vector<FigureStep>& to) {
    if (grown == 0 || from.empty()) return 0;
    if (grown >= from.size()) return to.size();
    const FigureStep& last = from[grown - 1];
    std::size_t matched = 0;
    for (std::size_t i = 0; i < to.size(); ++i) {
        const FigureStep& step = to[i];
        if (step.line != last.line || step.bar != last.bar) {
            // Bars before the last one grown are finished; the first bar after it is not begun.
            if (step.line > last.line || (step.line == last.line && step.bar > last.bar)) break;
            matched = i + 1;
            continue;
        }
        const std::int64_t share = static_cast<std::int64_t>(last.step) * step.steps / last.steps;
        if (step.step > share) break;
        matched = i + 1;
    }
    return matched;
}
