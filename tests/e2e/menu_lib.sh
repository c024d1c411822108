# Helpers for the tests of the main menu and the options screen; source after e2e_lib.sh.
#
#   menu_fake_browser               put a stand-in for the desktop's opener first on PATH; the
#                                   addresses it is asked to open are listed in $MENU_OPENED
#   menu_grab_splash FILE [X Y W H] grab the splash to FILE once it is painted: the window shows
#                                   black until its first paint, which a grab must not take for it
#   menu_start                      start the program and wait through the splash for the menu;
#                                   its picture is kept in $MENU_PICTURE
#   menu_frame_photo PHOTO          Frame photo, and PHOTO typed into its open dialog
#   menu_choose_first_frame REF     from the framing screen (grabbed in REF): Load frame, the first
#                                   pack and its first frame, back on the framing screen
#   menu_wait_for_menu REF [s]      wait until the splash (grabbed in REF) has given way to the
#                                   menu: the Exit button's area no longer looks as in REF
#   menu_wait_change REF X Y W H [s]    wait until that region differs from REF; grabs to $MENU_SHOT
#   menu_differs A B X Y W H [MIN]  true when the region's mean colour in A and B differs by MIN
#   menu_brightness FILE X Y W H    the region's mean of R + G + B
#   menu_setting NAME               the value of NAME in the settings file (empty when absent)
#   menu_type TEXT                  replace the text of the focused field by TEXT

MENU_OPENED="$E2E_DIR/opened"
MENU_SHOT="$E2E_DIR/latest.png"
MENU_PICTURE="$E2E_DIR/menu.png"

menu_fake_browser() {
    mkdir -p "$E2E_DIR/bin"
    cat >"$E2E_DIR/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$MENU_OPENED"
SCRIPT
    chmod +x "$E2E_DIR/bin/xdg-open"
    export PATH="$E2E_DIR/bin:$PATH"
    : >"$MENU_OPENED"
}

menu_brightness() {
    local mean r g b
    mean=$(velmora_region_mean "$@")
    read -r r g b <<<"$mean"
    echo $((r + g + b))
}

menu_differs() {
    local a=$1 b=$2 x=$3 y=$4 w=$5 h=$6 min=${7:-30} ma mb d
    ma=$(menu_brightness "$a" "$x" "$y" "$w" "$h")
    mb=$(menu_brightness "$b" "$x" "$y" "$w" "$h")
    d=$((ma - mb))
    [ "${d#-}" -ge "$min" ]
}

menu_wait_change() {
    local ref=$1 x=$2 y=$3 w=$4 h=$5 seconds=${6:-10} tries
    tries=$((seconds * 10))
    while [ "$tries" -gt 0 ]; do
        velmora_grab "$MENU_SHOT"
        menu_differs "$ref" "$MENU_SHOT" "$x" "$y" "$w" "$h" && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    e2e_fail "region ${w}x${h}+${x}+${y} did not change within ${seconds}s"
}

menu_grab_splash() {
    local file=$1 x=${2:-708} y=${3:-537} w=${4:-70} h=${5:-40} tries=150
    while [ "$tries" -gt 0 ]; do
        velmora_grab "$file"
        [ "$(menu_brightness "$file" "$x" "$y" "$w" "$h")" -gt 150 ] && return 0
        sleep 0.1
        tries=$((tries - 1))
    done
    e2e_fail "the splash was not painted within 15s"
}

menu_start() {
    velmora_start
    velmora_wait_window "The Velmora 2.15"
    local splash="$E2E_DIR/splash.png"
    menu_grab_splash "$splash"
    menu_wait_for_menu "$splash"
    cp "$MENU_SHOT" "$MENU_PICTURE"
}

menu_frame_photo() {
    # On a busy machine the menu may show a moment before it takes clicks: Frame photo is
    # clicked again while no open dialog has come.
    local try
    for try in 1 2 3 4 5; do
        velmora_click 600 184
        for _ in $(seq 30); do
            xdotool search --all --onlyvisible --pid "$VELMORA_PID" --name '^Load photo$' \
                >/dev/null 2>&1 && break 2
            sleep 0.1
        done
    done
    velmora_answer_file "Load photo" "$1"
}

# From the framing screen, whose picture is $1: Load frame, the first pack, its first frame; back
# on the framing screen with that frame, its picture in MENU_SHOT.
menu_choose_first_frame() {
    local packs="$E2E_DIR/packs.png"
    velmora_click 740 285
    menu_wait_change "$1" 30 120 200 130
    cp "$MENU_SHOT" "$packs"
    velmora_click 137 190
    menu_wait_change "$packs" 40 120 200 130
    velmora_click 137 190
    menu_wait_change "$packs" 300 100 200 100
}

menu_wait_for_menu() {
    menu_wait_change "$1" 708 537 70 40 "${2:-15}"
}

menu_setting() {
    sed -n "s/^$1=//p" "$(velmora_settings_file)" | tr -d '\r'
}

menu_type() {
    xdotool key --clearmodifiers ctrl+a BackSpace
    [ -z "$1" ] || xdotool type --delay 30 "$1"
}
