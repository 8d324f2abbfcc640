#include "ui/picture_button.h"

PictureId PictureShown(const PictureSet& pictures, ButtonState state, bool enabled) {
    PictureId wanted = pictures.normal;
    if (!enabled) {
        wanted = pictures.disabled;
    } else if (state == ButtonState::Hover) {
        wanted = pictures.hover;
    } else if (state == ButtonState::Pressed) {
        wanted = pictures.pressed;
    }
    return wanted == PictureId::None ? pictures.normal : wanted;
}

// The capture is held in exactly three situations: hovering, pressed, and pressed then
// dragged off with the left button still down (state normal). That last one is how the button
// remembers, without a flag of its own, that the press began on it: only such a press may
// become a click, so a left button let go over it after a press elsewhere opens nothing.

PointerActions PictureButtonPointer::MoveTo(ButtonState next) {
    PointerActions actions;
    actions.repaint = next != state_;
    state_ = next;
    return actions;
}

PointerActions PictureButtonPointer::MouseMoved(bool inside, bool leftHeld, bool enabled) {
    const bool pressStartedHere = captured_ && state_ != ButtonState::Hover;
    PointerActions actions;
    if (inside && enabled && !leftHeld) {
        actions = MoveTo(ButtonState::Hover);
        // Held while over the button so that it sees the pointer leave.
        actions.takeCapture = !captured_;
        captured_ = true;
    } else if (inside && enabled && pressStartedHere) {
        actions = MoveTo(ButtonState::Pressed);
    } else {
        actions = MoveTo(ButtonState::Normal);
        // Kept only while a press that began here is still down, so that its release is seen
        // and the button can show pressed again if the pointer comes back.
        if (captured_ && !(leftHeld && pressStartedHere)) {
            actions.releaseCapture = true;
            captured_ = false;
        }
    }
    return actions;
}

PointerActions PictureButtonPointer::LeftPressed(bool inside, bool enabled) {
    PointerActions actions;
    if (inside && enabled) {
        actions = MoveTo(ButtonState::Pressed);
        actions.takeCapture = !captured_;
        captured_ = true;
    } else {
        // Only reaches the button through its capture: the pointer is elsewhere.
        actions = MoveTo(ButtonState::Normal);
        actions.releaseCapture = captured_;
        captured_ = false;
    }
    return actions;
}

PointerActions PictureButtonPointer::LeftReleased(bool inside, bool enabled) {
    const bool pressStartedHere = captured_ && state_ != ButtonState::Hover;
    PointerActions actions = MoveTo(ButtonState::Normal);
    actions.releaseCapture = captured_;
    captured_ = false;
    actions.clicked = inside && enabled && pressStartedHere;
    return actions;
}

PointerActions PictureButtonPointer::RightPressed() {
    PointerActions actions;
    actions.rightButton = true;
    return actions;
}

PointerActions PictureButtonPointer::CaptureLost() {
    // Also reported after the button's own release; by then it is already normal.
    captured_ = false;
    return MoveTo(ButtonState::Normal);
}
