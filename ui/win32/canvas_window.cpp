/*
 * A child window that keeps what is drawn on it in an off-screen image, `image_` with a bitmap of
 * the client size selected, and paints by copying from it. Rectangles and clearing go to the image
 * and to the window together, so a drawing survives any repaint; a change of client size starts a
 * blank image. The window text is the reader's name: FigureGrowing and FigureCast reset it, and
 * FigureCast reads the pattern stored by FigureGrowing, so only a cast that follows a growing has
 * line words to describe. The state is tied to the window from its creation until WM_NCDESTROY.
 */
#include "ui/win32/canvas_window.h"

#include <memory>
#include <utility>

#include "ui/reader_names.h"
#include "ui/win32/accessible_control.h"
#include "ui/win32/text_codec.h"
#include "ui/win32/window_state.h"

namespace {
const wchar_t kCanvasClass[] = L"XihuangCanvas";

}  // namespace

// The pen and both brushes are made from the record's colours at once; if one cannot be made its
// handle stays empty, and Draw or Fill then do nothing.
CanvasWindow::CanvasWindow(const ControlRecord& record)
    : record_(record),
      traits_(TraitsOf(record)),
      background_(record.backColour),
      penColour_(record.penColour),
      brushColour_(record.brushColour),
      pen_(CreateGuiObject([&record] { return CreatePen(PS_SOLID, 0, record.penColour); })),
      brush_(CreateGuiObject([&record] { return CreateSolidBrush(record.brushColour); })),
      backgroundBrush_(CreateGuiObject([&record] { return CreateSolidBrush(record.backColour); })) {}

CanvasWindow::~CanvasWindow() {
    // The first bitmap goes back into the image before the members are destroyed, so the drawn
    // bitmap is no longer selected when it is freed.
    if (imageOldBitmap_) SelectObject(image_.Get(), imageOldBitmap_);
}

CanvasWindow* CanvasWindow::Create(HWND parent, const ControlRecord& record) {
    RegisterOnce(kCanvasClass, WindowProc, IDC_ARROW);
    // The unique_ptr goes to CreateStatefulChild; the pointer taken before the move is returned
    // only when a window was made, and the window text starts as the record's reader name.
    std::unique_ptr<CanvasWindow> canvas(new CanvasWindow(record));
    CanvasWindow* created = canvas.get();
    HWND window = CreateStatefulChild(kCanvasClass, 0, record.border == BorderStyle::Line ? WS_BORDER : 0,
                                      parent, record.left, record.top, record.width, record.height,
                                      std::move(canvas), GbkToWide(ReaderNameOf(record)).c_str());
    return window ? created : nullptr;
}

void CanvasWindow::OnCreate(HWND window) {
    window_ = window;
    RECT client;
    GetClientRect(window_, &client);
    // The image takes the client size, which with WS_BORDER is smaller than the record's width and
    // height.
    MakeImage(client.right, client.bottom);
}

// A new image of the client size, filled with the background colour.
void CanvasWindow::MakeImage(int width, int height) {
    WindowDc screen(window_);
    imageSize_ = SIZE{width, height};
    // The old bitmap is put back first, so the previous drawing's bitmap is not selected when it
    // is replaced.
    if (imageOldBitmap_) SelectObject(image_.Get(), imageOldBitmap_);
    imageOldBitmap_ = nullptr;
    imageBitmap_ = Bitmap();
    // imageOldBitmap_ stays null here, which is how Image() knows there is no image.
    if (!screen.Get() || !image_.Get()) return;  // no retained image: the canvas shows only the background
    imageBitmap_ = Bitmap(CreateGuiObject(
        [&screen, width, height] { return CreateCompatibleBitmap(screen.Get(), width, height); }));
    if (!imageBitmap_) return;
    // A non-null old bitmap is the sign that the image is ready.
    imageOldBitmap_ = SelectObject(image_.Get(), imageBitmap_.Get());
    Fill(image_.Get(), RECT{0, 0, width, height});
}

HDC CanvasWindow::Image() const {
    // Null makes Draw and Fill do nothing on the image, and OnPaint paints only the background.
    return imageOldBitmap_ ? image_.Get() : nullptr;
}

void CanvasWindow::Fill(HDC dc, const RECT& area) {
    if (!dc || !backgroundBrush_) return;
    SelectionGuard brush(dc, backgroundBrush_.Get());
    // PATCOPY paints with the selected brush; the guard puts the context's own brush back
    // afterwards.
    PatBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, PATCOPY);
}

// At another display scale the canvas gets another size: the old image would only stretch, so
// it starts anew at the new size, and whoever drew on it draws again.
void CanvasWindow::OnSize() {
    RECT client;
    GetClientRect(window_, &client);
    // A WM_SIZE that leaves the client size as it was keeps the drawing; only a real change clears
    // it.
    if (client.right == imageSize_.cx && client.bottom == imageSize_.cy) return;
    MakeImage(client.right, client.bottom);
    // FALSE: no erase, since the paint copies every pixel from the image.
    InvalidateRect(window_, nullptr, FALSE);
}

