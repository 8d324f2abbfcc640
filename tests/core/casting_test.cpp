/*
 * Runs CastHexagram against a window that logs each call as one text line and a clock frozen at
 * one tick, then compares the log with the expected sequence. SetUp and TearDown rebuild the
 * tables and put the random source back to seed 1 and ClockSeedCounter back to 0, so each test
 * starts from the same state. TickGivingFirstDraw picks a tick whose seeded first draw has a
 * chosen value, which fixes the casting's seed as the question's average plus that draw.
 * ReenteringWindow calls CastHexagram again from inside the message box and the figure to show
 * that a nested click is ignored and that a later click works again.
 */
#include "core/casting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hexagram_tables.h"
#include "core/system_texts.h"
#include "fixed_clock.h"

namespace {

// Records every call in order, as one line each.
class RecordingWindow : public CastingWindow {
  public:
    // The same question is returned by every ReadQuestion, including the nested ones in
    // ReenteringWindow.
    explicit RecordingWindow(Text question) : question_(std::move(question)) {}

    Text ReadQuestion() override {
        calls.push_back("ReadQuestion");
        return question_;
    }
    // Enabling and disabling are logged as separate lines, so their order around the drawing shows
    // in the log.
    void SetCastButtonEnabled(bool enabled) override { calls.push_back(enabled ? "Enable" : "Disable"); }
    void SetCastButtonCaption(const Text& caption) override { calls.push_back("Caption " + caption); }
    void WriteDescription(const Text& description) override { calls.push_back("Description " + description); }
    void ShowMessage(const Text& text, const Text& caption) override {
        calls.push_back("Message " + text + " / " + caption);
    }
    void FocusQuestionBox() override { calls.push_back("Focus"); }
    // Returning false reports that the window closed during the drawing; the casting then stops
    // right after the Draw line.
    bool DrawFigure(const Text& pattern) override {
        calls.push_back("Draw " + pattern);
        return !closeWhileDrawing;
    }

    bool closeWhileDrawing = false;
    std::vector<std::string> calls;

  private:
    Text question_;
};

class CastingTest : public testing::Test {
  protected:
    // The tables must be created empty before they are filled. Seed 1 is the state the refusal
    // test checks against, where the next draw is 41.
    void SetUp() override {
        CreateEmptyTables();
        FillTables();
        SeedRandom(1);
        ClockSeedCounter = 0;
    }
    // Resets the same state again, so no test leaves a changed random source or counter for the
    // next one.
    void TearDown() override {
        ReleaseTables();
        SeedRandom(1);
        ClockSeedCounter = 0;
    }

    // The calls of a casting that completes with hexagram n.
    static std::vector<std::string> CompletedCasting(int n) {
        // A completed casting reads the question, disables the button, draws pattern n, writes
        // description n, sets the caption and enables the button last.
        return {"ReadQuestion",
                "Disable",
                "Draw " + EntryAt(HexagramPatterns, n),
                "Description " + EntryAt(HexagramDescriptions, n),
                "Caption " + Text(kDescriptionCaption),
                "Enable"};
    }
};

// A tick count at which, with the counter at 0, the draw right after clock seeding is `draw`.
std::uint32_t TickGivingFirstDraw(std::int32_t draw) {
    // Tries ticks 0, 1, 2 and so on with no upper bound, and leaves the random source seeded with
    // the tick it returns.
    for (std::uint32_t tick = 0;; ++tick) {
        SeedRandom(tick);
        if (RandomInRange(0, 63) == draw) {
            return tick;
        }
    }
}

TEST_F(CastingTest, RefusesAnEmptyQuestionOrThePrompt) {
    // An empty question and the unchanged prompt text are both refused.
    for (const Text& question : {Text(), Text(kPromptText)}) {
        SCOPED_TRACE(question);
        RecordingWindow window(question);
        FixedClock clock(1000);
        CastHexagram(window, clock);
        EXPECT_EQ(
            window.calls,
            (std::vector<std::string>{
                "ReadQuestion", "Message " + Text(kRefusalText) + " / " + Text(kRefusalCaption), "Focus"}));
        // The random source was not touched.
        EXPECT_EQ(ClockSeedCounter, 0u);
        // 41 is the first draw after seed 1, so this draw proves the casting never reseeded or
        // drew. Reseeding undoes this draw before the next question.
        EXPECT_EQ(NextRandom(), 41);
        SeedRandom(1);
    }
}

// Compares each text byte for byte; the refusal text is checked only by its length, 34 bytes.
TEST_F(CastingTest, FixedTextsAreTheirGbkBytes) {
    EXPECT_EQ(Text(kPromptText), "\xC7\xEB\xCA\xE4\xC8\xEB\xD2\xAA\xD5\xBC\xD8\xD4\xB5\xC4\xC4\xDA\xC8\xDD");
    EXPECT_EQ(Text(kRefusalCaption), "\xD0\xC5\xCF\xA2\xA3\xBA");
    EXPECT_EQ(Text(kDescriptionCaption), "\xCF\xC2\xC3\xE6\xCA\xC7\xD8\xD4\xCF\xF3\xC3\xE8\xCA\xF6\xA3\xBA");
    EXPECT_EQ(Text(kReadyCaption), "\xBF\xAA\xCA\xBC\xCD\xC6\xD1\xDD >>>");
    EXPECT_EQ(Text(kRefusalText).size(), 34u);
}

// Each case is the sum of the bytes as unsigned values divided by the count and truncated; for
// "ab", 97 + 98 = 195 and 195 / 2 = 97.5 gives 97.
TEST_F(CastingTest, AverageIsTheTruncatedMeanOfUnsignedBytes) {
    const struct {
        Text question;
        std::int32_t average;
    } cases[] = {
        {" ", 32},     {"ab", 97},           // 97.5 truncated
        {"abc", 98},   {"\xCE\xD2", 208},    // 我: bytes count as unsigned
        {"\xFF", 255}, {"\x01\x01\x02", 1},  // 1.33 truncated
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AverageByteValue(c.question), c.average) << c.question;
    }
}

