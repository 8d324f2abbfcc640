// A casting in the real window: the question typed in, the button clicked, the figure grown on
// the canvas pixel by pixel, the description shown; and the refusal of an unasked question.
#include <string>
#include <vector>

#include "core/casting.h"
#include "core/random_source.h"
#include "figure_pixels.h"
#include "window_fixture.h"

namespace {

const wchar_t kPrompt[] = L"请输入要占卦的内容";
const wchar_t kReady[] = L"开始推演 >>>";
const wchar_t kShowing[] = L"下面是卦象描述：";

void Type(HWND box, const std::wstring& keys) {
    for (const wchar_t key : keys) SendMessageW(box, WM_CHAR, key, 1);
}

bool Italic(HWND box) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfItalic != 0;
}

// The tick count at which the clock seeding draws `firstDraw` from 0..63, found the way the
// casting will seed: with the counter's current value added.
std::uint32_t TicksForFirstDraw(std::int32_t firstDraw) {
    for (std::uint32_t ticks = 1000;; ++ticks) {
        SeedRandom(ticks + ClockSeedCounter);
        if (RandomInRange(0, 63) == firstDraw) return ticks;
    }
}

using Casting = WindowTest;

TEST_F(Casting, AbcWithFirstDraw40CastsHexagram42AndShowsItsFigureAndDescription) {
    // abc averages 98; with the first draw 40 the seed is 138, which draws hexagram 42, 风雷益:
    // wind over thunder, read from the top 1 1 0 0 0 1.
    clock.ticks = TicksForFirstDraw(40);
    const std::uint32_t counter = ClockSeedCounter;
    HWND question = Control(ControlId::编辑框占卜内容);
    HWND button = Control(ControlId::按钮推演);
    SetFocus(question);
    Type(question, L"abc");
    ASSERT_EQ(TextOf(ControlId::编辑框占卜内容), L"abc");

    const LiveObjectCounts before = LiveObjects();
    SendMessageW(button, BM_CLICK, 0, 0);  // returns when the casting has finished
    Pump();
    // A casting leaves the layer's GDI and USER objects where they were.
    EXPECT_EQ(LiveObjects().gdi, before.gdi);
    EXPECT_EQ(LiveObjects().user, before.user);

    // Exactly one clock seeding, at the clock's tick count.
    EXPECT_EQ(ClockSeedCounter, counter + ((clock.ticks + counter) & 0xFF) + 100);
    HWND canvas = Control(ControlId::画板);
    EXPECT_TRUE(ShowsFigure(ReadCanvas(canvas), "110001", 6));
    const std::wstring description = TextOf(ControlId::编辑框卦象描述);
    EXPECT_EQ(description, GbkToWide(EntryAt(HexagramDescriptions, 42)));
    EXPECT_EQ(description.rfind(L"第42卦 风雷益", 0), 0u) << "the description opens with its heading";
    EXPECT_EQ(TextOf(ControlId::按钮推演), kShowing);
    EXPECT_TRUE(IsWindowEnabled(button));
    EXPECT_EQ(GetFocus(), button) << "the clicked button has the keyboard again once enabled";
    EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"abc");

    // A repaint copies from the retained image: the figure comes back unchanged.
    InvalidateRect(canvas, nullptr, TRUE);
    UpdateWindow(canvas);
    EXPECT_TRUE(ShowsFigure(ReadCanvas(canvas), "110001", 6));
}

// What the timers fired in the middle of a figure saw. Timer procedures get no context, so the
// one casting in flight is reached through this.
struct MidCasting {
    HWND question = nullptr;
    HWND button = nullptr;
    HWND canvas = nullptr;
    MainWindow* window = nullptr;
    std::string pattern;
    int bannerAtStart = 0;
    int bannerMidway = 0;
    bool enabledWhenTyping = true;
    bool enabledAfterTyping = true;
    std::wstring captionAfterTyping;
    ::testing::AssertionResult firstLineOnly = ::testing::AssertionFailure() << "not read";
};
MidCasting* midCasting = nullptr;

