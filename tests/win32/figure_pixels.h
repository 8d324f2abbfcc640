#pragma once
// What the canvas shows, read from the screen, and whether it is exactly a hexagram's figure.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "screen_input.h"

namespace figure_pixels {

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kYellow = 0x00FFFF;
constexpr COLORREF kGrey = 0x606060;

}  // namespace figure_pixels

// The canvas's drawing area as it is on screen, read in one copy from its client DC.
struct CanvasPixels {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline CanvasPixels ReadCanvas(HWND canvas) {
    CanvasPixels result;
    RECT client;
    GetClientRect(canvas, &client);
    result.width = client.right;
    result.height = client.bottom;
    HDC screen = GetDC(canvas);
    result.pixels = CopyPixels(screen, 0, 0, result.width, result.height);
    ReleaseDC(canvas, screen);
    return result;
}

inline std::string Hex(COLORREF colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06lX", static_cast<unsigned long>(colour));
    return text;
}

// What the 228-pixel canvas shows for a pattern (character 1 the top line): six rows of 17
// pixels from y = 17 with a pitch of 35; an unbroken line covers x = 17..207, a broken one
// x = 17..103 and 122..208.
inline COLORREF ExpectedPixel(const std::string& pattern, int lines, int x, int y) {
    using namespace figure_pixels;
    for (int line = 0; line < lines; ++line) {
        const int top = 17 + 35 * line;
        if (y < top || y >= top + 17) continue;
        if (pattern[static_cast<std::size_t>(line)] == '1') return x >= 17 && x <= 207 ? kRed : kGrey;
        return (x >= 17 && x <= 103) || (x >= 122 && x <= 208) ? kYellow : kGrey;
    }
    return kGrey;
}

// Compares rows fromY..toY-1 of the canvas with a figure whose first `lines` lines are drawn
// (the others still background) and reports the first few differing pixels.
inline ::testing::AssertionResult ShowsFigure(const CanvasPixels& canvas, const std::string& pattern,
                                              int lines, int fromY = 0, int toY = 226) {
    if (canvas.width != 226 || canvas.height != 226) {
        return ::testing::AssertionFailure() << "drawing area " << canvas.width << "x" << canvas.height;
    }
    int wrong = 0;
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (int y = fromY; y < toY; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const COLORREF expected = ExpectedPixel(pattern, lines, x, y);
            if (canvas.At(x, y) == expected) continue;
            if (++wrong <= 5) {
                result << "(" << x << "," << y << ") is " << Hex(canvas.At(x, y)) << " not " << Hex(expected)
                       << "; ";
            }
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return result << wrong << " pixels differ from pattern " << pattern;
}
