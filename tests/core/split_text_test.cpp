#include "core/split_text.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* name;
    Text text;
    Text separator;
    TextArray expected;
};

// GBK bytes written out, so the cases do not depend on how the literals are compiled.
const Text kAh = "\xB0\xA1";            // 啊
const Text kTan = "\xBE\x67";           // 緂
const Text kRightBracket = "\xA1\xBF";  // 】
const Text kGSeparator =
    "\xA1\xBE"
    "g"
    "\xA1\xBF";  // 【g】

const SplitCase kSplitCases[] = {
    {"PatternThenCrLf", "111111\r\n", "\r\n", {"111111"}},
    {"CrLfThenPattern", "\r\n111111", "\r\n", {"", "111111"}},
    {"TwoCrLfBetweenPatterns", "111111\r\n\r\n000000", "\r\n", {"111111", "", "000000"}},
    {"TwoPatterns", "111111\r\n000000", "\r\n", {"111111", "000000"}},
    {"SeparatorOnly", "\r\n", "\r\n", {""}},
    {"TwoSeparatorsOnly", "\r\n\r\n", "\r\n", {"", ""}},
    {"NoSeparator", "111111", "\r\n", {"111111"}},
    {"EmptyText", "", "\r\n", {}},
    {"EmptyTextEmptySeparator", "", "", {}},
    {"EmptySeparatorKeepsWholeText", "a\r\nb", "", {"a\r\nb"}},
    {"SeparatorLongerThanText", "ab", "abc", {"ab"}},
    {"PiecesAreNotTrimmed", "  a \r\n\xA1\xA1 b\r\n \r\n", "\r\n", {"  a ", "\xA1\xA1 b", " "}},
    // The separator's bytes begin on the trail byte of 啊, so they are no separator.
    {"SeparatorBytesInsideCharacters", kAh + kTan + kRightBracket, kGSeparator, {kAh + kTan + kRightBracket}},
    {"SeparatorBetweenCharacters", kAh + kGSeparator + kTan, kGSeparator, {kAh, kTan}},
    {"SeparatorAfterTwoByteCharacterAtEnd", kAh + kGSeparator, kGSeparator, {kAh}},
    // A lead byte swallows the CR after it; the LF alone is no separator.
    {"LeadByteBeforeCrLf", "a\xB0\r\nb", "\r\n", {"a\xB0\r\nb"}},
    {"LeadByteLastWithOneByteSeparator", "ab\xB0", ",", {"ab\xB0"}},
    {"LeadByteLastAfterSeparator", "a,\xB0", ",", {"a", "\xB0"}},
    {"LeadByteLastWithTwoByteSeparator", "1\r\n2\xB0", "\r\n", {"1", "2\xB0"}},
    {"SeparatorMatchedAtLeadByte", "a\xB0", "\xB0", {"a"}},
};

void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << c.name;
}

class SplitTextTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTextTest, CutsAtSeparatorsOnCharacterBoundaries) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(SplitText(c.text, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitTextTest, testing::ValuesIn(kSplitCases),
                         [](const testing::TestParamInfo<SplitCase>& param) { return param.param.name; });

TEST(SplitTextLiterals, ChineseLiteralsCompileToTheGbkBytes) {
    EXPECT_EQ(Text("啊緂】"), kAh + kTan + kRightBracket);
    EXPECT_EQ(Text("【g】"), kGSeparator);
}

}  // namespace
