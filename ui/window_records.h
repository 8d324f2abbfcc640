#pragma once
// The main window as data: one record for the window and one for each control, in record
// order. The Win32 layer builds the window from these and from nothing else.
#include <cstdint>
#include <vector>

#include "core/text.h"
#include "ui/control_id.h"
#include "ui/hyperlink_box.h"
#include "ui/picture_button.h"

enum class ControlKind { PictureBox, Timer, Label, PictureButton, HyperlinkBox, Canvas, EditBox, Button };

enum class BorderStyle {
    None = 0,
    Sunken = 1,         // WS_EX_CLIENTEDGE
    Raised = 2,         // WS_EX_DLGMODALFRAME
    ShallowSunken = 3,  // WS_EX_STATICEDGE
    SunkenRaised = 4,
    Line = 5,  // WS_BORDER
};

enum class CursorKind { Arrow, Hand, Own };

enum class Event { Created, Tick, Clicked, RightButtonDown, TextChanged, GotFocus, LostFocus };

// The program's handlers a record can bind.
enum class Handler {
    WindowCreated,
    MarqueeStep,
    OpenHomePage,
    StopMarquee,
    OpenLinkAddress,
    Casting,
    QuestionTextChanged,
    QuestionGotFocus,
    QuestionLostFocus,
};

struct EventBinding {
    Event event;
    Handler handler;
};

// A face, a character height (negative: pixels without internal leading) and a weight. An
// empty face means the system's default GUI font.
struct FontSetting {
    Text face;
    std::int32_t height = 0;
    std::int32_t weight = 400;
};

struct ControlRecord {
    ControlId id;
    const char* name;
    ControlKind kind;
    bool parentIsWindow = true;  // otherwise the picture box 图片框1
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    bool shown = true;
    bool enabled = true;
    bool tabStop = false;
    std::int32_t tabOrder = 0;
    CursorKind cursor = CursorKind::Arrow;
    std::vector<EventBinding> events;

    // Settings of the kind; each kind reads only its own.
    BorderStyle border = BorderStyle::None;
    Colour textColour = 0x000000;
    Colour backColour = kDefaultColour;
    FontSetting font;
    Text text;  // caption, label text or initial text
    // What a screen reader calls a control whose window text is no caption (a picture, an edit
    // box's content); the canvas is so called until a figure is cast on it, and by growingName
    // while one grows.
    Text readerName;
    Text growingName;
    bool wordWrap = false;
    PictureSet pictures;
    Colour transparentColour = kDefaultColour;
    std::int32_t timerPeriod = 0;
    LinkKind linkKind = LinkKind::Web;
    Text webAddress;
    Text emailAddress;
    LinkColours linkColours{0, 0, 0};
    Colour penColour = 0x000000;
    Colour brushColour = 0xFFFFFF;
};

struct WindowRecord {
    Text title;
    std::int32_t width = 0, height = 0;
    std::int32_t storedLeft = 0, storedTop = 0;  // unused: the window is centred
    bool minimiseBox = true;
    bool maximiseBox = false;
    bool escCloses = true;
    std::vector<EventBinding> events;
};

const WindowRecord& MainWindowRecord();
const std::vector<ControlRecord>& ControlRecords();
const ControlRecord& RecordOf(ControlId id);

// The handler a control (or, for Created, the window) binds to an event; false when none.
bool BoundHandler(const std::vector<EventBinding>& events, Event event, Handler& handler);

// Where the window goes: centred on the primary screen, halves truncated toward zero.
std::int32_t CentredOrigin(std::int32_t screenExtent, std::int32_t windowExtent);

// The tab stops in Tab order: by tab order, and among equal tab orders the later record
// first (so it is also the control that gets the first focus).
std::vector<ControlId> TabStops();
