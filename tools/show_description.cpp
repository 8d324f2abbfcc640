// show_description N: prints the built-in description of hexagram N (1 to 64) in UTF-8, so the
// GBK text can be read and checked on a terminal.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/hexagram_tables.h"
#include "tools/gbk_to_utf8.h"

namespace {

constexpr int kUsageError = 2;

int Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s N\n"
                 "  prints the description of hexagram N (1 to %d) of the built-in table in UTF-8\n",
                 program, kHexagramCount);
    return kUsageError;
}

// Accepts only a plain decimal number from 1 to 64, nothing before or after it.
bool ParseIndex(const char* argument, int& index) {
    if (argument[0] < '0' || argument[0] > '9') {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(argument, &end, 10);
    if (errno != 0 || *end != '\0' || value < 1 || value > kHexagramCount) {
        return false;
    }
    index = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "show_description";
    int index = 0;
    if (argc != 2 || !ParseIndex(argv[1], index)) {
        return Usage(program);
    }

    CreateEmptyTables();
    FillTables();
    std::string utf8;
    const bool converted = GbkToUtf8(EntryAt(HexagramDescriptions, index), utf8);
    ReleaseTables();
    if (!converted) {
        std::fprintf(stderr, "%s: description %d is not valid GBK: %s\n", program, index,
                     std::strerror(errno));
        return 1;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
