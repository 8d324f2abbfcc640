#pragma once
// The main message loop and the pending-event pass of a growing figure, which share one
// pre-translation of keys (Esc, Tab).
#include <windows.h>

#include <cstdint>

#include "figure/wait_pumping.h"

class MessagePreTranslator {
  public:
    virtual ~MessagePreTranslator() = default;
    // True when the message has been handled and must not be dispatched.
    virtual bool PreTranslate(MSG& message) = 0;
};

// Runs until the quit request; returns its exit status.
int RunMessageLoop(MessagePreTranslator& preTranslator);

// Dispatches every pending message the way the main loop does, until the queue is empty or the
// quit request is next; the quit request stays queued for the main loop.
void ProcessPendingMessages(MessagePreTranslator& preTranslator);

// The figure's pace on Windows. Each slice sleeps to its own deadline (the start of the figure
// plus 10 ms for every slice so far), so the count of slices and event passes stays exact while
// the time lost to sleeping late, drawing and dispatching does not add up over 900 slices.
class Win32EventPump : public EventPump {
  public:
    explicit Win32EventPump(MessagePreTranslator& preTranslator) : preTranslator_(preTranslator) {}
    // Starts the deadline clock of a figure.
    void StartFigure();
    void SleepSlice() override;
    void ProcessPendingEvents() override { ProcessPendingMessages(preTranslator_); }

  private:
    MessagePreTranslator& preTranslator_;
    LARGE_INTEGER frequency_{};
    LARGE_INTEGER start_{};
    std::int64_t slices_ = 0;
    bool timed_ = false;
};

// Asks Windows for 1 ms timer resolution for the length of a scope: at the default 15.6 ms a
// 10 ms sleep lasts 15.6 ms and a figure would take 14 s instead of 9.
class FineTimerResolution {
  public:
    FineTimerResolution();
    ~FineTimerResolution();
    FineTimerResolution(const FineTimerResolution&) = delete;
    FineTimerResolution& operator=(const FineTimerResolution&) = delete;

  private:
    bool granted_;
};
