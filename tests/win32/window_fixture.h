#pragma once
// Builds the real main window in the test process, with a fake shell and a fixed clock, and
// drives it with real messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/hexagram_tables.h"
#include "ui/banner_marquee.h"
#include "ui/win32/main_window.h"
#include "ui/win32/text_codec.h"

// Records what the program asked of the shell; every request fails unless told otherwise.
class FakeShell : public Shell {
  public:
    struct Request {
        Text file;
        bool hasParameters;
        bool hasDirectory;
        Text directory;
        int showCommand;
    };
    std::vector<Request> requests;
    std::vector<Text> runs;
    std::intptr_t executeResult = 2;  // ERROR_FILE_NOT_FOUND

    std::intptr_t Execute(const Text& file, const Text* parameters, const Text* directory,
                          int showCommand) override {
        requests.push_back({file, parameters != nullptr, directory != nullptr,
                            directory ? *directory : Text(), showCommand});
        return executeResult;
    }
    bool ReadClassesRootDefault(const Text&, Text&) override { return false; }
    std::uint32_t Run(const Text& commandLine, int) override {
        runs.push_back(commandLine);
        return 2;
    }
};

class FixedClock : public TickClock {
  public:
    std::uint32_t ticks = 1000;
    std::uint32_t TickCount() override { return ticks; }
};

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DrainQuit();
        BannerMovingLeft = 0;
        CreateEmptyTables();
        window = std::make_unique<MainWindow>(shell, clock);
        ASSERT_TRUE(window->Build());
        Pump();
    }

    void TearDown() override {
        window.reset();
        Pump();
        DrainQuit();
        ReleaseTables();
    }

    // Dispatches what is pending, as the main loop would.
    void Pump() { ProcessPendingMessages(*window); }

    // Pumps for a while, so timers and the window manager catch up.
    void PumpFor(DWORD milliseconds) {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < milliseconds) {
            Pump();
            Sleep(5);
        }
    }

    // Removes a quit request a destroyed window left behind, so the next test starts clean.
    static void DrainQuit() {
        MSG message;
        while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    HWND Control(ControlId id) const { return window->Control(id); }

    std::wstring TextOf(ControlId id) const {
        HWND control = Control(id);
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
        text.resize(
            static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
        return text;
    }

    // Outer rectangle in the parent's client coordinates.
    RECT PlaceOf(ControlId id) const {
        HWND control = Control(id);
        RECT outer;
        GetWindowRect(control, &outer);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&outer), 2);
        return outer;
    }

    FakeShell shell;
    FixedClock clock;
    std::unique_ptr<MainWindow> window;
};

// Starts the real exe (built beside the tests) and returns its process; the caller closes it.
inline PROCESS_INFORMATION StartProgram() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring exe(path);
    exe = exe.substr(0, exe.find_last_of(L"\\/") + 1);
    std::wstring name = GbkToWide(XS_APP_EXE);
    // The exe lives in ../app from the tests' folder unless it is beside them.
    std::wstring candidate = exe + name;
    if (GetFileAttributesW(candidate.c_str()) == INVALID_FILE_ATTRIBUTES)
        candidate = exe + L"..\\app\\" + name;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = L"\"" + candidate + L"\"";
    CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    return process;
}

// The program's main window, once it is shown; null if it does not come within the time.
inline HWND WaitForProgramWindow(DWORD processId, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        HWND found = nullptr;
        while ((found = FindWindowExW(nullptr, found, L"XihuangMainWindow", nullptr)) != nullptr) {
            DWORD owner = 0;
            GetWindowThreadProcessId(found, &owner);
            if (owner == processId && IsWindowVisible(found)) return found;
        }
        Sleep(50);
    }
    return nullptr;
}
