#pragma once
// The benchmarks' timers start the program from a Win32 process of their own.
#include <windows.h>

#include <shellapi.h>

#include <string>

// A job that ends the programs started here when this side ends, however it ends: a program left
// behind would keep the terminal's output pipe open.
inline HANDLE ProgramsJob() {
    static HANDLE job = [] {
        HANDLE created = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(created, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        return created;
    }();
    return job;
}

// Starts an exe as the shell starts it, in the job above, and returns its process (null when it
// cannot be started). An exe that asks for administrator rights cannot be started with
// CreateProcess on Windows (error 740), only through the shell, which asks the user.
inline HANDLE StartAsTheShellDoes(const std::wstring& exe) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = exe.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info) || !info.hProcess) return nullptr;
    AssignProcessToJobObject(ProgramsJob(), info.hProcess);
    return info.hProcess;  // the shell hands out no thread handle
}
