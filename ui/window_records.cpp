/*
 * Builds the main window's records once, on first use, into function-local statics, and answers
 * lookups on them: a control's record by id, the handler bound to an event, the centred origin and
 * the Tab order. RecordOf indexes the control vector by the id's value, so the records must be
 * pushed in the same order as the ControlId values.
 */
#include "ui/window_records.h"

#include <algorithm>
#include <cassert>

#include "ui/maker.h"

namespace {

// Named colours shared by several records below.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kRed = 0x0000FF;

// Sets only identity and geometry. Every other field keeps its ControlRecord default, so each
// record below overrides just the settings its kind reads.
ControlRecord Record(ControlId id, const char* name, ControlKind kind, std::int32_t left, std::int32_t top,
                     std::int32_t width, std::int32_t height) {
    ControlRecord record{};
    record.id = id;
    record.name = name;
    record.kind = kind;
    record.left = left;
    record.top = top;
    record.width = width;
    record.height = height;
    return record;
}

// Makes the control a child of the header picture box 图片框1 instead of the window; the header
// record itself is pushed first.
ControlRecord InHeader(ControlRecord record) {
    record.parentIsWindow = false;
    return record;
}

std::vector<ControlRecord> MakeControlRecords() {
    std::vector<ControlRecord> records;

    ControlRecord header = Record(ControlId::图片框1, "图片框1", ControlKind::PictureBox, 0, 0, 1000, 90);
    header.backColour = kWhite;
    header.readerName = "溪篁软件";
    records.push_back(header);

    ControlRecord timer =
        InHeader(Record(ControlId::时钟官网, "时钟官网", ControlKind::Timer, 272, 32, 26, 26));
    // Being not shown also keeps the timer out of TabStops.
    timer.shown = false;  // no visible part
    timer.timerPeriod = 20;
    timer.events = {{Event::Tick, Handler::MarqueeStep}};
    records.push_back(timer);

    // Starts one pixel left of the header and is wider than its 1000 pixels, so the line runs past
    // both of the header's sides.
    ControlRecord line = InHeader(Record(ControlId::标签10, "标签10", ControlKind::Label, -1, 88, 1200, 2));
    line.border = BorderStyle::ShallowSunken;
    records.push_back(line);

    ControlRecord banner = InHeader(
        Record(ControlId::图片溪篁软件, "图片溪篁软件", ControlKind::PictureButton, 264, 12, 195, 64));
    banner.cursor = CursorKind::Hand;
    banner.pictures.normal = PictureId::Banner;
    banner.pictures.hover = PictureId::BannerHover;
    banner.transparentColour = kRed;
    banner.readerName = "溪篁软件官网";
    banner.events = {{Event::Clicked, Handler::OpenHomePage}, {Event::RightButtonDown, Handler::StopMarquee}};
    records.push_back(banner);

    ControlRecord link =
        InHeader(Record(ControlId::链接软件主页, "链接软件主页", ControlKind::HyperlinkBox, 13, 64, 64, 24));
    link.cursor = CursorKind::Hand;
    link.text = "软件主页";
    link.linkKind = LinkKind::Web;
    link.webAddress = LinkAddress();
    link.linkColours = {kBlue, kBlue, kRed};
    link.backColour = kWhite;
    link.font = {"宋体", -12, 400};
    records.push_back(link);

    ControlRecord globe =
        InHeader(Record(ControlId::图片软件主页, "图片软件主页", ControlKind::PictureButton, 13, 0, 64, 64));
    globe.cursor = CursorKind::Hand;
    globe.pictures.normal = PictureId::Globe;
    globe.pictures.hover = PictureId::GlobeHover;
    globe.transparentColour = 0x000000;
    globe.readerName = "软件主页";
    globe.events = {{Event::Clicked, Handler::OpenLinkAddress}};
    records.push_back(globe);

    ControlRecord canvas = Record(ControlId::画板, "画板", ControlKind::Canvas, 376, 136, 228, 228);
    canvas.border = BorderStyle::Line;
    canvas.backColour = 0x606060;
    canvas.penColour = 0x000000;
    canvas.brushColour = kWhite;
    canvas.readerName = "卦象";
    canvas.growingName = "卦象：正在推演";
    records.push_back(canvas);

    ControlRecord description =
        Record(ControlId::编辑框卦象描述, "编辑框卦象描述", ControlKind::EditBox, 16, 384, 584, 312);
    // This edit box and the button are the only tab stops. Both keep tab order 0, so TabStops puts
    // the button, the later record, first.
    description.tabStop = true;
    description.cursor = CursorKind::Own;
    description.border = BorderStyle::Sunken;
    description.textColour = 0xFF0090;
    description.backColour = kWhite;
    description.font = {"宋体", -16, 400};
    description.readerName = "卦象描述";
    description.text =
        "伏羲先天八卦，文王后天八卦，八八推演为六十四卦。\r\n\r\n"
        "每挂均有卦象以及具体描述，视乎你的问题而有意义差别，自行领会。\r\n\r\n"
        "易经卦象，包罗万象，小至精微量子，大至宏观宇宙。心诚则至。\r\n\r\n"
        "高深的易经修为可推演阴阳体系，一窥造物创化玄奥。";
    records.push_back(description);

    ControlRecord button = Record(ControlId::按钮推演, "按钮推演", ControlKind::Button, 16, 300, 336, 64);
    button.tabStop = true;
    button.text = "开始推演 >>>";
    button.font = {"宋体", -21, 700};
    button.events = {{Event::Clicked, Handler::Casting}};
    records.push_back(button);

    // No tabStop here: Tab never reaches the question box.
    ControlRecord question =
        Record(ControlId::编辑框占卜内容, "编辑框占卜内容", ControlKind::EditBox, 16, 136, 336, 152);
    question.cursor = CursorKind::Own;
    question.border = BorderStyle::Sunken;
    question.textColour = 0x000000;
    question.backColour = kWhite;
    question.font = {"宋体", -19, 700};
    question.readerName = "占卜内容";
    question.events = {{Event::TextChanged, Handler::QuestionTextChanged},
                       {Event::GotFocus, Handler::QuestionGotFocus},
                       {Event::LostFocus, Handler::QuestionLostFocus}};
    records.push_back(question);

    ControlRecord instruction = Record(ControlId::标签1, "标签1", ControlKind::Label, 16, 104, 600, 24);
    instruction.text = "描述欲占卜的事情，简单、精准、无符号。心里专注于要占卜的事情，一件事只占一次：";
    instruction.textColour = 0x000000;
    instruction.font = {"宋体", -15, 400};
    instruction.wordWrap = true;
    records.push_back(instruction);

    return records;
}

WindowRecord MakeWindowRecord() {
    WindowRecord window;
    window.title = "溪篁·筮澜 v1.0.0.0 - 诚心所至，窍自神来";
    window.width = 629;
    window.height = 749;
    window.storedLeft = 50;
    window.storedTop = 50;
    window.events = {{Event::Created, Handler::WindowCreated}};
    return window;
}

}  // namespace

