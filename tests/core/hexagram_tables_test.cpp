/*
 * Checks the global pattern and description tables. Each test starts from empty tables through
 * CreateEmptyTables and releases them afterwards through ReleaseTables. FillTables loads 64
 * entries into HexagramPatterns and 64 into HexagramDescriptions, replacing any earlier contents.
 * EntryAt reads an entry by hexagram number counted from 1. The pattern text returned by
 * PatternConstant and the description separator are checked against exact bytes.
 */
#include "core/hexagram_tables.h"

#include <gtest/gtest.h>

#include "core/split_text.h"

namespace {

// Hexagram n's lines, top line first, in the King Wen order.
const char* const kKingWenPatterns[64] = {
    "111111", "000000", "010001", "100010", "010111", "111010", "000010", "010000",  // 1-8
    "110111", "111011", "000111", "111000", "111101", "101111", "000100", "001000",  // 9-16
    "011001", "100110", "000011", "110000", "101001", "100101", "100000", "000001",  // 17-24
    "111001", "100111", "100001", "011110", "010010", "101101", "011100", "001110",  // 25-32
    "111100", "001111", "101000", "000101", "110101", "101011", "010100", "001010",  // 33-40
    "100011", "110001", "011111", "111110", "011000", "000110", "011010", "010110",  // 41-48
    "011101", "101110", "001001", "100100", "110100", "001011", "001101", "101100",  // 49-56
    "110110", "011011", "110010", "010011", "110011", "001100", "010101", "101010",  // 57-64
};

class HexagramTablesTest : public testing::Test {
  protected:
    void SetUp() override { CreateEmptyTables(); }
    void TearDown() override { ReleaseTables(); }
};

TEST_F(HexagramTablesTest, EmptyBeforeFilling) {
    // The fixture's SetUp has just run, so this checks that CreateEmptyTables leaves both tables
    // without entries.
    EXPECT_TRUE(HexagramPatterns.empty());
    EXPECT_TRUE(HexagramDescriptions.empty());
}

TEST_F(HexagramTablesTest, FillingGivesSixtyFourEntriesInEachTable) {
    FillTables();
    ASSERT_EQ(HexagramPatterns.size(), 64u);
    EXPECT_EQ(HexagramDescriptions.size(), 64u);
}

TEST_F(HexagramTablesTest, PatternsFollowTheKingWenOrder) {
    FillTables();
    // Stopping here on a short table keeps the loop below from asking EntryAt for numbers past the
    // end.
    ASSERT_EQ(HexagramPatterns.size(), 64u);
    // EntryAt numbers hexagrams from 1, so number n matches kKingWenPatterns[n - 1] in the loop.
    EXPECT_EQ(EntryAt(HexagramPatterns, 1), "111111");
    EXPECT_EQ(EntryAt(HexagramPatterns, 2), "000000");
    EXPECT_EQ(EntryAt(HexagramPatterns, 17), "011001");
    EXPECT_EQ(EntryAt(HexagramPatterns, 18), "100110");
    EXPECT_EQ(EntryAt(HexagramPatterns, 64), "101010");
    for (int n = 1; n <= kHexagramCount; ++n) {
        EXPECT_EQ(EntryAt(HexagramPatterns, n), kKingWenPatterns[n - 1]) << "hexagram " << n;
    }
}

TEST_F(HexagramTablesTest, EveryPatternIsSixLinesOfZeroOrOne) {
    FillTables();
    ASSERT_EQ(HexagramPatterns.size(), 64u);
    for (int n = 1; n <= kHexagramCount; ++n) {
        const Text& pattern = EntryAt(HexagramPatterns, n);
        EXPECT_EQ(pattern.size(), 6u) << "pattern " << n;
        // find_first_not_of returns npos only when every character is 0 or 1.
        EXPECT_EQ(pattern.find_first_not_of("01"), Text::npos) << "pattern " << n << ": " << pattern;
    }
}

TEST_F(HexagramTablesTest, PatternTextIsJoinedByCrLfWithoutTrailingBreak) {
    const Text patterns = PatternConstant();
    // 64 patterns of 6 characters plus 63 two-byte breaks between them: 384 + 126 = 510. A
    // trailing break would make it 512.
    EXPECT_EQ(patterns.size(), 510u);
    EXPECT_EQ(patterns.substr(0, 8), "111111\r\n");
    EXPECT_EQ(patterns.substr(patterns.size() - 8), "\r\n101010");
}

TEST_F(HexagramTablesTest, SeparatorsAreTheExpectedBytes) {
    EXPECT_EQ(Text(kPatternSeparator), "\r\n");
    EXPECT_EQ(Text(kDescriptionSeparator),
              "\xA1\xBE"
              "g"
              "\xA1\xBF");
}

TEST_F(HexagramTablesTest, DescriptionsAreTheSeparatedPiecesOfTheBuiltInText) {
    FillTables();
    // The table must equal SplitText's result exactly, so its pieces, including any empty ones,
    // follow SplitText's rules.
    EXPECT_EQ(HexagramDescriptions, SplitText(DescriptionConstant(), kDescriptionSeparator));
}

TEST_F(HexagramTablesTest, FillingTwiceReplacesRatherThanAppends) {
    FillTables();
    FillTables();
    EXPECT_EQ(HexagramPatterns.size(), 64u);
    EXPECT_EQ(HexagramDescriptions.size(), 64u);
    // The last entry is checked as well, so a refill that only kept the size would still be
    // caught.
    EXPECT_EQ(EntryAt(HexagramPatterns, 64), "101010");
}

TEST_F(HexagramTablesTest, ReleasingEmptiesBothTables) {
    FillTables();
    ReleaseTables();
    EXPECT_TRUE(HexagramPatterns.empty());
    EXPECT_TRUE(HexagramDescriptions.empty());
    // A capacity of 0 shows that releasing frees the storage; a plain clear would leave the
    // capacity in place.
    EXPECT_EQ(HexagramPatterns.capacity(), 0u);
    EXPECT_EQ(HexagramDescriptions.capacity(), 0u);
}

}  // namespace
