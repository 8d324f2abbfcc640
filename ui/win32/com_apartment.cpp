#include "ui/win32/com_apartment.h"

#include <objbase.h>

#include "ui/win32/system_library.h"

namespace {
// Only the user-interface thread asks.
bool joined = false;
bool tried = false;
}  // namespace

bool EnsureComApartment() {
    if (!tried) {
        tried = true;
        // Some browsers are started through COM when the shell opens a web address.
        static const auto initialise =
            SystemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        joined =
            initialise && SUCCEEDED(initialise(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }
    return joined;
}

void LeaveComApartment() {
    // Joined means ole32 is loaded already.
    if (joined) {
        if (const auto leave = SystemFunction<decltype(&CoUninitialize)>(L"ole32.dll", "CoUninitialize"))
            leave();
    }
    joined = false;
    tried = false;
}
