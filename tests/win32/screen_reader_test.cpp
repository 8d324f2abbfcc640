// The window as a screen reader finds it: each self-drawn control's caption is its window text
// and it answers for its font; through oleacc every control has its role and name, the links
// open as a click would, and the canvas names the hexagram it shows.
#include <oleacc.h>

#include <string>
#include <vector>

#include "core/casting.h"
#include "core/random_source.h"
#include "screen_input.h"
#include "tools/reader_tree.h"
#include "ui/maker.h"
#include "ui/reader_names.h"
#include "ui/win32/text_codec.h"
#include "window_fixture.h"

namespace {

// A VARIANT naming the object itself (CHILDID_SELF). Every IAccessible call below passes it, so
// each query asks about the control's client object and never about a child. It is built once by
// an immediately called lambda because a VARIANT must be initialised before its fields are set.
const VARIANT kSelf = [] {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}();

// A control's client object as a reader gets it, released at the end of the scope.
class ReaderObject {
  public:
    // Asks oleacc for the client object of the control's window. On failure object_ is set back to
    // null, so operator bool reports the failure and the destructor releases nothing.
    explicit ReaderObject(HWND control) {
        if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, IID_IAccessible,
                                              reinterpret_cast<void**>(&object_)))) {
            object_ = nullptr;
        }
    }
    // Releases the one reference the constructor obtained. Copying is deleted so that this
    // reference is released exactly once.
    ~ReaderObject() {
        if (object_) object_->Release();
    }
    ReaderObject(const ReaderObject&) = delete;
    ReaderObject& operator=(const ReaderObject&) = delete;
    explicit operator bool() const { return object_ != nullptr; }

    // A failed call or a role that is not VT_I4 gives -1. That value matches none of the expected
    // roles, so a comparison fails instead of reading an unset field; the disconnected-object test
    // relies on this -1.
    LONG Role() const {
        VARIANT role;
        VariantInit(&role);
        if (FAILED(object_->get_accRole(kSelf, &role)) || role.vt != VT_I4) return -1;
        return role.lVal;
    }
    // A failed read gives 0, meaning no state bits. A test expecting a bit set then fails, while
    // one expecting it clear passes.
    LONG State() const {
        VARIANT state;
        VariantInit(&state);
        if (FAILED(object_->get_accState(kSelf, &state)) || state.vt != VT_I4) return 0;
        return state.lVal;
    }
    std::wstring Name() const { return Read(&IAccessible::get_accName); }
    std::wstring Description() const { return Read(&IAccessible::get_accDescription); }
    std::wstring DefaultAction() const { return Read(&IAccessible::get_accDefaultAction); }
    // Returns the HRESULT unchanged: S_OK for links, a failure for other roles, and
    // RPC_E_DISCONNECTED once the window is gone, as the tests below check.
    HRESULT DoDefaultAction() const { return object_->accDoDefaultAction(kSelf); }

  private:
    // Shared by Name, Description and DefaultAction through a member-function pointer. A failed
    // call and a null BSTR both read as an empty string, so the tests cannot tell "no name" from
    // "empty name". The BSTR belongs to the caller of the getter, so it is freed here after being
    // copied with its SysStringLen length.
    std::wstring Read(HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*)) const {
        BSTR text = nullptr;
        if (FAILED((object_->*getter)(kSelf, &text)) || !text) return L"";
        std::wstring result(text, SysStringLen(text));
        SysFreeString(text);
        return result;
    }

    IAccessible* object_ = nullptr;
};

// Text values are GBK-encoded; they are converted to wide strings before being compared with what
// oleacc returns.
std::wstring Wide(const Text& text) {
    return GbkToWide(text);
}

// Reads the LOGFONTW of whatever font the control reports through WM_GETFONT. If GetObjectW fails,
// the result stays zero-filled.
LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

using ScreenReader = WindowTest;

