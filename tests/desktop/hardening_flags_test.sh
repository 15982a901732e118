# SPDX-License-Identifier: MIT
# Checks that the release flags follow the caller's: a build whose CXXFLAGS already define
# _FORTIFY_SOURCE, as Arch's default flags do (and as Ubuntu's g++ does by itself), gets no second
# definition with another value, which warns "redefined" and so fails a build with warnings as
# errors, and it still fortifies.
# Usage: hardening_flags_test.sh CMAKE_COMMAND CXX_COMPILER
set -euo pipefail
source "$(dirname "$0")/hardening.sh"

cmake=$1 compiler=$2
project=$(dirname "$0")/hardening-project

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Caller's flags, one set a line; "-" stands for none. -Wp,-D is how Arch's default flags pass it.
while read -r flags; do
    [[ $flags == - ]] && flags=
    build=$work/build-$RANDOM
    "$cmake" -S "$project" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$work/log" 2>&1 \
        || fail "configuring with CXXFLAGS '$flags' failed: $(cat "$work/log")"
    "$cmake" --build "$build" >"$work/log" 2>&1 \
        || fail "building with CXXFLAGS '$flags' failed: $(cat "$work/log")"
    report=$(hardening_report "$build/hardening_probe")
    grep -q '^ Fortify Source functions: yes' <<<"$report" \
        || fail "the build with CXXFLAGS '$flags' does not fortify: $report"
done <<'EOF_FLAGS'
-
-D_FORTIFY_SOURCE=3
-O2 -Wp,-D_FORTIFY_SOURCE=3
EOF_FLAGS

echo "PASS: the release flags fortify without redefining _FORTIFY_SOURCE"
