#include "ui/question_prompt.h"

#include "core/system_texts.h"

namespace {
constexpr ControlId kQuestionBox = ControlId::编辑框占卜内容;
}  // namespace

void OnQuestionTextChanged(MainWindowControls& controls) {
    // Every change, typed or written, makes the button an invitation to cast again.
    controls.SetCaption(ControlId::按钮推演, kReadyCaption);
}

void OnQuestionGotFocus(MainWindowControls& controls) {
    if (controls.ReadText(kQuestionBox) != kPromptText) return;  // a question stays as it is
    // Typing style before the clear: the user never types into a grey italic box.
    controls.SetItalic(kQuestionBox, false);
    controls.SetTextColour(kQuestionBox, kTypingColour);
    controls.WriteText(kQuestionBox, Text());
}

void OnQuestionLostFocus(MainWindowControls& controls) {
    if (!controls.ReadText(kQuestionBox).empty()) {
        // Text equal to the prompt (typed or left over) becomes the prompt again, in its style.
        if (controls.ReadText(kQuestionBox) != kPromptText) return;
    }
    // Prompt text before the grey style: a question is never shown as if it were the prompt.
    controls.WriteText(kQuestionBox, kPromptText);
    controls.SetItalic(kQuestionBox, true);
    controls.SetTextColour(kQuestionBox, kPromptColour);
}
