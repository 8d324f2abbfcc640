#pragma once
// The control operations of the main window that the program's handlers use. Positions,
// widths and texts are read from the controls every time; nothing is cached.
#include <cstdint>

#include "core/text.h"
#include "ui/control_id.h"

class MainWindowControls {
public:
    virtual ~MainWindowControls() = default;

    // Edit boxes. A write replaces the whole text and raises the box's text-changed event
    // exactly once, after the new text is in place, even when the text is unchanged.
    virtual Text ReadText(ControlId editBox) = 0;
    virtual void WriteText(ControlId editBox, const Text& text) = 0;
    // Only the italic flag of the box's font changes; face, height and weight stay.
    virtual void SetItalic(ControlId editBox, bool italic) = 0;
    virtual void SetTextColour(ControlId editBox, Colour colour) = 0;

    virtual void SetCaption(ControlId button, const Text& caption) = 0;
    virtual void SetEnabled(ControlId control, bool enabled) = 0;
    // Raises lost-focus and got-focus on the two controls involved.
    virtual void Focus(ControlId control) = 0;

    // Left edge in the parent's client coordinates; outer width, border included.
    virtual std::int32_t Left(ControlId control) = 0;
    virtual void SetLeft(ControlId control, std::int32_t left) = 0;
    virtual std::int32_t Width(ControlId control) = 0;
    virtual std::int32_t ClientWidth() = 0;

    // 0 (or less) stops the timer; a positive period starts it again.
    virtual void SetTimerPeriod(ControlId timer, std::int32_t milliseconds) = 0;
    virtual Text WebAddress(ControlId hyperlinkBox) = 0;

    // Task-modal for the whole program, no owner, OK only, no icon; returns once dismissed.
    virtual void ShowMessage(const Text& text, const Text& caption) = 0;
};
