#pragma once
// What a self-drawn control tells a screen reader through WM_GETOBJECT: the system's standard
// description of its client area, with the control's own role and, where it has them, a
// description and a default action. Everything else stays as the system describes it.
#include <windows.h>

#include "ui/reader_names.h"

// Sent to the control for its description: returns a const wchar_t* it keeps, or null for none.
constexpr UINT kReaderDescriptionMessage = WM_USER + 0x200;
// Posted to a link for its default action: it then does what a click does.
constexpr UINT kReaderActionMessage = WM_USER + 0x201;
// Sent to the control for the state bits it adds to the standard ones (STATE_SYSTEM_HOTTRACKED
// under the pointer, STATE_SYSTEM_PRESSED held down, STATE_SYSTEM_TRAVERSED for a visited link).
constexpr UINT kReaderStateMessage = WM_USER + 0x202;

#include <string>

// Answers WM_GETOBJECT: an object for the client area, DefWindowProc for any other. Its name is
// the window text.
LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, ReaderRole role);

// For a system control whose window text is its content (an edit box): its standard object for
// the client area, named `name`. Zero for any other object, which the control's own procedure
// then answers.
LRESULT AnswerNamedObject(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name);
