#pragma once
// Real input through the X display the Wine desktop lives in, the way a user's mouse and
// keyboard arrive: xdotool, which Wine starts as a Unix program. Wine gives no handle to wait on
// for such a program, so each command leaves a file behind when it has finished.
#include <windows.h>

#include <string>

// Runs `xdotool <arguments>` and waits until it has finished; false if it did not finish in time.
inline bool Xdotool(const std::string& arguments, DWORD milliseconds = 10000) {
    static int serial = 0;
    const std::string marker =
        "/tmp/xs-xdotool-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial);
    std::string command = "Z:\\bin\\sh -c \"xdotool " + arguments + "; touch " + marker + "\"";
    std::wstring line(command.begin(), command.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return false;
    }
    if (process.hProcess) CloseHandle(process.hProcess);
    if (process.hThread) CloseHandle(process.hThread);
    std::wstring done = L"Z:" + std::wstring(marker.begin(), marker.end());
    for (wchar_t& c : done) c = c == L'/' ? L'\\' : c;
    const DWORD start = GetTickCount();
    while (GetFileAttributesW(done.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount() - start > milliseconds) return false;
        Sleep(10);
    }
    DeleteFileW(done.c_str());
    return true;
}

inline std::string XPoint(POINT point) {
    return std::to_string(point.x) + " " + std::to_string(point.y);
}
