#pragma once
// A tick count that stays where the test puts it.
#include <cstdint>

#include "core/random_source.h"

class FixedClock : public TickClock {
public:
    explicit FixedClock(std::uint32_t tick) : tick_(tick) {}
    std::uint32_t TickCount() override { return tick_; }

private:
    std::uint32_t tick_;
};
