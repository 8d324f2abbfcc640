// Closing the real program while a figure is growing: the drawing stops, the casting touches
// nothing more, and the process ends with status 0 as after any close.
#include <string>

#include "window_fixture.h"

namespace {

struct Found {
    HWND question = nullptr;
    HWND button = nullptr;
};

BOOL CALLBACK FindQuestionAndButton(HWND child, LPARAM lParam) {
    auto& found = *reinterpret_cast<Found*>(lParam);
    wchar_t kind[32] = L"";
    wchar_t text[64] = L"";
    GetClassNameW(child, kind, 32);
    // Across processes only the message reads an edit's current text.
    SendMessageW(child, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
    // The question box is the edit that shows the prompt at start.
    if (lstrcmpiW(kind, L"Edit") == 0 && lstrcmpW(text, L"请输入要占卦的内容") == 0) found.question = child;
    if (lstrcmpiW(kind, L"Button") == 0) found.button = child;
    return TRUE;
}

// Starts the program, casts "abc" in it, closes it two seconds into the figure with `close`,
// and checks how the process ends.
template <typename Close>
void CloseDuringCasting(Close close) {
    PROCESS_INFORMATION process = StartProgram();
    ASSERT_NE(process.hProcess, nullptr);
    HWND programWindow = WaitForProgramWindow(process.dwProcessId, 10000);
    Found found;
    if (programWindow)
        EnumChildWindows(programWindow, FindQuestionAndButton, reinterpret_cast<LPARAM>(&found));
    bool casting = false;
    if (found.question && found.button) {
        SendMessageW(found.question, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"abc"));
        PostMessageW(found.button, BM_CLICK, 0, 0);
        Sleep(2000);
        casting = !IsWindowEnabled(found.button);
        close(programWindow);
    }
    // The rest of the figure would take seven more seconds; a close ends it long before.
    const DWORD waited = WaitForSingleObject(process.hProcess, 5000);
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &status);
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, 5000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    ASSERT_NE(programWindow, nullptr) << "the program's window never showed";
    ASSERT_NE(found.question, nullptr);
    ASSERT_NE(found.button, nullptr);
    EXPECT_TRUE(casting) << "the button was not disabled: no casting was running at the close";
    EXPECT_EQ(waited, WAIT_OBJECT_0) << "the program did not end after the close";
    EXPECT_EQ(status, 0u);
}

TEST(CloseDuringCasting, TheCloseBoxEndsTheProgramWithStatus0) {
    CloseDuringCasting([](HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); });
}

TEST(CloseDuringCasting, EscEndsTheProgramWithStatus0) {
    // The disabled button gave up the focus, so the key reaches the window itself.
    CloseDuringCasting([](HWND window) {
        PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 1);
        PostMessageW(window, WM_KEYUP, VK_ESCAPE, 1 | (1u << 30) | (1u << 31));
    });
}

TEST(CloseDuringCasting, AltF4EndsTheProgramWithStatus0) {
    // F4 pressed with Alt held: the system menu's close reaches the window as SC_CLOSE.
    CloseDuringCasting([](HWND window) {
        PostMessageW(window, WM_SYSKEYDOWN, VK_F4, 1 | (KF_ALTDOWN << 16));
        PostMessageW(window, WM_SYSKEYUP, VK_F4, 1 | (KF_ALTDOWN << 16) | (1u << 30) | (1u << 31));
    });
}

}  // namespace
