// What ends the program when an exception escapes. The runtime's default handler prints the
// exception's demangled type name to stderr, which a window program does not have, and pulls the
// whole demangler into the exe; this one ends the program the same way, without the message.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
}  // namespace __gnu_cxx
