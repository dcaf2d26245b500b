# While a file of identical frames plays, the window shows exactly the
# expected picture: white one-pixel lines on black, y turned, from the pen at
# (128, 128), nothing for the blanked move.
source "$(dirname "$0")/lib.sh"
start_display

# Whether the window shows the square now; the dump stays in screen.xwd.
shows_square() {
    xwd -silent -id "$window" >"$work/screen.xwd" &&
        "$VIEWER_FIXTURE" check-square "$work/screen.xwd"
}
# Waits for the square, since a busy machine may take a while to present
# the first frame; when it never comes, prints how the last dump differs.
expect_square() {  # WHAT
    eventually 15 shows_square ||
        { "$VIEWER_FIXTURE" check-square "$work/screen.xwd"; fail "$1"; }
}

for program in "$ILDAVIEW" "$ILDAVIEW2"; do
    dir=$(make_data_dir "$(basename "$program")" square 900)
    start_viewer "$program" "$dir"
    window=$(active_viewer_window)
    expect_square "$(basename "$program") shows another picture"
    kill "$viewer_pid"
    wait_exit "$viewer_pid" 15
done

# Covered and uncovered again while standing still, the window still shows
# its frame: nothing new is presented then, so the layer must repaint it.
dir=$(make_data_dir covered square 900)
start_viewer "$ILDAVIEW" "$dir"
window=$(active_viewer_window)
expect_square "ildaview shows another picture"
eval "$(xdotool getwindowgeometry --shell "$window")"
xmessage -geometry "+$((X + 30))+$((Y + 30))" -font fixed "$(printf 'covering the viewer %.0s' {1..12})" &
cover=$!
started+=("$cover")
eventually 15 not has_focus "$window" || fail "the covering window did not become active"
eventually 15 not shows_square || fail "the covering window does not cover the viewer"
cover_window=$(xdotool search --class Xmessage | head -n1)
xdotool windowmove "$cover_window" 1100 900  # uncovered, and still the active one
expect_square "the uncovered window lost its picture"
has_focus "$window" && fail "the viewer became active again"
running "$viewer_pid" || fail "the viewer ended"