const WindowRecord& MainWindowRecord() {
    // Built on the first call; the C++ runtime makes that initialisation happen once, even if
    // several threads call at the same time.
    static const WindowRecord record = MakeWindowRecord();
    return record;
}

const std::vector<ControlRecord>& ControlRecords() {
    static const std::vector<ControlRecord> records = MakeControlRecords();
    return records;
}

const ControlRecord& RecordOf(ControlId id) {
    // The id's value is the record's position in ControlRecords. The assert catches a record
    // pushed out of order, but only in builds with assertions.
    const ControlRecord& record = ControlRecords()[static_cast<std::size_t>(id)];
    assert(record.id == id);
    return record;
}

// Scans in order, so if one event has two bindings the first wins; handler is left untouched when
// none matches.
bool BoundHandler(const std::vector<EventBinding>& events, Event event, Handler& handler) {
    for (const EventBinding& binding : events) {
        if (binding.event == event) {
            handler = binding.handler;
            return true;
        }
    }
    return false;
}

std::int32_t CentredOrigin(std::int32_t screenExtent, std::int32_t windowExtent) {
    // For example, a 768-pixel screen and the 749-pixel window give 19 / 2 = 9, and a 600-pixel
    // screen gives -149 / 2 = -74, not -75.
    return (screenExtent - windowExtent) / 2;  // C++ division truncates toward zero
}

std::vector<ControlId> TabStops() {
    std::vector<const ControlRecord*> stops;
    for (const ControlRecord& record : ControlRecords()) {
        if (record.tabStop && record.shown && record.enabled) stops.push_back(&record);
    }
    // Equal tab orders are broken by id, so with distinct ids stability never decides the order.
    std::stable_sort(stops.begin(), stops.end(), [](const ControlRecord* a, const ControlRecord* b) {
        if (a->tabOrder != b->tabOrder) return a->tabOrder < b->tabOrder;
        // Descending id puts the later record first. With ids matching positions, as RecordOf
        // asserts, 按钮推演 (position 8) comes before 编辑框卦象描述 (position 7), both at tab order 0.
        return static_cast<int>(a->id) > static_cast<int>(b->id);
    });
    std::vector<ControlId> ids;
    for (const ControlRecord* record : stops) ids.push_back(record->id);
    return ids;
}