void CALLBACK ReadAfterTyping(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    wchar_t caption[64] = L"";
    GetWindowTextW(midCasting->button, caption, 64);
    midCasting->captionAfterTyping = caption;
    midCasting->enabledAfterTyping = IsWindowEnabled(midCasting->button) != 0;
}

void CALLBACK TypeMidFigure(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    MidCasting& state = *midCasting;
    state.enabledWhenTyping = IsWindowEnabled(state.button) != 0;
    state.bannerMidway = state.window->Left(ControlId::图片溪篁软件);
    // Three seconds in, the first line is complete and the sixth not begun: the figure grows
    // on screen while the casting runs, not all at once at its end.
    const CanvasPixels canvas = ReadCanvas(state.canvas);
    state.firstLineOnly = ShowsFigure(canvas, state.pattern, 1, 0, 52);
    if (state.firstLineOnly) state.firstLineOnly = ShowsFigure(canvas, state.pattern, 5, 174, 226);
    SetFocus(state.question);
    PostMessageW(state.question, WM_CHAR, L'吗', 1);
    SetTimer(nullptr, 0, 300, ReadAfterTyping);
}

TEST_F(Casting, TypingDuringTheFigureReadiesTheCaptionButTheButtonStaysDisabledUntilTheEnd) {
    clock.ticks = 123456;
    // 我 is CE D2 in GBK: bytes count as unsigned, so its average is 208.
    SeedRandom(clock.ticks + ClockSeedCounter);
    const std::int32_t firstDraw = RandomInRange(0, 63);
    SeedRandom(static_cast<std::uint32_t>(208 + firstDraw));
    const std::int32_t index = RandomInRange(1, 64);

    MidCasting state;
    state.question = Control(ControlId::编辑框占卜内容);
    state.button = Control(ControlId::按钮推演);
    state.canvas = Control(ControlId::画板);
    state.window = window.get();
    state.pattern = EntryAt(HexagramPatterns, index);
    midCasting = &state;
    SetFocus(state.question);
    Type(state.question, L"我");
    ASSERT_EQ(AverageByteValue(WideToGbk(TextOf(ControlId::编辑框占卜内容))), 208);
    state.bannerAtStart = window->Left(ControlId::图片溪篁软件);

    // A line takes 1.5 s with its pause, so at 3 s the first two are complete.
    SetTimer(nullptr, 0, 3000, TypeMidFigure);
    SendMessageW(state.button, BM_CLICK, 0, 0);
    Pump();
    midCasting = nullptr;

    EXPECT_FALSE(state.enabledWhenTyping);
    EXPECT_EQ(state.captionAfterTyping, kReady);
    EXPECT_FALSE(state.enabledAfterTyping);
    EXPECT_TRUE(state.firstLineOnly);
    EXPECT_NE(state.bannerMidway, state.bannerAtStart) << "the banner keeps moving while the figure grows";

    EXPECT_EQ(TextOf(ControlId::按钮推演), kShowing);
    EXPECT_TRUE(IsWindowEnabled(state.button));
    const std::wstring question = TextOf(ControlId::编辑框占卜内容);
    EXPECT_EQ(question.size(), 2u);
    EXPECT_NE(question.find(L'吗'), std::wstring::npos);
    EXPECT_TRUE(ShowsFigure(ReadCanvas(state.canvas), state.pattern, 6));
    EXPECT_EQ(TextOf(ControlId::编辑框卦象描述), GbkToWide(EntryAt(HexagramDescriptions, index)));
}

// The message box as the dismissing timer found it.
struct RefusalBox {
    std::wstring caption;  // empty while no box came
    bool ownerless = false;
    bool mainWindowDisabled = false;
    std::vector<std::wstring> texts;
    int buttons = 0;
    HWND mainWindow = nullptr;
};
RefusalBox* refusalBox = nullptr;

BOOL CALLBACK CollectChild(HWND child, LPARAM) {
    wchar_t kind[32] = L"";
    GetClassNameW(child, kind, 32);
    if (lstrcmpiW(kind, L"Button") == 0 && IsWindowVisible(child)) ++refusalBox->buttons;
    if (lstrcmpiW(kind, L"Static") == 0) {
        wchar_t text[256] = L"";
        GetWindowTextW(child, text, 256);
        if (text[0] != L'\0') refusalBox->texts.push_back(text);
    }
    return TRUE;
}