// 9,437,184 bytes of 255 add up to 2,406,481,920, which is more than a signed 32-bit int holds.
TEST_F(CastingTest, AverageOfAQuestionOfManyMegabytes) {
    // 9 MB of 0xFF sums past what 32 bits hold.
    EXPECT_EQ(AverageByteValue(Text(9u * 1024u * 1024u, '\xFF')), 255);
    Text mixed(9u * 1024u * 1024u, '\xFF');
    // Every even index becomes 0xFE; the size is even, so there are exactly as many 254s as 255s.
    for (std::size_t i = 0; i < mixed.size(); i += 2) {
        mixed[i] = '\xFE';
    }
    EXPECT_EQ(AverageByteValue(mixed), 254);  // 254.5 truncated
}

TEST_F(CastingTest, AbcWithFirstDrawFortyCastsHexagramFortyTwo) {
    const std::uint32_t tick = TickGivingFirstDraw(40);
    // TickGivingFirstDraw left the source seeded with the tick, so it is set back to seed 1 as
    // SetUp left it.
    SeedRandom(1);
    RecordingWindow window("abc");
    FixedClock clock(tick);
    CastHexagram(window, clock);
    // The draw that follows the casting, kept to show how many draws the casting used.
    const std::int32_t drawAfterCasting = NextRandom();

    // Average 98 + first draw 40 = seed 138, which gives index 42 (风雷益, 110001). The button is
    // disabled before the drawing and enabled last, after the description and the caption.
    EXPECT_EQ(window.calls, CompletedCasting(42));
    EXPECT_EQ(EntryAt(HexagramPatterns, 42), "110001");
    // The counter value that one clock seeding at this tick leaves.
    EXPECT_EQ(ClockSeedCounter, (tick & 0xFFu) + 100u);
    // The casting drew exactly once after reseeding with 138.
    SeedRandom(138);
    // Seed 138 gives 42 on its first draw, and the next draw matches the one taken after the
    // casting, so the casting drew exactly once.
    EXPECT_EQ(RandomInRange(1, 64), 42);
    EXPECT_EQ(drawAfterCasting, NextRandom());
}

TEST_F(CastingTest, AcceptsAnythingThatIsNotExactlyEmptyOrThePrompt) {
    // A first draw of 0 makes the seed equal to the question's average.
    const std::uint32_t tick = TickGivingFirstDraw(0);
    // A single space, the prompt with a space added, and the prompt without its first two bytes
    // all differ from the refused texts.
    for (const Text& question : {Text(" "), Text(kPromptText) + " ", Text(kPromptText).substr(2)}) {
        SCOPED_TRACE(question);
        // TickGivingFirstDraw's draw holds only with the counter at 0, so it is reset for every
        // question.
        ClockSeedCounter = 0;
        RecordingWindow window(question);
        FixedClock clock(tick);
        CastHexagram(window, clock);
        SeedRandom(static_cast<std::uint32_t>(AverageByteValue(question)));
        EXPECT_EQ(window.calls, CompletedCasting(RandomInRange(1, 64)));
    }
}

