#pragma once
// The casting's only source of chance: a linear congruential generator, state per thread.
#include <cstdint>

// The platform's millisecond tick count since system start, 32 bits, wrapping.
class TickClock {
public:
    virtual ~TickClock() = default;
    virtual std::uint32_t TickCount() = 0;
};

// Grows by 100 to 355 at every clock seeding, so two seedings in one millisecond differ.
extern std::uint32_t ClockSeedCounter;

// Advances the state and returns 0 to 32767.
std::int32_t NextRandom();
void SeedRandom(std::uint32_t seed);
void SeedRandomFromClock(TickClock& clock);
// low..high inclusive, either order; negative bounds count as 0.
std::int32_t RandomInRange(std::int32_t low = 0, std::int32_t high = 2147483647);
