#!/usr/bin/env bash
# Opens the release build in a real window and clicks it with a real pointer. Run it under xvfb-run.
set -euo pipefail
bin=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; wait; rm -rf "$work"' EXIT

size=1280x720

# Where the driver finds a button after the given commands, as "X Y". The real window has the same layout.
place_of() {
    local button=$1 commands=$2
    shift 2
    printf '%b\ndump\n' "$commands" | "$bin/hexfront-drive" --size $size "$@" |
        sed -E "s/.*\"name\":\"$button\"[^}]*\"x\":([0-9]+),\"y\":([0-9]+).*/\1 \2/"
}

open_game() {
    HEXFRONT_VERBOSE=1 "$bin/hexfront" --data-dir "$work/data" --size $size "$@" 2>"$work/log" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid $game | head -n 1)
}

close_game() {
    kill "$game"
    wait "$game" || true
    game=
    if grep -E '^(error|exception):' "$work/log"; then exit 1; fi
}

# Clicks at "X Y" until the log holds the text, since nothing else tells when a button has appeared.
click_until() {
    for _ in {1..240}; do
        # shellcheck disable=SC2086
        xdotool mousemove --window "$window" $1 click 1
        sleep 0.5
        if grep -q -- "$2" "$work/log"; then return; fi
    done
    echo "The log never said \"$2\":" && tail -n 20 "$work/log" && exit 1
}

open_game --scene Gallery
click_until "$(place_of RightButton 'until text ダウンロード')" "StandImage = "
click_until "$(place_of CountButton accept --scene Gallery)" "gallery click 2"
close_game

# A new player, in the same data folder, skips the tutorial and comes home.
title='accept\ntap StartButton'
open_game
click_until "$(place_of StartButton accept)" "onNull"
click_until "$(place_of AgreeButton "$title\nuntil object AgreeButton")" "NameWriteWindow"
click_until "$(place_of EnterButton "$title\ntap AgreeButton\nuntil object EnterButton")" "YesNoWindow"
click_until "$(place_of r "$title\ntap AgreeButton\ntap EnterButton\nuntil object r")" "UpdateTimeCor"
close_game
