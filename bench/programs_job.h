#pragma once
// The benchmarks' timers start the program from a Win32 process of their own.
#include <windows.h>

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