TEST_F(ScreenReader, SelfDrawnControlsCarryTheirCaptionAsWindowTextAndAnswerForTheirFont) {
    struct Case {
        ControlId id;
        const wchar_t* text;
        const wchar_t* face;  // null: the default GUI font
        LONG height;
    };
    // A null face means the control keeps the stock default GUI font, so only its handle is
    // compared. Otherwise the face, the height and the normal weight 400 are checked. A negative
    // height is the character height in pixels, for example -12 for the text link and -15 for the
    // long label.
    const Case cases[] = {
        {ControlId::图片框1, L"溪篁软件", nullptr, 0},
        {ControlId::标签10, L"", nullptr, 0},
        {ControlId::图片溪篁软件, L"溪篁软件官网", nullptr, 0},
        {ControlId::链接软件主页, L"软件主页", L"宋体", -12},
        {ControlId::图片软件主页, L"软件主页", nullptr, 0},
        {ControlId::画板, L"卦象", nullptr, 0},
        {ControlId::标签1, L"描述欲占卜的事情，简单、精准、无符号。心里专注于要占卜的事情，一件事只占一次：",
         L"宋体", -15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RecordOf(c.id).name);
        HWND control = Control(c.id);
        const std::wstring expected = c.text;
        // WM_GETTEXTLENGTH must agree with the caption. WM_GETTEXT's return value then bounds the
        // compared string, so a control that copied nothing returns 0 and matches only the empty
        // caption.
        EXPECT_EQ(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(expected.size()));
        wchar_t text[128] = L"";
        const LRESULT copied = SendMessageW(control, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(std::wstring(text, static_cast<std::size_t>(copied)), expected);

        const HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        if (!c.face) {
            EXPECT_EQ(font, GetStockObject(DEFAULT_GUI_FONT));
            continue;
        }
        const LOGFONTW logical = FontOf(control);
        EXPECT_STREQ(logical.lfFaceName, c.face);
        EXPECT_EQ(logical.lfHeight, c.height);
        EXPECT_EQ(logical.lfWeight, 400);
    }
}

// Dark ink in rows of a control's client area, as the screen shows it.
int InkInRows(HWND control, int fromRow, int toRow) {
    // Counts dark pixels, those whose R+G+B is below 288 (3*96), in rows [fromRow, toRow) across
    // the full client width. A black text pixel sums to 0 and counts, while (100,100,100) sums to
    // 300 and does not. The shot covers exactly these rows, so At is only asked for points inside
    // it.
    RECT client;
    GetClientRect(control, &client);
    const POINT origin = ScreenPoint(control, 0, 0);
    const ScreenShot shot(RECT{origin.x, origin.y + fromRow, origin.x + client.right, origin.y + toRow});
    int ink = 0;
    for (int y = origin.y + fromRow; y < origin.y + toRow; ++y) {
        for (int x = origin.x; x < origin.x + client.right; ++x) {
            const COLORREF c = shot.At(x, y);
            ink += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96 ? 1 : 0;
        }
    }
    return ink;
}

TEST_F(ScreenReader, WmSetTextAndWmSetFontChangeWhatTheLabelDraws) {
    HWND label = Control(ControlId::标签1);
    const std::wstring original = TextOf(ControlId::标签1);
    // Pumping lets the label repaint before the screen is read; without it the shot can catch an
    // older drawing.
    PumpFor(50);
    ASSERT_GT(InkInRows(label, 0, 24), 0);
    EXPECT_EQ(InkInRows(label, 19, 24), 0) << "15-pixel characters leave the bottom rows bare";

    // An empty caption must leave rows 0 to 23 without ink, which proves the earlier ink came from
    // the caption.
    SetWindowTextW(label, L"");
    PumpFor(50);
    EXPECT_EQ(InkInRows(label, 0, 24), 0);
    SetWindowTextW(label, original.c_str());
    PumpFor(50);
    EXPECT_GT(InkInRows(label, 0, 24), 0);

    // A larger font handed over reaches the bottom rows; the label draws with it and names it.
    LOGFONTW large = FontOf(label);
    // A 22-pixel character height reaches past row 19, the row that 15-pixel text leaves bare. Ink
    // in rows 19 to 23 therefore shows the label painted with the new font.
    large.lfHeight = -22;
    const HFONT font = CreateFontIndirectW(&large);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    PumpFor(50);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)), font);
    EXPECT_GT(InkInRows(label, 19, 24), 0);
    // The label never owned that font: taking the default back leaves it to its maker.
    SendMessageW(label, WM_SETFONT, 0, TRUE);
    PumpFor(50);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)),
              GetStockObject(DEFAULT_GUI_FONT));
    // The test created the font, so it deletes it; success shows the handle was still valid after
    // the label gave it up.
    EXPECT_TRUE(DeleteObject(font));
}

