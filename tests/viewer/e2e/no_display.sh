# Without a display the layer refuses to start: one line on standard error
# naming the cause, exit code 255, nothing else. SDL's invisible stand-in
# drivers are not taken in its place.
source "$(dirname "$0")/lib.sh"

check() {  # DESCRIPTION ENV...
    local description=$1
    shift
    for program in "$ILDAVIEW" "$ILDAVIEW2"; do
        local dir
        dir=$(make_data_dir "$(basename "$program")-$RANDOM" square 3)
        (cd "$dir" && exec env -u DISPLAY "$@" "$program") >"$dir/stdout" 2>"$dir/stderr" &&
            exit_code=0 || exit_code=$?
        expect_eq "$description: exit code" "$exit_code" 255
        expect_eq "$description: lines on standard error" "$(wc -l <"$dir/stderr")" 1
        grep -q "no usable display" "$dir/stderr" || fail "$description: $(cat "$dir/stderr")"
        expect_eq "$description: standard output" "$(cat "$dir/stdout")" ""
    done
}

check "no DISPLAY"
check "no X server at DISPLAY" DISPLAY=:31999
check "offscreen driver asked for" SDL_VIDEODRIVER=offscreen
check "dummy driver asked for" SDL_VIDEODRIVER=dummy
