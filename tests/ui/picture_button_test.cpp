/*
 * Tests how the picture button chooses a picture and how its pointer state machine behaves.
 * PictureShown is checked over a table of picture sets, states and enabled flags.
 * PictureButtonPointer is fed events through Apply, and Flags packs each returned PointerActions
 * into a bit mask that is compared with the expected one. Named sequences cover hand-picked paths.
 * A seeded stream of random events checks capture, repaint, right-button and click results against
 * a small model kept alongside the button.
 */
#include "ui/picture_button.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(PictureShown, WantedPictureOrTheNormalOneWhenItIsMissing) {
    // By the cases below, the four slots are the normal, hover, pressed and disabled pictures; the
    // header set fills only the first two.
    const PictureSet full{PictureId::Banner, PictureId::BannerHover, PictureId::Globe, PictureId::GlobeHover};
    const PictureSet header{PictureId::Banner, PictureId::BannerHover, PictureId::None, PictureId::None};
    struct Case {
        const PictureSet& pictures;
        ButtonState state;
        bool enabled;
        PictureId shown;
    };
    // A disabled button shows its fourth slot in any state, and a None slot falls back to the
    // first slot, so the header set shows Banner when pressed or disabled.
    const Case cases[] = {
        {full, ButtonState::Normal, true, PictureId::Banner},
        {full, ButtonState::Hover, true, PictureId::BannerHover},
        {full, ButtonState::Pressed, true, PictureId::Globe},
        {full, ButtonState::Normal, false, PictureId::GlobeHover},
        {full, ButtonState::Hover, false, PictureId::GlobeHover},
        {header, ButtonState::Normal, true, PictureId::Banner},
        {header, ButtonState::Hover, true, PictureId::BannerHover},
        {header, ButtonState::Pressed, true, PictureId::Banner},  // held down: normal again
        {header, ButtonState::Hover, false, PictureId::Banner},
    };
    for (const Case& c : cases) {
        // The trace folds state and enabled into one number, so a failure points at its kind of
        // row.
        SCOPED_TRACE(static_cast<int>(c.state) * 2 + c.enabled);
        EXPECT_EQ(PictureShown(c.pictures, c.state, c.enabled), c.shown);
    }
}

// One bit for each PointerActions field, so a whole result is compared in a single EXPECT_EQ.
constexpr unsigned kTake = 1, kRelease = 2, kRepaint = 4, kClick = 8, kRight = 16;
enum class Event { Move, Press, Release, Right, Lost };

unsigned Flags(const PointerActions& a) {
    return (a.takeCapture ? kTake : 0) | (a.releaseCapture ? kRelease : 0) | (a.repaint ? kRepaint : 0) |
           (a.clicked ? kClick : 0) | (a.rightButton ? kRight : 0);
}

// RightPressed and CaptureLost take no pointer arguments, and LeftPressed and LeftReleased take no
// held flag, so those arguments are dropped for those events.
PointerActions Apply(PictureButtonPointer& button, Event event, bool inside, bool held, bool enabled) {
    switch (event) {
        case Event::Move:
            return button.MouseMoved(inside, held, enabled);
        case Event::Press:
            return button.LeftPressed(inside, enabled);
        case Event::Release:
            return button.LeftReleased(inside, enabled);
        case Event::Right:
            return button.RightPressed();
        case Event::Lost:
            return button.CaptureLost();
    }
    // This is reached only by an Event value outside the five enumerators, and it returns actions
    // with nothing set.
    return {};
}

struct Step {
    Event event;
    bool inside;
    bool held;
    // state is what State() must report after the step, and actions is the expected Flags mask.
    ButtonState state;  // afterwards
    unsigned actions;
    // The default is true, so only the disabled sequence has to spell it out.
    bool enabled = true;
};

// Short names keep each step of the table on one line.
constexpr ButtonState N = ButtonState::Normal;
constexpr ButtonState H = ButtonState::Hover;
constexpr ButtonState P = ButtonState::Pressed;
constexpr bool In = true;
constexpr bool Out = false;
constexpr bool Held = true;
constexpr bool Up = false;

