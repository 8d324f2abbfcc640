/*
 * Checks WaitPumping, DrawGrowingBar and DrawHexagramFigure. A fake canvas and a counting pump
 * both append to one Recorder, so each test reads a single ordered log of drawing calls, sleeps
 * and event passes. Helper functions turn the logged rectangles into step spans, merged pixel runs
 * and per-row lists. The pump can set the shared stop flag during a chosen event pass, which plays
 * the window being closed. The fixture's canvas is 228 pixels wide.
 */
#include "figure/figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One entry per thing the drawing asked for, canvas and pump alike, in order.
struct Op {
    // Coordinates are filled only for rectangles. Colour is filled for pen and brush changes, and
    // for rectangles, where it holds the brush in use when drawing.
    enum Kind { kClear, kPen, kBrush, kRectangle, kSleep, kEvents } kind;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    Colour colour = 0;
};

class Recorder {
  public:
    std::vector<Op> ops;

    // Counts log entries of one kind in the whole log, whatever their order.
    int Count(Op::Kind kind) const {
        return static_cast<int>(
            std::count_if(ops.begin(), ops.end(), [kind](const Op& op) { return op.kind == kind; }));
    }
    std::vector<Op> Rectangles() const {
        std::vector<Op> result;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(result),
                     [](const Op& op) { return op.kind == Op::kRectangle; });
        return result;
    }
};

// Logs every call. DrawRectangle records the current brush, so colour checks see the colour that
// was active when each step was drawn.
class FakeCanvas : public Canvas {
  public:
    FakeCanvas(Recorder& recorder, std::int32_t width) : recorder_(recorder), width_(width) {}

    std::int32_t Width() override { return width_; }
    void Clear() override { recorder_.ops.push_back({Op::kClear}); }
    void SetPenColour(Colour colour) override {
        pen_ = colour;
        recorder_.ops.push_back({Op::kPen, 0, 0, 0, 0, colour});
    }
    Colour PenColour() override { return pen_; }
    void SetBrushColour(Colour colour) override {
        brush_ = colour;
        recorder_.ops.push_back({Op::kBrush, 0, 0, 0, 0, colour});
    }
    void DrawRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom) override {
        recorder_.ops.push_back({Op::kRectangle, left, top, right, bottom, brush_});
    }

  private:
    Recorder& recorder_;
    std::int32_t width_;
    // These start colours are not the colours any line uses, so a rectangle drawn before the first
    // SetBrushColour would show up as a wrong colour.
    Colour pen_ = 0x123456;
    Colour brush_ = 0x654321;
};

// Never sleeps; counts slices and event passes, and can play the window being closed during a
// given event pass.
class CountingPump : public EventPump {
  public:
    explicit CountingPump(Recorder& recorder) : recorder_(recorder) {}

    void SleepSlice() override { recorder_.ops.push_back({Op::kSleep}); }
    void ProcessPendingEvents() override {
        recorder_.ops.push_back({Op::kEvents});
        ++passes_;
        // Passes are counted from 1, and the flag is set after this pass is logged. A caller that
        // tests the flag after ProcessPendingEvents returns therefore stops right after the chosen
        // pass.
        if (stopFlag_ != nullptr && passes_ == stopAtPass_) {
            *stopFlag_ = 1;
        }
    }
    // Without a call here, stopFlag_ stays null and the flag is never touched.
    void StopAtPass(int pass, std::int32_t& stopFlag) {
        stopAtPass_ = pass;
        stopFlag_ = &stopFlag;
    }

  private:
    Recorder& recorder_;
    int passes_ = 0;
    int stopAtPass_ = 0;
    std::int32_t* stopFlag_ = nullptr;
};

struct Span {
    std::int32_t left, right;  // right exclusive
    bool operator==(const Span& other) const { return left == other.left && right == other.right; }
};

// Keeps the order in which the steps were drawn; the checks on steps[k] below rely on that order.
std::vector<Span> Steps(const std::vector<Op>& rectangles) {
    std::vector<Span> steps;
    for (const Op& op : rectangles) {
        steps.push_back({op.left, op.right});
    }
    return steps;
}

