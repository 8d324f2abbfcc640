#pragma once
// The two tables every casting reads: hexagram n's line pattern and its description, in the
// King Wen order, both indexed 1 to 64.
#include "core/text.h"

constexpr int kHexagramCount = 64;

extern TextArray HexagramPatterns;
extern TextArray HexagramDescriptions;

// Start-up: both tables become empty arrays.
void CreateEmptyTables();
// Window creation: split the two built-in texts, replacing whatever the tables held.
void FillTables();
// Exit: every text of both tables, then the tables themselves, are released.
void ReleaseTables();

// The built-in texts, byte for byte as embedded from core/data/.
Text PatternConstant();
Text DescriptionConstant();

extern const char* const kPatternSeparator;      // "\r\n"
extern const char* const kDescriptionSeparator;  // "【g】"