TEST(PictureButtonPointer, PointerSequences) {
    struct Sequence {
        const char* what;
        std::vector<Step> steps;
    };
    const Sequence sequences[] = {
        {"hover, then leave",
         {{Event::Move, In, Up, H, kTake | kRepaint},
          {Event::Move, In, Up, H, 0},
          {Event::Move, Out, Up, N, kRelease | kRepaint}}},
        {"press and release inside: one click",
         {{Event::Move, In, Up, H, kTake | kRepaint},
          {Event::Press, In, Held, P, kRepaint},
          {Event::Move, In, Held, P, 0},
          {Event::Release, In, Up, N, kRelease | kRepaint | kClick},
          {Event::Move, In, Up, H, kTake | kRepaint}}},
        {"press, drag off, release outside: no click",
         {{Event::Move, In, Up, H, kTake | kRepaint},
          {Event::Press, In, Held, P, kRepaint},
          {Event::Move, Out, Held, N, kRepaint},  // capture kept to see the release
          {Event::Move, Out, Held, N, 0},
          {Event::Release, Out, Up, N, kRelease}}},
        {"press, drag off and back, release inside: click",
         {{Event::Move, In, Up, H, kTake | kRepaint},
          {Event::Press, In, Held, P, kRepaint},
          {Event::Move, Out, Held, N, kRepaint},
          {Event::Move, In, Held, P, kRepaint},
          {Event::Release, In, Up, N, kRelease | kRepaint | kClick}}},
        {"press with no hover before it",
         {{Event::Press, In, Held, P, kTake | kRepaint},
          {Event::Release, In, Up, N, kRelease | kRepaint | kClick}}},
        {"right button raises its event and changes nothing",
         {{Event::Move, In, Up, H, kTake | kRepaint},
          {Event::Right, In, Up, H, kRight},
          {Event::Right, In, Up, H, kRight}}},
        {"capture taken away while pressed: no click",
         {{Event::Move, In, Up, H, kTake | kRepaint},
          {Event::Press, In, Held, P, kRepaint},
          {Event::Lost, In, Held, N, kRepaint},
          {Event::Release, In, Up, N, 0}}},
        {"left button pressed elsewhere and released over the button: no click",
         {{Event::Move, In, Held, N, 0},
          {Event::Release, In, Up, N, 0},
          {Event::Move, In, Up, H, kTake | kRepaint}}},
        {"left button pressed elsewhere while hovering: capture handed back",
         {{Event::Move, In, Up, H, kTake | kRepaint}, {Event::Press, Out, Held, N, kRelease | kRepaint}}},
        {"disabled: no hover, no press, no click",
         {{Event::Move, In, Up, N, 0, false},
          {Event::Press, In, Held, N, 0, false},
          {Event::Release, In, Up, N, 0, false}}},
    };
    // Each sequence starts from a new button in its initial state.
    for (const Sequence& sequence : sequences) {
        PictureButtonPointer button;
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step& step = sequence.steps[i];
            // The trace names the sequence and the step counted from 1.
            SCOPED_TRACE(std::string(sequence.what) + ", step " + std::to_string(i + 1));
            const PointerActions actions = Apply(button, step.event, step.inside, step.held, step.enabled);
            EXPECT_EQ(button.State(), step.state);
            EXPECT_EQ(Flags(actions), step.actions);
        }
    }
}

// Any stream of pointer events keeps the capture bookkeeping sound: the capture is taken only
// when not held and released only when held; it is held whenever the button hovers or is
// pressed; a repaint means a changed state; a release inside clicks exactly when the press
// was on the enabled button and its capture was kept until then.
TEST(PictureButtonPointer, RandomPointerEventsKeepCaptureAndClicksConsistent) {
    // A fixed seed makes the stream, and any failure, repeat exactly.
    std::mt19937 random(20240611u);
    PictureButtonPointer button;
    // captured mirrors the take and release actions, held tracks the left button, and pressedHere
    // records a press on the enabled button that the capture still covers.
    bool captured = false;
    bool held = false;
    bool pressedHere = false;
    int clicks = 0;
    for (int i = 0; i < 20000; ++i) {
        SCOPED_TRACE(i);
        // The modulo covers each of the five Event values in declaration order.
        const Event event = static_cast<Event>(random() % 5);
        const bool inside = random() % 2 == 0;
        // The button is enabled seven times in eight, so most events reach the enabled paths.
        const bool enabled = random() % 8 != 0;
        // held is set before Apply, so the moves that follow a Press report the button as held
        // until a Release.
        if (event == Event::Press) held = true;
        if (event == Event::Release) held = false;
        const ButtonState before = button.State();

        const PointerActions actions = Apply(button, event, inside, held, enabled);

        // A click must happen exactly on a release inside, on the enabled button, after a press on
        // it that is still remembered.
        ASSERT_EQ(actions.clicked, event == Event::Release && inside && enabled && pressedHere);
        clicks += actions.clicked ? 1 : 0;
        // Capture is never taken and handed back in the same step, and it is never taken twice or
        // released when not held.
        ASSERT_FALSE(actions.takeCapture && actions.releaseCapture);
        if (actions.takeCapture) {
            ASSERT_FALSE(captured);
            captured = true;
        }
        if (actions.releaseCapture) {
            ASSERT_TRUE(captured);
            captured = false;
        }
        // CaptureLost ends the capture without a releaseCapture action, so the model drops it
        // here.
        if (event == Event::Lost) captured = false;
        // Without capture the earlier press is forgotten, so a later release cannot click, as in
        // the named "capture taken away" sequence.
        if (!captured) pressedHere = false;

        // A repaint is asked for exactly when the state changed.
        ASSERT_EQ(actions.repaint, button.State() != before);
        if (button.State() != ButtonState::Normal) {
            ASSERT_TRUE(captured);
        }
        ASSERT_EQ(actions.rightButton, event == Event::Right);
        if (actions.rightButton) {
            ASSERT_EQ(button.State(), before);
        }
        // pressedHere is set after the checks, so a press counts only for later events, and any
        // release clears it whatever it did.
        if (event == Event::Press && inside && enabled) pressedHere = true;
        if (event == Event::Release) pressedHere = false;
    }
    EXPECT_GT(clicks, 0);  // the stream did exercise real clicks
}

}  // namespace
