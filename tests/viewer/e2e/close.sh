# Closing the window through the window manager ends playback with 0 long
# before the frames run out.
source "$(dirname "$0")/lib.sh"
start_display
for program in "$ILDAVIEW" "$ILDAVIEW2"; do
    dir=$(make_data_dir "$(basename "$program")" square 900)  # 15 s of frames
    start_viewer "$program" "$dir"
    viewer_window >/dev/null
    sleep 0.3
    wmctrl -c DxLib
    wait_exit "$viewer_pid" 5
    expect_eq "$(basename "$program") closed by the window manager" "$exit_code" 0
done
