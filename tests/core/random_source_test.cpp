/*
 * Checks the pseudo-random source. SeedRandom sets the calling thread's state, and NextRandom
 * draws values from 0 to 32767. RandomInRange maps one draw onto a pair of bounds.
 * SeedRandomFromClock seeds from a clock plus the global ClockSeedCounter and then advances that
 * counter. The fixture reseeds with 1 and zeroes the counter both before and after each test, so
 * no test sees state left by another.
 */
#include "core/random_source.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "fixed_clock.h"

namespace {

class RandomSourceTest : public testing::Test {
  protected:
    void SetUp() override {
        SeedRandom(1);
        ClockSeedCounter = 0;
    }
    void TearDown() override { SetUp(); }
};

// Collects count successive draws in the order they were made; a count of 0 or less gives an empty
// vector.
std::vector<std::int32_t> Draws(int count) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(NextRandom());
    }
    return values;
}

TEST_F(RandomSourceTest, SequenceAfterSeedingWithOne) {
    SeedRandom(1);
    EXPECT_EQ(Draws(5), (std::vector<std::int32_t>{41, 18467, 6334, 26500, 19169}));
}

TEST_F(RandomSourceTest, SequenceAfterSeedingWithZero) {
    SeedRandom(0);
    EXPECT_EQ(Draws(3), (std::vector<std::int32_t>{38, 7719, 21238}));
}

TEST_F(RandomSourceTest, StateWrapsAndDrawsStayWithinFifteenBits) {
    // The largest 32-bit seed makes the state wrap at once; 10000 draws must still stay within 15
    // bits.
    SeedRandom(0xFFFFFFFFu);
    for (const std::int32_t value : Draws(10000)) {
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
    }
}

TEST_F(RandomSourceTest, EachThreadHasItsOwnStateStartingAsIfSeededWithOne) {
    SeedRandom(0);
    std::vector<std::int32_t> fresh;
    // The new thread never calls SeedRandom, yet it gets the seed-1 sequence, while this thread
    // was seeded with 0.
    std::thread other([&fresh] { fresh = Draws(5); });
    other.join();
    EXPECT_EQ(fresh, (std::vector<std::int32_t>{41, 18467, 6334, 26500, 19169}));
    // The other thread's draws left this thread's sequence where it was.
    EXPECT_EQ(NextRandom(), 38);
}

struct RangeCase {
    std::uint32_t seed;
    std::int32_t low;
    std::int32_t high;
    std::int32_t expected;
    // If nextDraw equals the seed's first draw (41 for seed 1), RandomInRange took no draw.
    std::int32_t nextDraw;  // what NextRandom gives right afterwards
};

void PrintTo(const RangeCase& c, std::ostream* out) {
    *out << "seed " << c.seed << ", RandomInRange(" << c.low << ", " << c.high << ")";
}

class RandomInRangeTest : public RandomSourceTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(RandomInRangeTest, DrawsFromTheRange) {
    const RangeCase& c = GetParam();
    SeedRandom(c.seed);
    EXPECT_EQ(RandomInRange(c.low, c.high), c.expected);
    EXPECT_EQ(NextRandom(), c.nextDraw);
}

// Rule shown by the cases: the bounds are put in order, negatives become 0, equal bounds return
// without drawing, and otherwise the result is low + draw % (high - low + 1). For example
// (2147483647, 2147483607) becomes (2147483607, 2147483647), a span of 41, and 41 % 41 = 0.
INSTANTIATE_TEST_SUITE_P(Cases, RandomInRangeTest,
                         testing::Values(RangeCase{0, 1, 64, 39, 7719},           // 1 + 38 % 64
                                         RangeCase{0, 0, 63, 38, 7719},           //
                                         RangeCase{1, 1, 64, 42, 18467},          // 1 + 41 % 64
                                         RangeCase{0, 64, 1, 39, 7719},           // bounds in either order
                                         RangeCase{1, 0, 63, 41, 18467},          //
                                         RangeCase{1, -10, 3, 1, 18467},          // as (0, 3): 41 % 4
                                         RangeCase{0, 3, -10, 2, 7719},           // as (0, 3): 38 % 4
                                         RangeCase{1, 5, 5, 5, 41},               // no draw
                                         RangeCase{1, -5, -1, 0, 41},             // both clamp to 0: no draw
                                         RangeCase{1, 0, 2147483647, 41, 18467},  // the widest span
                                         RangeCase{1, -2147483647 - 1, 2147483647, 41, 18467},
                                         RangeCase{1, 2147483647, 2147483607, 2147483607,
                                                   18467},  // + 41 % 41
                                         RangeCase{1, 100, 2147483647, 141, 18467}));

TEST_F(RandomSourceTest, OmittedBoundsMeanZeroAndTheLargestInteger) {
    SeedRandom(1);
    // The defaults are 0 and 2147483647, so the span is 2^31: 41 % 2^31 = 41. With only the low
    // bound 18000 given, 18467 fits within the span.
    EXPECT_EQ(RandomInRange(), 41);
    EXPECT_EQ(RandomInRange(18000), 18000 + 18467);
}

// The seed is the counter plus the clock's milliseconds, wrapping at 2^32. The counter then grows
// by (seed & 0xFF) + 100. For 1000 ms: 1000 & 0xFF = 232, so the counter becomes 332.
TEST_F(RandomSourceTest, ClockSeedingAddsAndAdvancesTheCounter) {
    FixedClock clock(1000);
    SeedRandomFromClock(clock);
    EXPECT_EQ(ClockSeedCounter, 332u);  // 0 + (1000 & 0xFF) + 100
    const std::int32_t fromClock = NextRandom();
    SeedRandom(1000);
    EXPECT_EQ(fromClock, NextRandom());

    // Same millisecond: the counter still makes the seed differ.
    SeedRandomFromClock(clock);
    EXPECT_EQ(ClockSeedCounter, 484u);  // 332 + (1332 & 0xFF) + 100
    const std::int32_t again = NextRandom();
    // The second seed is 332 + 1000 = 1332, and 1332 & 0xFF = 52.
    SeedRandom(1332);
    EXPECT_EQ(again, NextRandom());
}

TEST_F(RandomSourceTest, ClockSeedingWrapsModuloTwoToThe32) {
    ClockSeedCounter = 0xFFFFFFF0u;
    // The seed is 0xFFFFFFF0 + 0x20, which wraps to 0x10.
    FixedClock clock(0x20u);  // seed 0x10
    SeedRandomFromClock(clock);
    EXPECT_EQ(ClockSeedCounter, 100u);  // 0xFFFFFFF0 + 0x10 + 100, wrapped
    const std::int32_t fromClock = NextRandom();
    SeedRandom(0x10u);
    EXPECT_EQ(fromClock, NextRandom());
}

}  // namespace
