// reader_view: prints the running program's accessibility tree as a screen reader meets it, one
// object per line: role, name, state, default action and description. For developers: it shows
// what a blind user hears of the window.
#include <objbase.h>
#include <windows.h>

#include <string>

#include "tools/reader_tree.h"

namespace {

constexpr DWORD kPatience = 10000;  // how long to wait for the program's window, in ms

HWND WaitForWindow() {
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND window = FindWindowW(L"XihuangMainWindow", nullptr)) return window;
        if (GetTickCount() - start > kPatience) return nullptr;
        Sleep(100);
    }
}

// UTF-8, whatever the console's code page: the output is read on Linux terminals and in files.
void Print(HANDLE out, const std::wstring& text) {
    const std::wstring line = text + L"\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), size, nullptr,
                        nullptr);
    DWORD written = 0;
    WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

int wmain() {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    HWND window = WaitForWindow();
    if (!window) {
        Print(GetStdHandle(STD_ERROR_HANDLE), L"reader_view: the program's window is not open");
        return 1;
    }
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    for (const ReaderLine& line : WalkReaderTree(window)) Print(out, FormatReaderLine(line));
    if (com) CoUninitialize();
    return 0;
}
