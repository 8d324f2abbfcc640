#pragma once
#include "core/text.h"

// Cuts a text at every occurrence of the separator that begins on a character boundary of
// GBK (a byte with its high bit set leads a two-byte character). Pieces keep their
// whitespace; an empty piece between separators is kept, a separator at the very end adds
// no empty last piece.
TextArray SplitText(const Text& text, const Text& separator);