// The pixel runs the rectangles cover, merged; fails if two steps overlap.
std::vector<Span> Coverage(std::vector<Op> rectangles) {
    // Sorting by left edge lets the overlap check compare only neighbours. A step that starts
    // where the last run ends extends that run, and a gap starts a new run. For example, {17,18}
    // and {18,20} merge into {17,20}.
    std::sort(rectangles.begin(), rectangles.end(), [](const Op& a, const Op& b) { return a.left < b.left; });
    std::vector<Span> runs;
    for (const Op& op : rectangles) {
        if (!runs.empty()) {
            EXPECT_LE(runs.back().right, op.left) << "steps overlap at x = " << op.left;
        }
        if (!runs.empty() && runs.back().right == op.left) {
            runs.back().right = op.right;
        } else {
            runs.push_back({op.left, op.right});
        }
    }
    return runs;
}

// Picks out rectangles by top edge only, so rows are told apart by their tops.
std::vector<Op> RectanglesInRow(const std::vector<Op>& rectangles, std::int32_t top) {
    std::vector<Op> row;
    std::copy_if(rectangles.begin(), rectangles.end(), std::back_inserter(row),
                 [top](const Op& op) { return op.top == top; });
    return row;
}

// Widths other than 1 or 2 are counted in neither total, so a stray width shows up as a shortfall.
void ExpectStepWidths(const std::vector<Span>& steps, int twoPixel, int onePixel) {
    int twos = 0, ones = 0;
    for (const Span& s : steps) {
        twos += s.right - s.left == 2;
        ones += s.right - s.left == 1;
    }
    EXPECT_EQ(twos, twoPixel);
    EXPECT_EQ(ones, onePixel);
}

// Row tops on the 228-pixel canvas. With u = 228 / 13 ≈ 17.54, they are u, 3u, 5u, 7u, 9u and 11u
// truncated, and each row is 17 pixels thick.
const std::int32_t kRowTops[6] = {17, 52, 87, 122, 157, 192};

class FigureTest : public testing::Test {
  protected:
    Recorder recorder;
    FakeCanvas canvas{recorder, 228};
    CountingPump pump{recorder};
    std::int32_t stopFlag = 0;
};

// ---- WaitPumping

TEST_F(FigureTest, WaitPumpingServesWholeSlices) {
    const struct {
        std::int32_t milliseconds;
        int slices;
    } cases[] = {{500, 50}, {10, 1}, {15, 2}, {1, 1}, {0, 0}, {-10, 0}};
    for (const auto& c : cases) {
        recorder.ops.clear();
        WaitPumping(c.milliseconds, stopFlag, pump);
        EXPECT_EQ(recorder.Count(Op::kSleep), c.slices) << c.milliseconds << " ms";
        EXPECT_EQ(recorder.Count(Op::kEvents), c.slices) << c.milliseconds << " ms";
        // Every slice is a sleep followed by an event pass, never the other way round.
        for (std::size_t i = 0; i < recorder.ops.size(); ++i) {
            EXPECT_EQ(recorder.ops[i].kind, i % 2 == 0 ? Op::kSleep : Op::kEvents);
        }
    }
}

TEST_F(FigureTest, WaitPumpingStopsBeforeTheNextSliceOnceTheFlagIsSet) {
    // The flag is set in the third pass, and WaitPumping checks it before each slice, so it stops
    // after 3 of its 50 slices.
    pump.StopAtPass(3, stopFlag);
    WaitPumping(500, stopFlag, pump);
    EXPECT_EQ(recorder.Count(Op::kSleep), 3);
    EXPECT_EQ(recorder.Count(Op::kEvents), 3);

    recorder.ops.clear();
    WaitPumping(500, stopFlag, pump);  // flag already set
    EXPECT_TRUE(recorder.ops.empty());
}

// ---- DrawGrowingBar

