// SPDX-License-Identifier: MIT
#include "ProcessFigures.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace probe {

namespace {

std::string procPath(pid_t pid, const char* leaf)
{
    return "/proc/" + std::to_string(pid) + "/" + leaf;
}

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
    std::error_code error;
    std::filesystem::directory_iterator tasks(procPath(pid, "task"), error);
    if (error)
        return -1;
    long long total = 0;
    for (const auto& task : tasks) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long runNanoseconds = 0;
        if (schedstat >> runNanoseconds)
            total += runNanoseconds;
    }
    return total;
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
        const auto path = line.find('/');
        if (path == std::string::npos)
            continue;
        const std::string file = line.substr(path);
        const auto suffix = file.rfind(".so");
        if (suffix != std::string::npos && (suffix + 3 == file.size() || file[suffix + 3] == '.'))
            objects.insert(file);
    }
    return int(objects.size());
}

}  // namespace probe
