# A second viewer, of either program, exits at once while the first plays
# on: 0, or 1 without a data file; it opens no window of its own.
source "$(dirname "$0")/lib.sh"
start_display
first_dir=$(make_data_dir first square 3600)  # 60 s: plays on meanwhile
start_viewer "$ILDAVIEW" "$first_dir"
first=$viewer_pid
active_viewer_window >/dev/null

check_second() {  # PROGRAM KIND EXPECTED
    local dir
    dir=$(make_data_dir "second-$(basename "$1")-$2" "$2" 30)
    start_viewer "$1" "$dir"
    wait_exit "$viewer_pid" 15
    expect_eq "second $(basename "$1") with data file $2" "$exit_code" "$3"
    expect_eq "its standard error" "$(cat "$dir/stderr")" ""
}
check_second "$ILDAVIEW" square 0
check_second "$ILDAVIEW2" square 0
check_second "$ILDAVIEW2" none 1

expect_eq "viewer windows" "$(xdotool search --name '^DxLib$' | wc -l)" 1
running "$first" || fail "the first viewer ended"
wmctrl -c DxLib
wait_exit "$first" 15
expect_eq "first viewer" "$exit_code" 0
