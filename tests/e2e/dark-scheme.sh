#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on a GNOME-style desktop with the Adwaita dark scheme and a 12 pt interface font,
# through Qt's GTK platform theme: the whole diagram stays visible (every line and both ovals
# contrast at least 3:1 with the yellow), the nine captions are drawn at one size and the two labels
# at one size, and both labels read back whole.
source "$(dirname "$0")/xsession.sh"
program=$1
here=$(dirname "$0")

# No window manager: nothing here needs one, and the session ends the program when the test ends.
start_xvfb

export XDG_CONFIG_HOME=$session_dir/config
mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
cat >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini" <<'SETTINGS'
[Settings]
gtk-font-name=DejaVu Sans 12
gtk-application-prefer-dark-theme=1
SETTINGS
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark

start_program "$program"
window=$(wait_for_window Vorbelio)
# The window is taken once it is painted (its corner is yellow) and two shots in a row agree, so
# that no check sees a paint half flushed.
shot=$session_dir/shot.png
settled=false
for tries in $(seq 100); do
    import -window "$window" "$session_dir/next.png"
    if [[ $(pixel_at "$session_dir/next.png" 5 5) == 255,255,0 && -f $shot ]] \
        && compare -metric AE "$shot" "$session_dir/next.png" null: 2>/dev/null; then
        settled=true
        break
    fi
    mv "$session_dir/next.png" "$shot"
    sleep 0.05
done
$settled || fail "the window was never painted yellow and settled"

# Without the theme the test would prove nothing: Adwaita dark gives the buttons a dark face.
face=$(pixel_at "$shot" 30 150)
[[ $face =~ ^[0-9]{1,2},[0-9]{1,2},[0-9]{1,2}$ ]] || fail "the dark scheme was not applied: button face $face"

size=$(convert "$shot" -format '%w %h' info:)
convert "$shot" -depth 8 rgb:- | python3 "$here/diagram_contrast.py" $size >"$session_dir/contrast" \
    || fail "lines or ovals do not show on the yellow: $(head -n 5 "$session_dir/contrast")"
convert "$shot" -depth 8 rgb:- | python3 "$here/text_heights.py" $size >"$session_dir/heights" \
    || fail "texts of one kind are drawn at different sizes: $(tr '\n' ' ' <"$session_dir/heights")"

# read_label BOX: the red text in the box, isolated, enlarged and read by OCR, on one line.
read_label() {
    fx_image "$shot" -crop "$1" +repage -fx 'r>0.6 && g<0.45 && b<0.45 ? 0 : 1' -colorspace Gray \
        -filter Lanczos -resize 600% -bordercolor white -border 20 "$session_dir/label.png"
    tesseract "$session_dir/label.png" - -l ita --psm 6 2>/dev/null | tr -s ' \n' '  ' | sed 's/ *$//'
}
label1=$(read_label 137x25+200+280)
[[ $label1 == "Parti del discorso variabili" ]] || fail "Label1 reads '$label1'"
label2=$(read_label 153x33+656+248)
[[ $label2 == "Parte del discorso invariabile" ]] || fail "Label2 reads '$label2'"

echo "dark-scheme: all checks passed"
