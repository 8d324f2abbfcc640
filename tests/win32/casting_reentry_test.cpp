// Clicks that other programs post or send to the casting button while a casting is under way:
// none of them starts a second casting, so the canvas shows exactly the named hexagram.
#include <string>
#include <vector>

#include "core/casting.h"
#include "core/random_source.h"
#include "figure_pixels.h"
#include "window_fixture.h"

namespace {

const wchar_t kShowing[] = L"下面是卦象描述：";

// The tick count at which the clock seeding draws `firstDraw` from 0..63, with the counter's
// current value added as the casting will add it.
std::uint32_t TicksForFirstDraw(std::int32_t firstDraw) {
    for (std::uint32_t ticks = 1000;; ++ticks) {
        SeedRandom(ticks + ClockSeedCounter);
        if (RandomInRange(0, 63) == firstDraw) return ticks;
    }
}

// The hexagram "abc" (average 98) casts with a first draw.
std::int32_t IndexForAbc(std::int32_t firstDraw) {
    SeedRandom(static_cast<std::uint32_t>(98 + firstDraw));
    return RandomInRange(1, 64);
}

// One foreign click on the button, and what the casting's state was around it.
struct ForeignClick {
    const char* name;
    void (*deliver)(HWND button);
    std::uint32_t seedingsBefore = 0;
};

struct Reentry {
    HWND button = nullptr;
    FixedClock* clock = nullptr;
    std::vector<ForeignClick> clicks;
    std::size_t next = 0;
    std::int32_t otherDraw = 0;        // a first draw with which a second casting draws another figure
    std::vector<std::string> started;  // the clicks after which the clock was seeded again
};
Reentry* reentry = nullptr;

// Fired every 400 ms inside the figure's waits: checks the click before, delivers the next one.
void CALLBACK DeliverNextClick(HWND, UINT, UINT_PTR timer, DWORD) {
    Reentry& state = *reentry;
    if (state.next > 0 && ClockSeedCounter != state.clicks[state.next - 1].seedingsBefore) {
        state.started.push_back(state.clicks[state.next - 1].name);
    }
    if (state.next == state.clicks.size()) {
        KillTimer(nullptr, timer);
        return;
    }
    ForeignClick& click = state.clicks[state.next++];
    state.clock->ticks = TicksForFirstDraw(state.otherDraw);
    click.seedingsBefore = ClockSeedCounter;
    click.deliver(state.button);
}

using CastingReentry = WindowTest;

TEST_F(CastingReentry, PostedAndSentClicksDuringTheFigureStartNoSecondCasting) {
    // abc with the first draw 40 casts hexagram 42 (110001). A second casting would reseed from
    // a clock that now gives a hexagram whose top lines differ, so it would show on the canvas.
    const std::uint32_t ticks = TicksForFirstDraw(40);
    const std::uint32_t counter = ClockSeedCounter;
    clock.ticks = ticks;

    Reentry state;
    state.button = Control(ControlId::按钮推演);
    state.clock = &clock;
    while (EntryAt(HexagramPatterns, IndexForAbc(state.otherDraw)).compare(0, 2, "11") == 0)
        ++state.otherDraw;
    state.clicks = {
        {"posted press and release",
         [](HWND b) {
             PostMessageW(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
             PostMessageW(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
         }},
        {"sent press and release",
         [](HWND b) {
             SendMessageW(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
             SendMessageW(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
         }},
        {"posted BM_CLICK", [](HWND b) { PostMessageW(b, BM_CLICK, 0, 0); }},
        {"sent BM_CLICK", [](HWND b) { SendMessageW(b, BM_CLICK, 0, 0); }},
        // Another program may even enable the button first: the casting itself still refuses.
        {"sent BM_CLICK on the button enabled from outside",
         [](HWND b) {
             EnableWindow(b, TRUE);
             SendMessageW(b, BM_CLICK, 0, 0);
         }},
    };
    reentry = &state;
    HWND question = Control(ControlId::编辑框占卜内容);
    SetFocus(question);
    SetWindowTextW(question, L"abc");

    SetTimer(nullptr, 0, 400, DeliverNextClick);
    SendMessageW(state.button, BM_CLICK, 0, 0);  // returns when the casting has finished
    Pump();
    reentry = nullptr;

    ASSERT_EQ(state.next, state.clicks.size()) << "every foreign click was delivered during the figure";
    EXPECT_EQ(state.started, std::vector<std::string>{}) << "clicks that started a casting";
    EXPECT_EQ(ClockSeedCounter, counter + ((ticks + counter) & 0xFF) + 100) << "exactly one clock seeding";
    EXPECT_TRUE(ShowsFigure(ReadCanvas(Control(ControlId::画板)), "110001", 6));
    EXPECT_EQ(TextOf(ControlId::编辑框卦象描述), GbkToWide(EntryAt(HexagramDescriptions, 42)));
    EXPECT_EQ(TextOf(ControlId::按钮推演), kShowing);
    EXPECT_TRUE(IsWindowEnabled(state.button));
}

// The refusal box as the timer found it, and what a click sent meanwhile started.
struct RefusalReentry {
    HWND button = nullptr;
    HWND question = nullptr;
    int boxes = 0;
    std::uint32_t seedingsBefore = 0;
    std::uint32_t seedingsAfterClick = 0;
};
RefusalReentry* refusalReentry = nullptr;

BOOL CALLBACK CountBox(HWND candidate, LPARAM) {
    wchar_t kind[16] = L"";
    GetClassNameW(candidate, kind, 16);
    if (lstrcmpW(kind, L"#32770") == 0 && IsWindowVisible(candidate)) ++refusalReentry->boxes;
    return TRUE;
}

BOOL CALLBACK CloseBox(HWND candidate, LPARAM) {
    wchar_t kind[16] = L"";
    GetClassNameW(candidate, kind, 16);
    if (lstrcmpW(kind, L"#32770") == 0) PostMessageW(candidate, WM_COMMAND, IDOK, 0);
    return TRUE;
}

// Runs in the refusal box's loop: another program types a question and clicks the (enabled)
// button behind the task-modal box; then the box is dismissed.
void CALLBACK ClickBehindTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
    RefusalReentry& state = *refusalReentry;
    EnumThreadWindows(GetCurrentThreadId(), CountBox, 0);
    if (state.boxes == 0) return;  // not up yet
    KillTimer(nullptr, timer);
    SetWindowTextW(state.question, L"abc");
    state.seedingsBefore = ClockSeedCounter;
    SendMessageW(state.button, BM_CLICK, 0, 0);
    state.seedingsAfterClick = ClockSeedCounter;
    EnumThreadWindows(GetCurrentThreadId(), CloseBox, 0);
}

TEST_F(CastingReentry, AClickSentWhileTheRefusalBoxIsOpenStartsNoCasting) {
    RefusalReentry state;
    state.button = Control(ControlId::按钮推演);
    state.question = Control(ControlId::编辑框占卜内容);
    refusalReentry = &state;
    const std::wstring description = TextOf(ControlId::编辑框卦象描述);
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, ClickBehindTheBox);
    SendMessageW(state.button, BM_CLICK, 0, 0);  // the prompt is showing: refused
    KillTimer(nullptr, timer);
    Pump();
    refusalReentry = nullptr;

    ASSERT_EQ(state.boxes, 1);
    EXPECT_EQ(state.seedingsAfterClick, state.seedingsBefore) << "no casting started behind the box";
    EXPECT_TRUE(TextOf(ControlId::编辑框卦象描述) == description) << "the description box was written";
    EXPECT_EQ(TextOf(ControlId::按钮推演), L"开始推演 >>>");
    EXPECT_TRUE(IsWindowEnabled(state.button));

    // Once the refusal has ended, the same click casts.
    const std::uint32_t counter = ClockSeedCounter;
    SendMessageW(state.button, BM_CLICK, 0, 0);
    Pump();
    EXPECT_NE(ClockSeedCounter, counter);
    EXPECT_EQ(TextOf(ControlId::按钮推演), kShowing);
}

}  // namespace
