# SPDX-License-Identifier: MIT
# Sourced by the tests that check a built program's protections. Reads hardening-check's report in
# the forms of both Debian 12 (devscripts 2.23) and Debian 13 (devscripts 2.25), which also reports
# stack clash protection and ARM's branch protection.

# hardening_report PROGRAM: prints hardening-check's report, one " Protection: verdict" per line.
# Its exit status is not used: it fails on protections that this machine cannot give, such as
# ARM's branch protection on x86-64, which expect_protections leaves out.
hardening_report() {
    hardening-check "$1" 2>&1 || true
}

# expect_protections REPORT PROTECTION...: fails unless the report says "yes" for each protection.
# A protection the report does not name at all fails too, so that a renamed line is noticed.
expect_protections() {
    local report=$1 protection
    for protection in "${@:2}"; do
        grep -q "^ $protection: yes" <<<"$report" || fail "$protection is not yes: $report"
    done
}

# expect_stack_clash_protection REPORT: Debian 13's hardening-check recognises stack clash protection
# by the probes it puts into functions with a frame larger than a page, and reports "unknown" for a
# program that has none; Debian 12's does not look for it. Only "no" is a failure.
expect_stack_clash_protection() {
    local verdict
    verdict=$(sed -n 's/^ Stack clash protection: //p' <<<"$1")
    [[ -z $verdict || $verdict == yes || $verdict == 'unknown, no -fstack-clash-protection instructions found' ]] \
        || fail "stack clash protection: $verdict"
}
