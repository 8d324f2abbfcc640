#include "ui/win32/com_apartment.h"

#include <objbase.h>

namespace {
// Only the user-interface thread asks.
bool joined = false;
bool tried = false;
}  // namespace

bool EnsureComApartment() {
    if (!tried) {
        tried = true;
        // Some browsers are started through COM when the shell opens a web address.
        joined = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }
    return joined;
}

void LeaveComApartment() {
    if (joined) CoUninitialize();
    joined = false;
    tried = false;
}
