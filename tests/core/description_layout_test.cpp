// The description box shows each entry verbatim, so its layout is part of what the reader sees:
// heading, blank lines, indents, the order of the paragraphs and the tail before the next entry.
// Every built-in entry is walked against that layout, and broken copies prove the walk notices.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/hexagram_tables.h"
#include "core/split_text.h"
#include "core/text.h"

namespace {

// The four parts of a heading line. For all entries except 1, 31 and 35 the grade is also the
// first paragraph of the body.
struct Heading {
    const char* fullName;
    const char* shortName;
    const char* keyword;
    const char* grade;
};

// Hexagram n is row n - 1.
const Heading kHeadings[kHexagramCount] = {
    {"乾为天", "乾卦", "刚健中正", "上上卦"},     {"坤为地", "坤卦", "柔顺伸展", "上上卦"},
    {"水雷屯", "屯卦", "起始维艰", "下下卦"},     {"山水蒙", "蒙卦", "启蒙奋发", "中下卦"},
    {"水天需", "需卦", "守正待机", "中上卦"},     {"天水讼", "讼卦", "慎争戒讼", "中下卦"},
    {"地水师", "师卦", "行险而顺", "中上卦"},     {"水地比", "比卦", "诚信团结", "上上卦"},
    {"风天小畜", "小畜卦", "蓄养待进", "下下卦"}, {"天泽履", "履卦", "脚踏实地", "中上卦"},
    {"地天泰", "泰卦", "应时而变", "中中卦"},     {"天地否", "否卦", "不交不通", "中中卦"},
    {"天火同人", "同人卦", "上下和同", "中上卦"}, {"火天大有", "大有卦", "顺天依时", "上上卦"},
    {"地山谦", "谦卦", "内高外低", "中中卦"},     {"雷地豫", "豫卦", "顺时依势", "中中卦"},
    {"泽雷随", "随卦", "随时变通", "中中卦"},     {"山风蛊", "蛊卦", "振疲起衰", "中中卦"},
    {"地泽临", "临卦", "教民保民", "中上卦"},     {"风地观", "观卦", "观下瞻上", "中上卦"},
    {"火雷噬嗑", "噬嗑卦", "刚柔相济", "上上卦"}, {"山火贲", "贲卦", "饰外扬质", "中上卦"},
    {"山地剥", "剥卦", "顺势而止", "中下卦"},     {"地雷复", "复卦", "寓动于顺", "中中卦"},
    {"天雷无妄", "无妄卦", "无妄而得", "下下卦"}, {"山天大畜", "大畜卦", "止而不止", "中上卦"},
    {"山雷颐", "颐卦", "纯正以养", "上上卦"},     {"泽风大过", "大过卦", "非常行动", "中下卦"},
    {"坎为水", "坎卦", "行险用险", "下下卦"},     {"离为火", "离卦", "附和依托", "中上卦"},
    {"泽山咸", "咸卦", "相互感应", "中上卦"},     {"雷风恒", "恒卦", "恒心有成", "中上卦"},
    {"天山遁", "遁卦", "遁世救世", "下下卦"},     {"雷天大壮", "大壮卦", "壮勿妄动", "中上卦"},
    {"火地晋", "晋卦", "求进发展", "中上卦"},     {"地火明夷", "明夷卦", "晦而转明", "中下卦"},
    {"风火家人", "家人卦", "诚威治业", "下下卦"}, {"火泽睽", "睽卦", "异中求同", "下下卦"},
    {"水山蹇", "蹇卦", "险阻在前", "下下卦"},     {"雷水解", "解卦", "柔道致治", "中上卦"},
    {"山泽损", "损卦", "损益制衡", "下下卦"},     {"风雷益", "益卦", "损上益下", "上上卦"},
    {"泽天夬", "夬卦", "决而能和", "上上卦"},     {"天风姤", "姤卦", "天下有风", "上卦"},
    {"泽地萃", "萃卦", "荟萃聚集", "中上卦"},     {"地风升", "升卦", "柔顺谦虚", "上上卦"},
    {"泽水困", "困卦", "困境求通", "中上卦"},     {"水风井", "井卦", "求贤若渴", "上上卦"},
    {"泽火革", "革卦", "顺天应人", "上上卦"},     {"火风鼎", "鼎卦", "稳重图变", "中下卦"},
    {"震为雷", "震卦", "临危不乱", "中上卦"},     {"艮为山", "艮卦", "动静适时", "中下卦"},
    {"风山渐", "渐卦", "渐进蓄德", "上上卦"},     {"雷泽归妹", "归妹卦", "立家兴业", "下下卦"},
    {"雷火丰", "丰卦", "日中则斜", "上上卦"},     {"火山旅", "旅卦", "依义顺时", "下下卦"},
    {"巽为风", "巽卦", "谦逊受益", "中上卦"},     {"兑为泽", "泽卦", "刚内柔外", "上上卦"},
    {"风水涣", "涣卦", "拯救涣散", "下下卦"},     {"水泽节", "节卦", "万物有节", "上上卦"},
    {"风泽中孚", "中孚卦", "诚信立身", "下下卦"}, {"雷山小过", "小过卦", "行动有度", "中上卦"},
    {"水火既济", "既济卦", "盛极将衰", "中上卦"}, {"火水未济", "未济卦", "事业未竟", "中下卦"},
};

// A trigram's three lines, top first, and the name used for it in the structure statement.
struct Trigram {
    const char* lines;  // top line first
    const char* name;
};
const Trigram kTrigrams[] = {{"111", "乾"}, {"011", "兑"}, {"101", "离"}, {"001", "震"},
                             {"110", "巽"}, {"010", "坎"}, {"100", "艮"}, {"000", "坤"}};

// The labels of the closing paragraphs, in the order each entry gives them; entry 42 leaves out
// the marriage topic.
const char* const kTopics[] = {"事业", "经商", "求名", "外出", "婚恋", "决策"};

const Text kCrLf = "\r\n";
const Text kParagraphBreak = "\r\n\r\n";
// Every body paragraph begins with exactly this indent; one more ASCII or ideographic space is
// reported as too deep.
const Text kIndent = "　　";  // two ideographic spaces, GBK A1 A1 A1 A1
// Entry sizes in bytes, inclusive; a size outside these bounds is reported but the walk goes on.
constexpr std::size_t kShortestEntry = 884;
constexpr std::size_t kLongestEntry = 1174;

bool Among(int n, std::initializer_list<int> set) {
    for (int m : set) {
        if (m == n) return true;
    }
    return false;
}

// A text shorter than the prefix compares unequal, and an empty prefix always matches.
bool StartsWith(const Text& text, const Text& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const Text& text, const Text& suffix) {
    // The size check comes first, since a larger suffix would make the start position wrap and
    // compare throw.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// GBK characters in order: a byte with its high bit set leads a two-byte character (a lead byte
// at the very end stays alone, so a truncated text shows up as a stray one-byte character).
std::vector<Text> Characters(const Text& text) {
    std::vector<Text> characters;
    for (std::size_t i = 0; i < text.size();) {
        // For "a" followed by a lead byte and its second byte, the pieces are "a" and then the
        // two-byte character.
        const std::size_t width =
            (static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size()) ? 2 : 1;
        characters.push_back(text.substr(i, width));
        i += width;
    }
    return characters;
}

// A Chinese character, not punctuation or a symbol: the rows A1 to A9 hold GBK's punctuation.
bool IsIdeograph(const Text& character) {
    // One-byte characters, ASCII or a stray lead byte, never count as ideographs.
    if (character.size() != 2) return false;
    const unsigned char lead = static_cast<unsigned char>(character[0]);
    return lead < 0xA1 || lead > 0xA9;
}

bool IsGrade(const Text& text) {
    // Any grade in the table counts, so a grade paragraph is recognised whatever its value.
    for (const Heading& heading : kHeadings) {
        if (text == heading.grade) return true;
    }
    return false;
}

bool ContainsSeparator(const Text& text) {
    // The search runs over characters, not bytes, so a match can never start on the second byte of
    // a character.
    const std::vector<Text> have = Characters(text);
    const std::vector<Text> separator = Characters(kDescriptionSeparator);
    for (std::size_t i = 0; i + separator.size() <= have.size(); ++i) {
        if (std::equal(separator.begin(), separator.end(), have.begin() + i)) return true;
    }
    return false;
}

Text TrigramName(const Text& lines) {
    for (const Trigram& trigram : kTrigrams) {
        if (lines == trigram.lines) return trigram.name;
    }
    // "?" is no trigram name, so an unknown line pattern makes the structure statement fail.
    return "?";
}

// For n = 2 this builds "第2卦 坤为地（坤卦） 柔顺伸展": no leading spaces, no space before the bracket, no
// grade.
Text ExpectedHeading(int n) {
    const Heading& h = kHeadings[n - 1];
    Text heading = n == 1 ? "    " : "";
    heading += "第" + std::to_string(n) + "卦 " + h.fullName;
    if (Among(n, {43, 64})) heading += " ";
    heading += Text("（") + h.shortName + "） " + h.keyword;
    if (Among(n, {1, 31, 35})) heading += Text(" ") + h.grade;
    return heading;
}

Text ExpectedStructureLead(int n, const Text& pattern) {
    // Patterns list the top line first, so bytes 3 to 5 are the lower trigram. For 42, pattern
    // 110001 gives lower 震 and upper 巽.
    Text lower = TrigramName(pattern.substr(3, 3));
    Text upper = TrigramName(pattern.substr(0, 3));
    // Entry 58 names its trigrams 泽, not the table's name for 011.
    if (n == 58) lower = upper = "泽";
    const Text statement = "（下" + lower + "上" + upper + "）";
    // The eight entries listed pair a trigram with itself; 45 and 46 put 相叠 before the statement
    // instead of after it.
    const Text kind = Among(n, {1, 2, 29, 30, 51, 52, 57, 58}) ? "同卦" : "异卦";
    return "这个卦是" + kind + (Among(n, {45, 46}) ? "相叠" + statement : statement + "相叠");
}

// What follows the last body paragraph of entry n; entry 64 has nothing after its text.
Text ExpectedTail(int n) {
    if (n == 64) return "";
    if (n == 20) return kCrLf + "    ";
    if (n == 44) return kParagraphBreak + "   ";
    return kParagraphBreak + kIndent;
}

// After the lead come four clauses, each of clauseLength ideographs and then a comma, the last
// ending with a full stop. Only the first fault is reported.
void CheckVerse(const Text& paragraph, int clauseLength, std::vector<std::string>& faults) {
    const Text lead = "象曰：";
    if (!StartsWith(paragraph, lead)) {
        faults.push_back("the verse paragraph does not begin with its lead");
        return;
    }
    const std::vector<Text> characters = Characters(paragraph.substr(lead.size()));
    // With clauseLength 7, period is 8: 32 characters, commas at 8, 16 and 24, the full stop at
    // 32.
    const std::size_t period = static_cast<std::size_t>(clauseLength) + 1;
    if (characters.size() != 4 * period) {
        faults.push_back("the verse is " + std::to_string(characters.size()) +
                         " characters, not 4 clauses of " + std::to_string(clauseLength));
        return;
    }
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const bool clauseEnd = (i + 1) % period == 0;
        const Text want = i + 1 == characters.size() ? "。" : "，";
        if (clauseEnd ? characters[i] != want : !IsIdeograph(characters[i])) {
            faults.push_back("verse character " + std::to_string(i + 1) + " breaks the clause pattern");
            return;
        }
    }
}

// Everything wrong with description n against its layout; empty when it is right.
std::vector<std::string> LayoutFaults(int n, const Text& entry, const Text& pattern) {
    // Faults are gathered rather than stopping at the first, except where a missing pattern or a
    // heading with no line break leaves nothing further to check.
    std::vector<std::string> faults;
    if (entry.size() < kShortestEntry || entry.size() > kLongestEntry) {
        faults.push_back("size " + std::to_string(entry.size()) + " bytes");
    }
    if (ContainsSeparator(entry)) faults.push_back("holds the entry separator");
    if (pattern.size() != 6) {
        faults.push_back("no pattern to name the trigrams by");
        return faults;
    }

    const std::size_t headingEnd = entry.find(kCrLf);
    // With no CRLF the whole entry is taken as the heading.
    const Text heading = entry.substr(0, headingEnd);
    const Text expected = ExpectedHeading(n);
    // Up to two trailing ASCII spaces after the heading are accepted.
    if (heading != expected && heading != expected + " " && heading != expected + "  ") {
        faults.push_back("heading line");
    }
    if (headingEnd == Text::npos) return faults;

    // Entry 1 has two empty lines under its heading, the others one.
    std::size_t bodyStart = headingEnd;
    int lineBreaks = 0;
    // The heading's own line end is counted too, so one blank line gives 2 and entry 1's two blank
    // lines give 3.
    while (entry.compare(bodyStart, kCrLf.size(), kCrLf) == 0) {
        bodyStart += kCrLf.size();
        ++lineBreaks;
    }
    if (lineBreaks != (n == 1 ? 3 : 2)) faults.push_back("blank lines under the heading");

    const Text tail = ExpectedTail(n);
    std::size_t bodyEnd = entry.size();
    // The second condition keeps the tail from overlapping the blank lines, which would make
    // bodyEnd - bodyStart wrap.
    if (EndsWith(entry, tail) && entry.size() - tail.size() >= bodyStart) {
        bodyEnd -= tail.size();
    } else {
        faults.push_back("tail");
    }
    // Entry 64 has an empty tail, so its end is checked through its last character instead.
    if (n == 64 && (entry.empty() || Characters(entry).back() != "。"))
        faults.push_back("tail: no full stop");

    // CR and LF never occur as the second byte of a GBK character, so byte searches for them are safe.
    std::vector<Text> paragraphs;
    const Text body = entry.substr(bodyStart, bodyEnd - bodyStart);
    // Splits the body at each paragraph break; a body without one is a single paragraph.
    for (std::size_t start = 0;;) {
        const std::size_t end = body.find(kParagraphBreak, start);
        Text paragraph = body.substr(start, end == Text::npos ? Text::npos : end - start);
        // Any CR or LF left marks a single line break inside a paragraph.
        if (paragraph.find_first_of("\r\n") != Text::npos) faults.push_back("a paragraph spans lines");
        if (StartsWith(paragraph, kIndent)) {
            paragraph.erase(0, kIndent.size());
            if (StartsWith(paragraph, " ") || StartsWith(paragraph, "　"))
                faults.push_back("indent too deep");
        } else {
            faults.push_back("indent");
        }
        paragraphs.push_back(paragraph);
        if (end == Text::npos) break;
        start = end + kParagraphBreak.size();
    }

    std::size_t next = 0;
    // Yields an empty text once the paragraphs run out, so missing paragraphs fail their own
    // checks instead of reading past the end.
    const auto take = [&]() { return next < paragraphs.size() ? paragraphs[next++] : Text(); };
    if (!Among(n, {1, 31, 35})) {
        if (take() != kHeadings[n - 1].grade) faults.push_back("grade paragraph");
    } else if (IsGrade(paragraphs.front())) {
        // Skipped, so the paragraphs after it are still checked in their places.
        faults.push_back("grade paragraph under a heading that holds the grade");
        ++next;
    }
    // Entry 31 has clauses of six characters, the others seven.
    CheckVerse(take(), n == 31 ? 6 : 7, faults);
    const Text lead = ExpectedStructureLead(n, pattern);
    const Text structure = take();
    // A paragraph holding only the lead, with nothing after it, is also reported.
    if (!StartsWith(structure, lead) || structure.size() == lead.size()) {
        faults.push_back("structure paragraph: kind or trigram statement");
    }
    for (const char* topic : kTopics) {
        if (n == 42 && Text(topic) == "婚恋") continue;
        const Text label = Text(topic) + "：";
        const Text paragraph = take();
        if (!StartsWith(paragraph, label) || paragraph.size() == label.size()) {
            // next has already moved past this paragraph, so it gives the paragraph's position
            // counted from 1.
            faults.push_back(std::string("topics: expected the next label at paragraph ") +
                             std::to_string(next));
        }
    }
    if (next != paragraphs.size()) {
        // Paragraphs left after the last topic are reported as a count.
        faults.push_back("topics: " + std::to_string(paragraphs.size() - next) + " paragraph(s) too many");
    }
    return faults;
}

// Puts each fault on its own indented line under the failure message.
std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    return all;
}

