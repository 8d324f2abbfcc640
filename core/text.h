#pragma once
// Texts are byte strings in the system's multi-byte code page (GBK for all built-in Chinese
// text), with CR LF line breaks. Comparing texts compares bytes; nothing is trimmed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Text = std::string;

// A one-dimensional array of texts, indexed from 1 where the program reads it.
using TextArray = std::vector<Text>;

// Entry n (1-based) of a text array.
const Text& EntryAt(const TextArray& array, int n);

// 0x00BBGGRR: red in the low byte, then green, then blue.
using Colour = std::uint32_t;
// In a control's colour setting: paint the system's button-face colour instead.
constexpr Colour kDefaultColour = 0xFF000000u;
