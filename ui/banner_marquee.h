#pragma once
// The maker's logo glides along the header one pixel per timer tick, turning 20 pixels short
// of the home-page picture and of the window's right edge; the header's pictures open the
// maker's pages.
#include <cstdint>

#include "ui/main_window_controls.h"
#include "ui/shell.h"

// 0 while the banner moves right (as it does first), 1 while it moves left.
extern std::int32_t BannerMovingLeft;

void MarqueeStep(MainWindowControls& controls);
void StopMarquee(MainWindowControls& controls);
void OpenHomePage(Shell& shell);
void OpenLinkAddress(MainWindowControls& controls, Shell& shell);

// ShellExecute "open" with the directory "" and SW_SHOWNORMAL; the result is ignored.
void ShellOpen(Shell& shell, const Text& target, const Text* parameters);
