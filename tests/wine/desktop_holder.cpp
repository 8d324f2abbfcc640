// Keeps Wine's virtual desktop up while the tests run, and ends when its standard input does.
//
// Wine closes the desktop a second after the last thread using it goes. Its server counts the
// users when a thread ends before it counts the thread as gone, so when one of the desktop
// process's own threads ends while exactly one other thread uses the desktop, the server takes
// that thread for the last one and closes the desktop under it: a running test then loses its
// windows' X resources and dies on the next X request. Two threads of this program on the
// desktop keep that count from ever matching.
#include <windows.h>

namespace {

DWORD WINAPI StayOnTheDesktop(void* ready) {
    GetDesktopWindow();  // makes this thread one of the desktop's users
    SetEvent(static_cast<HANDLE>(ready));
    Sleep(INFINITE);
    return 0;
}

}  // namespace

int main() {
    GetDesktopWindow();
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE second = CreateThread(nullptr, 0, StayOnTheDesktop, ready, 0, nullptr);
    if (!ready || !second) return 1;
    WaitForSingleObject(ready, INFINITE);
    // The caller holds the other end of the pipe; its end is the signal to go.
    char buffer[256];
    DWORD read = 0;
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    while (ReadFile(input, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    }
    return 0;
}
