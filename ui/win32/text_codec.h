#pragma once
// The program's texts are GBK bytes; the window speaks UTF-16. Code page 936 is named
// explicitly so the same bytes reach the core on any Windows locale.
#include <string>

#include "core/text.h"

constexpr unsigned kGbkCodePage = 936;

std::wstring GbkToWide(const Text& text);
Text WideToGbk(const std::wstring& text);
