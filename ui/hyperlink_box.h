#pragma once
// The hyperlink box's rules, apart from any window: its colour, its address and how it opens.
#include "core/text.h"
#include "ui/shell.h"

enum class LinkKind { Web, Email };

struct LinkColours {
    Colour normal;
    Colour visited;
    Colour hover;
};

Colour HyperlinkTextColour(const LinkColours& colours, bool hover, bool visited);

// The web address, or "mailto:" and the e-mail address; empty when there is nothing to open.
Text HyperlinkTarget(LinkKind kind, const Text& webAddress, const Text& emailAddress);

// The registered ".htm" command cut at the quoted "%1" (else at "%1", else whole), then a blank
// and the address.
Text BrowserCommandLine(const Text& registeredCommand, const Text& address);

// Opens the target through the shell, falling back to the browser registered for ".htm".
// True on success, which sets the box's visited flag. An empty target opens nothing.
bool OpenHyperlink(Shell& shell, const Text& target);
