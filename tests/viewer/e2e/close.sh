# Closing the window through the window manager, by its close command or by
# Alt+F4, ends playback with 0 long before the frames run out.
source "$(dirname "$0")/lib.sh"
start_display

close_by() {  # HOW WINDOW
    case $1 in
    wmctrl) wmctrl -c DxLib ;;
    alt-f4) xdotool key alt+F4 ;;  # the window manager's own binding
    esac
}

for program in "$ILDAVIEW" "$ILDAVIEW2"; do
    for how in wmctrl alt-f4; do
        dir=$(make_data_dir "$(basename "$program")-$how" square 900)  # 15 s of frames
        start_viewer "$program" "$dir"
        window=$(active_viewer_window)
        sleep 0.2
        close_by "$how" "$window"
        wait_exit "$viewer_pid" 15
        expect_eq "$(basename "$program") closed by $how" "$exit_code" 0
    done
done
