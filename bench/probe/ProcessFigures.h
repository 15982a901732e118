// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

namespace probe {

// What the kernel says about a running process, read from /proc; each is -1 when the process is gone.

// CPU time of the whole process, threads that have ended included, in nanoseconds: the process's
// CPU-time clock, the same run time that /proc/PID/stat reports as utime + stime, but at nanosecond
// rather than 10 ms resolution.
long long cpuNanoseconds(pid_t pid);

// VmRSS and VmHWM (peak resident set) from /proc/PID/status, in KiB.
long residentKibibytes(pid_t pid);
long peakResidentKibibytes(pid_t pid);

// How many distinct shared objects (files named *.so or *.so.N) are mapped into the process.
int sharedObjectsMapped(pid_t pid);

}  // namespace probe
