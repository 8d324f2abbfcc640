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

void CastHexagram(CastingWindow& window, TickClock& clock) {
    const Text question = window.ReadQuestion();
    // The box shows the prompt whenever nothing has been typed, so the prompt counts as empty.
    if (question.empty() || question == kPromptText) {
        window.ShowMessage(kRefusalText, kRefusalCaption);
        window.FocusQuestionBox();
        return;
    }

    // Disabled for the whole drawing: the drawing's waits dispatch clicks, and this is the only
    // thing that keeps a second casting from starting inside this one.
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
