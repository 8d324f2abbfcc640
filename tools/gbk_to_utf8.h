#pragma once
// The tools print the GBK texts of the program on a UTF-8 terminal.
#include <string>

#include "core/text.h"

// Converts GBK bytes to UTF-8. On failure errno tells why (EILSEQ or EINVAL for bytes that are
// not GBK) and utf8 is left unspecified.
bool GbkToUtf8(const Text& gbk, std::string& utf8);