TEST_F(ScreenReader, EveryControlHasItsRoleNameAndDefaultActionThroughOleacc) {
    struct Case {
        ControlId id;
        LONG role;
        const wchar_t* name;
        const wchar_t* action;
    };
    // The label's expected name is taken from its current window text, so the long caption is
    // written only once.
    const std::wstring instruction = TextOf(ControlId::标签1);
    const Case cases[] = {
        {ControlId::图片框1, ROLE_SYSTEM_GROUPING, L"溪篁软件", L""},
        {ControlId::标签10, ROLE_SYSTEM_SEPARATOR, L"", L""},
        {ControlId::图片溪篁软件, ROLE_SYSTEM_LINK, L"溪篁软件官网", L"跳转"},
        {ControlId::链接软件主页, ROLE_SYSTEM_LINK, L"软件主页", L"跳转"},
        {ControlId::图片软件主页, ROLE_SYSTEM_LINK, L"软件主页", L"跳转"},
        {ControlId::画板, ROLE_SYSTEM_GRAPHIC, L"卦象", L""},
        {ControlId::标签1, ROLE_SYSTEM_STATICTEXT, instruction.c_str(), L""},
        // The edit boxes keep the system's object, named for what they hold, since their text
        // is their content.
        {ControlId::编辑框占卜内容, ROLE_SYSTEM_TEXT, L"占卜内容", L""},
        {ControlId::编辑框卦象描述, ROLE_SYSTEM_TEXT, L"卦象描述", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RecordOf(c.id).name);
        ReaderObject object(Control(c.id));
        ASSERT_TRUE(object);
        EXPECT_EQ(object.Role(), c.role);
        EXPECT_EQ(object.Name(), c.name);
        EXPECT_EQ(object.DefaultAction(), c.action);
        // Only links carry STATE_SYSTEM_LINKED, and no control may report itself invisible.
        EXPECT_EQ((object.State() & STATE_SYSTEM_LINKED) != 0, c.role == ROLE_SYSTEM_LINK);
        EXPECT_EQ(object.State() & STATE_SYSTEM_INVISIBLE, 0);
        // Non-links must refuse the default action; the check after the loop confirms that no
        // request reached the shell.
        if (c.role != ROLE_SYSTEM_LINK) {
            EXPECT_NE(object.DoDefaultAction(), S_OK);
        }
    }
    PumpFor(30);
    EXPECT_TRUE(shell.requests.empty()) << "only a link's default action opens anything";
}

TEST_F(ScreenReader, ALinksDefaultActionOpensWhatAClickOpens) {
    struct Case {
        ControlId id;
        Text address;
    };
    const Case cases[] = {
        {ControlId::链接软件主页, LinkAddress()},
        {ControlId::图片软件主页, LinkAddress()},
        {ControlId::图片溪篁软件, HomePageAddress()},
    };
    // Before any action the text link is not marked traversed, so the later check proves the
    // default action visited it.
    EXPECT_EQ(ReaderObject(Control(ControlId::链接软件主页)).State() & STATE_SYSTEM_TRAVERSED, 0);
    shell.executeResult = 42;  // the shell opens everything
    // Requests are cleared for each case, so each action must produce exactly one opened address.
    // The two home-page controls share LinkAddress, and the third control opens HomePageAddress.
    for (const Case& c : cases) {
        SCOPED_TRACE(RecordOf(c.id).name);
        shell.requests.clear();
        ReaderObject object(Control(c.id));
        ASSERT_TRUE(object);
        EXPECT_EQ(object.DoDefaultAction(), S_OK);
        PumpFor(50);
        ASSERT_EQ(shell.requests.size(), 1u);
        EXPECT_EQ(shell.requests[0].file, c.address);
    }
    EXPECT_TRUE(HyperlinkVisited(Control(ControlId::链接软件主页)));
    EXPECT_NE(ReaderObject(Control(ControlId::链接软件主页)).State() & STATE_SYSTEM_TRAVERSED, 0)
        << "a visited link says so";
}