std::int32_t CanvasWindow::Width() {
    RECT outer;
    GetWindowRect(window_, &outer);
    // The outer rectangle, border included, not the image size.
    return outer.right - outer.left;
}

// Both are cleared, so the screen is blank at once without waiting for a repaint.
void CanvasWindow::Clear() {
    RECT client;
    GetClientRect(window_, &client);
    Fill(Image(), client);
    WindowDc screen(window_);
    Fill(screen.Get(), client);
}

void CanvasWindow::SetPenColour(Colour colour) {
    // Returns early only when the pen exists, so a pen that failed is tried again even for the
    // same colour.
    if (colour == penColour_ && pen_) return;
    penColour_ = colour;
    pen_ = Pen(CreateGuiObject([colour] { return CreatePen(PS_SOLID, 0, colour); }));
}

void CanvasWindow::SetBrushColour(Colour colour) {
    if (colour == brushColour_ && brush_) return;
    brushColour_ = colour;
    brush_ = Brush(CreateGuiObject([colour] { return CreateSolidBrush(colour); }));
}

void CanvasWindow::Draw(HDC dc, std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
    // Without its pen or brush the system would draw in whatever the context holds.
    if (!dc || !pen_ || !brush_) return;
    SelectionGuard pen(dc, pen_.Get());
    SelectionGuard brush(dc, brush_.Get());
    // MM_TEXT keeps coordinates in pixels and R2_COPYPEN makes the pen overwrite; the old mix mode
    // is put back. The pen draws the outline, the brush fills it.
    SetMapMode(dc, MM_TEXT);
    const int oldMode = SetROP2(dc, R2_COPYPEN);
    Rectangle(dc, left, top, right, bottom);
    SetROP2(dc, oldMode);
}

void CanvasWindow::DrawRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                                 std::int32_t bottom) {
    // Corners given in either order give the same rectangle, e.g. (30, 40, 10, 20) draws (10, 20,
    // 30, 40).
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    Draw(Image(), left, top, right, bottom);
    WindowDc screen(window_);
    Draw(screen.Get(), left, top, right, bottom);
}

void CanvasWindow::FigureGrowing(const Text& pattern) {
    pattern_ = pattern;
    lineWords_.clear();
    // The line words are cleared, so a reader hears no description while the figure grows.
    Rename(FigureStage::Growing, Text());
}

void CanvasWindow::FigureCast(const Text& description) {
    // From the pattern FigureGrowing stored; anything but six 0s and 1s gives no description.
    lineWords_ = GbkToWide(FigureLineWords(pattern_));
    Rename(FigureStage::Cast, description);
}

void CanvasWindow::Rename(FigureStage stage, const Text& description) {
    // The window text is the name; setting it tells readers the name changed.
    SetWindowTextW(window_, GbkToWide(FigureName(record_, stage, description)).c_str());
}

void CanvasWindow::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    const RECT& dirty = paint.rcPaint;
    // Without an image, or without a context, the dirty area gets the background colour instead.
    if (dc && Image()) {
        BitBlt(dc, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top, Image(),
               dirty.left, dirty.top, SRCCOPY);
    } else {
        Fill(dc, dirty);
    }
    EndPaint(window_, &paint);
}

LRESULT CALLBACK CanvasWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CanvasWindow* canvas = AttachedState<CanvasWindow>(window, message, lParam);
    // Until the state is attached, messages get the default handling.
    if (!canvas) return DefWindowProcW(window, message, wParam, lParam);
    LRESULT answer = 0;
    // Messages that AnswerSelfDrawnMessage answers end here with its answer.
    if (AnswerSelfDrawnMessage(window, message, wParam, lParam, canvas->traits_, answer)) return answer;
    switch (message) {
        case WM_CREATE:
            // Only now does the client area have its size inside the border.
            canvas->OnCreate(window);
            return 0;
        case WM_PAINT:
            canvas->OnPaint();
            return 0;
        case WM_SIZE:
            // window_ is null until OnCreate sets it, and a WM_SIZE before then must not be
            // handled.
            if (canvas->window_) canvas->OnSize();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint copies every pixel from the image
        case kReaderDescriptionMessage:
            // A pointer into lineWords_, valid until the next FigureGrowing or FigureCast; the
            // accessible object copies it at once, and an empty one is answered as no description.
            return reinterpret_cast<LRESULT>(canvas->lineWords_.c_str());
        case WM_NCDESTROY:
            // The state is detached before the default handling, so no later message reaches a
            // CanvasWindow that is gone.
            DetachState(window, canvas);
            return DefWindowProcW(window, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
