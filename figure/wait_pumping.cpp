#include "figure/wait_pumping.h"

void WaitPumping(std::int32_t milliseconds, const std::int32_t& stopFlag, EventPump& pump) {
    // Counting slices rather than reading a clock keeps the animation's pace the same however
    // long the sleeps and the dispatching really take.
    std::int32_t elapsed = 0;
    while (elapsed < milliseconds && stopFlag == 0) {
        pump.SleepSlice();
        elapsed += kSliceMilliseconds;
        pump.ProcessPendingEvents();
    }
}
