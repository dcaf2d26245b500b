# While a file of identical frames plays, the window shows exactly the
# expected picture: white one-pixel lines on black, y turned, from the pen at
# (128, 128), nothing for the blanked move.
source "$(dirname "$0")/lib.sh"
start_display
for program in "$ILDAVIEW" "$ILDAVIEW2"; do
    dir=$(make_data_dir "$(basename "$program")" square 900)
    start_viewer "$program" "$dir"
    window=$(viewer_window)
    sleep 0.5
    xwd -silent -id "$window" >"$work/screen.xwd"
    "$VIEWER_FIXTURE" check-square "$work/screen.xwd" ||
        fail "$(basename "$program") shows another picture"
    kill "$viewer_pid"
    wait_exit "$viewer_pid" 5
done
