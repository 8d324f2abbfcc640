#pragma once
// The click handler of the casting button: a question and the clock pick one hexagram, whose
// figure is drawn and whose description is shown.
#include "core/random_source.h"
#include "core/text.h"

// What the casting asks of the main window.
class CastingWindow {
  public:
    virtual ~CastingWindow() = default;
    virtual Text ReadQuestion() = 0;
    virtual void SetCastButtonEnabled(bool enabled) = 0;
    virtual void SetCastButtonCaption(const Text& caption) = 0;
    virtual void WriteDescription(const Text& description) = 0;
    // Task-modal, OK only, no icon; returns once dismissed.
    virtual void ShowMessage(const Text& text, const Text& caption) = 0;
    virtual void FocusQuestionBox() = 0;
    // Draws the figure of a pattern; false when the window was closed before it completed.
    virtual bool DrawFigure(const Text& pattern) = 0;

  private:
    // One casting at a time on a window. The figure's waits and the refusal box dispatch
    // whatever arrives, and a disabled button does not stop a click that another program posts
    // or sends to it, so the casting itself refuses to start inside another.
    friend void CastHexagram(CastingWindow& window, TickClock& clock);
    bool castingUnderway_ = false;
};

// The integer part of the mean of the question's bytes, read as unsigned. Summed in 64 bits
// so that even a question of many megabytes gets its true mean.
std::int32_t AverageByteValue(const Text& question);

// Does nothing when called while a casting on the same window is still under way.
void CastHexagram(CastingWindow& window, TickClock& clock);
