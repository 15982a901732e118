# SPDX-License-Identifier: MIT
# Checks that the release build carries the protections Debian builds its packages with, as far as
# this toolchain can give them.
# Usage: hardening_test.sh PROGRAM PROBE cf-protection|no-cf-protection
#   PROBE is tests/desktop/HardeningProbe.cpp built with the same flags; the third argument says
#   whether the build found the compiler to take -fcf-protection (cmake/Hardening.cmake).
set -euo pipefail
source "$(dirname "$0")/hardening.sh"

program=$1 probe=$2 cf_protection=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

report=$(hardening_report "$program")
expect_protections "$report" 'Position Independent Executable' 'Stack protected' \
    'Read-only relocations' 'Immediate binding'
expect_stack_clash_protection "$report"

# The program may call no libc function that Fortify Source guards and has no frame larger than a
# page, so hardening-check cannot tell from it whether the build fortifies or probes the stack; the
# probe, built with the same flags, gives it both to see.
probe_report=$(hardening_report "$probe")
expect_protections "$probe_report" 'Fortify Source functions'
if grep -q '^ Stack clash protection:' <<<"$probe_report"; then
    expect_protections "$probe_report" 'Stack clash protection'
fi
checked="PIE, stack protector, RELRO, BIND_NOW, Fortify Source, stack clash protection"

# Control-flow protection. The compiler puts a landing pad (endbr64) at the start of every function;
# the program is marked as protected (IBT, SHSTK) only when every object linked into it is, and
# Debian's C library start files (Scrt1.o, crti.o) are not, so hardening-check reports "no" for
# every program linked on Debian 12 and 13. The mark is required only where the probe, which links
# nothing else, has it.
if [[ $cf_protection == cf-protection ]]; then
    first_instruction=$(objdump --disassemble=main --no-show-raw-insn "$program" \
        | sed -n '/<main>:$/{n;p;q}' | awk '{print $2}')
    [[ $first_instruction == endbr64 ]] \
        || fail "main does not start with a landing pad (endbr64) but with '$first_instruction'"
    if grep -q '^ Control flow integrity: yes' <<<"$probe_report"; then
        expect_protections "$report" 'Control flow integrity'
        checked+=", control-flow protection"
    else
        checked+=", control-flow landing pads (this toolchain's start files cannot mark a program)"
    fi
fi

echo "PASS: $checked"
