#pragma once
// The canvas: a bordered child window with a retained image. Every drawing operation lands in
// the image first and then on the screen; a repaint copies from the image, so a half-grown
// figure survives being covered and uncovered.
#include <windows.h>

#include "figure/canvas.h"
#include "ui/win32/gdi.h"
#include "ui/window_records.h"

class CanvasWindow : public Canvas {
  public:
    // Creates the window (hidden) in the parent; the object lives until the window's
    // WM_NCDESTROY, which deletes it.
    static CanvasWindow* Create(HWND parent, const ControlRecord& record);
    ~CanvasWindow() override;
    CanvasWindow(const CanvasWindow&) = delete;
    CanvasWindow& operator=(const CanvasWindow&) = delete;
    HWND Handle() const { return window_; }

    std::int32_t Width() override;
    void Clear() override;
    void SetPenColour(Colour colour) override;
    Colour PenColour() override { return penColour_; }
    void SetBrushColour(Colour colour) override;
    void DrawRectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    explicit CanvasWindow(const ControlRecord& record);
    void OnCreate(HWND window);
    void OnPaint();
    void Draw(HDC dc, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    HWND window_ = nullptr;
    Colour background_;
    Colour penColour_;
    Colour brushColour_;
    Pen pen_;
    Brush brush_;
    Brush backgroundBrush_;
    MemoryDc image_;
    Bitmap imageBitmap_;
    HGDIOBJ imageOldBitmap_ = nullptr;
};
