#include "ui/win32/message_loop.h"

#include <mmsystem.h>

#include "ui/win32/system_library.h"

namespace {
// How far behind its deadline a figure may be and still catch up by skipping sleeps.
constexpr std::int64_t kMostCatchUpMilliseconds = 50;
}  // namespace

int RunMessageLoop(MessagePreTranslator& preTranslator) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (preTranslator.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

void ProcessPendingMessages(MessagePreTranslator& preTranslator) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            // Something sent in between destroyed the window and the quit request came out with
            // this call: put it back for the main loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (preTranslator.PreTranslate(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32EventPump::StartFigure() {
    QueryPerformanceFrequency(&frequency_);
    QueryPerformanceCounter(&start_);
    slices_ = 0;
    timed_ = frequency_.QuadPart > 0;
}

void Win32EventPump::SleepSlice() {
    if (!timed_) {
        Sleep(kSliceMilliseconds);
        return;
    }
    ++slices_;
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const std::int64_t due = start_.QuadPart + slices_ * kSliceMilliseconds * frequency_.QuadPart / 1000;
    const std::int64_t remaining = (due - now.QuadPart) * 1000 / frequency_.QuadPart;
    if (remaining < -kMostCatchUpMilliseconds) {
        // A long stall (a dragged window, a starting browser) is not made up for: the figure
        // would jump ahead. Only the last few slices' worth of lateness is.
        start_.QuadPart += (-remaining - kMostCatchUpMilliseconds) * frequency_.QuadPart / 1000;
    }
    // A slice that is already late does not sleep; it yields so the slice still happens.
    Sleep(remaining > 0 ? static_cast<DWORD>(remaining) : 0);
}

FineTimerResolution::FineTimerResolution() {
    static const auto begin = SystemFunction<decltype(&timeBeginPeriod)>(L"winmm.dll", "timeBeginPeriod");
    granted_ = begin && begin(1) == TIMERR_NOERROR;
}

FineTimerResolution::~FineTimerResolution() {
    // Granted means winmm is loaded already.
    static const auto end = SystemFunction<decltype(&timeEndPeriod)>(L"winmm.dll", "timeEndPeriod");
    if (granted_ && end) end(1);
}
