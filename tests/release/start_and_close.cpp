// Starts the installed program, waits for its main window to show, closes that window as the
// close box does, and exits 0 only when the window came up and the program then ended with
// status 0. Used by the installer's round trip under Wine.
//
//   start_and_close.exe "C:\path\to\XihuangShilan.exe"
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr DWORD kStartTimeout = 30000;
constexpr DWORD kExitTimeout = 10000;

HWND WaitForMainWindow(DWORD processId, HANDLE process) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kStartTimeout) {
        HWND found = nullptr;
        while ((found = FindWindowExW(nullptr, found, L"XihuangMainWindow", nullptr)) != nullptr) {
            DWORD owner = 0;
            GetWindowThreadProcessId(found, &owner);
            if (owner == processId && IsWindowVisible(found)) return found;
        }
        // A program that ended before showing its window will not show it.
        if (WaitForSingleObject(process, 50) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: start_and_close PROGRAM.exe\n");
        return 2;
    }
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }
    CloseHandle(process.hThread);

    int result = 1;
    HWND window = WaitForMainWindow(process.dwProcessId, process.hProcess);
    if (window == nullptr) {
        std::fprintf(stderr, "the main window did not show\n");
    } else {
        wchar_t title[256] = {};
        GetWindowTextW(window, title, 256);
        char utf8[1024] = {};
        WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
        std::printf("window up: %s\n", utf8);
        PostMessageW(window, WM_CLOSE, 0, 0);
        DWORD status = 1;
        if (WaitForSingleObject(process.hProcess, kExitTimeout) != WAIT_OBJECT_0) {
            std::fprintf(stderr, "the program did not end after its window was closed\n");
        } else if (!GetExitCodeProcess(process.hProcess, &status) || status != 0) {
            std::fprintf(stderr, "the program ended with status %lu\n", status);
        } else {
            std::printf("ended with status 0\n");
            result = 0;
        }
    }
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hProcess);
    return result;
}