TEST_F(ScreenReader, ALinkUnderThePointerSaysItIsHotAndAHeldPictureThatItIsPressed) {
    // The pointer starts at (0,0) so that no control is hot left over from an earlier test.
    ParkPointer();
    PumpFor(30);
    HWND link = Control(ControlId::链接软件主页);
    HWND globe = Control(ControlId::图片软件主页);
    EXPECT_EQ(ReaderObject(link).State() & STATE_SYSTEM_HOTTRACKED, 0);

    // Points (32,12) in the link and (32,32) in the picture are used as spots on those controls.
    // Each MovePointer check pumps for 10 ms, so the controls process the moves before their state
    // is read.
    MovePointer(ScreenPoint(link, 32, 12), [this] { PumpFor(10); });
    EXPECT_NE(ReaderObject(link).State() & STATE_SYSTEM_HOTTRACKED, 0);

    MovePointer(ScreenPoint(globe, 32, 32), [this] { PumpFor(10); });
    EXPECT_EQ(ReaderObject(link).State() & STATE_SYSTEM_HOTTRACKED, 0);
    EXPECT_NE(ReaderObject(globe).State() & STATE_SYSTEM_HOTTRACKED, 0);
    // Pressing while over the picture must show STATE_SYSTEM_PRESSED before the button is
    // released.
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    PumpFor(40);
    EXPECT_NE(ReaderObject(globe).State() & STATE_SYSTEM_PRESSED, 0);
    // Released away from the picture: no click, nothing opened.
    MovePointer(ScreenPoint(Control(ControlId::图片框1), 600, 5), [this] { PumpFor(10); });
    SendMouse(MOUSEEVENTF_LEFTUP);
    PumpFor(40);
    // After a release outside the picture, it reports neither pressed nor hot.
    EXPECT_EQ(ReaderObject(globe).State() & (STATE_SYSTEM_PRESSED | STATE_SYSTEM_HOTTRACKED), 0);
    // Parks the pointer again so the next test does not start with a hot control.
    ParkPointer();
}

TEST_F(ScreenReader, AnObjectKeptPastItsWindowSaysItIsDisconnected) {
    HWND link = Control(ControlId::链接软件主页);
    ReaderObject object(link);
    ASSERT_TRUE(object);
    // The window is destroyed while the reader still holds a reference, and Pump lets the
    // destruction finish. Afterwards Name reads empty, Role gives the -1 fallback, and the action
    // reports RPC_E_DISCONNECTED.
    window.reset();
    Pump();
    EXPECT_EQ(object.Name(), L"");
    EXPECT_EQ(object.Role(), -1);
    EXPECT_EQ(object.DoDefaultAction(), RPC_E_DISCONNECTED);
}

// The canvas's names as a reader heard them, each time it was told the name changed.
struct HeardNames {
    // Only events from this window are recorded; events from other windows are ignored.
    HWND canvas = nullptr;
    std::vector<std::wstring> names;
    std::vector<std::wstring> descriptions;
};
// Global because a WinEvent callback has no context argument; it is set only while the hook below
// is installed.
HeardNames* heard = nullptr;

void CALLBACK OnNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    // Keeps only name changes on the canvas's own client object. Each kept event reads the name
    // and the description together through a fresh ReaderObject, so the two vectors stay paired by
    // index. An out-of-context hook delivers events to this thread while it pumps messages.
    if (!heard || window != heard->canvas || object != OBJID_CLIENT || child != CHILDID_SELF) return;
    ReaderObject reader(window);
    heard->names.push_back(reader.Name());
    heard->descriptions.push_back(reader.Description());
}

