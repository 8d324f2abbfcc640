#include "figure/figure.h"

#include <cstddef>
#include <vector>

#include "figure/figure_plan.h"

namespace {

constexpr std::int32_t kPauseSlices = kPauseAfterLine / kSliceMilliseconds;

// The pen takes the line's colour and the brush the pen's, so every bar is one solid colour.
void SetLineColours(Canvas& canvas, Colour colour) {
    canvas.SetPenColour(colour);
    canvas.SetBrushColour(canvas.PenColour());
}

void DrawStep(Canvas& canvas, const FigureStep& step) {
    canvas.DrawRectangle(step.left, step.top, step.right, step.bottom);
}

// A figure under way, and how far it has grown on the canvas.
struct GrowingFigure {
    const Text& pattern;
    std::int32_t width;
    std::vector<FigureStep> plan;
    std::size_t grown = 0;
};

// The canvas changed size under the figure (its window moved to a screen of another scale):
// what has grown so far is drawn again at once at the new size, and the figure carries on
// there, so nothing is stretched or lost.
void FollowCanvasSize(GrowingFigure& figure, Canvas& canvas) {
    const std::int32_t width = canvas.Width();
    if (width == figure.width) return;
    std::vector<FigureStep> plan = PlanFigure(figure.pattern, width);
    figure.grown = MatchingProgress(figure.plan, figure.grown, plan);
    figure.plan = std::move(plan);
    figure.width = width;
    DrawGrownSteps(figure.plan, figure.grown, canvas);
}

}  // namespace

void DrawGrownSteps(const std::vector<FigureStep>& plan, std::size_t grown, Canvas& canvas) {
    canvas.Clear();
    for (std::size_t i = 0; i < grown && i < plan.size(); ++i) {
        if (i == 0 || plan[i].line != plan[i - 1].line) SetLineColours(canvas, plan[i].colour);
        DrawStep(canvas, plan[i]);
    }
}

void DrawCompleteFigure(const Text& pattern, Canvas& canvas) {
    const std::vector<FigureStep> plan = PlanFigure(pattern, canvas.Width());
    DrawGrownSteps(plan, plan.size(), canvas);
}

void DrawGrowingBar(std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t thickness,
                    Canvas& canvas, EventPump& pump, const std::int32_t& stopFlag) {
    std::vector<FigureStep> steps;
    PlanBar(steps, canvas.PenColour(), 0, 0, x, y, length, thickness);
    for (const FigureStep& step : steps) {
        DrawStep(canvas, step);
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
    GrowingFigure figure{pattern, canvas.Width(), {}};
    figure.plan = PlanFigure(pattern, figure.width);

    canvas.Clear();
    while (figure.grown < figure.plan.size()) {
        const FigureStep step = figure.plan[figure.grown];
        const bool firstOfLine = figure.grown == 0 || figure.plan[figure.grown - 1].line != step.line;
        if (firstOfLine) SetLineColours(canvas, step.colour);
        DrawStep(canvas, step);
        ++figure.grown;
        const bool lastOfLine =
            figure.grown == figure.plan.size() || figure.plan[figure.grown].line != step.line;
        WaitPumping(kSliceMilliseconds, stopFlag, pump);
        if (stopFlag != 0) {
            return false;  // the canvas may be gone
        }
        FollowCanvasSize(figure, canvas);
        if (!lastOfLine) continue;
        // The pause after each line, slice by slice, so that a change of size shows at once.
        for (std::int32_t slice = 0; slice < kPauseSlices; ++slice) {
            WaitPumping(kSliceMilliseconds, stopFlag, pump);
            if (stopFlag != 0) {
                return false;
            }
            FollowCanvasSize(figure, canvas);
        }
    }
    return true;
}
