# Without a window manager: keys other than Alt+F4 change nothing, Escape
# included; Alt+F4 closes the window, and the viewer ends with 0.
source "$(dirname "$0")/lib.sh"
start_display --no-window-manager
dir=$(make_data_dir play square 900)
start_viewer "$ILDAVIEW" "$dir"
active_viewer_window >/dev/null

xdotool key Escape space q Return alt+F3
sleep 0.5
running "$viewer_pid" || fail "a key other than Alt+F4 ended the viewer"

xdotool key alt+F4
wait_exit "$viewer_pid" 15
expect_eq "exit code after Alt+F4" "$exit_code" 0
