# While another window is active, or the viewer is minimised, playback stands
# still; once the viewer is active again it plays the rest and ends.
source "$(dirname "$0")/lib.sh"
start_display

deactivate_by() {  # HOW VIEWER_WINDOW
    case $1 in
    other-window)
        xmessage -geometry +900+800 "another window" &
        started+=($!)
        eventually 5 not has_focus "$2" || fail "the other window did not become active"
        ;;
    minimise)
        xdotool windowminimize "$2"
        eventually 5 not has_focus "$2" || fail "the viewer stayed active"
        ;;
    esac
}

for how in other-window minimise; do
    dir=$(make_data_dir "$how" steps 60)  # 1 s of frames
    start_viewer "$ILDAVIEW" "$dir"
    window=$(viewer_window)
    eventually 5 has_focus "$window" || fail "the viewer did not become active"
    deactivate_by "$how" "$window"
    sleep 2
    running "$viewer_pid" || fail "$how: the viewer played on while not active"
    wmctrl -i -a "$window"
    wait_exit "$viewer_pid" 5
    expect_eq "$how: exit code after playing the rest" "$exit_code" 0
done
