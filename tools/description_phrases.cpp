// description_phrases [LENGTH [ENTRIES]]: prints every phrase of LENGTH Chinese characters
// (default 4) that occurs in more than ENTRIES of the 64 built-in descriptions (default 8), most
// widespread first, in UTF-8. A reader who casts twenty times meets such stock phrases again and
// again, so an editor reads this list before and after revising the texts. The fixed parts of the
// layout (heading, grade, verse lead, the structure paragraph's lead, topic labels) are not prose
// and are left out.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/hexagram_tables.h"
#include "tools/gbk_to_utf8.h"

namespace {

constexpr int kUsageError = 2;
constexpr long kLongestPhrase = 16;

struct Spread {
    std::set<int> entries;
    int occurrences = 0;
};

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [LENGTH [ENTRIES]]\n"
                 "  prints each phrase of LENGTH Chinese characters (1 to %ld, default 4) found in\n"
                 "  more than ENTRIES of the %d descriptions (0 to %d, default 8)\n",
                 program, kLongestPhrase, kHexagramCount, kHexagramCount);
    return kUsageError;
}

bool ParseNumber(const char* argument, long lowest, long highest, long& number) {
    if (argument[0] < '0' || argument[0] > '9') return false;
    errno = 0;
    char* end = nullptr;
    number = std::strtol(argument, &end, 10);
    return errno == 0 && *end == '\0' && number >= lowest && number <= highest;
}

bool StartsWith(const Text& text, const Text& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// GBK's rows A1 to A9 hold punctuation and symbols; every other double-byte character is taken
// as a Chinese character. Runs of them are where phrases live.
std::vector<Text> IdeographRuns(const Text& line) {
    std::vector<Text> runs(1);
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        const bool wide = lead >= 0x80 && i + 1 < line.size();
        if (wide && (lead < 0xA1 || lead > 0xA9)) {
            runs.back() += line.substr(i, 2);
        } else if (!runs.back().empty()) {
            runs.emplace_back();
        }
        i += wide ? 2 : 1;
    }
    return runs;
}

// The prose of one line, without the words that the layout puts there in every entry.
Text Prose(Text line) {
    const Text indent = "　";
    while (StartsWith(line, indent)) line.erase(0, indent.size());
    for (const char* grade : {"上上卦", "中上卦", "中中卦", "中下卦", "下下卦", "上卦"}) {
        if (line == grade) return "";
    }
    for (const char* label : {"象曰：", "事业：", "经商：", "求名：", "外出：", "婚恋：", "决策："}) {
        if (StartsWith(line, label)) return line.substr(Text(label).size());
    }
    // "这个卦是同卦" or "这个卦是异卦", then the trigram statement and "相叠" in either order.
    const Text structureLead = "这个卦是";
    if (StartsWith(line, structureLead)) {
        line.erase(0, structureLead.size() + Text("异卦").size());
        const Text stacked = "相叠";
        if (StartsWith(line, stacked)) line.erase(0, stacked.size());
        const Text statementShape = "（下乾上乾）";  // five double-byte characters
        if (StartsWith(line, "（下")) line.erase(0, statementShape.size());
        if (StartsWith(line, stacked)) line.erase(0, stacked.size());
    }
    return line;
}

void CountPhrases(int n, const Text& entry, std::size_t length, std::map<Text, Spread>& spreads) {
    const Text lineBreak = "\r\n";
    // Line 1 is the heading; CR and LF never occur as the second byte of a GBK character.
    std::size_t start = entry.find(lineBreak);
    while (start != Text::npos) {
        start += lineBreak.size();
        const std::size_t end = entry.find(lineBreak, start);
        const Text line = entry.substr(start, end == Text::npos ? Text::npos : end - start);
        for (const Text& run : IdeographRuns(Prose(line))) {
            for (std::size_t i = 0; i + 2 * length <= run.size(); i += 2) {
                Spread& spread = spreads[run.substr(i, 2 * length)];
                spread.entries.insert(n);
                ++spread.occurrences;
            }
        }
        start = end;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "description_phrases";
    long length = 4;
    long threshold = 8;
    if (argc > 3 || (argc > 1 && !ParseNumber(argv[1], 1, kLongestPhrase, length)) ||
        (argc > 2 && !ParseNumber(argv[2], 0, kHexagramCount, threshold))) {
        return Usage(program);
    }

    CreateEmptyTables();
    FillTables();
    std::map<Text, Spread> spreads;
    for (int n = 1; n <= kHexagramCount; ++n) {
        CountPhrases(n, EntryAt(HexagramDescriptions, n), static_cast<std::size_t>(length), spreads);
    }
    ReleaseTables();

    std::vector<std::pair<Text, Spread>> stock;
    for (const auto& [phrase, spread] : spreads) {
        if (spread.entries.size() > static_cast<std::size_t>(threshold)) stock.emplace_back(phrase, spread);
    }
    std::sort(stock.begin(), stock.end(), [](const auto& a, const auto& b) {
        if (a.second.entries.size() != b.second.entries.size())
            return a.second.entries.size() > b.second.entries.size();
        if (a.second.occurrences != b.second.occurrences) return a.second.occurrences > b.second.occurrences;
        return a.first < b.first;
    });

    std::printf("%zu phrase(s) of %ld characters in more than %ld of %d descriptions\n", stock.size(), length,
                threshold, kHexagramCount);
    std::printf("entries  times  phrase  (in entries)\n");
    for (const auto& [phrase, spread] : stock) {
        std::string utf8;
        if (!GbkToUtf8(phrase, utf8)) {
            std::fprintf(stderr, "%s: a phrase is not valid GBK: %s\n", program, std::strerror(errno));
            return 1;
        }
        std::string where;
        for (int n : spread.entries) where += (where.empty() ? "" : " ") + std::to_string(n);
        std::printf("%7zu  %5d  %s  (%s)\n", spread.entries.size(), spread.occurrences, utf8.c_str(),
                    where.c_str());
    }
    return 0;
}
