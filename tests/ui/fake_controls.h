#pragma once
// Stand-ins for the main window's controls and the shell. The controls keep what the window
// would keep, record every change in order, and raise the question box's handlers the way
// the real window does: text-changed once per write, focus handlers on a focus move.
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ui/main_window_controls.h"
#include "ui/question_prompt.h"
#include "ui/shell.h"

class FakeControls : public MainWindowControls {
  public:
    FakeControls() {
        lefts_[Index(ControlId::图片溪篁软件)] = 264;
        widths_[Index(ControlId::图片溪篁软件)] = 195;
        lefts_[Index(ControlId::图片软件主页)] = 13;
        widths_[Index(ControlId::图片软件主页)] = 64;
        timerPeriod = 20;
    }

    // Changes, in order: "write <text>", "italic 0|1", "colour 0xRRGGBB", "caption <text>",
    // "left <n>", "period <n>". Reads are not logged.
    std::vector<std::string> log;
    std::int32_t clientWidth = 623;
    std::int32_t timerPeriod;
    Text webAddress;
    ControlId focused = ControlId::按钮推演;

    // The box's state, as the user sees it.
    const Text& Question() const { return texts_[Index(ControlId::编辑框占卜内容)]; }
    bool italic = false;
    Colour textColour = 0x000000;
    Text caption;

    // The user's own typing: the box changes and raises text-changed, nothing is logged.
    void Type(const Text& text) {
        texts_[Index(ControlId::编辑框占卜内容)] = text;
        OnQuestionTextChanged(*this);
    }
    void Place(ControlId control, std::int32_t left, std::int32_t width) {
        lefts_[Index(control)] = left;
        widths_[Index(control)] = width;
    }

    Text ReadText(ControlId editBox) override { return texts_[Index(editBox)]; }
    void WriteText(ControlId editBox, const Text& text) override {
        log.push_back("write " + text);
        texts_[Index(editBox)] = text;
        if (editBox == ControlId::编辑框占卜内容) OnQuestionTextChanged(*this);
    }
    void SetItalic(ControlId, bool on) override {
        log.push_back(on ? "italic 1" : "italic 0");
        italic = on;
    }
    void SetTextColour(ControlId, Colour colour) override {
        char hex[16];
        std::snprintf(hex, sizeof hex, "colour 0x%06X", static_cast<unsigned>(colour));
        log.push_back(hex);
        textColour = colour;
    }
    void SetCaption(ControlId, const Text& text) override {
        log.push_back("caption " + text);
        caption = text;
    }
    void SetEnabled(ControlId, bool) override {}
    void Focus(ControlId control) override {
        if (control == focused) return;
        const ControlId previous = focused;
        focused = control;
        if (previous == ControlId::编辑框占卜内容) OnQuestionLostFocus(*this);
        if (control == ControlId::编辑框占卜内容) OnQuestionGotFocus(*this);
    }
    std::int32_t Left(ControlId control) override { return lefts_[Index(control)]; }
    void SetLeft(ControlId control, std::int32_t left) override {
        log.push_back("left " + std::to_string(left));
        lefts_[Index(control)] = left;
    }
    std::int32_t Width(ControlId control) override { return widths_[Index(control)]; }
    std::int32_t ClientWidth() override { return clientWidth; }
    void SetTimerPeriod(ControlId, std::int32_t milliseconds) override {
        log.push_back("period " + std::to_string(milliseconds));
        timerPeriod = milliseconds;
    }
    Text WebAddress(ControlId) override { return webAddress; }
    void ShowMessage(const Text&, const Text&) override {}

  private:
    static std::size_t Index(ControlId control) { return static_cast<std::size_t>(control); }
    std::array<Text, kControlCount> texts_;
    std::array<std::int32_t, kControlCount> lefts_{};
    std::array<std::int32_t, kControlCount> widths_{};
};

class FakeShell : public Shell {
  public:
    struct ExecuteCall {
        Text file;
        const Text* parameters;  // only compared with nullptr: the caller's text is gone
        bool hasDirectory;
        Text directory;
        int show;
    };

    // Scripted answers.
    std::intptr_t executeResult = 42;
    std::map<Text, Text> classesRoot;  // key -> default value; missing keys are absent
    std::uint32_t runResult = 33;

    std::vector<ExecuteCall> executed;
    std::vector<Text> keysRead;
    std::vector<std::pair<Text, int>> started;

    std::intptr_t Execute(const Text& file, const Text* parameters, const Text* directory,
                          int showCommand) override {
        executed.push_back(
            {file, parameters, directory != nullptr, directory ? *directory : Text(), showCommand});
        return executeResult;
    }
    bool ReadClassesRootDefault(const Text& key, Text& value) override {
        keysRead.push_back(key);
        const auto found = classesRoot.find(key);
        if (found == classesRoot.end()) return false;
        value = found->second;
        return true;
    }
    std::uint32_t Run(const Text& commandLine, int showCommand) override {
        started.emplace_back(commandLine, showCommand);
        return runResult;
    }
};
