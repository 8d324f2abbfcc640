#include "ui/win32/sliding_move.h"

#include "ui/win32/gdi.h"

namespace {

constexpr UINT kMoveOnly =
    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOREDRAW | SWP_NOCOPYBITS;

RECT PlaceInParent(HWND child, HWND parent) {
    RECT place{};
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

bool Frameless(HWND window, const RECT& place) {
    RECT client;
    return GetClientRect(window, &client) && client.right == place.right - place.left &&
           client.bottom == place.bottom - place.top;
}

// Whether a sibling shows anywhere in the area: then the order in which they lie matters, and
// the system's own repaint sorts it out.
bool SiblingIn(const std::vector<HWND>& siblings, HWND parent, const RECT& area) {
    for (HWND other : siblings) {
        const RECT place = PlaceInParent(other, parent);
        RECT overlap;
        if (IsWindowVisible(other) && IntersectRect(&overlap, &place, &area)) return true;
    }
    return false;
}

void PrintClient(HWND window, HDC dc) {
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
}

}  // namespace

bool SlideDrawingAtOnce(HWND child, const RECT& target, const std::vector<HWND>& siblings) {
    HWND parent = GetParent(child);
    if (!parent) return false;
    const RECT before = PlaceInParent(child, parent);
    const bool sameSize = target.right - target.left == before.right - before.left &&
                          target.bottom - target.top == before.bottom - before.top;
    if (!sameSize || !Frameless(child, before)) return false;
    if (EqualRect(&before, &target)) return true;
    RECT area;
    UnionRect(&area, &before, &target);
    if (SiblingIn(siblings, parent, area)) return false;

    if (!SetWindowPos(child, nullptr, target.left, target.top, 0, 0, kMoveOnly)) return false;
    // One context of the parent that does not leave its children out draws both: the parent
    // over the whole area, then the child over its new place. One context is one transfer of
    // the area to the screen; Wine makes one per context released.
    WindowDc dc(parent, DCX_CACHE | DCX_CLIPSIBLINGS);
    if (!dc.Get()) {
        // The system out of contexts: its own repaint will come to both.
        InvalidateRect(parent, &area, FALSE);
        InvalidateRect(child, nullptr, FALSE);
        return true;
    }
    IntersectClipRect(dc.Get(), area.left, area.top, area.right, area.bottom);
    const int saved = SaveDC(dc.Get());
    PrintClient(parent, dc.Get());
    RestoreDC(dc.Get(), saved);
    // A child with a window region clips itself to it when printed (its region is its own).
    IntersectClipRect(dc.Get(), target.left, target.top, target.right, target.bottom);
    SetViewportOrgEx(dc.Get(), target.left, target.top, nullptr);
    PrintClient(child, dc.Get());
    return true;
}
