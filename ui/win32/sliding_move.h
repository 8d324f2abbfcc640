#pragma once
// A move that keeps a child window's size, drawn at once instead of through the system's
// repaint cycle.
#include <windows.h>

#include <vector>

// Moves the child to the rectangle (in its parent's client coordinates) and has the parent draw
// the place the child left and the child draw itself, both at once through WM_PRINTCLIENT.
// Only for a child of the same size with no frame, whose parent and itself paint every pixel
// on WM_PRINTCLIENT (a child with a window region only the pixels inside it), and none of whose
// siblings (the parent's other children) lies where it was or goes; returns false, having done
// nothing, for any other move.
//
// The system's way, an invalidated strip and a WM_PAINT with its erase and its caret hidden
// and shown again, costs several times the drawing; the gliding banner would pay it on every
// tick.
bool SlideDrawingAtOnce(HWND child, const RECT& target, const std::vector<HWND>& siblings);
