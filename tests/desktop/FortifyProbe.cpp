// SPDX-License-Identifier: MIT
// Built with the flags every release target gets, it makes one libc call that Fortify Source
// guards, so that hardening-check can tell whether those flags fortify.
#include <cstdio>

int main(int argc, char*[])
{
    char count[16];
    std::snprintf(count, sizeof count, "%d", argc);
    return std::puts(count) < 0;
}
