// SPDX-License-Identifier: MIT
// Built with the flags every release target gets, it does what hardening-check needs to see those
// flags at work, which the program itself may never do: a libc call that Fortify Source guards, and
// a stack allocation of a size known only at run time, which stack clash protection probes page by
// page.
#include <cstddef>
#include <cstdio>

int main(int argc, char* argv[])
{
    const std::size_t size = 65536 + static_cast<std::size_t>(argc);
    char* line = static_cast<char*>(__builtin_alloca(size));
    std::snprintf(line, size, "%d %s", argc, argv[0]);
    return std::puts(line) < 0;
}