TEST_F(FigureTest, BarOfLengthOneHundredGrowsInOnePixelSteps) {
    // A length of 100 in 100 steps gives 1-pixel steps from x = 10 to 109. The bottom is the top
    // plus the thickness: 20 + 5 = 25.
    DrawGrowingBar(10, 20, 100, 5, canvas, pump, stopFlag);
    const std::vector<Op> rectangles = recorder.Rectangles();
    ASSERT_EQ(rectangles.size(), 100u);
    for (std::size_t k = 0; k < rectangles.size(); ++k) {
        EXPECT_EQ(rectangles[k].left, 10 + static_cast<std::int32_t>(k));
        EXPECT_EQ(rectangles[k].right, 11 + static_cast<std::int32_t>(k));
        EXPECT_EQ(rectangles[k].top, 20);
        EXPECT_EQ(rectangles[k].bottom, 25);
    }
    // Each step is followed by exactly one slice.
    ASSERT_EQ(recorder.ops.size(), 300u);
    for (std::size_t i = 0; i < recorder.ops.size(); i += 3) {
        EXPECT_EQ(recorder.ops[i].kind, Op::kRectangle);
        EXPECT_EQ(recorder.ops[i + 1].kind, Op::kSleep);
        EXPECT_EQ(recorder.ops[i + 2].kind, Op::kEvents);
    }
}

TEST_F(FigureTest, BarOfLengthNinetyNineGrowsInFiftySteps) {
    // Bars shorter than 100 pixels grow in 50 steps of 99 / 50 = 1.98. Step k ends at trunc((k +
    // 1) * 1.98), so steps are 1 or 2 pixels wide and leave no gaps.
    DrawGrowingBar(0, 0, 99, 1, canvas, pump, stopFlag);
    const std::vector<Span> steps = Steps(recorder.Rectangles());
    ASSERT_EQ(steps.size(), 50u);
    EXPECT_EQ(steps[0], (Span{0, 1}));  // 1.98 truncated
    EXPECT_EQ(steps[1], (Span{1, 3}));  // 3.96 truncated
    EXPECT_EQ(Coverage(recorder.Rectangles()), (std::vector<Span>{{0, 99}}));
    EXPECT_EQ(recorder.Count(Op::kSleep), 50);
}

TEST_F(FigureTest, UnbrokenBarOfTheWorkedExample) {
    // Steps of 1.92: the third step ends at 17 + trunc(5.76) = 22. The 191 covered pixels are 91 *
    // 2 + 9.
    DrawGrowingBar(17, 52, 192, 17, canvas, pump, stopFlag);
    const std::vector<Op> rectangles = recorder.Rectangles();
    const std::vector<Span> steps = Steps(rectangles);
    ASSERT_EQ(steps.size(), 100u);
    EXPECT_EQ(steps[0], (Span{17, 18}));
    EXPECT_EQ(steps[1], (Span{18, 20}));
    EXPECT_EQ(steps[2], (Span{20, 22}));
    // The float step width 1.9199999570846558 leaves the bar one pixel short of 17 + 192.
    EXPECT_EQ(steps[99], (Span{207, 208}));
    ExpectStepWidths(steps, 91, 9);
    EXPECT_EQ(Coverage(rectangles), (std::vector<Span>{{17, 208}}));
    for (const Op& op : rectangles) {
        EXPECT_EQ(op.top, 52);
        EXPECT_EQ(op.bottom, 69);
    }
}

TEST_F(FigureTest, BrokenBarsOfTheWorkedExample) {
    // 87 pixels in 50 steps of 1.74: the steps end at offsets 1, 3, 5 and 6, as checked below, and
    // 37 * 2 + 13 = 87.
    DrawGrowingBar(17, 17, 87, 17, canvas, pump, stopFlag);
    std::vector<Span> left = Steps(recorder.Rectangles());
    ASSERT_EQ(left.size(), 50u);
    EXPECT_EQ(left[0], (Span{17, 18}));
    EXPECT_EQ(left[1], (Span{18, 20}));
    EXPECT_EQ(left[2], (Span{20, 22}));
    EXPECT_EQ(left[3], (Span{22, 23}));
    EXPECT_EQ(left[49], (Span{102, 104}));
    ExpectStepWidths(left, 37, 13);

    recorder.ops.clear();
    // The second bar repeats the same step widths, shifted 105 pixels to the right.
    DrawGrowingBar(122, 17, 87, 17, canvas, pump, stopFlag);
    std::vector<Span> right = Steps(recorder.Rectangles());
    ASSERT_EQ(right.size(), 50u);
    EXPECT_EQ(right[0], (Span{122, 123}));
    EXPECT_EQ(right[1], (Span{123, 125}));
    EXPECT_EQ(right[49], (Span{207, 209}));
    ExpectStepWidths(right, 37, 13);
}

