#include "core/split_text.h"

TextArray SplitText(const Text& text, const Text& separator) {
    TextArray pieces;
    if (text.empty()) {
        return pieces;
    }
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }

    const std::size_t size = text.size();
    const std::size_t sepSize = separator.size();
    std::size_t pieceStart = 0;
    std::size_t pos = 0;
    while (size - pos >= sepSize) {
        if (text.compare(pos, sepSize, separator) == 0) {
            pieces.push_back(text.substr(pieceStart, pos - pieceStart));
            pos += sepSize;
            pieceStart = pos;
            continue;
        }
        // Step over a whole character, so a separator is never matched from the trail byte of a
        // two-byte GBK character.
        if (static_cast<unsigned char>(text[pos]) & 0x80u) {
            if (pos + 1 == size) {
                break;  // a lead byte with nothing after it ends the text
            }
            pos += 2;
        } else {
            pos += 1;
        }
    }
    if (pieceStart < size) {
        pieces.push_back(text.substr(pieceStart));
    }
    return pieces;
}
