#pragma once
// The header's pictures at the display's scale: never enlarged pixel by pixel, always reduced
// with a smooth filter from a drawing at least as large.
#include <cstdint>

#include "ui/picture.h"

// The picture resampled to a size with a smooth filter (in linear light, so edges keep their
// weight); an empty picture for an empty source or size.
Picture ResizedPicture(const Picture& source, std::int32_t width, std::int32_t height);

// The picture at its scaled size (each side scaled by the rule): at 96 DPI the picture itself,
// at 192 DPI the twice-size drawing itself, in between that drawing reduced. Above 192 DPI no
// larger drawing exists, and the twice-size one is enlarged smoothly.
Picture PictureForDpi(PictureId id, std::int32_t dpi);
