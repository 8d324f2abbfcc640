#pragma once
// Every step of a figure at one canvas width, in drawing order. The growing figure walks
// through it; when the canvas changes size under a figure (the window moved to a screen of
// another scale) the figure is planned again for the new width, and the steps already grown
// are found again in the new plan.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/text.h"

struct FigureStep {
    Colour colour;
    std::int32_t left, top, right, bottom;
    std::int32_t line;   // 0 is the top line
    std::int32_t bar;    // 0, or 1 for the right bar of a broken line
    std::int32_t step;   // 1 … steps
    std::int32_t steps;  // of this bar: 50 or 100
};

// The growing bar's step count for a length: 100 from 100 pixels on, else 50.
std::int32_t StepsOfBar(std::int32_t length);

// Appends the steps of one growing bar.
void PlanBar(std::vector<FigureStep>& plan, Colour colour, std::int32_t line, std::int32_t bar,
             std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t thickness);

std::vector<FigureStep> PlanFigure(const Text& pattern, std::int32_t width);

// Given that the first `grown` steps of one plan are on the canvas, how many steps of another
// plan of the same pattern show the same progress: every finished bar stays finished, and a
// bar part-way grown keeps the same share of its steps, rounded down.
std::size_t MatchingProgress(const std::vector<FigureStep>& from, std::size_t grown,
                             const std::vector<FigureStep>& to);
