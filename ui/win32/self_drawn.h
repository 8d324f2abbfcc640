#pragma once
// The child windows that draw themselves: picture box, label, picture button, hyperlink box.
// Each creates its window hidden in the parent and keeps its state until WM_NCDESTROY.
#include <windows.h>

#include <string>

#include "ui/reader_names.h"
#include "ui/shell.h"
#include "ui/win32/control_events.h"
#include "ui/win32/gdi.h"
#include "ui/window_records.h"

// What every self-drawn kind keeps alike: its role for screen readers, and the font it draws
// with, its own from the record until WM_SETFONT hands it another (which stays its sender's).
struct SelfDrawnTraits {
    ReaderRole role = ReaderRole::Standard;
    FontSetting fontSetting;  // what ownFont is made from, at the window's scale
    Font ownFont;
    HFONT font = nullptr;  // null: the default GUI font
    HFONT DrawingFont() const;
};

// Traits from a record: the role its kind has, and its font setting made into a font.
SelfDrawnTraits TraitsOf(const ControlRecord& record);

// Answers the messages every self-drawn kind handles alike, and returns true when it did:
// WM_SETTEXT (the caption is the window text; a new one is drawn, and readers hear the name
// changed), WM_SETFONT, WM_GETFONT and WM_GETOBJECT.
bool AnswerSelfDrawnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, SelfDrawnTraits& traits,
                            LRESULT& result);

// The window text, which is the caption the control draws.
std::wstring CaptionOf(HWND window);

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

// Fills the client area with a colour to paint; returns the client rectangle.
RECT PaintBackground(HWND window, HDC dc, COLORREF paint);

// The class cursor a record asks for.
LPCWSTR CursorOf(const ControlRecord& record);

// Extended window style for a border style.
DWORD BorderExStyle(BorderStyle border);