TEST_F(CastingTest, SameAverageAndSameFirstDrawGiveTheSameHexagram) {
    const std::uint32_t tick = TickGivingFirstDraw(17);
    std::vector<std::vector<std::string>> castings;
    // "a" is 97, "ab" is 195 / 2 = 97, and "`bb" is 96 + 98 + 98 = 292, and 292 / 3 = 97.
    for (const Text& question : {Text("ab"), Text("a"), Text("`bb")}) {  // all average 97
        ClockSeedCounter = 0;
        RecordingWindow window(question);
        FixedClock clock(tick);
        CastHexagram(window, clock);
        castings.push_back(window.calls);
    }
    // Seed 97 + 17 = 114.
    SeedRandom(114);
    EXPECT_EQ(castings[0], CompletedCasting(RandomInRange(1, 64)));
    EXPECT_EQ(castings[1], castings[0]);
    EXPECT_EQ(castings[2], castings[0]);
}

TEST_F(CastingTest, WindowClosedDuringTheDrawingEndsTheCastingWithoutTouchingControls) {
    // After a close during the drawing the log ends at Draw: no description, caption or enabling
    // follows.
    RecordingWindow window("abc");
    window.closeWhileDrawing = true;
    FixedClock clock(TickGivingFirstDraw(40));
    CastHexagram(window, clock);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"ReadQuestion", "Disable", "Draw 110001"}));
}

// Clicks the casting button again from inside the casting, the way a click that another
// program posts or sends is dispatched by the figure's waits or the refusal box's loop.
class ReenteringWindow : public RecordingWindow {
  public:
    // Keeps the clock by reference for the nested castings, so the clock must outlive the window.
    ReenteringWindow(Text question, TickClock& clock) : RecordingWindow(std::move(question)), clock_(clock) {}
    void ShowMessage(const Text& text, const Text& caption) override {
        RecordingWindow::ShowMessage(text, caption);
        // The nested casting starts while the refusal message is still being shown.
        CastHexagram(*this, clock_);
    }
    bool DrawFigure(const Text& pattern) override {
        const bool completed = RecordingWindow::DrawFigure(pattern);
        // The nested casting runs after the drawing has been logged, before the outer casting sees
        // the result.
        CastHexagram(*this, clock_);
        return completed;
    }

  private:
    TickClock& clock_;
};

TEST_F(CastingTest, AClickArrivingDuringACastingStartsNothingAndTheNextClickCastsAgain) {
    const std::uint32_t tick = TickGivingFirstDraw(40);
    const std::vector<std::string> refusal = {
        "ReadQuestion", "Message " + Text(kRefusalText) + " / " + Text(kRefusalCaption), "Focus"};
    // The pattern of hexagram 42, which "abc" with first draw 40 casts.
    const std::vector<std::string> closed = {"ReadQuestion", "Disable", "Draw 110001"};
    const struct {
        const char* name;
        Text question;
        bool closeWhileDrawing;
        std::vector<std::string> calls;
        // How many times the outer casting seeds from the clock; the nested casting must add none.
        std::uint32_t clockSeedings;
    } cases[] = {
        {"during the figure", "abc", false, CompletedCasting(42), 1},
        {"during the refusal box", "", false, refusal, 0},
        {"while the window closes", "abc", true, closed, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClockSeedCounter = 0;
        FixedClock clock(tick);
        ReenteringWindow window(c.question, clock);
        window.closeWhileDrawing = c.closeWhileDrawing;
        CastHexagram(window, clock);
        // The nested casting added no lines, so each log equals the one of a single casting.
        EXPECT_EQ(window.calls, c.calls);
        // The nested click did not seed the random source either.
        EXPECT_EQ(ClockSeedCounter, c.clockSeedings * ((tick & 0xFFu) + 100u));

        // Once the casting has ended, however it ended, a click casts again.
        window.calls.clear();
        // Same question and tick as the outer casting, so a casting that runs again gives a log of
        // the same length that starts with ReadQuestion.
        CastHexagram(window, clock);
        EXPECT_EQ(window.calls.front(), "ReadQuestion");
        EXPECT_EQ(window.calls.size(), c.calls.size());
    }
}

}  // namespace
