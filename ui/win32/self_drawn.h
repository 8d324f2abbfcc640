#pragma once
// The child windows that draw themselves: picture box, label, picture button, hyperlink box.
// Each creates its window hidden in the parent and keeps its state until WM_NCDESTROY.
#include <windows.h>

#include "ui/shell.h"
#include "ui/win32/control_events.h"
#include "ui/window_records.h"

// The colour a control paints for a colour setting, the button face for the default.
COLORREF PaintColour(Colour colour);

HWND CreatePictureBoxWindow(HWND parent, const ControlRecord& record);
HWND CreateLabelWindow(HWND parent, const ControlRecord& record);
HWND CreatePictureButtonWindow(HWND parent, const ControlRecord& record, ControlEventSink& events);
HWND CreateHyperlinkWindow(HWND parent, const ControlRecord& record, Shell& shell);

// The hyperlink box's web address as it is now.
Text HyperlinkWebAddress(HWND hyperlink);
// Whether the hyperlink box has been opened once.
bool HyperlinkVisited(HWND hyperlink);

// Whether a mouse message's point lies in the window's client area with no other window above.
bool PointerInside(HWND window, LPARAM lParam);

// Fills the client area with a colour setting; returns the client rectangle.
RECT FillClient(HWND window, HDC dc, Colour colour);

// The class cursor a record asks for.
LPCWSTR CursorOf(const ControlRecord& record);

// Extended window style for a border style.
DWORD BorderExStyle(BorderStyle border);