TEST_F(FigureTest, BarStopsAfterTheSliceInWhichTheFlagWasSet) {
    // Each step is followed by one pass, so setting the flag in pass 7 leaves exactly seven steps
    // drawn.
    pump.StopAtPass(7, stopFlag);
    DrawGrowingBar(17, 17, 192, 17, canvas, pump, stopFlag);
    EXPECT_EQ(recorder.Count(Op::kRectangle), 7);
    EXPECT_EQ(recorder.ops.back().kind, Op::kEvents);
}

// ---- DrawHexagramFigure

TEST_F(FigureTest, SixUnbrokenLinesOnTheWorkedExampleCanvas) {
    // True means the figure finished. Six rows of 100 steps give 600 rectangles.
    EXPECT_TRUE(DrawHexagramFigure("111111", canvas, pump, stopFlag));
    const std::vector<Op> rectangles = recorder.Rectangles();
    EXPECT_EQ(rectangles.size(), 600u);
    for (const std::int32_t top : kRowTops) {
        SCOPED_TRACE(top);
        const std::vector<Op> row = RectanglesInRow(rectangles, top);
        EXPECT_EQ(row.size(), 100u);
        EXPECT_EQ(Coverage(row), (std::vector<Span>{{17, 208}}));  // x = 17 ... 207
        for (const Op& op : row) {
            EXPECT_EQ(op.bottom, top + 17);
            EXPECT_EQ(op.colour, kUnbrokenLineColour);
        }
    }
}

TEST_F(FigureTest, SixBrokenLinesOnTheWorkedExampleCanvas) {
    // A broken line is two bars of 50 steps each, so each row still takes 100 rectangles.
    EXPECT_TRUE(DrawHexagramFigure("000000", canvas, pump, stopFlag));
    const std::vector<Op> rectangles = recorder.Rectangles();
    EXPECT_EQ(rectangles.size(), 600u);
    for (const std::int32_t top : kRowTops) {
        SCOPED_TRACE(top);
        const std::vector<Op> row = RectanglesInRow(rectangles, top);
        // Two bars of 50 steps: x = 17 ... 103 and x = 122 ... 208, an 18-pixel gap between.
        EXPECT_EQ(row.size(), 100u);
        EXPECT_EQ(Coverage(row), (std::vector<Span>{{17, 104}, {122, 209}}));
        for (const Op& op : row) {
            EXPECT_EQ(op.bottom, top + 17);
            EXPECT_EQ(op.colour, kBrokenLineColour);
        }
    }
}

TEST_F(FigureTest, LinesAreDrawnTopFirstInTheirOwnColours) {
    // Hexagram 42: 110001. Any character but "1" is a broken line.
    EXPECT_TRUE(DrawHexagramFigure("11x001", canvas, pump, stopFlag));
    const bool unbroken[6] = {true, true, false, false, false, true};
    std::vector<std::int32_t> rowOrder;
    for (const Op& op : recorder.Rectangles()) {
        // Consecutive rectangles with the same top collapse into one entry. The list equals
        // kRowTops only if each row is drawn in one stretch, from the top row down.
        if (rowOrder.empty() || rowOrder.back() != op.top) {
            rowOrder.push_back(op.top);
        }
    }
    EXPECT_EQ(rowOrder, (std::vector<std::int32_t>(std::begin(kRowTops), std::end(kRowTops))));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const std::vector<Op> row = RectanglesInRow(recorder.Rectangles(), kRowTops[i]);
        const Colour colour = unbroken[i] ? kUnbrokenLineColour : kBrokenLineColour;
        EXPECT_TRUE(
            std::all_of(row.begin(), row.end(), [colour](const Op& op) { return op.colour == colour; }));
        EXPECT_EQ(Coverage(row),
                  unbroken[i] ? (std::vector<Span>{{17, 208}}) : (std::vector<Span>{{17, 104}, {122, 209}}));
    }
}

