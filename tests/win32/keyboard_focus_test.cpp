// The keyboard, with real key input: where the focus starts, where Tab takes it, Esc closing
// the window from any control, and Enter breaking lines in the edit boxes but never casting.
#include <string>

#include "screen_input.h"
#include "window_fixture.h"

namespace {

using KeyboardFocus = WindowTest;

TEST_F(KeyboardFocus, CastingButtonHasTheFirstFocusAndThePromptStays) {
    EXPECT_EQ(GetForegroundWindow(), window->Handle());
    EXPECT_EQ(GetFocus(), Control(ControlId::按钮推演));
    EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"请输入要占卦的内容");
}

TEST_F(KeyboardFocus, TabAndShiftTabAlternateBetweenTheTwoTabStops) {
    HWND button = Control(ControlId::按钮推演);
    HWND description = Control(ControlId::编辑框卦象描述);
    struct Case {
        const char* name;
        bool shift;
    };
    for (const Case& c : {Case{"Tab", false}, Case{"Shift+Tab", true}}) {
        SCOPED_TRACE(c.name);
        SetFocus(button);
        Pump();
        for (int press = 1; press <= 5; ++press) {
            if (c.shift) {
                SendKeys({VK_SHIFT, VK_TAB});
            } else {
                SendKeys({VK_TAB});
            }
            PumpFor(30);
            EXPECT_EQ(GetFocus(), press % 2 == 1 ? description : button) << "press " << press;
        }
    }
    // Nothing typed: the Tab moves the focus and puts no tab character into the description.
    EXPECT_EQ(TextOf(ControlId::编辑框卦象描述).find(L'\t'), std::wstring::npos);
    EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"请输入要占卦的内容");
}

TEST_F(KeyboardFocus, TabLeavesTheQuestionBoxForATabStop) {
    window->Focus(ControlId::编辑框占卜内容);
    Pump();
    ASSERT_EQ(GetFocus(), Control(ControlId::编辑框占卜内容));
    SendKeys({VK_TAB});
    PumpFor(30);
    const HWND focus = GetFocus();
    EXPECT_TRUE(focus == Control(ControlId::按钮推演) || focus == Control(ControlId::编辑框卦象描述));
    EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"请输入要占卦的内容");  // nothing typed, prompt back
}

TEST_F(KeyboardFocus, ReactivationGivesTheFocusBackToTheLastFocusedControl) {
    window->Focus(ControlId::编辑框卦象描述);
    Pump();
    HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(other);
    PumpFor(50);
    EXPECT_NE(GetFocus(), Control(ControlId::编辑框卦象描述));
    SetForegroundWindow(window->Handle());
    PumpFor(50);
    EXPECT_EQ(GetFocus(), Control(ControlId::编辑框卦象描述));
    DestroyWindow(other);
}

TEST_F(KeyboardFocus, RestoringTheMinimisedWindowGivesTheFocusBackToTheLastFocusedControl) {
    // Even where minimising does not deactivate the window.
    HWND description = Control(ControlId::编辑框卦象描述);
    window->Focus(ControlId::编辑框卦象描述);
    Pump();
    ASSERT_EQ(GetFocus(), description);
    SendMessageW(window->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    PumpFor(100);
    ASSERT_TRUE(IsIconic(window->Handle()));
    SendMessageW(window->Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    PumpFor(100);
    SetForegroundWindow(window->Handle());
    PumpFor(50);
    EXPECT_EQ(GetFocus(), description);
}

TEST_F(KeyboardFocus, EscClosesTheWindowWhicheverControlHasTheFocus) {
    struct Case {
        ControlId id;
        const char* name;
    };
    const Case cases[] = {{ControlId::编辑框占卜内容, "question box"},
                          {ControlId::按钮推演, "casting button"},
                          {ControlId::编辑框卦象描述, "description box"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!window->Exists()) {
            window = std::make_unique<MainWindow>(shell, clock);
            ASSERT_TRUE(window->Build());
            Pump();
        }
        window->Focus(c.id);
        Pump();
        ASSERT_EQ(GetFocus(), Control(c.id));
        SendKeys({VK_ESCAPE});
        PumpFor(50);
        EXPECT_FALSE(window->Exists());
        // The closed window leaves the quit request for the main loop.
        MSG quit;
        EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
        DrainQuit();
    }
}

TEST_F(KeyboardFocus, EnterInAnEditBoxBreaksTheLineWhereTheCaretIs) {
    for (ControlId id : {ControlId::编辑框卦象描述, ControlId::编辑框占卜内容}) {
        SCOPED_TRACE(id == ControlId::编辑框卦象描述 ? "description box" : "question box");
        window->Focus(id);
        Pump();
        const std::wstring before = TextOf(id);  // the question box has just dropped its prompt
        HWND edit = Control(id);
        SendMessageW(edit, EM_SETSEL, before.size(), before.size());
        SendKeys({VK_RETURN});
        PumpFor(30);
        EXPECT_EQ(TextOf(id), before + L"\r\n");
        EXPECT_EQ(GetFocus(), edit);  // Enter moves nothing
    }
}

TEST_F(KeyboardFocus, EnterOnTheCastingButtonDoesNotCast) {
    // A real question: a click would start drawing instead of refusing with a message box.
    window->WriteText(ControlId::编辑框占卜内容, "今年事业如何");
    HWND button = Control(ControlId::按钮推演);
    SetFocus(button);
    Pump();
    const std::wstring description = TextOf(ControlId::编辑框卦象描述);
    SendKeys({VK_RETURN});
    PumpFor(100);
    EXPECT_EQ(TextOf(ControlId::按钮推演), L"开始推演 >>>");
    EXPECT_TRUE(IsWindowEnabled(button));
    EXPECT_EQ(TextOf(ControlId::编辑框卦象描述), description);
    EXPECT_EQ(GetFocus(), button);
}

}  // namespace
