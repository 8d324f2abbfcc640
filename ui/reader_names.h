#pragma once
// What a screen reader is told about each control: its role and its name, and how the canvas
// names the figure on it. Free of any window, so the rules are checked natively.
#include "core/text.h"
#include "ui/window_records.h"

// Standard: the system's own description of a system control is kept as it is.
enum class ReaderRole { Standard, Link, StaticText, Separator, Graphic, Grouping };

ReaderRole ReaderRoleOf(const ControlRecord& record);

// The name a reader gives a control: the caption of a label, a link or a button (the window
// text they start with), otherwise the reader's name from the record. A self-drawn control that
// shows no caption carries this name as its window text.
Text ReaderNameOf(const ControlRecord& record);

// What a link says its default action is.
extern const char* const kLinkDefaultAction;  // "跳转"

enum class FigureStage { Blank, Growing, Cast };

// The canvas's name: the record's name before any casting, its growing name while a figure
// grows, and the hexagram's number and name from the description's heading once cast.
Text FigureName(const ControlRecord& canvas, FigureStage stage, const Text& description);

// The number and name that open a description ("第1卦 乾为天（乾卦）"): the first line that is
// not blank, without its indent, up to the closing bracket after the name. Without such a bracket
// the whole line, without trailing blanks; empty when the description has no such line.
Text DescriptionHeading(const Text& description);

// A pattern's six lines from the top down in words, "阳" for an unbroken line and "阴" for a
// broken one, joined by "、". Empty for anything that is not six 0s and 1s.
Text FigureLineWords(const Text& pattern);
