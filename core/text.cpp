/*
 * Reads 1-based text-array entries: entry n sits at vector index n-1.
 */
#include "core/text.h"

#include <cassert>

const Text& EntryAt(const TextArray& array, int n) {
    assert(n >= 1 && static_cast<std::size_t>(n) <= array.size());
    return array[static_cast<std::size_t>(n) - 1];
}
