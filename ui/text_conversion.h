#pragma once
// The two passes the system's code-page converters ask for: the first, with no room, measures;
// the second writes. Kept free of any platform header so its handling of what the converter
// answers can be exercised on any machine.
#include <climits>
#include <cstddef>

// `convert(in, inLength, out, outCapacity)` follows the system's contract: with a capacity of
// 0 it returns how many units it would write, otherwise how many it wrote, and 0 on failure.
// A failure in either pass gives an empty result, never a string of unwritten units; input
// too long to count in an int is refused the same way.
template <typename Out, typename In, typename Convert>
Out ConvertInTwoPasses(const In& text, Convert convert) {
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return Out();
    const int length = static_cast<int>(text.size());
    const int needed = convert(text.data(), length, nullptr, 0);
    if (needed <= 0) return Out();
    Out out(static_cast<std::size_t>(needed), typename Out::value_type());
    const int written = convert(text.data(), length, out.data(), needed);
    out.resize(written > 0 && written <= needed ? static_cast<std::size_t>(written) : 0);
    return out;
}
