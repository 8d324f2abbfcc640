// The real program as a child process: how it shows itself after start-up, and that every way of
// closing its window ends the process with status 0.
#include <string>

#include "window_fixture.h"

namespace {

constexpr DWORD kStartTimeout = 20000;
constexpr DWORD kExitTimeout = 10000;

// The child process, ended by force if a test leaves it running, and its handles closed.
class Program {
  public:
    Program() : process_(StartProgram()) {}
    ~Program() {
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(process_.hProcess, 99);
            CloseHandle(process_.hProcess);
        }
        if (process_.hThread) CloseHandle(process_.hThread);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return process_.hProcess != nullptr; }
    HWND Window() const { return WaitForProgramWindow(process_.dwProcessId, kStartTimeout); }
    // True when the process has ended within the time; its status in `status`.
    bool Ended(DWORD& status) const {
        if (WaitForSingleObject(process_.hProcess, kExitTimeout) != WAIT_OBJECT_0) return false;
        return GetExitCodeProcess(process_.hProcess, &status) != FALSE;
    }
    DWORD ThreadId() const { return process_.dwThreadId; }

  private:
    PROCESS_INFORMATION process_;
};

// The control of the window at a point of its client area.
HWND ControlAt(HWND window, int x, int y) {
    return ChildWindowFromPointEx(window, POINT{x, y}, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
}

std::wstring TextOf(HWND control) {
    wchar_t text[256] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    return text;
}

TEST(Startup, ShowsThePromptAndTheReadyCaptionWithTheFocusOnTheButton) {
    Program program;
    ASSERT_TRUE(program.Started());
    HWND window = program.Window();
    ASSERT_NE(window, nullptr);
    HWND question = ControlAt(window, 16 + 20, 136 + 20);
    HWND button = ControlAt(window, 16 + 20, 300 + 20);
    ASSERT_NE(question, window);
    ASSERT_NE(button, window);
    EXPECT_EQ(TextOf(question), L"请输入要占卦的内容");
    EXPECT_EQ(TextOf(button), L"开始推演 >>>");

    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    ASSERT_TRUE(GetGUIThreadInfo(program.ThreadId(), &thread));
    EXPECT_EQ(thread.hwndActive, window);
    EXPECT_EQ(thread.hwndFocus, button);

    PostMessageW(window, WM_CLOSE, 0, 0);
    DWORD status = 1;
    EXPECT_TRUE(program.Ended(status));
    EXPECT_EQ(status, 0u);
}

TEST(Startup, EveryWayOfClosingTheWindowEndsTheProgramWithStatus0) {
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        int targetX, targetY;  // client point of the control the message goes to; -1: the window
    };
    const Case cases[] = {
        {"close request", WM_CLOSE, 0, -1, -1},
        {"close box", WM_SYSCOMMAND, SC_CLOSE, -1, -1},
        {"Esc on the focused casting button", WM_KEYDOWN, VK_ESCAPE, 16 + 20, 300 + 20},
        {"Esc in the question box", WM_KEYDOWN, VK_ESCAPE, 16 + 20, 136 + 20},
        {"Esc in the description box", WM_KEYDOWN, VK_ESCAPE, 16 + 20, 384 + 20},
        {"Esc on the window itself", WM_KEYDOWN, VK_ESCAPE, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        ASSERT_TRUE(program.Started());
        HWND window = program.Window();
        ASSERT_NE(window, nullptr);
        HWND target = c.targetX < 0 ? window : ControlAt(window, c.targetX, c.targetY);
        ASSERT_NE(target, nullptr);
        PostMessageW(target, c.message, c.wParam, c.message == WM_KEYDOWN ? 1 : 0);
        DWORD status = 1;
        EXPECT_TRUE(program.Ended(status));
        EXPECT_EQ(status, 0u);
        EXPECT_FALSE(IsWindow(window));
    }
}

}  // namespace
