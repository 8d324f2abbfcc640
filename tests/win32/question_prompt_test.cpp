// The question box's prompt in the real window: real content in grey italics while the box is
// empty and unfocused, gone as the box gets the focus, back when it is left empty.
#include <string>

#include "window_fixture.h"

namespace {

const wchar_t kPrompt[] = L"请输入要占卦的内容";
const wchar_t kReady[] = L"开始推演 >>>";
const wchar_t kShowing[] = L"下面是卦象描述：";
constexpr COLORREF kPromptColour = 0x808080;
constexpr COLORREF kTypingColour = 0xE03058;

class QuestionPrompt : public WindowTest {
  protected:
    HWND Box() const { return Control(ControlId::编辑框占卜内容); }

    LOGFONTW BoxFont() const {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Box(), WM_GETFONT, 0, 0)), sizeof font, &font);
        return font;
    }

    // The colour the box is painted with: what its parent sets when the box asks before drawing.
    COLORREF TextColour() const {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        SendMessageW(window->Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(Box()));
        const COLORREF colour = GetTextColor(dc);
        DeleteDC(dc);
        return colour;
    }

    // As the user does it: a click into the box, then the keys.
    void ClickIntoBox() {
        SendMessageW(Box(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        SendMessageW(Box(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        Pump();
    }
    void Type(const std::wstring& keys) {
        for (const wchar_t key : keys) SendMessageW(Box(), WM_CHAR, key, 1);
        Pump();
    }
    void LeaveBox() {
        SetFocus(Control(ControlId::编辑框卦象描述));
        Pump();
    }

    void ExpectPromptStyle() {
        EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), kPrompt);
        EXPECT_TRUE(BoxFont().lfItalic);
        EXPECT_EQ(TextColour(), kPromptColour);
    }
    void ExpectTypingStyle() {
        EXPECT_FALSE(BoxFont().lfItalic);
        EXPECT_EQ(TextColour(), kTypingColour);
    }
};

TEST_F(QuestionPrompt, TheWindowOpensWithThePromptInGreyItalicsInTheBoxsOwnFace) {
    ExpectPromptStyle();
    const LOGFONTW font = BoxFont();
    EXPECT_STREQ(font.lfFaceName, L"宋体");
    EXPECT_EQ(font.lfHeight, -19);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_NE(GetFocus(), Box()) << "the box is no tab stop and does not take the first focus";
    EXPECT_EQ(TextOf(ControlId::按钮推演), kReady);
}

TEST_F(QuestionPrompt, ClickingInRemovesThePromptAndLeavingEmptyBringsItBack) {
    // The caption shows that the clearing write counts as a change of the text.
    window->SetCaption(ControlId::按钮推演, "下面是卦象描述：");
    ClickIntoBox();
    ASSERT_EQ(GetFocus(), Box());
    EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"");
    ExpectTypingStyle();
    const LOGFONTW typing = BoxFont();
    EXPECT_STREQ(typing.lfFaceName, L"宋体");
    EXPECT_EQ(typing.lfHeight, -19);
    EXPECT_EQ(typing.lfWeight, 700);
    EXPECT_EQ(TextOf(ControlId::按钮推演), kReady);

    LeaveBox();
    ExpectPromptStyle();

    // And the same again: the round trip does not wear anything out.
    ClickIntoBox();
    EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"");
    ExpectTypingStyle();
    LeaveBox();
    ExpectPromptStyle();
}

TEST_F(QuestionPrompt, LeavingKeepsTypedTextUnlessItIsExactlyThePrompt) {
    struct Case {
        const wchar_t* typed;
        bool becomesPrompt;
    };
    const Case cases[] = {
        {L"请输入要占卦的内容", true},    {L"请输入要占卦的内容 ", false},
        {L"请输入要占卦的内容吗", false}, {L" ", false},
        {L"明日宜出行否", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(WideToGbk(c.typed)));
        ClickIntoBox();
        window->WriteText(ControlId::编辑框占卜内容, Text());  // what an earlier case left
        Type(c.typed);
        LeaveBox();
        EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), c.typed);
        if (c.becomesPrompt) {
            ExpectPromptStyle();
        } else {
            ExpectTypingStyle();
        }
    }
}

TEST_F(QuestionPrompt, ClickingIntoAQuestionKeepsItAndTheCaptionUntilTheNextKey) {
    ClickIntoBox();
    Type(L"abc");
    LeaveBox();
    // As after a casting.
    window->SetCaption(ControlId::按钮推演, "下面是卦象描述：");

    ClickIntoBox();
    EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"abc");
    ExpectTypingStyle();
    EXPECT_EQ(TextOf(ControlId::按钮推演), kShowing);

    SendMessageW(Box(), WM_KEYDOWN, VK_END, 0);  // the key lands after the question
    Type(L"d");
    EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"abcd");
    EXPECT_EQ(TextOf(ControlId::按钮推演), kReady);
}

}  // namespace
