#pragma once
// System libraries that only a click, a casting or a screen reader needs are loaded then, not
// at every start: under Wine each one loaded at start costs a few milliseconds of start-up.
#include <windows.h>

// A system library loaded by full path from the system folder, and kept loaded: the program runs
// elevated, and a library of the same name beside the exe must never be loaded in its place.
// Null when it cannot be loaded.
HMODULE LoadSystemLibrary(const wchar_t* name);

// A function of a system library, null when the library or the function is missing.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = LoadSystemLibrary(library);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                  : nullptr;
}
