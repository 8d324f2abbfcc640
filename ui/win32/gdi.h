#pragma once
// Owners for GDI and USER objects: each handle has exactly one holder that frees it, and every
// creation and release is counted, because Wine's GetGuiResources always reports 0 and a casting
// must leave the counts where they were.
#include <windows.h>

#include <utility>

struct LiveObjectCounts {
    long gdi = 0;
    long user = 0;
};
LiveObjectCounts& LiveObjects();

// Every GDI and USER object the layer creates (fonts, pens, brushes, bitmaps, DCs, regions,
// icons, windows, the timer) is made through CreateGuiObject, the one place where a test can
// make a creation fail: with FailGuiCreation(n), the n-th creation from then on yields nothing.
// The layer must then carry on without that piece, as it would when the system runs out.
void FailGuiCreation(long n);  // 0: every creation goes ahead
long GuiCreationsSinceFailureSet();
bool GuiCreationAllowed();  // counts the creation it is asked about

template <typename Make>
auto CreateGuiObject(Make make) -> decltype(make()) {
    if (!GuiCreationAllowed()) return decltype(make()){};
    return make();
}

// A pen, brush, font, bitmap or region, deleted with DeleteObject.
template <typename Handle>
class GdiObject {
  public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {
        if (handle_) ++LiveObjects().gdi;
    }
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject() { Reset(); }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void Reset() {
        if (handle_) {
            DeleteObject(handle_);
            --LiveObjects().gdi;
            handle_ = nullptr;
        }
    }
    // Hands the handle to a new owner that frees it (SetWindowRgn takes its region).
    Handle Release() {
        if (handle_) --LiveObjects().gdi;
        return std::exchange(handle_, nullptr);
    }

  private:
    Handle handle_ = nullptr;
};

using Pen = GdiObject<HPEN>;
using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;
using Region = GdiObject<HRGN>;

// A memory device context compatible with the screen.
class MemoryDc {
  public:
    MemoryDc();
    ~MemoryDc();
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    HDC Get() const { return dc_; }

  private:
    HDC dc_;
};

// A window's device context for the length of a scope: GetDC's, or GetDCEx's with these flags.
class WindowDc {
  public:
    explicit WindowDc(HWND window, DWORD flags = 0);
    ~WindowDc();
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Get() const { return dc_; }

  private:
    HWND window_;
    HDC dc_;
};

// Selects an object into a device context and puts the old one back at the end of the scope.
class SelectionGuard {
  public:
    // Nothing is selected into or out of a missing context, and a missing object is not selected.
    SelectionGuard(HDC dc, HGDIOBJ object)
        : dc_(dc), old_(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~SelectionGuard() {
        if (old_) SelectObject(dc_, old_);
    }
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;

  private:
    HDC dc_;
    HGDIOBJ old_;
};

// An icon loaded from the program's resources, destroyed with DestroyIcon.
class Icon {
  public:
    Icon() = default;
    explicit Icon(HICON icon) : icon_(icon) {
        if (icon_) ++LiveObjects().user;
    }
    ~Icon() { Reset(); }
    Icon(Icon&& other) noexcept : icon_(std::exchange(other.icon_, nullptr)) {}
    Icon& operator=(Icon&& other) noexcept {
        if (this != &other) {
            Reset();
            icon_ = std::exchange(other.icon_, nullptr);
        }
        return *this;
    }
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;
    HICON Get() const { return icon_; }
    void Reset() {
        if (icon_) {
            DestroyIcon(icon_);
            --LiveObjects().user;
            icon_ = nullptr;
        }
    }

  private:
    HICON icon_ = nullptr;
};

// The layer's own windows count themselves from WM_NCCREATE to WM_NCDESTROY.
inline void CountWindowCreated() {
    ++LiveObjects().user;
}
inline void CountWindowDestroyed() {
    --LiveObjects().user;
}

// A font of the given face, pixel height and weight, the rest as the window's fonts want it.
Font CreateControlFont(const wchar_t* face, int height, int weight, bool italic);