class DescriptionLayoutTest : public testing::Test {
  protected:
    void SetUp() override {
        CreateEmptyTables();
        FillTables();
    }
    void TearDown() override { ReleaseTables(); }
};

TEST_F(DescriptionLayoutTest, TheBuiltInTextJoinsSixtyFourEntriesWithNothingAtEitherEnd) {
    ASSERT_EQ(HexagramDescriptions.size(), static_cast<std::size_t>(kHexagramCount));
    const Text all = DescriptionConstant();
    // No separator at the start of the built-in text.
    EXPECT_FALSE(StartsWith(all, kDescriptionSeparator));
    // A trailing separator would vanish in the split, so look at the text itself.
    EXPECT_FALSE(EndsWith(all, kDescriptionSeparator));
}

TEST_F(DescriptionLayoutTest, EveryDescriptionFollowsTheLayout) {
    ASSERT_EQ(HexagramDescriptions.size(), static_cast<std::size_t>(kHexagramCount));
    ASSERT_EQ(HexagramPatterns.size(), static_cast<std::size_t>(kHexagramCount));
    for (int n = 1; n <= kHexagramCount; ++n) {
        // Every fault of every entry is listed, so one run reports all broken entries.
        const std::vector<std::string> faults =
            LayoutFaults(n, EntryAt(HexagramDescriptions, n), EntryAt(HexagramPatterns, n));
        EXPECT_TRUE(faults.empty()) << "description " << n << ":" << Joined(faults);
    }
}

