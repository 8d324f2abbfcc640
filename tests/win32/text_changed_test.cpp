// A program write to the question box raises its text-changed event exactly once, even when the
// text stays the same. The event's handler sets the casting button's caption, so it is counted
// as the captions the button receives.
#include <string>

#include "screen_input.h"
#include "window_fixture.h"

namespace {

// Sits in front of the casting button's own procedure and counts the captions it is given.
struct CaptionSpy {
    WNDPROC original = nullptr;
    int captionsSet = 0;
};
const wchar_t kSpyProperty[] = L"XihuangTestCaptionSpy";

LRESULT CALLBACK CountingButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* spy = static_cast<CaptionSpy*>(GetPropW(window, kSpyProperty));
    if (message == WM_SETTEXT) ++spy->captionsSet;
    return CallWindowProcW(spy->original, window, message, wParam, lParam);
}

// Makes the question box notify a change after every WM_SETTEXT, as an edit box on some systems
// does: the program's write must still raise the event once, not twice.
const wchar_t kOriginalEditProc[] = L"XihuangTestOriginalEditProc";

LRESULT CALLBACK NotifyingEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto original = reinterpret_cast<WNDPROC>(GetPropW(window, kOriginalEditProc));
    const LRESULT result = CallWindowProcW(original, window, message, wParam, lParam);
    if (message == WM_SETTEXT) {
        SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), EN_CHANGE),
                     reinterpret_cast<LPARAM>(window));
    }
    return result;
}

class TextChanged : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        button_ = Control(ControlId::按钮推演);
        SetPropW(button_, kSpyProperty, &spy_);
        spy_.original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(button_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingButtonProc)));
    }
    void TearDown() override {
        SetWindowLongPtrW(button_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(spy_.original));
        RemovePropW(button_, kSpyProperty);
        WindowTest::TearDown();
    }
    HWND button_ = nullptr;
    CaptionSpy spy_;
    int& captionsSet = spy_.captionsSet;
};

TEST_F(TextChanged, EveryProgramWriteRaisesItOnceEvenWithTheSameText) {
    struct Case {
        const char* name;
        Text before;
        Text written;
    };
    const Case cases[] = {
        {"same text", "问前程", "问前程"},
        {"new text", "问前程", "问姻缘\r\n第二行"},
        {"empty over empty", "", ""},
        {"prompt over prompt", "请输入要占卦的内容", "请输入要占卦的内容"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->WriteText(ControlId::编辑框占卜内容, c.before);
        window->SetCaption(ControlId::按钮推演, "下面是卦象描述：");
        Pump();
        captionsSet = 0;
        window->WriteText(ControlId::编辑框占卜内容, c.written);
        Pump();
        EXPECT_EQ(captionsSet, 1);
        EXPECT_EQ(TextOf(ControlId::按钮推演), L"开始推演 >>>");
        EXPECT_EQ(window->ReadText(ControlId::编辑框占卜内容), c.written);
    }
}

TEST_F(TextChanged, AWriteThatTheEditBoxAlsoNotifiesRaisesItOnce) {
    HWND question = Control(ControlId::编辑框占卜内容);
    SetPropW(question, kOriginalEditProc,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(question, GWLP_WNDPROC)));
    SetWindowLongPtrW(question, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NotifyingEditProc));
    for (const Text& text : {Text("问前程"), Text("问前程")}) {
        captionsSet = 0;
        window->WriteText(ControlId::编辑框占卜内容, text);
        Pump();
        EXPECT_EQ(captionsSet, 1);
    }
    SetWindowLongPtrW(question, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(GetPropW(question, kOriginalEditProc)));
    RemovePropW(question, kOriginalEditProc);
}

TEST_F(TextChanged, EachTypedCharacterRaisesItOnce) {
    window->Focus(ControlId::编辑框占卜内容);  // drops the prompt: a write of its own
    Pump();
    ASSERT_EQ(TextOf(ControlId::编辑框占卜内容), L"");
    window->SetCaption(ControlId::按钮推演, "下面是卦象描述：");
    captionsSet = 0;
    SendKeys({'A'});
    PumpFor(30);
    EXPECT_EQ(TextOf(ControlId::编辑框占卜内容), L"a");
    EXPECT_EQ(captionsSet, 1);
    EXPECT_EQ(TextOf(ControlId::按钮推演), L"开始推演 >>>");
    SendKeys({'B'});
    SendKeys({VK_BACK});
    PumpFor(30);
    EXPECT_EQ(captionsSet, 3);
}

TEST_F(TextChanged, WritingTheDescriptionBoxLeavesTheCaptionAlone) {
    // Only the question box binds the event.
    window->SetCaption(ControlId::按钮推演, "下面是卦象描述：");
    captionsSet = 0;
    window->WriteText(ControlId::编辑框卦象描述, "乾为天");
    Pump();
    EXPECT_EQ(captionsSet, 0);
    EXPECT_EQ(TextOf(ControlId::按钮推演), L"下面是卦象描述：");
    EXPECT_EQ(TextOf(ControlId::编辑框卦象描述), L"乾为天");
}

}  // namespace
