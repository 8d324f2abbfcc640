#include "ui/win32/gdi.h"

#include <cwchar>

LiveObjectCounts& LiveObjects() {
    static LiveObjectCounts counts;
    return counts;
}

MemoryDc::MemoryDc() : dc_(CreateCompatibleDC(nullptr)) {
    if (dc_) ++LiveObjects().gdi;
}

MemoryDc::~MemoryDc() {
    if (dc_) {
        DeleteDC(dc_);
        --LiveObjects().gdi;
    }
}

WindowDc::WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}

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
    wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return Font(CreateFontIndirectW(&font));
}