TEST_F(DescriptionLayoutTest, ExactHeadingsOfTheIrregularEntries) {
    ASSERT_EQ(HexagramDescriptions.size(), static_cast<std::size_t>(kHexagramCount));
    // Exact starts for the entries whose heading differs from the common form, and the full stop
    // that ends entry 64.
    EXPECT_TRUE(StartsWith(EntryAt(HexagramDescriptions, 1), "    第1卦 乾为天（乾卦） 刚健中正 上上卦"));
    EXPECT_TRUE(StartsWith(EntryAt(HexagramDescriptions, 2), "第2卦 坤为地（坤卦） 柔顺伸展"));
    EXPECT_TRUE(StartsWith(EntryAt(HexagramDescriptions, 43), "第43卦 泽天夬 （夬卦） 决而能和"));
    EXPECT_TRUE(StartsWith(EntryAt(HexagramDescriptions, 64), "第64卦 火水未济 （未济卦） 事业未竟"));
    EXPECT_TRUE(EndsWith(EntryAt(HexagramDescriptions, 64), "。"));
}

// Each case breaks one rule in a copy of a real entry; the walk has to name that rule.
struct Break {
    int n;
    // Only the first occurrence is replaced.
    const char* from;  // first occurrence is replaced; empty: append to the end
    const char* to;
    // Matched as a prefix, so a case expecting "indent" is also met by "indent too deep".
    const char* fault;  // the start of the fault that must be reported
};

