#pragma once
// The colours the program paints itself, under a high-contrast scheme: every text and
// background it colours takes the system colour in its place, while the figure and the
// pictures, being content, keep theirs.
#include <windows.h>

#include "core/text.h"

// Whether a high-contrast scheme is on. Read at every paint, so the colours follow the setting
// as soon as the window repaints.
bool HighContrastOn();

// After the system said a setting or the system colours changed (WM_SETTINGCHANGE,
// WM_SYSCOLORCHANGE): tells the window's system controls and repaints everything in the window.
void FollowSystemColours(HWND topLevel);

// Where the setting is read from: SPI_GETHIGHCONTRAST unless a test puts its own reading in,
// for systems that cannot switch the scheme. Null puts the system's back.
using HighContrastReading = bool (*)();
void ReadHighContrastFrom(HighContrastReading reading);

// The colour to paint for a colour setting of the program's: the setting itself (the button
// face for the default) normally, the system colour `systemColour` (a COLOR_ index) under high
// contrast.
COLORREF ShownColour(Colour own, int systemColour);

// The brush to paint a background with: the program's own normally, the system's brush for
// `systemColour` under high contrast. Neither is the caller's to free.
HBRUSH ShownBrush(HBRUSH own, int systemColour);
