// Compares the program with a minimal window that carries the same manifest, side by side in the
// same desktop: the CPU time each needs until its window shows, and the CPU each takes while it
// sits idle. The two are started in turn, so a load that comes and goes on the machine falls on
// both; the ratios are the figures.
//
//   quiet_timer.exe <program.exe> <reference.exe> [starts] [idle runs] [idle seconds]
//                   [server pid] [display pid] [gliding.exe]
//
// Starts default to 15 of each, idle runs to 5 of each, 20 seconds long. Under Wine, the server
// and display arguments are the Linux process ids of wineserver and of the X server: their CPU is
// part of what the user pays for an idle window and is read from /proc through drive Z:. A
// gliding window, one that only moves a block like the banner in the cheapest way, joins the
// idle runs as a third program: its figure is the floor of any such glide on this system.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "programs_job.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "quiet_timer: %s\n", what);
    std::exit(1);
}

bool UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

double SecondsSince(ULONGLONG startMs) {
    return static_cast<double>(GetTickCount64() - startMs) / 1000.0;
}

std::string ReadSmallFile(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string text(4096, '\0');
    DWORD read = 0;
    if (!ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr)) read = 0;
    CloseHandle(file);
    text.resize(read);
    return text;
}

// A Linux process's CPU time in seconds, the sum of its threads' nanosecond run times
// (/proc/PID/task/*/schedstat): the tick counts of /proc/PID/stat are too coarse for a start-up
// of a few tens of milliseconds.
double LinuxProcessSeconds(unsigned long pid) {
    const std::wstring tasks = L"Z:\\proc\\" + std::to_wstring(pid) + L"\\task\\";
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((tasks + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return -1;
    double seconds = 0;
    do {
        if (found.cFileName[0] < L'0' || found.cFileName[0] > L'9') continue;
        const std::string stat = ReadSmallFile(tasks + found.cFileName + L"\\schedstat");
        seconds += std::strtod(stat.c_str(), nullptr) / 1e9;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return seconds;
}

// Under Wine, each Windows process is a Linux process whose command line begins with the exe's
// Windows path; the newest such one is the process just started.
unsigned long LinuxPidOf(const std::wstring& exe) {
    std::string wanted;
    for (wchar_t c : exe) wanted.push_back(static_cast<char>(std::towlower(c)));
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    unsigned long best = 0;
    unsigned long long bestStart = 0;
    do {
        if (found.cFileName[0] < L'0' || found.cFileName[0] > L'9') continue;
        const std::wstring dir = std::wstring(L"Z:\\proc\\") + found.cFileName;
        std::string line = ReadSmallFile(dir + L"\\cmdline");
        line = line.substr(0, line.find('\0'));
        std::transform(line.begin(), line.end(), line.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        if (line != wanted) continue;
        // Field 22 of stat, counted after the name in parentheses, is the start time.
        const std::string stat = ReadSmallFile(dir + L"\\stat");
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        const char* field = stat.c_str() + close + 1;
        for (int i = 2; i < 22 && field; ++i) {
            field = std::strchr(field, ' ');
            if (field) ++field;
        }
        if (!field) continue;
        const unsigned long long start = std::strtoull(field, nullptr, 10);
        if (start >= bestStart) {
            bestStart = start;
            best = std::wcstoul(found.cFileName, nullptr, 10);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return best;
}

struct Started {
    HANDLE process = nullptr;
    DWORD id = 0;
    unsigned long linuxPid = 0;  // under Wine only
    HWND window = nullptr;
};

// The process's CPU time so far: under Wine from /proc in nanoseconds, elsewhere from the system
// in its 100 ns units.
double CpuSeconds(const Started& program) {
    if (program.linuxPid) {
        const double seconds = LinuxProcessSeconds(program.linuxPid);
        if (seconds >= 0) return seconds;
    }
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(program.process, &created, &ended, &kernel, &user)) return 0;
    auto value = [](const FILETIME& t) {
        return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return value(kernel) + value(user);
}

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK MatchShownWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
    search->found = window;
    return FALSE;
}

// Starts the exe as the shell does and returns once its first top-level window is visible.
Started Start(const std::wstring& exe, double& cpuToShown) {
    Started program;
    program.process = StartAsTheShellDoes(exe);
    if (!program.process) Fail("cannot start a program");
    program.id = GetProcessId(program.process);
    if (UnderWine()) program.linuxPid = LinuxPidOf(exe);
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        WindowSearch search{program.id, nullptr};
        EnumWindows(MatchShownWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            cpuToShown = CpuSeconds(program);
            program.window = search.found;
            return program;
        }
        if (WaitForSingleObject(program.process, 1) == WAIT_OBJECT_0)
            Fail("a program ended before its window showed");
        if (SecondsSince(start) > 60) Fail("no window after a minute");
        if (UnderWine() && !program.linuxPid) program.linuxPid = LinuxPidOf(exe);
    }
}

void Close(Started& program) {
    PostMessageW(program.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(program.process, 10000) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "quiet_timer: a program did not close; ending it\n");
        TerminateProcess(program.process, 1);
        WaitForSingleObject(program.process, INFINITE);
    }
    CloseHandle(program.process);
    program = Started{};
}

struct Summary {
    double min, median, max;
};

Summary Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {values.front(), median, values.back()};
}

void PrintRow(const char* label, const std::vector<double>& values, const char* unit, double scale) {
    const Summary s = Summarise(values);
    std::printf("  %-34s min %8.3f  median %8.3f  max %8.3f %s\n", label, s.min * scale, s.median * scale,
                s.max * scale, unit);
}

// Each run's program figure over the reference figure of the same round.
std::vector<double> Ratios(const std::vector<double>& program, const std::vector<double>& reference) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size(); ++i)
        ratios.push_back(reference[i] > 0 ? program[i] / reference[i] : 0);
    return ratios;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (argc < 3)
        Fail(
            "usage: quiet_timer.exe <program.exe> <reference.exe> [starts] [idle runs] [idle seconds] "
            "[server pid] [display pid] [gliding.exe]");
    std::vector<std::wstring> exes = {argv[1], argv[2]};
    if (argc > 8) exes.push_back(argv[8]);
    const int starts = argc > 3 ? std::max(1, _wtoi(argv[3])) : 15;
    const int idleRuns = argc > 4 ? std::max(0, _wtoi(argv[4])) : 5;
    const int idleSeconds = argc > 5 ? std::max(1, _wtoi(argv[5])) : 20;
    const unsigned long serverPid = argc > 6 ? std::wcstoul(argv[6], nullptr, 10) : 0;
    const unsigned long displayPid = argc > 7 ? std::wcstoul(argv[7], nullptr, 10) : 0;

    // Start-up: the CPU time of the process from its start until its window is visible.
    std::vector<double> startCpu[2];
    for (int round = 0; round < starts; ++round) {
        // Alternate which goes first, so that neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            const int which = (round + k) % 2;
            double cpu = 0;
            Started program = Start(exes[which], cpu);
            startCpu[which].push_back(cpu);
            Close(program);
        }
        std::fprintf(stderr, "  start %d/%d: program %.1f ms, reference %.1f ms\n", round + 1, starts,
                     startCpu[0].back() * 1000, startCpu[1].back() * 1000);
    }
    std::printf("CPU time to the window shown (%d alternating starts of each)\n", starts);
    PrintRow("program", startCpu[0], "ms", 1000);
    PrintRow("minimal window, same manifest", startCpu[1], "ms", 1000);
    PrintRow("ratio program / minimal", Ratios(startCpu[0], startCpu[1]), "", 1);
    std::fflush(stdout);
    if (idleRuns == 0) return 0;

    // Idle: a second after the window shows, nothing is touched for the idle seconds.
    const int idlePrograms = static_cast<int>(exes.size());
    std::vector<double> own[3], total[3];
    const bool withSystem = serverPid && displayPid;
    // The pointer rests in the screen's corner, away from both windows: one over the gliding
    // banner's window makes the system track it at every step, whatever the program does.
    SetCursorPos(0, 0);
    for (int round = 0; round < idleRuns; ++round) {
        for (int k = 0; k < idlePrograms; ++k) {
            const int which = (round + k) % idlePrograms;
            double cpu = 0;
            Started program = Start(exes[which], cpu);
            Sleep(1000);
            const double ownBefore = CpuSeconds(program);
            const double serverBefore = withSystem ? LinuxProcessSeconds(serverPid) : 0;
            const double displayBefore = withSystem ? LinuxProcessSeconds(displayPid) : 0;
            Sleep(static_cast<DWORD>(idleSeconds) * 1000);
            const double ownUsed = CpuSeconds(program) - ownBefore;
            const double systemUsed = withSystem ? LinuxProcessSeconds(serverPid) - serverBefore +
                                                       LinuxProcessSeconds(displayPid) - displayBefore
                                                 : 0;
            own[which].push_back(ownUsed / idleSeconds);
            total[which].push_back((ownUsed + systemUsed) / idleSeconds);
            Close(program);
        }
        std::fprintf(stderr,
                     "  idle %d/%d: program %.2f %% (total %.2f %%), reference %.2f %% (total %.2f %%)\n",
                     round + 1, idleRuns, own[0].back() * 100, total[0].back() * 100, own[1].back() * 100,
                     total[1].back() * 100);
        if (idlePrograms > 2)
            std::fprintf(stderr, "  idle %d/%d: gliding window %.2f %% (total %.2f %%)\n", round + 1,
                         idleRuns, own[2].back() * 100, total[2].back() * 100);
    }
    std::printf("idle CPU, %% of one core (%d alternating runs of %d s each)\n", idleRuns, idleSeconds);
    PrintRow("program's own process", own[0], "%", 100);
    PrintRow("minimal window's own process", own[1], "%", 100);
    if (idlePrograms > 2) PrintRow("gliding window's own process", own[2], "%", 100);
    if (withSystem) {
        PrintRow("program + wineserver + X server", total[0], "%", 100);
        PrintRow("minimal + wineserver + X server", total[1], "%", 100);
        if (idlePrograms > 2) PrintRow("gliding + wineserver + X server", total[2], "%", 100);
        PrintRow("ratio of the totals", Ratios(total[0], total[1]), "", 1);
        if (idlePrograms > 2) PrintRow("ratio program / gliding, totals", Ratios(total[0], total[2]), "", 1);
    } else {
        std::printf("  (the server and the display are not counted: no process ids given)\n");
    }
    std::fflush(stdout);
    return 0;
}
