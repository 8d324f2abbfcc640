// The refusal box closed by the user's real key or click on a desktop with a taskbar: the main
// window is the foreground window again, so typing right away reaches the question box.
#include <atomic>
#include <string>
#include <thread>

#include "screen_input.h"
#include "window_fixture.h"
#include "x_input.h"

namespace {

// The box the refusal shows, once it is up and has the keyboard.
HWND WaitForForegroundRefusal(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        HWND box = FindWindowW(L"#32770", L"信息：");
        if (box && IsWindowVisible(box) && GetForegroundWindow() == box) return box;
        Sleep(20);
    }
    return nullptr;
}

bool WaitUntilGone(HWND window, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (IsWindow(window)) {
        if (GetTickCount() - start > milliseconds) return false;
        Sleep(5);
    }
    return true;
}

// A desktop of its own whose shell shows a taskbar (the prefix's settings give the desktop
// named Taskbar one), as every real Windows desktop has.
class RefusalWithTaskbar : public WindowTest {
  protected:
    void SetUp() override {
        HDESK desktop = CreateDesktopW(L"Taskbar", nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        ASSERT_TRUE(desktop != nullptr);
        ASSERT_TRUE(SetThreadDesktop(desktop));
        WindowTest::SetUp();
        const DWORD start = GetTickCount();
        while (!FindWindowW(L"Shell_TrayWnd", nullptr) && GetTickCount() - start < 15000) PumpFor(100);
        ASSERT_TRUE(FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr) << "the desktop shows no taskbar";
        // The desktop's own X window takes the pointer and the keys.
        ASSERT_TRUE(Xdotool("search --name '^Taskbar - Wine desktop$' windowraise"));
        PumpFor(300);
    }
};

TEST_F(RefusalWithTaskbar, TypingRightAfterTheBoxClosesReachesTheQuestionBox) {
    struct Case {
        const char* name;
        bool clickOk;
        const char* key;
    };
    const Case cases[] = {{"Enter", false, "Return"}, {"Space", false, "space"}, {"a click on OK", true, ""}};
    HWND question = Control(ControlId::编辑框占卜内容);
    const POINT button = ScreenPoint(Control(ControlId::按钮推演), 100, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->WriteText(ControlId::编辑框占卜内容, Text());
        Pump();

        // The user's part runs beside the window's thread, which sits in the box's loop meanwhile.
        std::atomic<bool> done{false};
        std::string trouble;
        HDESK desktop = GetThreadDesktop(GetCurrentThreadId());
        std::thread user([&] {
            SetThreadDesktop(desktop);  // a new thread starts on the process's first desktop
            if (!Xdotool("mousemove " + XPoint(button) + " click 1"))
                trouble = "the click on the button failed";
            HWND box = trouble.empty() ? WaitForForegroundRefusal(10000) : nullptr;
            if (!box && trouble.empty()) trouble = "no refusal box with the keyboard";
            if (box) {
                if (c.clickOk) {
                    RECT ok = ScreenRectOf(GetDlgItem(box, IDOK));
                    Xdotool("mousemove " + XPoint(POINT{(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2}) +
                            " click 1");
                } else {
                    Xdotool(std::string("key ") + c.key);
                }
                if (!WaitUntilGone(box, 5000)) {
                    trouble = "the box stayed";
                    PostMessageW(box, WM_COMMAND, IDOK, 0);
                }
                Xdotool("type abc");
            }
            done = true;
        });
        while (!done) PumpFor(20);
        user.join();
        PumpFor(500);

        ASSERT_EQ(trouble, "");
        EXPECT_EQ(GetForegroundWindow(), window->Handle());
        EXPECT_EQ(GetFocus(), question);
        EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"abc");
    }
}

}  // namespace
