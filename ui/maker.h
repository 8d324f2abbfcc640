#pragma once
// The maker's web host, the one place it is written in the code.
#include "core/text.h"

extern const char* const kMakerHost;
Text HomePageAddress();  // the host alone, no path
Text LinkAddress();      // the host with "/info.asp?id=205"
