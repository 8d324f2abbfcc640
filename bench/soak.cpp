// Casts one question many times back to back in one process with the real window, and prints
// what could grow: the time of each casting, the process's memory, and the GDI and USER objects
// the Win32 layer holds. Wine's GetGuiResources always reports 0, so the layer's own count is
// the object figure that means something here; both are printed.
//
//   soak.exe [castings]      castings defaults to 200, about nine seconds each
#include <windows.h>

#include <psapi.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <set>
#include <vector>

#include "core/hexagram_tables.h"
#include "no_shell.h"
#include "ui/win32/main_window.h"
#include "ui/win32/win32_services.h"

namespace {

struct Sample {
    double workingSetKiB;
    double privateKiB;
    long layerGdi;
    long layerUser;
    unsigned long systemGdi;
    unsigned long systemUser;
};

Sample Take() {
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return Sample{memory.WorkingSetSize / 1024.0,
                  memory.PagefileUsage / 1024.0,
                  LiveObjects().gdi,
                  LiveObjects().user,
                  GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
                  GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)};
}

void Print(const char* when, const Sample& s, int hexagramsSeen = 0) {
    std::printf(
        "%-22s working set %8.0f KiB, private %8.0f KiB; layer %ld GDI, %ld USER; system %lu GDI, %lu USER",
        when, s.workingSetKiB, s.privateKiB, s.layerGdi, s.layerUser, s.systemGdi, s.systemUser);
    // Each hexagram's description is drawn in glyphs of its own the first time it shows, so
    // the memory may rise until all 64 have shown once.
    if (hexagramsSeen > 0) std::printf("; %d hexagrams shown so far", hexagramsSeen);
    std::printf("\n");
    std::fflush(stdout);
}

// The hexagram whose description the box holds, 0 when it is none of them.
int ShownHexagram(MainWindow& window) {
    const Text shown = window.ReadText(ControlId::编辑框卦象描述);
    for (int n = 1; n <= kHexagramCount; ++n)
        if (EntryAt(HexagramDescriptions, n) == shown) return n;
    return 0;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);  // plain LF lines for the terminal that runs Wine
    const int castings = argc > 1 ? std::max(1, _wtoi(argv[1])) : 200;
    NoShell shell;
    Win32Clock clock;
    CreateEmptyTables();
    std::printf("soak: %d castings back to back in one process\n", castings);
    std::vector<double> times;
    Sample first{}, last{};
    {
        MainWindow window(shell, clock);
        if (!window.Build()) return 1;
        ProcessPendingMessages(window);
        window.WriteText(ControlId::编辑框占卜内容, "明年的事业如何？");
        HWND button = window.Control(ControlId::按钮推演);
        Print("window built", Take());
        long worstGdi = 0, worstUser = 0;
        std::set<int> seen;
        for (int i = 1; i <= castings && window.Exists(); ++i) {
            LARGE_INTEGER click, done;
            QueryPerformanceCounter(&click);
            SendMessageW(button, BM_CLICK, 0, 0);  // returns when the description is shown
            QueryPerformanceCounter(&done);
            times.push_back(Seconds(click, done));
            ProcessPendingMessages(window);
            seen.insert(ShownHexagram(window));
            const Sample now = Take();
            worstGdi = std::max(worstGdi, now.layerGdi);
            worstUser = std::max(worstUser, now.layerUser);
            if (i == 1) first = now;
            last = now;
            if (i == 1 || i % 25 == 0 || i == castings) {
                char label[40];
                std::snprintf(label, sizeof label, "after casting %d", i);
                Print(label, now, static_cast<int>(seen.size()));
            }
        }
        std::printf("most layer objects after any casting: %ld GDI, %ld USER\n", worstGdi, worstUser);
    }
    Print("window closed", Take());
    ReleaseTables();

    if (times.empty()) return 1;
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    const auto worst = std::max_element(times.begin(), times.end());
    const double p95 = sorted[std::min(n - 1, n * 95 / 100)];
    const auto slow = std::count_if(times.begin(), times.end(), [](double t) { return t > 9.5; });
    std::printf(
        "click to description: median %.3f s, best %.3f s, 95th percentile %.3f s, worst %.3f s (casting %d) "
        "over %zu castings, %d over 9.5 s; floor 9.000 s of slices\n",
        median, sorted.front(), p95, *worst, static_cast<int>(worst - times.begin()) + 1, n,
        static_cast<int>(slow));
    std::printf("working set: %.0f KiB after the first casting, %.0f KiB after the last (%+.0f KiB)\n",
                first.workingSetKiB, last.workingSetKiB, last.workingSetKiB - first.workingSetKiB);
    std::printf("private bytes: %.0f KiB after the first casting, %.0f KiB after the last (%+.0f KiB)\n",
                first.privateKiB, last.privateKiB, last.privateKiB - first.privateKiB);
    std::fflush(stdout);
    return 0;
}
