#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as a user would, with scripts/package, and checks what apt would get:
# lintian finds no error or warning, the control fields name the program's version and the
# dependencies Debian's tools computed, the package holds what `cmake --install` installs and
# nothing more, the program is hardened and its debugging symbols went to the -dbgsym package,
# apt accepts it, and the build left nothing behind in the source tree.
# Usage: build_test.sh SOURCE_DIR OUTPUT_DIR VERSION
set -euo pipefail

source_dir=$1 output_dir=$2 version=$3
source "$(dirname "$0")/../desktop/hardening.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$source_dir"
tree_before=$(git status --porcelain --ignored)
scripts/package "$output_dir" >"$work/log" 2>&1 \
    || { tail -n 40 "$work/log" >&2; fail "scripts/package failed"; }
deb=$(tail -n 1 "$work/log")
[[ -f $deb && $deb == */vorbelio_*.deb && $(dirname "$deb") -ef $output_dir ]] \
    || fail "the last line of scripts/package is not the package's path: $deb"
tree_after=$(git status --porcelain --ignored)
[[ $tree_after == "$tree_before" ]] \
    || fail "building the package changed the source tree: $(diff <(echo "$tree_before") <(echo "$tree_after"))"

report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $report"

# Field, then the pattern its value must match; an empty pattern means the field must be absent.
architecture=$(dpkg --print-architecture)
version_pattern=${version//./\\.}
while read -r field pattern; do
    value=$(dpkg-deb --field "$deb" "$field")
    [[ $value =~ ^$pattern$ ]] || fail "$field is '$value', expected '$pattern'"
done <<EOF
Package vorbelio
Version $version_pattern-[0-9]+
Architecture $architecture
Section education
Priority optional
Depends (.*, )?libqt6widgets6( \([^)]*\))?(, .*)?
Recommends qt6-wayland
Homepage
EOF
# The computed dependencies come from the libraries the program links, not from the source.
[[ $(dpkg-deb --field "$deb" Depends) == *libc6* ]] || fail "Depends lacks libc6: shlibs were not computed"

expected=(
    usr/bin/vorbelio
    usr/share/applications/org.vorbelio.Vorbelio.desktop
    usr/share/metainfo/org.vorbelio.Vorbelio.metainfo.xml
    usr/share/icons/hicolor/16x16/apps/org.vorbelio.Vorbelio.png
    usr/share/icons/hicolor/32x32/apps/org.vorbelio.Vorbelio.png
    usr/share/icons/hicolor/64x64/apps/org.vorbelio.Vorbelio.png
    usr/share/icons/hicolor/scalable/apps/org.vorbelio.Vorbelio.svg
    usr/share/man/man1/vorbelio.1.gz
    usr/share/doc/vorbelio/copyright
    usr/share/doc/vorbelio/changelog.Debian.gz
    usr/share/lintian/overrides/vorbelio
)
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$files")) \
    || fail "the package's files differ from those expected (< missing, > unexpected): $difference"

dpkg-deb --extract "$deb" "$work/root"
program=$work/root/usr/bin/vorbelio
[[ -x $program ]] || fail "/usr/bin/vorbelio is not executable"
# As in desktop_hardening, less what a stripped program cannot show: the landing pads of
# control-flow protection are found through the symbol main.
report=$(hardening_report "$program")
expect_protections "$report" 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
    'Read-only relocations' 'Immediate binding'
expect_stack_clash_protection "$report"
gzip --test "$work/root/usr/share/man/man1/vorbelio.1.gz" || fail "the manual page is not gzip-compressed"

# dh_strip leaves the program without its debugging information and puts it, named by the
# program's build id, into the -dbgsym package.
sections=$(readelf --section-headers "$program")
grep -q '\.debug_info' <<<"$sections" && fail "the packaged program is not stripped"
build_id=$(readelf --notes "$program" | sed -n 's/^ *Build ID: //p')
[[ -n $build_id ]] || fail "the packaged program has no build id"
dbgsym=$(dirname "$deb")/vorbelio-dbgsym_${deb##*/vorbelio_}
[[ -f $dbgsym ]] || fail "no -dbgsym package next to the package"
debug_files=$(dpkg-deb --contents "$dbgsym")
grep -q "usr/lib/debug/\.build-id/${build_id:0:2}/${build_id:2}\.debug$" <<<"$debug_files" \
    || fail "the -dbgsym package has no debugging information for build id $build_id"

# apt resolves the package's dependencies against this machine's packages without installing it.
report=$(apt-get install --simulate "$deb" 2>&1) || fail "apt-get install --simulate failed: $report"
grep -Eq "^Inst vorbelio |^vorbelio is already the newest version" <<<"$report" \
    || fail "apt-get would not install the package: $report"

echo "PASS: $deb builds, passes lintian and holds the ${#expected[@]} files expected"
