#pragma once
// The paced wait that keeps the window alive while a figure grows.
#include <cstdint>

class EventPump {
public:
    virtual ~EventPump() = default;
    // Sleeps one 10 ms slice.
    virtual void SleepSlice() = 0;
    // Dispatches pending messages until the queue is empty or the quit request is next; the
    // quit request stays queued for the main loop.
    virtual void ProcessPendingEvents() = 0;
};

constexpr std::int32_t kSliceMilliseconds = 10;

// Waits in 10 ms slices, processing pending events after each. Counts slices, not clock
// time; stops before a slice once stopFlag is non-zero.
void WaitPumping(std::int32_t milliseconds, const std::int32_t& stopFlag, EventPump& pump);
