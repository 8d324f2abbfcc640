// SplitText over any bytes: the first byte says how long the separator is (0 to 7 bytes), the
// separator follows, and the rest is the text. Whatever the bytes, joining the pieces with the
// separator gives the text back, less one separator it ended with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/split_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t separatorSize = data[0] % 8 < size - 1 ? data[0] % 8 : size - 1;
    const Text separator(reinterpret_cast<const char*>(data + 1), separatorSize);
    const Text text(reinterpret_cast<const char*>(data + 1 + separatorSize), size - 1 - separatorSize);

    const TextArray pieces = SplitText(text, separator);

    if (text.empty() != pieces.empty()) std::abort();
    Text joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    if (joined != text && joined + separator != text) std::abort();
    return 0;
}
