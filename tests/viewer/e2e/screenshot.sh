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

# Covered and uncovered again while standing still, the window still shows
# its frame: nothing new is presented then, so the layer must repaint it.
dir=$(make_data_dir covered square 900)
start_viewer "$ILDAVIEW" "$dir"
window=$(viewer_window)
eventually 5 has_focus "$window" || fail "the viewer did not become active"
eval "$(xdotool getwindowgeometry --shell "$window")"
xmessage -geometry "+$((X + 30))+$((Y + 30))" -font fixed "$(printf 'covering the viewer %.0s' {1..12})" &
cover=$!
started+=("$cover")
eventually 5 not has_focus "$window" || fail "the covering window did not become active"
cover_window=$(xdotool search --class Xmessage | head -n1)
sleep 0.5
xdotool windowmove "$cover_window" 1100 900  # uncovered, and still the active one
sleep 0.5
has_focus "$window" && fail "the viewer became active again"
running "$viewer_pid" || fail "the viewer ended"
xwd -silent -id "$window" >"$work/screen.xwd"
"$VIEWER_FIXTURE" check-square "$work/screen.xwd" || fail "the uncovered window lost its picture"
