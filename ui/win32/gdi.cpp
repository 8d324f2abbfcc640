/*
 * Holds the process-wide counts of live objects and the switch that makes one chosen creation
 * fail: each CreateGuiObject asks GuiCreationAllowed, which numbers the creation and refuses the
 * one matching the number set. MemoryDc counts its context as a GDI object; WindowDc's is
 * released, not counted.
 */
#include "ui/win32/gdi.h"

#include <cwchar>

LiveObjectCounts& LiveObjects() {
    static LiveObjectCounts counts;
    return counts;
}

namespace {
struct GuiCreations {
    long failing = 0;
    long made = 0;
};
GuiCreations& Creations() {
    static GuiCreations creations;
    return creations;
}
}  // namespace

void FailGuiCreation(long n) {
    Creations() = GuiCreations{n, 0};
}

long GuiCreationsSinceFailureSet() {
    return Creations().made;
}

bool GuiCreationAllowed() {
    GuiCreations& creations = Creations();
    // With FailGuiCreation(3), creations one and two go ahead, the third gets nothing, and from
    // the fourth on made never meets failing again; with 0 none is refused.
    return ++creations.made != creations.failing;
}

MemoryDc::MemoryDc() : dc_(CreateGuiObject([] { return CreateCompatibleDC(nullptr); })) {
    if (dc_) ++LiveObjects().gdi;
}

MemoryDc::~MemoryDc() {
    if (dc_) {
        DeleteDC(dc_);
        --LiveObjects().gdi;
    }
}

// A null window would give the whole screen's context: there is nothing to draw on then.
WindowDc::WindowDc(HWND window, DWORD flags)
    : window_(window),
      dc_(window ? CreateGuiObject(
                       [window, flags] { return flags ? GetDCEx(window, nullptr, flags) : GetDC(window); })
                 : nullptr) {}

WindowDc::~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
}

Font CreateControlFont(const wchar_t* face, int height, int weight, bool italic) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfItalic = italic ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = PROOF_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    // At most LF_FACESIZE-1 characters are copied, so the zeroed last element keeps a longer face
    // truncated but terminated.
    wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return Font(CreateGuiObject([&font] { return CreateFontIndirectW(&font); }));
}
