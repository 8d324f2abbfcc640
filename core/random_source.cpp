#include "core/random_source.h"

std::uint32_t ClockSeedCounter = 0;

namespace {

// Each thread draws its own sequence; one that never seeds starts as if seeded with 1.
thread_local std::uint32_t generatorState = 1;

}  // namespace

std::int32_t NextRandom() {
    generatorState = generatorState * 214013u + 2531011u;
    return static_cast<std::int32_t>((generatorState >> 16) & 0x7FFFu);
}

void SeedRandom(std::uint32_t seed) {
    generatorState = seed;
}

void SeedRandomFromClock(TickClock& clock) {
    const std::uint32_t seed = clock.TickCount() + ClockSeedCounter;
    SeedRandom(seed);
    ClockSeedCounter = ClockSeedCounter + (seed & 0xFFu) + 100u;
}

std::int32_t RandomInRange(std::int32_t low, std::int32_t high) {
    if (low < 0) low = 0;
    if (high < 0) high = 0;
    const std::int32_t min = low < high ? low : high;
    const std::int32_t max = low < high ? high : low;
    if (min == max) {
        return min;
    }
    std::int32_t span = max - min;  // both bounds are non-negative, so this cannot overflow
    // The full range 0..2147483647 would make span + 1 overflow.
    if (span == 2147483647) {
        span = 2147483646;
    }
    const std::int32_t r = NextRandom();
    return min + r % (span + 1);
}
