// Messages that other programs may legally send, at awkward moments: a question of ten
// megabytes, a foreign write into the description box mid-figure, a close while the refusal box
// is open, and timer messages that are not the marquee's own tick. Each ends sensibly.
#include <string>

#include "figure_pixels.h"
#include "window_fixture.h"

namespace {

// The running program's controls, found as another program finds them: the system controls by
// their dialog ids, which are 100 plus the record's place, the canvas by its class.
HWND ProgramControl(HWND programWindow, ControlId id) {
    if (id == ControlId::画板) return FindWindowExW(programWindow, nullptr, L"XihuangCanvas", nullptr);
    return GetDlgItem(programWindow, 100 + static_cast<int>(id));
}

// The text of another process's control, if it answers within five seconds. The text may change
// between asking its length and copying it (the description arrives at the figure's end, and a
// copy sized for the old text would cut the new one short): then it is read again.
bool ReadAcross(HWND control, std::wstring& text) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        DWORD_PTR length = 0;
        if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 5000, &length)) return false;
        text.assign(length + 1, L'\0');
        DWORD_PTR copied = 0;
        if (!SendMessageTimeoutW(control, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()),
                                 SMTO_BLOCK, 5000, &copied)) {
            return false;
        }
        text.resize(copied);
        DWORD_PTR now = 0;
        if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 5000, &now)) return false;
        if (now == length) return true;
    }
    return true;
}

// The hexagram number in a description's heading ("第42卦 …"), or 0.
int HeadingNumber(const std::wstring& description) {
    if (description.rfind(L"第", 0) != 0) return 0;
    int number = 0;
    for (std::size_t i = 1; i < description.size() && iswdigit(description[i]); ++i) {
        number = number * 10 + (description[i] - L'0');
    }
    return number;
}

// Ends the started program however it stands and returns its exit status (STILL_ACTIVE when it
// had to be killed).
DWORD EndProgram(PROCESS_INFORMATION& process, HWND programWindow, DWORD milliseconds) {
    if (programWindow && IsWindow(programWindow)) PostMessageW(programWindow, WM_CLOSE, 0, 0);
    DWORD status = STILL_ACTIVE;
    if (WaitForSingleObject(process.hProcess, milliseconds) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &status);
    } else {
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, 5000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

TEST(HostileMessages, TenMegabytesSetIntoTheQuestionBoxFromAnotherProcessAreCast) {
    PROCESS_INFORMATION process = StartProgram();
    ASSERT_NE(process.hProcess, nullptr);
    HWND programWindow = WaitForProgramWindow(process.dwProcessId, 10000);
    ASSERT_NE(programWindow, nullptr);
    HWND question = ProgramControl(programWindow, ControlId::编辑框占卜内容);
    HWND button = ProgramControl(programWindow, ControlId::按钮推演);
    HWND description = ProgramControl(programWindow, ControlId::编辑框卦象描述);
    HWND canvas = ProgramControl(programWindow, ControlId::画板);

    // Ten megabytes in GBK: Chinese and ASCII in lines, as a pasted document would be. Wine
    // cannot carry one message of that size to another process (its receiving side fails from
    // about six megabytes), so the text goes in as ten replacements of one megabyte each.
    std::wstring text;
    const std::wstring line = L"问天地之道，明吉凶之理 question 0123456789\r\n";
    while (text.size() * 2 < 10u * 1024u * 1024u) text += line;
    const std::size_t piece = (text.size() + 9) / 10;
    const DWORD start = GetTickCount();
    bool answered = true;
    for (std::size_t from = 0; answered && from < text.size(); from += piece) {
        const std::wstring part = text.substr(from, piece);
        DWORD_PTR ignored = 0;
        // The first piece replaces the prompt, the others go at the end.
        const LPARAM to = from == 0 ? -1 : static_cast<LPARAM>(from);
        answered = SendMessageTimeoutW(question, EM_SETSEL, from, to, SMTO_BLOCK, 60000, &ignored) != 0 &&
                   SendMessageTimeoutW(question, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(part.c_str()),
                                       SMTO_BLOCK, 60000, &ignored) != 0;
    }
    const DWORD settingTook = GetTickCount() - start;
    std::wstring readBack;
    const bool readable = answered && ReadAcross(question, readBack);

    PostMessageW(button, BM_CLICK, 0, 0);
    // The figure takes nine seconds; the description comes only at its end.
    std::wstring shown;
    const DWORD castStart = GetTickCount();
    while (GetTickCount() - castStart < 60000) {
        if (!ReadAcross(description, shown)) break;  // the program stopped answering
        if (HeadingNumber(shown) != 0) break;
        Sleep(200);
    }
    const int number = HeadingNumber(shown);
    // Another process's window is read from the screen.
    CanvasPixels pixels;
    RECT client{};
    GetClientRect(canvas, &client);
    MapWindowPoints(canvas, nullptr, reinterpret_cast<POINT*>(&client), 2);
    pixels.width = client.right - client.left;
    pixels.height = client.bottom - client.top;
    HDC screen = GetDC(nullptr);
    pixels.pixels = CopyPixels(screen, client.left, client.top, pixels.width, pixels.height);
    ReleaseDC(nullptr, screen);
    std::wstring caption;
    ReadAcross(button, caption);
    const bool enabled = IsWindowEnabled(button) != 0;
    const DWORD status = EndProgram(process, programWindow, 10000);

    ASSERT_TRUE(answered) << "the program took over a minute for a piece of the text, or ended";
    RecordProperty("set_text_ms", static_cast<int>(settingTook));
    EXPECT_TRUE(readable);
    EXPECT_EQ(readBack.size(), text.size());
    EXPECT_TRUE(readBack == text) << "the question box holds the text unchanged";
    ASSERT_GE(number, 1) << "no description came";
    ASSERT_LE(number, 64);
    CreateEmptyTables();
    FillTables();
    EXPECT_TRUE(shown == GbkToWide(EntryAt(HexagramDescriptions, number)));
    EXPECT_TRUE(ShowsFigure(pixels, EntryAt(HexagramPatterns, number), 6));
    ReleaseTables();
    EXPECT_EQ(caption, L"下面是卦象描述：");
    EXPECT_TRUE(enabled);
    EXPECT_EQ(status, 0u);
}

BOOL CALLBACK FindBoxOf(HWND candidate, LPARAM found) {
    wchar_t kind[16] = L"";
    GetClassNameW(candidate, kind, 16);
    if (lstrcmpW(kind, L"#32770") != 0 || !IsWindowVisible(candidate)) return TRUE;
    *reinterpret_cast<HWND*>(found) = candidate;
    return FALSE;
}

TEST(HostileMessages, WmCloseSentWhileTheRefusalBoxIsOpenEndsTheProgramWithStatus0) {
    PROCESS_INFORMATION process = StartProgram();
    ASSERT_NE(process.hProcess, nullptr);
    HWND programWindow = WaitForProgramWindow(process.dwProcessId, 10000);
    ASSERT_NE(programWindow, nullptr);
    // The prompt is showing: the click is refused with the box.
    PostMessageW(ProgramControl(programWindow, ControlId::按钮推演), BM_CLICK, 0, 0);
    HWND box = nullptr;
    const DWORD start = GetTickCount();
    while (!box && GetTickCount() - start < 10000) {
        EnumThreadWindows(GetWindowThreadProcessId(programWindow, nullptr), FindBoxOf,
                          reinterpret_cast<LPARAM>(&box));
        Sleep(50);
    }
    DWORD_PTR ignored = 0;
    const bool closeAnswered =
        box && SendMessageTimeoutW(programWindow, WM_CLOSE, 0, 0, SMTO_BLOCK, 5000, &ignored) != 0;
    const bool ended = WaitForSingleObject(process.hProcess, 5000) == WAIT_OBJECT_0;
    const DWORD status = EndProgram(process, nullptr, 0);

    ASSERT_NE(box, nullptr) << "no refusal box came";
    EXPECT_TRUE(closeAnswered);
    EXPECT_TRUE(ended) << "the program kept running after the close";
    EXPECT_EQ(status, 0u);
}

using HostileMessagesInWindow = WindowTest;

struct ForeignWrite {
    HWND description = nullptr;
    bool written = false;
};
ForeignWrite* foreignWrite = nullptr;

void CALLBACK WriteIntoDescription(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    foreignWrite->written =
        SendMessageW(foreignWrite->description, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"外来的文字")) != 0;
}

