#pragma once
// The picture button's rules, apart from any window: which picture shows in which state, and
// how the pointer moves it between normal, hover and pressed.
#include "ui/picture.h"

enum class ButtonState { Normal, Hover, Pressed };

struct PictureSet {
    PictureId normal = PictureId::None;
    PictureId hover = PictureId::None;
    PictureId pressed = PictureId::None;
    PictureId disabled = PictureId::None;
};

// The picture wanted for the state, or the normal picture when that one is missing.
PictureId PictureShown(const PictureSet& pictures, ButtonState state, bool enabled);

// What the window layer must do after a pointer event.
struct PointerActions {
    bool takeCapture = false;
    bool releaseCapture = false;
    bool repaint = false;      // the state changed
    bool clicked = false;      // raise the clicked event
    bool rightButton = false;  // raise the right-button event
};

class PictureButtonPointer {
  public:
    ButtonState State() const { return state_; }
    // Whether the button holds the mouse capture by these rules.
    bool Captured() const { return captured_; }

    // The pointer moved; inside: over the button's client area (and no other window above
    // it); leftHeld: the left button is down.
    PointerActions MouseMoved(bool inside, bool leftHeld, bool enabled);
    PointerActions LeftPressed(bool inside, bool enabled);
    PointerActions LeftReleased(bool inside, bool enabled);
    PointerActions RightPressed();
    // Another window took the capture.
    PointerActions CaptureLost();

  private:
    PointerActions MoveTo(ButtonState next);
    ButtonState state_ = ButtonState::Normal;
    bool captured_ = false;
};
