# The window: title "DxLib", a 640x480 client area, the layer's class, and a
# fixed size that neither resizing nor maximising changes.
source "$(dirname "$0")/lib.sh"
start_display
dir=$(make_data_dir play square 900)
start_viewer "$ILDAVIEW" "$dir"
window=$(active_viewer_window)

size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

expect_eq "title" "$(xwininfo -id "$window" | sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p')" "DxLib"
expect_eq "client area" "$(size)" "640x480"
expect_eq "class" "$(xprop -id "$window" WM_CLASS)" 'WM_CLASS(STRING) = "D123987X", "D123987X"'
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 640 by 480" <<<"$hints" || fail "no minimum size: $hints"
grep -q "program specified maximum size: 640 by 480" <<<"$hints" || fail "no maximum size: $hints"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
xdotool windowsize "$window" 900 700
sleep 0.5
expect_eq "client area after maximising and resizing" "$(size)" "640x480"
running "$viewer_pid" || fail "the viewer ended"