// Any dialog of this thread; the one with the expected caption when there is one.
BOOL CALLBACK FindRefusalBox(HWND candidate, LPARAM found) {
    wchar_t kind[16] = L"";
    wchar_t title[32] = L"";
    GetClassNameW(candidate, kind, 16);
    GetWindowTextW(candidate, title, 32);
    if (lstrcmpW(kind, L"#32770") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = candidate;
    return lstrcmpW(title, L"信息：") != 0;
}

// Runs in the message box's own loop: reads the box, then presses its OK.
void CALLBACK DismissRefusal(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindRefusalBox, reinterpret_cast<LPARAM>(&box));
    if (!box) return;  // not up yet
    KillTimer(nullptr, timer);
    wchar_t title[32] = L"";
    GetWindowTextW(box, title, 32);
    refusalBox->caption = title;
    refusalBox->ownerless = GetWindow(box, GW_OWNER) == nullptr;
    refusalBox->mainWindowDisabled = !IsWindowEnabled(refusalBox->mainWindow);
    EnumChildWindows(box, CollectChild, 0);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(Casting, AnEmptyOrPromptQuestionIsRefusedWithAMessageAndTheFocusGoesToTheQuestionBox) {
    struct Case {
        const char* name;
        bool showsPrompt;  // otherwise the box is emptied from code while it is not focused
        const wchar_t* captionAfter;
    };
    // The prompt is taken out when the box gets the focus, which readies the caption; an empty
    // box changes nothing, so the caption stays whatever it was.
    const Case cases[] = {{"prompt", true, kReady}, {"empty", false, kShowing}};
    HWND question = Control(ControlId::编辑框占卜内容);
    HWND button = Control(ControlId::按钮推演);
    HWND canvas = Control(ControlId::画板);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFocus(Control(ControlId::编辑框卦象描述));
        if (c.showsPrompt) {
            ASSERT_EQ(TextOf(ControlId::编辑框占卜内容), kPrompt);
        } else {
            window->WriteText(ControlId::编辑框占卜内容, Text());
        }
        window->SetCaption(ControlId::按钮推演, "下面是卦象描述：");
        Pump();
        const CanvasPixels canvasBefore = ReadCanvas(canvas);
        const std::wstring descriptionBefore = TextOf(ControlId::编辑框卦象描述);
        const std::uint32_t counter = ClockSeedCounter;
        SeedRandom(7);
        const std::int32_t nextDraw = NextRandom();
        SeedRandom(7);

        RefusalBox box;
        box.mainWindow = window->Handle();
        refusalBox = &box;
        const UINT_PTR timer = SetTimer(nullptr, 0, 100, DismissRefusal);
        SendMessageW(button, BM_CLICK, 0, 0);
        KillTimer(nullptr, timer);
        refusalBox = nullptr;
        Pump();

        ASSERT_EQ(box.caption, L"信息：");
        EXPECT_EQ(box.texts, std::vector<std::wstring>{L"请在上方编辑框中输入要占卦的内容！"});
        EXPECT_EQ(box.buttons, 1);
        EXPECT_TRUE(box.ownerless);
        EXPECT_TRUE(box.mainWindowDisabled) << "the box is modal for the whole program";

        EXPECT_EQ(GetFocus(), question);
        EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"");
        if (c.showsPrompt) {
            EXPECT_FALSE(Italic(question)) << "the typing style replaces the prompt's";
        }
        EXPECT_EQ(TextOf(ControlId::按钮推演), c.captionAfter);
        EXPECT_TRUE(IsWindowEnabled(button));
        EXPECT_EQ(TextOf(ControlId::编辑框卦象描述), descriptionBefore);
        EXPECT_EQ(ReadCanvas(canvas).pixels, canvasBefore.pixels);
        EXPECT_EQ(ClockSeedCounter, counter);
        EXPECT_EQ(NextRandom(), nextDraw) << "the random source is not touched";
    }
}

}  // namespace
