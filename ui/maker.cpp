#include "ui/maker.h"

// A reserved host: the program must never send its users to someone else's site.
const char* const kMakerHost = "www.xihuang.example";

namespace {
const char kScheme[] = "http://";
}  // namespace

Text HomePageAddress() {
    return Text(kScheme) + kMakerHost;
}

Text LinkAddress() {
    return Text(kScheme) + kMakerHost + "/info.asp?id=205";
}