// Each case changes one detail of a real entry: heading spacing, blank lines, indents, the grade,
// the verse, the structure statement, the topics, the tail, the size and the separator.
const Break kBreaks[] = {
    {1, "    第1卦", "第1卦", "heading line"},
    {43, "泽天夬 （", "泽天夬（", "heading line"},
    {2, "柔顺伸展\r\n", "柔顺伸展   \r\n", "heading line"},
    {35, "求进发展 中上卦", "求进发展", "heading line"},
    {1, "上上卦\r\n\r\n\r\n", "上上卦\r\n\r\n", "blank lines"},
    {3, "起始维艰\r\n\r\n", "起始维艰\r\n", "blank lines"},
    {5, "\r\n\r\n　　象曰", "\r\n\r\n　象曰", "indent"},
    {6, "\r\n\r\n　　象曰", "\r\n\r\n　　　象曰", "indent too deep"},
    {10, "\r\n\r\n　　经商：", "\r\n　　经商：", "a paragraph spans lines"},
    {9, "　　下下卦", "　　中下卦", "grade paragraph"},
    {35, "\r\n\r\n　　象曰", "\r\n\r\n　　中上卦\r\n\r\n　　象曰", "grade paragraph"},
    {7, "象曰：", "象曰：天", "the verse is"},
    {31, "象曰：", "象曰：天", "the verse is"},
    {11, "象曰：", "象曰：，", "the verse is"},
    {29, "这个卦是同卦", "这个卦是异卦", "structure paragraph"},
    {12, "（下坤上乾）", "（下乾上坤）", "structure paragraph"},
    {45, "相叠（下坤上兑）", "（下坤上兑）相叠", "structure paragraph"},
    {58, "（下泽上泽）", "（下兑上兑）", "structure paragraph"},
    {8, "　　事业：", "　　经商：", "topics"},
    {42, "　　决策：", "　　婚恋：宜缓。\r\n\r\n　　决策：", "topics"},
    {13, "　　决策：", "　　决策", "topics"},
    {20, "\r\n    ", "\r\n\r\n　　", "tail"},
    {44, "\r\n\r\n   ", "\r\n\r\n　　", "tail"},
    {64, "", " ", "tail"},
    {3, "相叠",
     "相叠，山重水复，山重水复，山重水复，山重水复，山重水复，山重水复，山重水复，"
     "山重水复，山重水复，山重水复，山重水复，山重水复，山重水复，山重水复，山重水复，",
     "size"},
    {6, "决策：", "决策：【g】", "holds the entry separator"},
};

TEST_F(DescriptionLayoutTest, BrokenCopiesAreReported) {
    ASSERT_EQ(HexagramDescriptions.size(), static_cast<std::size_t>(kHexagramCount));
    for (const Break& broken : kBreaks) {
        // A fresh copy of the entry each time, so every case breaks exactly one rule.
        Text entry = EntryAt(HexagramDescriptions, broken.n);
        const Text from = broken.from;
        if (from.empty()) {
            entry += broken.to;
        } else {
            const std::size_t at = entry.find(from);
            // A text to break that is missing stops the test here, so a case cannot pass without
            // breaking anything.
            ASSERT_NE(at, Text::npos) << "description " << broken.n << " lacks the text to break";
            entry.replace(at, from.size(), broken.to);
        }
        const std::vector<std::string> faults =
            LayoutFaults(broken.n, entry, EntryAt(HexagramPatterns, broken.n));
        bool named = false;
        // The case passes if any reported fault begins with the expected text; other faults may be
        // reported as well.
        for (const std::string& fault : faults) named = named || StartsWith(fault, broken.fault);
        EXPECT_TRUE(named) << "description " << broken.n << " broken towards \"" << broken.fault
                           << "\" gave:" << Joined(faults);
    }
}

}  // namespace
