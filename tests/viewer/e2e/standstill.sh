# While another window is active, or the viewer is minimised, playback stands
# still; once the viewer is active again it plays on to the end.
source "$(dirname "$0")/lib.sh"
start_display

screenshot() { xwd -silent -id "$1" | md5sum; }

# Another window active: the picture stays as it is, then moves on again.
dir=$(make_data_dir other-window steps 900)  # 15 s, a different line each frame
start_viewer "$ILDAVIEW" "$dir"
window=$(active_viewer_window)
xmessage -geometry +1100+900 "another window" &  # clear of the viewer window
started+=($!)
eventually 15 not has_focus "$window" || fail "the other window did not become active"
# The pass under way when the focus went may still present its frame, later
# on a busy machine; from then on nothing changes.
unchanged_for_a_while() {
    local first
    first=$(screenshot "$window")
    sleep 0.3
    [[ "$(screenshot "$window")" == "$first" ]]
}
eventually 15 unchanged_for_a_while || fail "playback went on while another window was active"
before=$(screenshot "$window")
sleep 1
expect_eq "picture while another window is active" "$(screenshot "$window")" "$before"
running "$viewer_pid" || fail "the viewer ended while another window was active"
wmctrl -i -a "$window"
picture_moved() { [[ "$(screenshot "$window")" != "$before" ]]; }
eventually 15 picture_moved || fail "playback did not go on once the viewer was active again"
wmctrl -c DxLib
wait_exit "$viewer_pid" 15
expect_eq "exit code" "$exit_code" 0

# Minimised: a file of 5 s is still playing long after, then ends once the
# window is restored. The 5 s leave a busy machine time to minimise it first.
dir=$(make_data_dir minimise steps 300)
start_viewer "$ILDAVIEW" "$dir"
window=$(active_viewer_window)
xdotool windowminimize "$window"
eventually 15 not has_focus "$window" || fail "the viewer stayed active"
sleep 6
running "$viewer_pid" || fail "the viewer played on while minimised"
wmctrl -i -a "$window"
wait_exit "$viewer_pid" 60
expect_eq "exit code after playing the rest" "$exit_code" 0
