#include "ui/hyperlink_box.h"

Colour HyperlinkTextColour(const LinkColours& colours, bool hover, bool visited) {
    if (hover) return colours.hover;
    return visited ? colours.visited : colours.normal;
}

Text HyperlinkTarget(LinkKind kind, const Text& webAddress, const Text& emailAddress) {
    if (kind == LinkKind::Web) return webAddress;
    return emailAddress.empty() ? Text() : "mailto:" + emailAddress;
}

Text BrowserCommandLine(const Text& registeredCommand, const Text& address) {
    // '"', '%' and '1' never occur as the second byte of a GBK character, so a byte search
    // cannot match inside a Chinese path.
    Text::size_type cut = registeredCommand.find("\"%1\"");
    if (cut == Text::npos) cut = registeredCommand.find("%1");
    return registeredCommand.substr(0, cut) + " " + address;
}

bool OpenHyperlink(Shell& shell, const Text& target) {
    if (target.empty()) return false;
    if (shell.Execute(target, nullptr, nullptr, kShow) > 32) return true;

    // The shell could not open it: start the browser registered for web pages directly.
    // An empty class names no key, and an empty command starts nothing useful.
    Text pageClass;
    if (!shell.ReadClassesRootDefault(".htm", pageClass) || pageClass.empty()) return false;
    Text command;
    if (!shell.ReadClassesRootDefault(pageClass + "\\shell\\open\\command", command) || command.empty()) {
        return false;
    }
    return shell.Run(BrowserCommandLine(command, target), kShow) > 32;
}