TEST_F(HostileMessagesInWindow, AForeignWriteIntoTheDescriptionBoxMidFigureIsReplacedByTheCastDescription) {
    ForeignWrite state;
    state.description = Control(ControlId::编辑框卦象描述);
    foreignWrite = &state;
    SetWindowTextW(Control(ControlId::编辑框占卜内容), L"abc");
    const std::uint32_t counter = ClockSeedCounter;
    SetTimer(nullptr, 0, 2000, WriteIntoDescription);
    SendMessageW(Control(ControlId::按钮推演), BM_CLICK, 0, 0);
    Pump();
    foreignWrite = nullptr;

    // The casting's index, from the clock seeding it did.
    SeedRandom(clock.ticks + counter);
    SeedRandom(static_cast<std::uint32_t>(98 + RandomInRange(0, 63)));
    const std::int32_t index = RandomInRange(1, 64);
    EXPECT_TRUE(state.written);
    EXPECT_TRUE(TextOf(ControlId::编辑框卦象描述) == GbkToWide(EntryAt(HexagramDescriptions, index)));
    EXPECT_TRUE(ShowsFigure(ReadCanvas(Control(ControlId::画板)), EntryAt(HexagramPatterns, index), 6));
    EXPECT_EQ(TextOf(ControlId::按钮推演), L"下面是卦象描述：");
    EXPECT_TRUE(IsWindowEnabled(Control(ControlId::按钮推演)));
}

TEST_F(HostileMessagesInWindow, TimerMessagesThatAreNotTheRunningMarqueesTickMoveNothing) {
    HWND banner = Control(ControlId::图片溪篁软件);
    SendMessageW(banner, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(90, 30));  // stops the marquee
    SendMessageW(banner, WM_RBUTTONUP, 0, MAKELPARAM(90, 30));
    Pump();
    const int stoppedAt = window->Left(ControlId::图片溪篁软件);
    struct Case {
        const char* name;
        WPARAM id;
        LPARAM procedure;
    };
    // A timer message that names a procedure would have that address called by the dispatch.
    const Case cases[] = {
        {"the marquee's id", 1, 0}, {"another id", 7, 0}, {"a procedure's address", 1, 0x1234}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostMessageW(window->Handle(), WM_TIMER, c.id, c.procedure);
        SendMessageW(window->Handle(), WM_TIMER, c.id, c.procedure);
        PumpFor(100);
        EXPECT_EQ(window->Left(ControlId::图片溪篁软件), stoppedAt);
        EXPECT_TRUE(window->Exists());
    }
}

}  // namespace