TEST_F(FigureTest, ClearsFirstAndSetsPenThenBrushBeforeEachLine) {
    // The pattern alternates, so the colours alternate: 0xFF for unbroken lines and 0xFFFF for
    // broken ones.
    EXPECT_TRUE(DrawHexagramFigure("101010", canvas, pump, stopFlag));
    const std::vector<Op>& ops = recorder.ops;
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, Op::kClear);
    EXPECT_EQ(recorder.Count(Op::kClear), 1);

    std::vector<Colour> pens, brushes;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Op::kPen) {
            pens.push_back(ops[i].colour);
            ASSERT_LT(i + 1, ops.size());
            EXPECT_EQ(ops[i + 1].kind, Op::kBrush);
            EXPECT_EQ(ops[i + 1].colour, ops[i].colour);
            // The final brush change may be the last logged entry, so the rectangle after it is
            // checked only when one exists.
            if (i + 2 < ops.size()) {
                EXPECT_EQ(ops[i + 2].kind, Op::kRectangle);
            }
        }
        if (ops[i].kind == Op::kBrush) {
            brushes.push_back(ops[i].colour);
        }
    }
    const std::vector<Colour> expected = {0xFF, 0xFFFF, 0xFF, 0xFFFF, 0xFF, 0xFFFF};
    EXPECT_EQ(pens, expected);
    EXPECT_EQ(brushes, expected);
}

TEST_F(FigureTest, AFigureTakesNineHundredSlices) {
    // 6 lines × (100 step slices + 50 pause slices) = 900 slices.
    EXPECT_TRUE(DrawHexagramFigure("110001", canvas, pump, stopFlag));
    EXPECT_EQ(recorder.Count(Op::kSleep), 900);
    EXPECT_EQ(recorder.Count(Op::kEvents), 900);

    // Each line: 100 step slices, then 50 pause slices before the next line's colours; the
    // figure ends with the sixth line's pause.
    int slicesSinceStep = 0;
    std::vector<int> pauses;
    for (const Op& op : recorder.ops) {
        if (op.kind == Op::kSleep) {
            ++slicesSinceStep;
        } else if (op.kind == Op::kRectangle) {
            slicesSinceStep = 0;
        } else if (op.kind == Op::kPen) {
            pauses.push_back(slicesSinceStep);
        }
    }
    // The count left after the last rectangle is the sixth line's pause.
    pauses.push_back(slicesSinceStep);
    EXPECT_EQ(pauses, (std::vector<int>{0, 51, 51, 51, 51, 51, 51}));  // the step's slice + 50
    EXPECT_EQ(recorder.ops.back().kind, Op::kEvents);
}

TEST_F(FigureTest, ClosingTheWindowStopsTheFigureAtOnce) {
    // Passes 1-100 follow line 1's steps, 101-150 its pause, and so on; 900 is the last pause's end.
    for (const int stopPass : {1, 100, 101, 123, 140, 150, 151, 450, 899, 900}) {
        SCOPED_TRACE(stopPass);
        recorder.ops.clear();
        stopFlag = 0;
        CountingPump stoppingPump(recorder);
        stoppingPump.StopAtPass(stopPass, stopFlag);
        EXPECT_FALSE(DrawHexagramFigure("110001", canvas, stoppingPump, stopFlag));
        EXPECT_EQ(recorder.Count(Op::kEvents), stopPass);
        EXPECT_EQ(recorder.Count(Op::kSleep), stopPass);
        // Nothing reached the canvas after the pass in which the window went away.
        EXPECT_EQ(recorder.ops.back().kind, Op::kEvents);
    }
}

TEST_F(FigureTest, NothingIsDrawnWhenTheWindowIsAlreadyGone) {
    // With the flag already set, the figure returns false before clearing the canvas or sleeping.
    stopFlag = 1;
    EXPECT_FALSE(DrawHexagramFigure("111111", canvas, pump, stopFlag));
    EXPECT_TRUE(recorder.ops.empty());
}

}  // namespace
