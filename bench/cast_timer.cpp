// Measures the program from outside, as its user meets it: starts the exe, casts a question
// through the window's own controls and prints one line per figure.
//
//   cast_timer.exe <program.exe> [castings]      castings defaults to 20, about ten seconds each
//
// It runs beside the program in the same Wine desktop and talks to it with messages only.
#include <windows.h>

#include <psapi.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "programs_job.h"

namespace {

constexpr wchar_t kMainWindowClass[] = L"XihuangMainWindow";
constexpr int kStarts = 3;
constexpr int kDefaultCastings = 20;
constexpr DWORD kPollMs = 5;

struct Program {
    PROCESS_INFORMATION process{};
    HWND window = nullptr;
    HWND question = nullptr;     // edit box at 16,136
    HWND button = nullptr;       // casting button at 16,300
    HWND description = nullptr;  // edit box at 16,384
};

double SecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "cast_timer: %s\n", what);
    std::exit(1);
}

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchMainWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (owner != search->processId || std::wcscmp(className, kMainWindowClass) != 0 ||
        !IsWindowVisible(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

// The visible main window of the given process: other programs in the same desktop (tests
// building the same window in-process) share its class.
HWND FindMainWindow(DWORD processId) {
    WindowSearch search{processId, nullptr};
    EnumWindows(MatchMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct ChildSearch {
    HWND parent;
    const wchar_t* className;
    POINT place;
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

// A control by its class and its place in the window's client area, as the layout gives it.
HWND FindControl(HWND window, const wchar_t* className, int left, int top) {
    ChildSearch search{window, className, {left, top}, nullptr};
    EnumChildWindows(window, MatchControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Starts the program and returns the seconds from the start until its window is shown. It is
// started as the shell starts it: the program asks for administrator rights, and Windows refuses
// such an exe to CreateProcess (error 740).
double Start(const std::wstring& exe, Program& program) {
    const LARGE_INTEGER start = Now();
    program.process.hProcess = StartAsTheShellDoes(exe);
    if (!program.process.hProcess) Fail("cannot start the program");
    program.process.dwProcessId = GetProcessId(program.process.hProcess);
    while (!(program.window = FindMainWindow(program.process.dwProcessId))) {
        if (WaitForSingleObject(program.process.hProcess, 1) == WAIT_OBJECT_0)
            Fail("the program ended before its window showed");
        if (SecondsSince(start) > 60) Fail("no window after a minute");
    }
    return SecondsSince(start);
}

void Close(Program& program) {
    PostMessageW(program.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(program.process.hProcess, 10000) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "cast_timer: the program did not close; ending it\n");
        TerminateProcess(program.process.hProcess, 1);
        WaitForSingleObject(program.process.hProcess, INFINITE);
    }
    DWORD status = 0;
    GetExitCodeProcess(program.process.hProcess, &status);
    if (status != 0) std::fprintf(stderr, "cast_timer: the program ended with status %lu\n", status);
    CloseHandle(program.process.hProcess);  // the shell hands out no thread handle
    program = Program{};
}

// The length of the description box's text. Sent with a time-out: during a casting the program
// answers between its 10 ms slices.
DWORD_PTR DescriptionLength(const Program& program) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(program.description, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 1000, &length);
    return length;
}

// One casting: seconds from the click to the description's arrival.
double Cast(const Program& program) {
    // The description is written once, when the figure is complete; clear the last one so its
    // arrival can be seen.
    SendMessageW(program.description, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    const LARGE_INTEGER click = Now();
    // Posted: the casting runs inside the click, and a sent click would hold this side for it.
    PostMessageW(program.button, BM_CLICK, 0, 0);
    // Any text at all is the description: the first hexagram's opens with spaces, not "第".
    while (DescriptionLength(program) == 0) {
        if (SecondsSince(click) > 120) Fail("no description two minutes after the click");
        Sleep(kPollMs);
    }
    const double seconds = SecondsSince(click);
    // The button comes back right after the description; the next click needs it.
    while (!IsWindowEnabled(program.button)) {
        if (SecondsSince(click) > 120) Fail("the casting button stays disabled");
        Sleep(kPollMs);
    }
    return seconds;
}

bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);  // plain LF lines for the terminal that runs Wine
    _setmode(_fileno(stderr), _O_BINARY);
    if (argc < 2) Fail("usage: cast_timer.exe <program.exe> [castings]");
    const std::wstring exe = argv[1];
    const int castings = argc > 2 ? std::max(1, _wtoi(argv[2])) : kDefaultCastings;

    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExW(exe.c_str(), GetFileExInfoStandard, &file)) Fail("cannot read the exe");
    std::printf("exe size:                 %lu bytes\n", file.nFileSizeLow);
    std::fflush(stdout);

    Program program;
    std::vector<double> starts;
    for (int i = 0; i < kStarts; ++i) {
        starts.push_back(Start(exe, program));
        if (i + 1 < kStarts) Close(program);
    }
    std::printf("start to window shown:    %.3f s (median of %d starts:", Median(starts), kStarts);
    for (double s : starts) std::printf(" %.3f", s);
    std::printf(")\n");
    std::fflush(stdout);

    program.question = FindControl(program.window, L"Edit", 16, 136);
    program.button = FindControl(program.window, L"Button", 16, 300);
    program.description = FindControl(program.window, L"Edit", 16, 384);
    if (!program.question || !program.button || !program.description)
        Fail("the question box, the casting button or the description box is not in its place");
    SendMessageW(program.question, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"这个新项目会顺利吗？"));

    HANDLE process = program.process.hProcess;
    const DWORD gdiBefore = GetGuiResources(process, GR_GDIOBJECTS);
    const DWORD userBefore = GetGuiResources(process, GR_USEROBJECTS);
    std::vector<double> times;
    for (int i = 0; i < castings; ++i) {
        times.push_back(Cast(program));
        std::fprintf(stderr, "  casting %d/%d: %.3f s\n", i + 1, castings, times.back());
    }
    const DWORD gdiAfter = GetGuiResources(process, GR_GDIOBJECTS);
    const DWORD userAfter = GetGuiResources(process, GR_USEROBJECTS);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    const bool haveMemory = GetProcessMemoryInfo(process, &memory, sizeof memory);

    std::printf(
        "click to description:     %.3f s (median of %d castings; min %.3f, max %.3f; "
        "floor 9.000 s of slices)\n",
        Median(times), castings, *std::min_element(times.begin(), times.end()),
        *std::max_element(times.begin(), times.end()));
    if (haveMemory)
        std::printf("peak working set:         %.1f MiB (%lu bytes, after %d castings)\n",
                    memory.PeakWorkingSetSize / 1048576.0,
                    static_cast<unsigned long>(memory.PeakWorkingSetSize), castings);
    else
        std::printf("peak working set:         not available\n");
    const char* note = UnderWine() ? " (Wine does not count them and reports 0)" : "";
    std::printf("GDI objects:              %lu before, %lu after %d castings%s\n", gdiBefore, gdiAfter,
                castings, note);
    std::printf("USER objects:             %lu before, %lu after %d castings%s\n", userBefore, userAfter,
                castings, note);
    std::fflush(stdout);

    Close(program);
    return 0;
}
