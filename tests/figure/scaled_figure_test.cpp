// The figure on a canvas of another size than 228 (another display scale), and a canvas that
// changes size while the figure grows or after it is complete.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "figure/figure.h"
#include "figure/figure_plan.h"

namespace {

constexpr Colour kBackground = 0x606060;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kYellow = 0x00FFFF;

// A canvas that keeps its pixels, like the real one. A new size gives a new, empty image.
class PixelCanvas : public Canvas {
  public:
    explicit PixelCanvas(std::int32_t width) { Resize(width); }

    void Resize(std::int32_t width) {
        width_ = width;
        pixels_.assign(static_cast<std::size_t>(width * width), kBackground);
    }
    Colour At(std::int32_t x, std::int32_t y) const {
        return pixels_[static_cast<std::size_t>(y * width_ + x)];
    }
    const std::vector<Colour>& Pixels() const { return pixels_; }
    int clears = 0;
    int rectangles = 0;

    std::int32_t Width() override { return width_; }
    void Clear() override {
        ++clears;
        pixels_.assign(pixels_.size(), kBackground);
    }
    void SetPenColour(Colour colour) override { pen_ = colour; }
    Colour PenColour() override { return pen_; }
    void SetBrushColour(Colour colour) override { brush_ = colour; }
    void DrawRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom) override {
        ++rectangles;
        for (std::int32_t y = top; y < bottom; ++y) {
            for (std::int32_t x = left; x < right; ++x) {
                ASSERT_TRUE(x >= 0 && y >= 0 && x < width_ && y < width_) << x << ", " << y;
                pixels_[static_cast<std::size_t>(y * width_ + x)] = brush_;
            }
        }
    }

  private:
    std::int32_t width_ = 0;
    std::vector<Colour> pixels_;
    Colour pen_ = 0;
    Colour brush_ = 0xFFFFFF;
};

// Never sleeps; runs an action at a given event pass, as a message handled mid-figure would.
class ScriptedPump : public EventPump {
  public:
    void SleepSlice() override { ++slices; }
    void ProcessPendingEvents() override {
        ++passes;
        if (passes == actionAtPass && action) action();
    }
    int slices = 0;
    int passes = 0;
    int actionAtPass = 0;
    std::function<void()> action;
};

// The pixels of a figure drawn whole at once on a fresh canvas of a width.
std::vector<Colour> CompleteFigure(const Text& pattern, std::int32_t width) {
    PixelCanvas canvas(width);
    DrawCompleteFigure(pattern, canvas);
    return canvas.Pixels();
}

// Worked out by hand from the figure's formulas at 342 pixels (144 DPI): u = 26.307691574…,
// every bar 26 pixels thick, rows at 26, 78, 131, 184, 236 and 289; an unbroken bar of 289 in
// 100 steps covers x = 26 … 314; a broken line is two bars of 131, each now 100 steps, covering
// x = 26 … 155 and 184 … 313.
TEST(ScaledFigure, FollowsTheFormulasAtTheScaledWidth) {
    const std::int32_t rows[6] = {26, 78, 131, 184, 236, 289};
    const std::vector<FigureStep> plan = PlanFigure("101010", 342);
    ASSERT_EQ(plan.size(), 3u * 100 + 3u * 200);  // 100 steps per bar, two bars per broken line

    PixelCanvas canvas(342);
    DrawCompleteFigure("101010", canvas);
    for (int line = 0; line < 6; ++line) {
        SCOPED_TRACE("line " + std::to_string(line + 1));
        const std::int32_t top = rows[line];
        const bool unbroken = line % 2 == 0;
        const Colour colour = unbroken ? kRed : kYellow;
        EXPECT_EQ(canvas.At(100, top - 1), kBackground);
        EXPECT_EQ(canvas.At(100, top), colour);
        EXPECT_EQ(canvas.At(100, top + 25), colour);
        EXPECT_EQ(canvas.At(100, top + 26), kBackground);
        EXPECT_EQ(canvas.At(25, top), kBackground);
        EXPECT_EQ(canvas.At(26, top), colour);
        if (unbroken) {
            EXPECT_EQ(canvas.At(314, top), colour);
            EXPECT_EQ(canvas.At(315, top), kBackground);
        } else {
            EXPECT_EQ(canvas.At(155, top), colour);
            EXPECT_EQ(canvas.At(156, top), kBackground);
            EXPECT_EQ(canvas.At(183, top), kBackground);
            EXPECT_EQ(canvas.At(184, top), colour);
            EXPECT_EQ(canvas.At(313, top), colour);
            EXPECT_EQ(canvas.At(314, top), kBackground);
        }
    }

    // Growing it step by step ends with exactly the same pixels.
    PixelCanvas grown(342);
    ScriptedPump pump;
    std::int32_t stop = 0;
    EXPECT_TRUE(DrawHexagramFigure("101010", grown, pump, stop));
    EXPECT_EQ(grown.Pixels(), canvas.Pixels());
    EXPECT_EQ(pump.slices, 3 * 100 + 3 * 200 + 6 * 50);  // 1200: broken lines grow twice as long
}

