// The figure's pixels rest on one fact of GDI: a rectangle drawn with a one-pixel solid pen and
// a solid brush of the same colour covers exactly left <= x < right, top <= y < bottom.
#include <gtest/gtest.h>
#include <windows.h>

#include "ui/win32/gdi.h"

namespace {

// The rectangle's edges as passed to Rectangle; right and bottom are the first column and row the
// test expects to stay grey.
struct Case {
    int left, top, right, bottom;
};

TEST(GdiRectangle, OnePixelPenAndSameBrushCoverRightAndBottomExclusive) {
    // Each case is checked on a fresh bitmap; {17, 17, 18, 34} for instance must paint only column
    // 17, rows 17..33, a one-pixel-wide strip.
    const Case cases[] = {
        {17, 17, 18, 34}, {18, 52, 20, 69}, {122, 192, 209, 209}, {0, 0, 2, 2}, {5, 5, 40, 9}};
    for (const Case& c : cases) {
        MemoryDc dc;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 226;
        // A negative height makes the DIB top-down, so row y here is row y as GetPixel counts it.
        info.bmiHeader.biHeight = -226;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        Bitmap bitmap(CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        ASSERT_TRUE(bitmap);
        SelectionGuard selectedBitmap(dc.Get(), bitmap.Get());
        Brush grey(CreateSolidBrush(0x606060));
        RECT all{0, 0, 226, 226};
        FillRect(dc.Get(), &all, grey.Get());

        // Width 0 gives a one-pixel pen, and its colour matches the brush so border and fill
        // cannot be told apart and only the covered extent is tested.
        Pen pen(CreatePen(PS_SOLID, 0, 0x0000FF));
        Brush brush(CreateSolidBrush(0x0000FF));
        {
            SelectionGuard selectedPen(dc.Get(), pen.Get());
            SelectionGuard selectedBrush(dc.Get(), brush.Get());
            // R2_COPYPEN makes the pen's colour replace the grey instead of being combined with
            // it.
            SetROP2(dc.Get(), R2_COPYPEN);
            Rectangle(dc.Get(), c.left, c.top, c.right, c.bottom);
        }
        // Batched GDI drawing must reach the bitmap before its pixels are read.
        GdiFlush();
        for (int y = 0; y < 226; ++y) {
            for (int x = 0; x < 226; ++x) {
                // Right and bottom are exclusive, the fact the figure's pixel map in
                // figure_pixels.h relies on.
                const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                const COLORREF pixel = GetPixel(dc.Get(), x, y);
                ASSERT_EQ(pixel, inside ? COLORREF(0x0000FF) : COLORREF(0x606060))
                    << "rectangle " << c.left << "," << c.top << "-" << c.right << "," << c.bottom << " at "
                    << x << "," << y;
            }
        }
    }
}

}  // namespace
