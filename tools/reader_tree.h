#pragma once
// The accessibility tree of a window as a screen reader walks it: the window's client object,
// then each object below it, depth first in the order the objects give their children.
#include <windows.h>

#include <string>
#include <vector>

struct ReaderLine {
    int depth = 0;
    std::wstring role;
    std::wstring name;
    std::wstring state;  // the state bits in words, joined by ", "
    std::wstring defaultAction;
    std::wstring description;
};

// Each child window is met through its client object, as readers present it; the frames the
// system draws around windows (title bar, scroll bars) are left out.
std::vector<ReaderLine> WalkReaderTree(HWND window);

// One line: indent, role, the name in quotes, the state in brackets, then the default action
// and the description where there are any.
std::wstring FormatReaderLine(const ReaderLine& line);
