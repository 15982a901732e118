#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The verb's and the prepositions' boxes at large desktop fonts, set as a GNOME-style desktop sets
# them (Qt's GTK platform theme and gtk-3.0/settings.ini), on a 1024 x 768 screen under a window
# manager: each box lies wholly on the screen, frame included, its text scrolls to its last words
# (with the mouse wheel, or Page Down in the text), and it closes with a click on OK, or at 24 pt
# with Escape. Usage: large-fonts.sh PROGRAM [SCREENSHOT_DIR], which keeps the boxes' pictures.
source "$(dirname "$0")/xsession.sh"
program=$1
pictures=${2:-}

start_xvfb -screen 0 1024x768x24
start_window_manager
export XDG_CONFIG_HOME=$session_dir/config QT_QPA_PLATFORMTHEME=gtk3
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"

# frame_of WINDOW: prints "LEFT TOP RIGHT BOTTOM" of the window with its frame, in screen pixels.
frame_of() {
    local left top width height extents
    read -r left top width height <<<"$(xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /Width/ { w = $2 } /Height/ { h = $2 } END { print x, y, w, h }')"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
    [[ -n $extents ]] || extents="0 0 0 0"
    read -r frame_left frame_right frame_top frame_bottom <<<"$extents"
    echo "$((left - frame_left)) $((top - frame_top)) $((left + width + frame_right)) $((top + height + frame_bottom))"
}

# expect_on_screen WINDOW TITLE: the window and its frame lie within the 1024 x 768 screen.
expect_on_screen() {
    local left top right bottom
    read -r left top right bottom <<<"$(frame_of "$1")"
    ((left >= 0 && top >= 0 && right <= 1024 && bottom <= 768)) \
        || fail "the box '$2' spans $left,$top to $right,$bottom, beyond the 1024 x 768 screen"
}

# settled_picture WINDOW FILE: a picture of the window once two taken in a row agree, so that no
# check sees a paint or a scroll half done, however slowly the program runs.
settled_picture() {
    local tries
    rm -f "$2"
    for tries in $(seq 100); do
        if import -window "$1" "$session_dir/next.png" 2>/dev/null && [[ -f $2 ]] \
            && compare -metric AE "$2" "$session_dir/next.png" null: 2>/dev/null; then
            return 0
        fi
        [[ -f $session_dir/next.png ]] && mv "$session_dir/next.png" "$2"
        sleep 0.1
    done
    fail "the window $1 never settled"
}

# words_in WINDOW: the words OCR reads in a picture of the window, with their boxes, as
# "WORD LEFT TOP WIDTH HEIGHT" lines in the window's pixels (the picture is read at twice its size).
words_in() {
    settled_picture "$1" "$session_dir/box.png"
    convert "$session_dir/box.png" -colorspace Gray -resize 200% "$session_dir/box-large.png"
    tesseract "$session_dir/box-large.png" - -l ita --psm 11 tsv 2>/dev/null \
        | awk -F'\t' 'NR > 1 && $12 != "" { printf "%s %d %d %d %d\n", $12, $7 / 2, $8 / 2, $9 / 2, $10 / 2 }'
}

# check_box BUTTON_X BUTTON_Y TITLE LAST_WORD SCROLL DISMISSAL: opens the box, checks it lies on the
# screen, scrolls its text to the end (wheel or pagedown), expects its last word in view, and
# dismisses it (ok or escape).
check_box() {
    local x=$1 y=$2 title=$3 last=$4 scroll=$5 dismissal=$6 box tries ok
    xdotool mousemove --window "$window" "$x" "$y" click 1
    box=$(wait_for_window "$title")
    settled_picture "$box" "$session_dir/box.png"
    expect_on_screen "$box" "$title"
    read -r box_width _ <<<"$(xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2/p')"
    # The text is at the top of the box; the pointer or the focus goes there.
    xdotool mousemove --window "$box" $((box_width / 2)) 40
    if [[ $scroll == wheel ]]; then
        for tries in $(seq 30); do xdotool click 5; done
    else
        xdotool click 1 key Page_Down Page_Down Page_Down Page_Down Page_Down Page_Down
    fi
    words_in "$box" >"$session_dir/words"
    [[ -z $pictures ]] || import -window root "$pictures/$points-pt-$last.png"
    grep -q "^$last[.]* " "$session_dir/words" \
        || fail "at $points pt, '$last' is not in view at the end of the box '$title': $(cut -d' ' -f1 "$session_dir/words" | tr '\n' ' ')"
    if [[ $dismissal == ok ]]; then
        # The button's icon and underlined mnemonic read as a few stray characters before it.
        ok=$(awk '$1 ~ /[O0]K$/ { print $2 + $4 / 2, $3 + $5 / 2; exit }' "$session_dir/words")
        [[ -n $ok ]] || fail "at $points pt, no OK button is in view in the box '$title'"
        xdotool mousemove --window "$box" $ok click 1
    else
        xdotool windowactivate --sync "$box" key Escape
    fi
    wait_for_no_window "$title"
}

for points in 20 24; do
    printf '[Settings]\ngtk-font-name=Sans %s\n' "$points" >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
    dismissal=$([[ $points == 20 ]] && echo ok || echo escape)
    start_program "$program"
    window=$(wait_for_window Vorbelio)
    check_box 264 384 "IL VERBO" intransitivi wheel "$dismissal"
    check_box 584 360 "LA PREPOSIZIONI" pegli pagedown "$dismissal"
    close_and_expect_clean_exit "$window"
done
echo "large-fonts: all checks passed"
