/*
 * Decides at each paint whether the program's own colours or the system's are shown.
 * HighContrastOn calls whichever reading function is installed, the system's by default, and
 * ShownColour and ShownBrush choose on its answer. FollowSystemColours passes a colour change on
 * to the child controls and repaints the whole window.
 */
#include "ui/win32/contrast_colours.h"

#include "ui/win32/self_drawn.h"

namespace {

bool ReadSystemHighContrast() {
    HIGHCONTRASTW setting{};
    setting.cbSize = sizeof setting;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof setting, &setting, 0) &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

// Swapped by ReadHighContrastFrom; never null, since a null argument puts the system reading back.
HighContrastReading reading = ReadSystemHighContrast;

// The system controls keep colours of their own, and only top-level windows hear of a change.
BOOL CALLBACK TellControl(HWND control, LPARAM) {
    SendMessageW(control, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

}  // namespace

bool HighContrastOn() {
    return reading();
}

void ReadHighContrastFrom(HighContrastReading newReading) {
    reading = newReading ? newReading : ReadSystemHighContrast;
}

void FollowSystemColours(HWND topLevel) {
    EnumChildWindows(topLevel, TellControl, 0);
    RedrawWindow(topLevel, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

COLORREF ShownColour(Colour own, int systemColour) {
    return HighContrastOn() ? GetSysColor(systemColour) : PaintColour(own);
}

HBRUSH ShownBrush(HBRUSH own, int systemColour) {
    return HighContrastOn() ? GetSysColorBrush(systemColour) : own;
}
