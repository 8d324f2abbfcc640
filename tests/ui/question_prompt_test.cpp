/*
 * Tests the question box's grey prompt through FakeControls, which records write, caption, italic
 * and colour calls in log. OnQuestionLostFocus puts kPromptText into an empty box in grey italics.
 * Focusing the box drops the prompt and switches to the typing style, and any change of the text
 * resets the caption to kReadyCaption. The fixture starts from the state left at creation, with
 * the caption a casting leaves behind.
 */
#include "ui/question_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system_texts.h"
#include "tests/ui/fake_controls.h"

namespace {

using Log = std::vector<std::string>;
constexpr ControlId kBox = ControlId::编辑框占卜内容;

// Log entries are the fake's text for each call, so these strings must match the format
// FakeControls writes.
const std::string kWritePrompt = std::string("write ") + kPromptText;
const std::string kReady = std::string("caption ") + kReadyCaption;
// Losing the focus on an empty box: the prompt goes in first, the grey italics after it.
const Log kShowPrompt = {kWritePrompt, kReady, "italic 1", "colour 0x808080"};
// Clicking into the prompt: typing style first, then the box is cleared.
const Log kDropPrompt = {"italic 0", "colour 0xE03058", "write ", kReady};

// The window as the creation handler leaves it, with the caption a casting leaves behind.
struct QuestionBox : ::testing::Test {
    // Runs the lost-focus handler as the creation handler does, then sets the description caption
    // and clears log, so each test sees only its own calls.
    void SetUp() override {
        OnQuestionLostFocus(controls);
        controls.caption = kDescriptionCaption;
        controls.log.clear();
    }
    FakeControls controls;
};

TEST(QuestionPromptStartUp, CreationHandlerPutsThePromptIntoTheEmptyBox) {
    FakeControls controls;
    OnQuestionLostFocus(controls);
    // The write comes first and resets the caption, then the italic style and the grey colour
    // follow.
    EXPECT_EQ(controls.log, kShowPrompt);
    EXPECT_EQ(controls.Question(), kPromptText);
    EXPECT_TRUE(controls.italic);
    EXPECT_EQ(controls.textColour, kPromptColour);
    EXPECT_EQ(controls.caption, kReadyCaption);
}

TEST_F(QuestionBox, ClickingIntoThePromptEmptiesItInTheTypingStyle) {
    controls.Focus(kBox);
    EXPECT_EQ(controls.log, kDropPrompt);
    EXPECT_EQ(controls.Question(), "");
    EXPECT_FALSE(controls.italic);
    EXPECT_EQ(controls.textColour, kTypingColour);
    EXPECT_EQ(controls.caption, kReadyCaption);
}

TEST_F(QuestionBox, ClickingIntoAQuestionChangesNothing) {
    controls.Focus(kBox);
    // Typing writes through the box, so it also resets the caption.
    controls.Type("明日出行可否");
    controls.Focus(ControlId::按钮推演);
    controls.caption = kDescriptionCaption;  // a casting ran
    controls.log.clear();

    controls.Focus(kBox);
    // The box holds a real question, so focusing it writes nothing and keeps the caption.
    EXPECT_TRUE(controls.log.empty());
    EXPECT_EQ(controls.Question(), "明日出行可否");
    EXPECT_EQ(controls.caption, kDescriptionCaption);
    EXPECT_EQ(controls.textColour, kTypingColour);

    controls.Type("明日出行可否？");  // the first key typed afterwards
    EXPECT_EQ(controls.caption, kReadyCaption);
}

TEST(QuestionPrompt, LeavingTheBoxKeepsAQuestionAndTurnsEmptinessOrThePromptIntoThePrompt) {
    struct Case {
        const char* typed;
        bool becomesPrompt;
    };
    // Only an empty box and the exact prompt text become the prompt; whitespace, a trailing space,
    // or added or missing characters stay as typed.
    const Case cases[] = {
        {"", true},
        {"请输入要占卦的内容", true},  // typed by hand: it is the prompt now
        {" ", false},
        {"请输入要占卦的内容 ", false},
        {"请输入要占卦的内容吗", false},
        {"请输入要占卦的", false},
        {"\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        FakeControls controls;
        OnQuestionLostFocus(controls);
        controls.Focus(kBox);
        controls.Type(c.typed);
        // Log is cleared so only the calls made on leaving are checked.
        controls.log.clear();

        controls.Focus(ControlId::按钮推演);
        if (c.becomesPrompt) {
            EXPECT_EQ(controls.log, kShowPrompt);
            EXPECT_EQ(controls.Question(), kPromptText);
            EXPECT_TRUE(controls.italic);
            EXPECT_EQ(controls.textColour, kPromptColour);
        } else {
            // A kept question leaves the box's text and style untouched.
            EXPECT_TRUE(controls.log.empty());
            EXPECT_EQ(controls.Question(), c.typed);
            EXPECT_FALSE(controls.italic);
            EXPECT_EQ(controls.textColour, kTypingColour);
        }
    }
}

TEST_F(QuestionBox, TheHandTypedPromptIsDroppedOnTheNextClickLikeTheRealOne) {
    controls.Focus(kBox);
    // Text that matches the prompt becomes the prompt on leaving, so the next focus drops it just
    // like the real one.
    controls.Type("请输入要占卦的内容");
    controls.Focus(ControlId::按钮推演);
    controls.log.clear();

    controls.Focus(kBox);
    EXPECT_EQ(controls.log, kDropPrompt);
    EXPECT_EQ(controls.Question(), "");
}

TEST_F(QuestionBox, EveryChangeOfTheTextResetsTheCaption) {
    controls.Focus(kBox);
    controls.caption = kDescriptionCaption;
    controls.Type("问");
    EXPECT_EQ(controls.caption, kReadyCaption);

    // A write of the same text still counts as a change.
    controls.caption = kDescriptionCaption;
    // The same text written again still counts as a change and resets the caption.
    controls.WriteText(kBox, "问");
    EXPECT_EQ(controls.caption, kReadyCaption);
}

}  // namespace
