/*
 * Gives the core Windows versions of the shell, the registry and the clock. Each method turns its
 * GBK arguments into UTF-16, calls the Windows API and turns any text result back into GBK.
 * Execute looks up ShellExecuteW only on its first call.
 */
#include "ui/win32/win32_services.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "ui/win32/com_apartment.h"
#include "ui/win32/system_library.h"
#include "ui/win32/text_codec.h"

std::intptr_t Win32Shell::Execute(const Text& file, const Text* parameters, const Text* directory,
                                  int showCommand) {
    const std::wstring wideFile = GbkToWide(file);
    // A null parameters or directory reaches the shell as null, not as an empty string.
    const std::wstring wideParameters = parameters ? GbkToWide(*parameters) : std::wstring();
    const std::wstring wideDirectory = directory ? GbkToWide(*directory) : std::wstring();
    static const auto shellExecute =
        SystemFunction<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    // Without the shell's library nothing can be opened: the shell's own answer for that.
    if (!shellExecute) return SE_ERR_DLLNOTFOUND;
    EnsureComApartment();
    HINSTANCE result =
        shellExecute(nullptr, L"open", wideFile.c_str(), parameters ? wideParameters.c_str() : nullptr,
                     directory ? wideDirectory.c_str() : nullptr, showCommand);
    // ShellExecuteW's HINSTANCE is really a status: above 32 means success, and 32 or less is an
    // error code, which the caller compares as an integer.
    return reinterpret_cast<std::intptr_t>(result);
}

bool Win32Shell::ReadClassesRootDefault(const Text& key, Text& value) {
    HKEY opened;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, GbkToWide(key).c_str(), 0, KEY_QUERY_VALUE, &opened) !=
        ERROR_SUCCESS) {
        return false;
    }
    DWORD type = 0;
    DWORD size = 0;
    bool found = RegQueryValueExW(opened, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
                 (type == REG_SZ || type == REG_EXPAND_SZ);
    if (found) {
        // The first query gave the size in bytes. One extra zeroed wchar keeps the text terminated
        // even if the stored value has no terminator; for example, 10 bytes gives 6 wchars.
        std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
        found = RegQueryValueExW(opened, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                                 &size) == ERROR_SUCCESS;
        if (found) value = WideToGbk(std::wstring(buffer.data()));
    }
    RegCloseKey(opened);
    return found;
}

std::uint32_t Win32Shell::Run(const Text& commandLine, int showCommand) {
    // WinExec reads its line in the system's ANSI code page; creating the process with the
    // UTF-16 line keeps a Chinese address intact on any locale. 33 stands for WinExec's success.
    std::wstring line = GbkToWide(commandLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command line, hence the mutable string. With no
    // application name, the line's first token names the program.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return ERROR_FILE_NOT_FOUND;
    }
    // Both handles are closed at once: the process is started and never waited for.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 33;
}

std::uint32_t Win32Clock::TickCount() {
    return GetTickCount();
}