TEST(ScaledFigure, ProgressIsFoundAgainInThePlanForAnotherWidth) {
    const std::vector<FigureStep> small = PlanFigure("011000", 228);  // broken bars of 50 steps
    const std::vector<FigureStep> large = PlanFigure("011000", 342);  // broken bars of 100 steps
    struct Case {
        const char* what;
        std::size_t grownSmall, grownLarge;
    };
    const Case cases[] = {
        {"nothing grown", 0, 0},
        {"half of the first bar: the same share of the new bar's steps", 25, 50},
        {"first bar done: the second not begun", 50, 100},
        {"one step into the second bar: 2 of 100", 51, 102},
        {"first line done, the unbroken second one 1 step in", 101, 201},
        {"everything", small.size(), large.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MatchingProgress(small, c.grownSmall, large), c.grownLarge);
    }
    // And back: 37 of 100 steps are 18 of 50, rounded down.
    EXPECT_EQ(MatchingProgress(large, 37, small), 18u);
}

// The window moves to a screen of another scale while the figure grows: the canvas comes back
// empty at its new size, the part already grown is drawn again at once at that size, and the
// figure carries on there. One figure, ending exactly as a figure drawn at the new size.
TEST(ScaledFigure, CarriesOnAtTheNewSizeWhenTheCanvasChangesMidFigure) {
    struct Case {
        const char* what;
        std::int32_t from, to;
        int atPass;
    };
    const Case cases[] = {
        {"up, in the middle of the first bar", 228, 342, 30},
        {"up, during the pause after line 2", 228, 342, 2 * 150 + 20},
        {"down, in the fourth line", 342, 228, 3 * 250 + 10},
        {"up, in the pause after the last line", 228, 456, 6 * 150 - 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PixelCanvas canvas(c.from);
        ScriptedPump pump;
        pump.actionAtPass = c.atPass;
        int rectanglesBefore = 0;
        pump.action = [&] {
            rectanglesBefore = canvas.rectangles;
            canvas.Resize(c.to);
        };
        std::int32_t stop = 0;
        EXPECT_TRUE(DrawHexagramFigure("100110", canvas, pump, stop));
        EXPECT_EQ(canvas.Pixels(), CompleteFigure("100110", c.to));
        EXPECT_EQ(canvas.clears, 2);  // the figure's own, and the redraw at the new size
        // Every step of the new plan is drawn once: part of them at once, the rest growing.
        EXPECT_EQ(canvas.rectangles - rectanglesBefore, static_cast<int>(PlanFigure("100110", c.to).size()));
    }
}

TEST(ScaledFigure, StopsWithoutTouchingTheCanvasWhenTheWindowGoesAtTheChange) {
    PixelCanvas canvas(228);
    ScriptedPump pump;
    std::int32_t stop = 0;
    pump.actionAtPass = 40;
    pump.action = [&] {
        canvas.Resize(342);
        stop = 1;
    };
    EXPECT_FALSE(DrawHexagramFigure("111111", canvas, pump, stop));
    EXPECT_EQ(canvas.rectangles, 40);
    EXPECT_EQ(canvas.clears, 1);
}

}  // namespace
