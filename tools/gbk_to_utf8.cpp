#include "tools/gbk_to_utf8.h"

#include <iconv.h>

#include <cerrno>

bool GbkToUtf8(const Text& gbk, std::string& utf8) {
    iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    std::string input = gbk;
    char* in = input.data();
    std::size_t inLeft = input.size();
    // A GBK character is at most two bytes and becomes at most three bytes of UTF-8.
    utf8.assign(input.size() * 2 + 4, '\0');
    char* out = utf8.data();
    std::size_t outLeft = utf8.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    const int error = errno;
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1)) {
        errno = error;
        return false;
    }
    utf8.resize(utf8.size() - outLeft);
    return true;
}
