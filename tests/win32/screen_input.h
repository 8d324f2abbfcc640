#pragma once
// What a user does and sees: the pointer and keys through real input, and the pixels a window
// shows on the screen.
#include <windows.h>

#include <cstdint>
#include <vector>

// Copies a rectangle of a device context into 0x00BBGGRR pixels, row by row from the top.
inline std::vector<COLORREF> CopyPixels(HDC source, int left, int top, int width, int height) {
    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, source, left, top, SRCCOPY);
    GdiFlush();
    std::vector<COLORREF> pixels(static_cast<std::size_t>(width * height));
    const auto* dib = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t p = dib[i];  // 0x00RRGGBB
        pixels[i] = ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return pixels;
}

// The pixels of a screen rectangle, as the screen shows them now (0x00BBGGRR).
class ScreenShot {
  public:
    explicit ScreenShot(const RECT& screen)
        : left_(screen.left),
          top_(screen.top),
          width_(screen.right - screen.left),
          height_(screen.bottom - screen.top) {
        HDC screenDc = GetDC(nullptr);
        pixels_ = CopyPixels(screenDc, left_, top_, width_, height_);
        ReleaseDC(nullptr, screenDc);
    }

    // A pixel by its screen coordinates.
    COLORREF At(int x, int y) const {
        return pixels_[static_cast<std::size_t>((y - top_) * width_ + (x - left_))];
    }
    int Count(COLORREF colour) const {
        int count = 0;
        for (COLORREF p : pixels_) count += p == colour ? 1 : 0;
        return count;
    }

  private:
    int left_, top_, width_, height_;
    std::vector<COLORREF> pixels_;
};

inline RECT ScreenRectOf(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    return outer;
}

// The screen point of a point in a window's client area.
inline POINT ScreenPoint(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

// Puts the pointer on a screen point and waits until it stays there. The virtual desktop hears
// of each move from the display late, and a late report of an earlier move can put the pointer
// back where it was: so the move is repeated until the pointer is still where it should be.
// `pump` dispatches messages for a few milliseconds.
template <typename Pump>
void MovePointer(POINT target, Pump pump) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        SetCursorPos(target.x, target.y);
        bool settled = true;
        for (int check = 0; check < 8; ++check) {
            pump();
            POINT now{};
            GetCursorPos(&now);
            settled = settled && now.x == target.x && now.y == target.y;
        }
        if (settled) return;
    }
}

// Off the window, in the desktop's top-left corner.
inline void ParkPointer() {
    MovePointer(POINT{0, 0}, [] { Sleep(10); });
}

inline void SendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// Down and up of one key, or of several held together (the first ones held around the last).
inline void SendKeys(std::vector<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *it;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}
