#include "core/hexagram_tables.h"

#include <cassert>
#include <utility>

#include "core/split_text.h"

// Generated at build time from core/data/.
extern const unsigned char kPatternConstantBytes[];
extern const std::size_t kPatternConstantBytes_size;
extern const unsigned char kDescriptionConstantBytes[];
extern const std::size_t kDescriptionConstantBytes_size;

TextArray HexagramPatterns;
TextArray HexagramDescriptions;

const char* const kPatternSeparator = "\r\n";
const char* const kDescriptionSeparator = "【g】";

namespace {

Text EmbeddedText(const unsigned char* bytes, std::size_t size) {
    return Text(reinterpret_cast<const char*>(bytes), size);
}

// Moving a fresh array in releases every old text and the old array.
void Replace(TextArray& table, TextArray fresh) {
    table = std::move(fresh);
}

}  // namespace

Text PatternConstant() {
    return EmbeddedText(kPatternConstantBytes, kPatternConstantBytes_size);
}

Text DescriptionConstant() {
    return EmbeddedText(kDescriptionConstantBytes, kDescriptionConstantBytes_size);
}

void CreateEmptyTables() {
    Replace(HexagramPatterns, TextArray());
    Replace(HexagramDescriptions, TextArray());
}

void FillTables() {
    Replace(HexagramPatterns, SplitText(PatternConstant(), kPatternSeparator));
    Replace(HexagramDescriptions, SplitText(DescriptionConstant(), kDescriptionSeparator));
    // Every casting relies on both tables holding all 64 hexagrams.
    assert(HexagramPatterns.size() == kHexagramCount);
    assert(HexagramDescriptions.size() == kHexagramCount);
}

void ReleaseTables() {
    CreateEmptyTables();
}
