/*
 * Keeps distinct function pointers and runs them once, in registration order.
 */
#include "ui/exit_routines.h"

#include <algorithm>

void ExitRoutines::Register(Routine routine) {
    if (std::find(routines_.begin(), routines_.end(), routine) == routines_.end())
        routines_.push_back(routine);
}

void ExitRoutines::RunAll() {
    std::vector<Routine> pending;
    // Swapping empties the list first, so a routine registered while these run waits for a later
    // call.
    pending.swap(routines_);
    for (Routine routine : pending) routine();
}
