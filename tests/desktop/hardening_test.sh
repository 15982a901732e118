# SPDX-License-Identifier: MIT
# Checks that the release build carries the protections Debian builds its packages with.
# Usage: hardening_test.sh PROGRAM FORTIFY_PROBE
set -euo pipefail

program=$1 probe=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# hardening-check fails on any protection it finds missing. Control-flow protection is not among
# the protections Debian 12 builds with, so it is not asked for.
report=$(hardening-check --nocfprotection "$program") || fail "a protection is missing: $report"
for protection in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' \
                  'Immediate binding'; do
    grep -q "^ $protection: yes" <<<"$report" || fail "$program: $protection is not yes"
done

# The program calls no libc function that Fortify Source guards, so hardening-check cannot tell
# from it whether the build fortifies; the probe, built with the same flags, makes such a call.
report=$(hardening-check "$probe" || true)
grep -q '^ Fortify Source functions: yes' <<<"$report" || fail "the release flags do not fortify: $report"

echo "PASS: PIE, stack protector, RELRO, BIND_NOW and Fortify Source"
