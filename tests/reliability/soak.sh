#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts and closes the program COUNT times in a row on one X server, as a user would through the
# window manager; every run must show its window within 10 s and exit 0 within 5 s of the close.
source "$(dirname "$0")/../e2e/xsession.sh"
program=$1 count=$2
start_xvfb
start_window_manager
for run in $(seq "$count"); do
    start_program "$program"
    window=$(wait_for_window Vorbelio)
    close_and_expect_clean_exit "$window" 5
done
echo "soak: $count starts and closes passed"
