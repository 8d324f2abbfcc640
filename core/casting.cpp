#include "core/casting.h"

#include <cassert>

#include "core/hexagram_tables.h"
#include "core/system_texts.h"

std::int32_t AverageByteValue(const Text& question) {
    assert(!question.empty());
    std::uint64_t sum = 0;
    for (const char byte : question) {
        sum += static_cast<unsigned char>(byte);
    }
    return static_cast<std::int32_t>(sum / question.size());
}

namespace {

// Marks a casting as under way for as long as it runs, whichever way it ends.
class UnderwayMark {
  public:
    explicit UnderwayMark(bool& underway) : underway_(underway) { underway_ = true; }
    ~UnderwayMark() { underway_ = false; }
    UnderwayMark(const UnderwayMark&) = delete;
    UnderwayMark& operator=(const UnderwayMark&) = delete;

  private:
    bool& underway_;
};

}  // namespace

void CastHexagram(CastingWindow& window, TickClock& clock) {
    if (window.castingUnderway_) return;
    const UnderwayMark mark(window.castingUnderway_);

    const Text question = window.ReadQuestion();
    // The box shows the prompt whenever nothing has been typed, so the prompt counts as empty.
    if (question.empty() || question == kPromptText) {
        window.ShowMessage(kRefusalText, kRefusalCaption);
        window.FocusQuestionBox();
        return;
    }

    // Disabled for the whole drawing, so that the user sees no click is taken meanwhile.
    window.SetCastButtonEnabled(false);

    SeedRandomFromClock(clock);
    const std::int32_t average = AverageByteValue(question);
    const std::int32_t firstDraw = RandomInRange(0, 63);
    SeedRandom(static_cast<std::uint32_t>(average + firstDraw));
    const std::int32_t index = RandomInRange(1, kHexagramCount);
    assert(index >= 1 && index <= kHexagramCount);

    const Text pattern = EntryAt(HexagramPatterns, index);
    if (!window.DrawFigure(pattern)) {
        return;  // the window is gone, and with it every control
    }
    window.WriteDescription(EntryAt(HexagramDescriptions, index));
    window.SetCastButtonCaption(kDescriptionCaption);
    window.SetCastButtonEnabled(true);
}
