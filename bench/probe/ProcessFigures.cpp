// SPDX-License-Identifier: MIT
#include "ProcessFigures.h"

#include <fstream>
#include <set>
#include <string>

#include <time.h>

namespace probe {

namespace {

std::string procPath(pid_t pid, const char* leaf)
{
    return "/proc/" + std::to_string(pid) + "/" + leaf;
}

// Takes the first status line that begins with the field and a colon; stol skips the padding and
// stops at the unit, so "VmRSS:   5120 kB" gives 5120. An unreadable file or a missing field gives
// -1.
long statusField(pid_t pid, const std::string& field)
{
    std::ifstream status(procPath(pid, "status"));
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

}  // namespace

long long cpuNanoseconds(pid_t pid)
{
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return -1;
    // 2 s and 500 ns give 2'000'000'500.
    return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

long residentKibibytes(pid_t pid) { return statusField(pid, "VmRSS"); }

long peakResidentKibibytes(pid_t pid) { return statusField(pid, "VmHWM"); }

int sharedObjectsMapped(pid_t pid)
{
    std::ifstream maps(procPath(pid, "maps"));
    if (!maps)
        return -1;
    std::set<std::string> objects;
    std::string line;
    while (std::getline(maps, line)) {
        // Mappings with no file path, such as anonymous memory, have no slash and are skipped.
        const auto path = line.find('/');
        if (path == std::string::npos)
            continue;
        const std::string file = line.substr(path);
        const auto suffix = file.rfind(".so");
        // The last ".so" must end the path or be followed by a dot, so "libc.so.6" counts; the set
        // counts a file mapped in several segments once.
        if (suffix != std::string::npos && (suffix + 3 == file.size() || file[suffix + 3] == '.'))
            objects.insert(file);
    }
    return int(objects.size());
}

}  // namespace probe
