# SPDX-License-Identifier: MIT
# Installs the build into a private staging directory as a distribution package would, then checks
# that every file lands where desktops look for it, that the desktop files pass the validators
# software centres use, and that the installed program does not depend on the build tree.
# Usage: install_test.sh CMAKE BUILD_DIR APP_ID VERSION
set -euo pipefail

cmake=$1 build_dir=$2 app_id=$3 version=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage "$cmake" --install "$build_dir" --prefix /usr >/dev/null
root=$stage/usr

expected=(
    bin/vorbelio
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/16x16/apps/$app_id.png
    share/icons/hicolor/32x32/apps/$app_id.png
    share/icons/hicolor/64x64/apps/$app_id.png
    share/icons/hicolor/scalable/apps/$app_id.svg
    share/man/man1/vorbelio.1
)
for file in "${expected[@]}"; do
    [[ -f $root/$file ]] || fail "not installed: /usr/$file"
done
[[ -x $root/bin/vorbelio ]] || fail "/usr/bin/vorbelio is not executable"
unexpected=$(cd "$stage" && find . -type f | sed 's|^\./usr/||' | sort \
    | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[[ -z $unexpected ]] || fail "installed but not expected: $unexpected"

# The validators print hints as well as errors; an entry a software centre shows without
# complaint gives no output at all.
desktop_file=$root/share/applications/$app_id.desktop
report=$(desktop-file-validate "$desktop_file" 2>&1) || fail "desktop-file-validate failed: $report"
[[ -z $report ]] || fail "desktop-file-validate reported: $report"
appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" \
    || fail "appstreamcli validate rejected the metainfo"
report=$(mandoc -T lint "$root/share/man/man1/vorbelio.1" 2>&1) || fail "mandoc -T lint: $report"
[[ -z $report ]] || fail "mandoc -T lint reported: $report"

# One id names the desktop entry, its icon, the metainfo and the entry the metainfo launches.
grep -qx "Icon=$app_id" "$desktop_file" || fail "the desktop entry's Icon is not $app_id"
metainfo=$root/share/metainfo/$app_id.metainfo.xml
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"
grep -qx "Exec=vorbelio" "$desktop_file" || fail "the desktop entry does not run vorbelio"

# The version the program reports is the project's; its listing and manual must give the same.
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
man_text=$(mandoc -T ascii "$root/share/man/man1/vorbelio.1" | sed "s/.\x08//g")
grep -q "version $version" <<<"$man_text" || fail "the manual page does not give version $version"

# The theme's 16 and 32 pixel PNGs are the icon's XPM images converted unchanged, and the 64 pixel
# PNG is the SVG rendered at that size.
source_icons=$(dirname "$0")/../../resources/icon
for size in 16 32; do
    differing=$(compare -metric AE "$source_icons/vorbelio-$size.xpm" \
        "$root/share/icons/hicolor/${size}x$size/apps/$app_id.png" null: 2>&1) || true
    [[ $differing == 0 ]] || fail "the ${size}x$size PNG differs from vorbelio-$size.xpm in $differing pixels"
done
rsvg-convert -w 64 -h 64 "$root/share/icons/hicolor/scalable/apps/$app_id.svg" -o "$stage/svg-64.png"
differing=$(compare -metric AE -fuzz 1% "$stage/svg-64.png" \
    "$root/share/icons/hicolor/64x64/apps/$app_id.png" null: 2>&1) || true
[[ $differing == 0 ]] || fail "the 64x64 PNG differs from the SVG rendered at 64x64 in $differing pixels"
for size in 16 32 64; do
    [[ $(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x$size/apps/$app_id.png") \
        == "${size}x$size" ]] || fail "the ${size}x$size PNG has another size"
done

# A run path into the build tree would load libraries from wherever the package was built; the
# program needs none at all, since it links only libraries from the system's own directories.
run_path=$(readelf -d "$root/bin/vorbelio" | grep -E '\((RPATH|RUNPATH)\)' || true)
[[ -z $run_path ]] || fail "the installed binary has a run path: $run_path"

echo "PASS: installed ${#expected[@]} files under /usr"
