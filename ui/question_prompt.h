#pragma once
// The question box carries its own hint: the prompt text in grey italics while it is empty
// and unfocused. The prompt is real content of the box, recognised by comparing bytes.
#include "ui/main_window_controls.h"

constexpr Colour kPromptColour = 0x808080;
constexpr Colour kTypingColour = 0xE03058;

void OnQuestionTextChanged(MainWindowControls& controls);
void OnQuestionGotFocus(MainWindowControls& controls);
void OnQuestionLostFocus(MainWindowControls& controls);
