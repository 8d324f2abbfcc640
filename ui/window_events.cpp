/*
 * Turns a Handler chosen by a record's event binding into a call, passing each handler function
 * only the parts of HandlerContext it uses.
 */
#include "ui/window_events.h"

#include "core/hexagram_tables.h"
#include "ui/banner_marquee.h"
#include "ui/question_prompt.h"

void OnWindowCreated(MainWindowControls& controls) {
    FillTables();
    OnQuestionLostFocus(controls);
}

void RunHandler(Handler handler, HandlerContext& context) {
    // Every Handler value has a case and there is no default, so a value added to the enum runs
    // nothing here until a case is written for it.
    switch (handler) {
        case Handler::WindowCreated:
            OnWindowCreated(context.controls);
            break;
        case Handler::MarqueeStep:
            MarqueeStep(context.controls);
            break;
        case Handler::OpenHomePage:
            OpenHomePage(context.shell);
            break;
        case Handler::StopMarquee:
            StopMarquee(context.controls);
            break;
        case Handler::OpenLinkAddress:
            OpenLinkAddress(context.controls, context.shell);
            break;
        case Handler::Casting:
            // Casting reaches only the casting window and the clock, not the controls or the
            // shell.
            CastHexagram(context.casting, context.clock);
            break;
        case Handler::QuestionTextChanged:
            OnQuestionTextChanged(context.controls);
            break;
        case Handler::QuestionGotFocus:
            OnQuestionGotFocus(context.controls);
            break;
        case Handler::QuestionLostFocus:
            OnQuestionLostFocus(context.controls);
            break;
    }
}
