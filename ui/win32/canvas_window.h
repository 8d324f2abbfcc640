#pragma once
// The canvas: a bordered child window with a retained image. Every drawing operation lands in
// the image first and then on the screen; a repaint copies from the image, so a half-grown
// figure survives being covered and uncovered.
#include <windows.h>

#include <string>

#include "figure/canvas.h"
#include "ui/win32/gdi.h"
#include "ui/win32/self_drawn.h"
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

    // What a screen reader hears of the figure: its name says a casting is under way while the
    // figure of `pattern` grows; once cast, it names the hexagram by the description's heading
    // and the description lists the lines.
    void FigureGrowing(const Text& pattern);
    void FigureCast(const Text& description);

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    explicit CanvasWindow(const ControlRecord& record);
    void OnCreate(HWND window);
    void MakeImage(int width, int height);
    void OnSize();
    void OnPaint();
    void Rename(FigureStage stage, const Text& description);
    void Draw(HDC dc, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    // The retained image's context, or null when the image could not be made.
    HDC Image() const;
    void Fill(HDC dc, const RECT& area);

    HWND window_ = nullptr;
    const ControlRecord& record_;
    SelfDrawnTraits traits_;
    Text pattern_;
    std::wstring lineWords_;  // empty until a figure is complete
    Colour background_;
    Colour penColour_;
    Colour brushColour_;
    Pen pen_;
    Brush brush_;
    Brush backgroundBrush_;
    MemoryDc image_;
    Bitmap imageBitmap_;
    HGDIOBJ imageOldBitmap_ = nullptr;
    SIZE imageSize_{0, 0};
};
