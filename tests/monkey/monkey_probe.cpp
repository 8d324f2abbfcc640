// The monkey's eyes inside the Wine desktop: it finds the program's window and answers the
// driver's questions about it, one line per command on stdin, one line per answer on stdout
// (UTF-8, tab-separated key=value). It also owns a small window of its own, which the driver
// clicks to take the focus away from the program, and it can fill the clipboard and type
// characters that no key of the X keyboard carries.
//
//   monkey_probe.exe        then commands: find, state, check, ping, restore, clip N SEED,
//                           unicode HEX…, quit
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <deque>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/hexagram_tables.h"
#include "tests/win32/screen_input.h"
#include "ui/win32/text_codec.h"

namespace {

constexpr wchar_t kMainWindowClass[] = L"XihuangMainWindow";
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kYellow = 0x00FFFF;
constexpr COLORREF kGrey = 0x606060;

struct Program {
    HWND window = nullptr;
    HWND question = nullptr;     // edit box at 16,136
    HWND button = nullptr;       // casting button at 16,300
    HWND description = nullptr;  // edit box at 16,384
    HWND canvas = nullptr;       // at 376,136
};

Program program;
HWND probeWindow = nullptr;

BOOL CALLBACK MatchMainWindow(HWND window, LPARAM param) {
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (std::wcscmp(className, kMainWindowClass) != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(param) = window;
    return FALSE;
}

struct ChildSearch {
    HWND parent;
    POINT place;
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK MatchControl(HWND child, LPARAM param) {
    auto* search = reinterpret_cast<ChildSearch*>(param);
    wchar_t className[64] = {};
    GetClassNameW(child, className, 64);
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, search->parent, reinterpret_cast<POINT*>(&rect), 2);
    if (_wcsicmp(className, search->className) != 0 || rect.left != search->place.x ||
        rect.top != search->place.y)
        return TRUE;
    search->found = child;
    return FALSE;
}

HWND FindControl(HWND window, const wchar_t* className, int left, int top) {
    ChildSearch search{window, {left, top}, className, nullptr};
    EnumChildWindows(window, MatchControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool Find() {
    HWND window = nullptr;
    EnumWindows(MatchMainWindow, reinterpret_cast<LPARAM>(&window));
    if (!window) return false;
    program.window = window;
    program.question = FindControl(window, L"Edit", 16, 136);
    program.button = FindControl(window, L"Button", 16, 300);
    program.description = FindControl(window, L"Edit", 16, 384);
    program.canvas = FindControl(window, L"XihuangCanvas", 376, 136);
    return program.question && program.button && program.description && program.canvas;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n, nullptr,
                        nullptr);
    // Tabs and line breaks would cut the answer's fields and lines.
    for (char& c : bytes)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return bytes;
}

// A window's text, asked with a time-out: a program that does not answer gives "".
std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return L"";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(copied);
    return text;
}

std::string Rect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    char text[64];
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", r.left, r.top, r.right, r.bottom);
    return text;
}

struct BoxSearch {
    DWORD processId;
    HWND box;
};

BOOL CALLBACK MatchBox(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<BoxSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (owner != search->processId || std::wcscmp(className, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    search->box = window;
    return FALSE;
}

// The program's open message box, if one is open.
HWND MessageBoxOfProgram() {
    BoxSearch search{0, nullptr};
    GetWindowThreadProcessId(program.window, &search.processId);
    EnumWindows(MatchBox, reinterpret_cast<LPARAM>(&search));
    return search.box;
}

BOOL CALLBACK MatchMenu(HWND window, LPARAM param) {
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (std::wcscmp(className, L"#32768") != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<bool*>(param) = true;
    return FALSE;
}

// Whether a pop-up menu is open, such as an edit box's context menu: it takes the keys first.
bool MenuOpen() {
    bool open = false;
    EnumWindows(MatchMenu, reinterpret_cast<LPARAM>(&open));
    return open;
}

std::string State() {
    std::ostringstream out;
    const bool exists = IsWindow(program.window) != 0;
    DWORD_PTR ignored = 0;
    const bool answered =
        exists && SendMessageTimeoutW(program.window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored) != 0;
    out << "exists=" << exists << "\tanswered=" << answered;
    if (!exists) return out.str();
    out << "\ticonic=" << (IsIconic(program.window) != 0)
        << "\tforeground=" << (GetForegroundWindow() == program.window)
        << "\tenabled=" << (IsWindowEnabled(program.button) != 0)
        << "\tcaption=" << Utf8(TextOf(program.button)) << "\twindow=" << Rect(program.window)
        << "\tquestion=" << Rect(program.question) << "\tbutton=" << Rect(program.button)
        << "\tdescription=" << Rect(program.description) << "\tcanvas=" << Rect(program.canvas)
        << "\tprobe=" << Rect(probeWindow);
    RECT client{};
    GetClientRect(program.window, &client);
    MapWindowPoints(program.window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    out << "\tmenu=" << MenuOpen();
    out << "\tclient=" << client.left << "," << client.top << "," << client.right << "," << client.bottom;
    if (HWND box = MessageBoxOfProgram()) {
        out << "\tbox=" << Rect(box) << "\tboxtext=" << Utf8(TextOf(box));
        if (HWND ok = GetDlgItem(box, IDOK)) out << "\tok=" << Rect(ok);
    }
    return out.str();
}

// What the 228-pixel canvas shows for a complete figure (character 1 the top line): six rows of
// 17 pixels from y = 17 with a pitch of 35; an unbroken line covers x = 17..207, a broken one
// x = 17..103 and 122..208, on the grey background.
COLORREF ExpectedPixel(const std::string& pattern, int x, int y) {
    for (int line = 0; line < 6; ++line) {
        const int top = 17 + 35 * line;
        if (y < top || y >= top + 17) continue;
        if (pattern[static_cast<std::size_t>(line)] == '1') return x >= 17 && x <= 207 ? kRed : kGrey;
        return (x >= 17 && x <= 103) || (x >= 122 && x <= 208) ? kYellow : kGrey;
    }
    return kGrey;
}

// The hexagram number in the description's heading ("第N卦"), 0 when there is none.
int HeadingNumber(const std::wstring& description) {
    const std::size_t at = description.find(L"第");
    if (at == std::wstring::npos || at > 8) return 0;
    int number = 0;
    std::size_t i = at + 1;
    while (i < description.size() && description[i] >= L'0' && description[i] <= L'9')
        number = number * 10 + (description[i++] - L'0');
    if (i >= description.size() || description[i] != L'卦') return 0;
    return number;
}

// After a casting: the heading's number, whether the description is that hexagram's text
// exactly, and how many canvas pixels on the screen differ from that hexagram's figure.
std::string Check() {
    std::ostringstream out;
    const std::wstring description = TextOf(program.description);
    const int number = HeadingNumber(description);
    out << "heading=" << number;
    if (number < 1 || number > kHexagramCount) return out.str() + "\twrong=-1";
    out << "\tdescribed=" << (WideToGbk(description) == EntryAt(HexagramDescriptions, number));
    const std::string pattern = EntryAt(HexagramPatterns, number);
    RECT client{};
    GetClientRect(program.canvas, &client);
    POINT origin{0, 0};
    ClientToScreen(program.canvas, &origin);
    HDC screen = GetDC(nullptr);
    const std::vector<COLORREF> pixels = CopyPixels(screen, origin.x, origin.y, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    int wrong = 0;
    if (client.right != 226 || client.bottom != 226) {
        wrong = -2;
    } else {
        for (int y = 0; y < 226; ++y)
            for (int x = 0; x < 226; ++x)
                wrong += pixels[static_cast<std::size_t>(y * 226 + x)] != ExpectedPixel(pattern, x, y);
    }
    out << "\tpattern=" << pattern << "\twrong=" << wrong;
    return out.str();
}

// A long text for the clipboard: Chinese, ASCII and line breaks, chosen by the seed.
void FillClipboard(unsigned length, unsigned seed) {
    static const wchar_t kPieces[][8] = {L"明年", L"的事业", L"如何？", L"abc ",
                                         L"\r\n", L"　",     L"卦象",   L"123"};
    std::wstring text;
    while (text.size() < length) {
        seed = seed * 1103515245u + 12345u;
        text += kPieces[(seed >> 16) % 8];
    }
    text.resize(length);
    if (!OpenClipboard(probeWindow)) return;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (memory) {
        std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

// Types characters through the system's input queue, as an on-screen keyboard does; a code
// point beyond U+FFFF goes as its two surrogates.
void TypeUnicode(const std::vector<unsigned>& codePoints) {
    std::vector<INPUT> inputs;
    auto add = [&](wchar_t unit) {
        for (DWORD flags : {DWORD{KEYEVENTF_UNICODE}, DWORD{KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = unit;
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        }
    };
    for (unsigned c : codePoints) {
        if (c > 0xFFFF) {
            c -= 0x10000;
            add(static_cast<wchar_t>(0xD800 + (c >> 10)));
            add(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
        } else {
            add(static_cast<wchar_t>(c));
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::string Run(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    if (command == "find") {
        for (int i = 0; i < 600; ++i) {
            if (Find()) return "found";
            Sleep(100);
        }
        return "missing";
    }
    if (!program.window) return "error=not found yet";
    if (command == "state") return State();
    if (command == "check") return Check();
    if (command == "restore") {
        // What a taskbar does for a minimised window.
        ShowWindow(program.window, SW_RESTORE);
        SetForegroundWindow(program.window);
        return "done";
    }
    if (command == "clip") {
        unsigned length = 0, seed = 0;
        in >> length >> seed;
        FillClipboard(length, seed);
        return "done";
    }
    if (command == "unicode") {
        std::vector<unsigned> codePoints;
        std::string hex;
        while (in >> hex) codePoints.push_back(static_cast<unsigned>(std::stoul(hex, nullptr, 16)));
        TypeUnicode(codePoints);
        return "done";
    }
    return "error=unknown command";
}

std::mutex linesLock;
std::deque<std::string> lines;
HANDLE lineReady;
std::atomic<bool> inputEnded{false};

void ReadCommands() {
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, stdin)) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        std::lock_guard<std::mutex> lock(linesLock);
        lines.push_back(line);
        SetEvent(lineReady);
    }
    inputEnded = true;
    SetEvent(lineReady);
}

}  // namespace

int wmain() {
    _setmode(_fileno(stdout), _O_BINARY);
    CreateEmptyTables();
    FillTables();

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"MonkeyProbe";
    RegisterClassW(&windowClass);
    // Bottom right of the 1024 x 768 desktop, where the driver keeps the program's canvas away.
    probeWindow =
        CreateWindowExW(WS_EX_TOPMOST, L"MonkeyProbe", L"monkey probe", WS_POPUP | WS_BORDER | WS_VISIBLE,
                        904, 688, 120, 80, nullptr, nullptr, windowClass.hInstance, nullptr);

    lineReady = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::thread reader(ReadCommands);
    reader.detach();
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        MsgWaitForMultipleObjects(1, &lineReady, FALSE, INFINITE, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        for (;;) {
            std::string line;
            {
                std::lock_guard<std::mutex> lock(linesLock);
                if (lines.empty()) break;
                line = lines.front();
                lines.pop_front();
            }
            if (line == "quit") {
                DestroyWindow(probeWindow);
                ReleaseTables();
                return 0;
            }
            std::printf("%s\n", Run(line).c_str());
            std::fflush(stdout);
        }
        if (inputEnded) break;
    }
    ReleaseTables();
    return 0;
}
