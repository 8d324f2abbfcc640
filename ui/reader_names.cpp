/*
 * Works out what a screen reader is told about a control from its record alone: a role from its
 * kind, a name from its caption or the record's reader name, and for the canvas a name and line
 * words that follow the casting. Text is GBK bytes, so DescriptionHeading steps one whole
 * character at a time with CharacterLength; the two-byte blank and bracket are then only ever
 * matched at the start of a character. FigureName falls back to the record's reader name whenever
 * the stage or the description offers nothing better.
 */
#include "ui/reader_names.h"

#include <cstddef>

const char* const kLinkDefaultAction = "跳转";

namespace {

const Text kIdeographicSpace = "　";
const Text kClosingBracket = "）";

bool IsLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    // Lead bytes of a GBK double-byte character lie in 0x81..0xFE; any other byte, ASCII included,
    // is a character of its own.
    return value >= 0x81 && value <= 0xFE;
}

// The byte length of the GBK character at `at`, before `end`: a lead byte takes its trail byte
// with it, so a trail byte is never mistaken for the start of a character.
std::size_t CharacterLength(const Text& text, std::size_t at, std::size_t end) {
    // A lead byte that is the last byte before `end` counts as 1, so a scan never steps past the
    // end of its line.
    return IsLeadByte(text[at]) && at + 1 < end ? 2 : 1;
}

bool IsBlankAt(const Text& text, std::size_t at) {
    // compare with a length of 2 stops at the end of the string, so a single last byte fails the
    // match instead of reading beyond it.
    return text[at] == ' ' || text[at] == '\t' || text.compare(at, 2, kIdeographicSpace) == 0;
}

}  // namespace

ReaderRole ReaderRoleOf(const ControlRecord& record) {
    switch (record.kind) {
        case ControlKind::PictureBox:
            return ReaderRole::Grouping;
        case ControlKind::Label:
            // A label with no text only draws its edge: the header's etched line.
            return record.text.empty() ? ReaderRole::Separator : ReaderRole::StaticText;
        case ControlKind::PictureButton:
        case ControlKind::HyperlinkBox:
            return ReaderRole::Link;
        case ControlKind::Canvas:
            return ReaderRole::Graphic;
        case ControlKind::Timer:
        case ControlKind::EditBox:
        case ControlKind::Button:
            break;
    }
    // Timers, edit boxes and buttons get Standard, so their description stays the system's own.
    return ReaderRole::Standard;
}

Text ReaderNameOf(const ControlRecord& record) {
    switch (record.kind) {
        case ControlKind::Label:
        case ControlKind::HyperlinkBox:
        case ControlKind::Button:
            return record.text;
        default:
            return record.readerName;
    }
}

Text FigureName(const ControlRecord& canvas, FigureStage stage, const Text& description) {
    switch (stage) {
        case FigureStage::Blank:
            break;
        case FigureStage::Growing:
            return canvas.growingName;
        case FigureStage::Cast: {
            Text heading = DescriptionHeading(description);
            if (!heading.empty()) return heading;
            break;
        }
    }
    // Reached for Blank, and for Cast when the description has no heading.
    return canvas.readerName;
}

Text DescriptionHeading(const Text& description) {
    std::size_t lineStart = 0;
    while (lineStart < description.size()) {
        // Lines are split at "\r\n"; the last line runs to the end of the text.
        std::size_t lineEnd = description.find("\r\n", lineStart);
        if (lineEnd == Text::npos) lineEnd = description.size();
        std::size_t at = lineStart;
        while (at < lineEnd && IsBlankAt(description, at)) at += CharacterLength(description, at, lineEnd);
        if (at < lineEnd) {
            const std::size_t first = at;
            std::size_t lastInk = first;  // one past the last character that is not blank
            while (at < lineEnd) {
                const std::size_t length = CharacterLength(description, at, lineEnd);
                // For the header's "第1卦 乾为天（乾卦）" the scan runs to the full-width closing bracket
                // and returns everything from the first character up to and including it; anything
                // after it is dropped.
                if (length == 2 && description.compare(at, 2, kClosingBracket) == 0) {
                    return description.substr(first, at + 2 - first);
                }
                // lastInk moves only past characters that are not blank, so without a bracket the
                // trailing blanks are cut off.
                if (!IsBlankAt(description, at)) lastInk = at + length;
                at += length;
            }
            return description.substr(first, lastInk - first);
        }
        // Skips the "\r\n"; on the last line this passes the size and ends the loop.
        lineStart = lineEnd + 2;
    }
    return Text();
}

Text FigureLineWords(const Text& pattern) {
    // Exactly six bytes: "110000" gives "阳、阳、阴、阴、阴、阴", while "11000" or "11000x" give empty text.
    if (pattern.size() != 6) return Text();
    Text words;
    for (std::size_t line = 0; line < pattern.size(); ++line) {
        if (pattern[line] != '0' && pattern[line] != '1') return Text();
        if (line > 0) words += "、";
        words += pattern[line] == '1' ? "阳" : "阴";
    }
    return words;
}
