// The two-pass conversion between GBK and UTF-16 over any bytes. The system's converters are
// Windows-only; here a stand-in with their contract, built on the C library's code page 936
// tables, answers the two passes. The first byte picks the direction and whether the writing
// pass fails; the rest is the text (UTF-16 little-endian in the wide direction).
#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/text_conversion.h"

namespace {

// Converts all of the input with iconv, putting the replacement for each unit it cannot take,
// as the system's converters do when asked without flags.
template <typename OutUnit, typename InUnit>
std::basic_string<OutUnit> ConvertAll(const char* to, const char* from, const InUnit* in, int length,
                                      OutUnit replacement) {
    static_assert(sizeof(InUnit) <= 2 && sizeof(OutUnit) <= 2, "bytes or UTF-16 units");
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) std::abort();
    std::basic_string<OutUnit> result;
    char* source = const_cast<char*>(reinterpret_cast<const char*>(in));
    std::size_t left = static_cast<std::size_t>(length) * sizeof(InUnit);
    char buffer[256];
    while (left > 0) {
        char* target = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = iconv(cd, &source, &left, &target, &room);
        const int error = errno;
        result.append(reinterpret_cast<OutUnit*>(buffer), (sizeof buffer - room) / sizeof(OutUnit));
        if (done == static_cast<std::size_t>(-1) && error != E2BIG) {
            result += replacement;  // an invalid or cut-off unit: replaced, and stepped over
            source += sizeof(InUnit);
            left -= sizeof(InUnit);
        }
    }
    iconv_close(cd);
    return result;
}

// The stand-in for one system converter: measures with no room, fails with too little, and
// fails the writing pass when told to.
template <typename OutUnit, typename InUnit>
struct StandIn {
    const char* to;
    const char* from;
    OutUnit replacement;
    bool failWriting;
    std::basic_string<OutUnit>* expected;

    int operator()(const InUnit* in, int length, OutUnit* out, int room) const {
        *expected = ConvertAll<OutUnit>(to, from, in, length, replacement);
        const int needed = static_cast<int>(expected->size());
        if (room == 0) return needed;
        if (failWriting || room < needed) return 0;
        std::memcpy(out, expected->data(), expected->size() * sizeof(OutUnit));
        return needed;
    }
};

template <typename Out, typename In>
void Check(const In& text, const char* to, const char* from, typename Out::value_type replacement,
           bool failWriting) {
    Out expected;
    const Out converted =
        ConvertInTwoPasses<Out>(text, StandIn<typename Out::value_type, typename In::value_type>{
                                          to, from, replacement, failWriting, &expected});
    if ((failWriting || text.empty()) ? !converted.empty() : converted != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool wide = data[0] & 1;
    const bool failWriting = data[0] & 2;
    if (!wide) {
        const std::string gbk(reinterpret_cast<const char*>(data + 1), size - 1);
        Check<std::u16string>(gbk, "UTF-16LE", "CP936", u'?', failWriting);
    } else {
        std::u16string utf16((size - 1) / 2, u'\0');
        std::memcpy(&utf16[0], data + 1, utf16.size() * 2);
        Check<std::string>(utf16, "CP936", "UTF-16LE", '?', failWriting);
    }
    return 0;
}
