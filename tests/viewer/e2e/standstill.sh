# While another window is active, or the viewer is minimised, playback stands
# still; once the viewer is active again it plays on to the end.
source "$(dirname "$0")/lib.sh"
start_display

screenshot() { xwd -silent -id "$1" | md5sum; }

# Another window active: the picture stays as it is, then moves on again.
dir=$(make_data_dir other-window steps 900)  # 15 s, a different line each frame
start_viewer "$ILDAVIEW" "$dir"
window=$(viewer_window)
eventually 5 has_focus "$window" || fail "the viewer did not become active"
xmessage -geometry +1100+900 "another window" &  # clear of the viewer window
started+=($!)
eventually 5 not has_focus "$window" || fail "the other window did not become active"
sleep 0.2
before=$(screenshot "$window")
sleep 1
expect_eq "picture while another window is active" "$(screenshot "$window")" "$before"
running "$viewer_pid" || fail "the viewer ended while another window was active"
wmctrl -i -a "$window"
picture_moved() { [[ "$(screenshot "$window")" != "$before" ]]; }
eventually 5 picture_moved || fail "playback did not go on once the viewer was active again"
wmctrl -c DxLib
wait_exit "$viewer_pid" 5
expect_eq "exit code" "$exit_code" 0

# Minimised: a file of 2 s is still playing long after, then ends once
# the window is restored.
dir=$(make_data_dir minimise steps 120)
start_viewer "$ILDAVIEW" "$dir"
window=$(viewer_window)
eventually 5 has_focus "$window" || fail "the viewer did not become active"
xdotool windowminimize "$window"
eventually 5 not has_focus "$window" || fail "the viewer stayed active"
sleep 3
running "$viewer_pid" || fail "the viewer played on while minimised"
wmctrl -i -a "$window"
wait_exit "$viewer_pid" 10
expect_eq "exit code after playing the rest" "$exit_code" 0