TEST_F(ScreenReader, TheCanvasNamesTheCastingUnderWayThenTheHexagramAndListsItsLines) {
    HWND canvas = Control(ControlId::画板);
    {
        ReaderObject before(canvas);
        EXPECT_EQ(before.Name(), L"卦象");
        EXPECT_EQ(before.Description(), L"");
    }
    HeardNames names;
    names.canvas = canvas;
    heard = &names;
    // The hook is limited to this process, this thread and the one event kind.
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, OnNameChange,
                        GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);

    HWND question = Control(ControlId::编辑框占卜内容);
    SetFocus(question);
    // Types "abc" into the question box one WM_CHAR at a time with a repeat count of 1, then sets
    // the fixture clock's ticks before the click.
    for (const wchar_t key : std::wstring(L"abc")) SendMessageW(question, WM_CHAR, key, 1);
    clock.ticks = 4321;
    SendMessageW(Control(ControlId::按钮推演), BM_CLICK, 0, 0);  // returns when the figure is complete
    PumpFor(50);
    // Unhooks and clears heard before checking results, so no later event can append to the local
    // names after it leaves scope.
    UnhookWinEvent(hook);
    heard = nullptr;

    // The hexagram the description box shows, and the pattern of the same index.
    const Text description = WideToGbk(TextOf(ControlId::编辑框卦象描述));
    // Finds which of the descriptions, numbered from 1 to kHexagramCount, matches the box. Index
    // stays 0 if none matches, and the last match wins if several do.
    int index = 0;
    for (int n = 1; n <= kHexagramCount; ++n) {
        if (EntryAt(HexagramDescriptions, n) == description) index = n;
    }
    ASSERT_NE(index, 0) << "a casting shows a description";
    const std::wstring heading = Wide(DescriptionHeading(description));
    // rfind(..., 0) == 0 checks that the heading begins with 第N卦 and a space; for index 11 the
    // required prefix is "第11卦 ".
    ASSERT_EQ(heading.rfind(L"第" + std::to_wstring(index) + L"卦 ", 0), 0u);

    // Exactly two name changes are expected: one while the casting is under way and one when the
    // figure is complete.
    ASSERT_EQ(names.names.size(), 2u);
    EXPECT_EQ(names.names[0], L"卦象：正在推演");
    EXPECT_EQ(names.descriptions[0], L"") << "the lines are not told before the figure is complete";
    EXPECT_EQ(names.names[1], heading);
    EXPECT_EQ(names.descriptions[1], Wide(FigureLineWords(EntryAt(HexagramPatterns, index))));

    ReaderObject after(canvas);
    EXPECT_EQ(after.Name(), heading);
    // The description reads the pattern from the top: 阳 where the line is 1, 阴 where it is 0.
    const std::wstring lines = after.Description();
    const Text pattern = EntryAt(HexagramPatterns, index);
    // Six line words with one character between each pair make 6 + 5 = 11 characters, so line n
    // sits at position 2n.
    ASSERT_EQ(lines.size(), 11u);
    for (std::size_t line = 0; line < 6; ++line) {
        // pattern[0] is the top line, matching the first word of the description.
        EXPECT_EQ(lines[line * 2], pattern[line] == '1' ? L'阳' : L'阴') << line;
    }
    EXPECT_EQ(TextOf(ControlId::画板), heading) << "the name is the canvas's window text";
}

// GetRoleTextW gives the system's localized word for a role; the walked tree reports roles as
// words, so expectations are converted the same way.
std::wstring RoleWord(DWORD role) {
    wchar_t text[128] = L"";
    GetRoleTextW(role, text, 128);
    return text;
}

TEST_F(ScreenReader, TheReadersViewMeetsTheWindowAndItsTenWindowedControlsInStackingOrder) {
    struct Expected {
        int depth;
        DWORD role;  // 0: the system's own control, whose role is the system's business
        std::wstring name;
    };
    const std::wstring instruction = TextOf(ControlId::标签1);
    // The walk order is the window at depth 0, its ten controls at depth 1, and the grouping's
    // four children at depth 2.
    const Expected expected[] = {
        {0, ROLE_SYSTEM_CLIENT, L"溪篁·筮澜 v1.0.0.0 - 诚心所至，窍自神来"},
        {1, ROLE_SYSTEM_GROUPING, L"溪篁软件"},
        {2, ROLE_SYSTEM_SEPARATOR, L""},
        {2, ROLE_SYSTEM_LINK, L"溪篁软件官网"},
        {2, ROLE_SYSTEM_LINK, L"软件主页"},
        {2, ROLE_SYSTEM_LINK, L"软件主页"},
        {1, ROLE_SYSTEM_GRAPHIC, L"卦象"},
        {1, ROLE_SYSTEM_TEXT, L"卦象描述"},
        {1, 0, L"开始推演 >>>"},
        {1, ROLE_SYSTEM_TEXT, L"占卜内容"},
        {1, ROLE_SYSTEM_STATICTEXT, instruction},
    };
    const std::vector<ReaderLine> lines = WalkReaderTree(window->Handle());
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(FormatReaderLine(lines[i]).c_str());
        EXPECT_EQ(lines[i].depth, expected[i].depth);
        // Role 0 skips the role check, and role 0 with an empty name would also skip the name
        // check. The separator has a role, so its empty name is still compared.
        if (expected[i].role) {
            EXPECT_EQ(lines[i].role, RoleWord(expected[i].role));
        }
        if (expected[i].role != 0 || !expected[i].name.empty()) {
            EXPECT_EQ(lines[i].name, expected[i].name);
        }
    }
    // lines[3] is the first link in the walk; its default action and formatted line are checked
    // once here.
    EXPECT_EQ(lines[3].defaultAction, L"跳转");
    EXPECT_NE(FormatReaderLine(lines[3]).find(L"link \"溪篁软件官网\""), std::wstring::npos);
}

}  // namespace
