# Exit codes of both viewers for a missing, empty, foreign and N-frame data
# file, and for a folder in its place; command-line arguments change nothing.
# Nothing printed on the way.
source "$(dirname "$0")/lib.sh"
start_display

check() {  # PROGRAM KIND COUNT EXPECTED [ARGS...]
    local program=$1 kind=$2 count=$3 expected=$4
    shift 4
    local dir
    dir=$(make_data_dir "$(basename "$program")-$kind-$count-$#" "$kind" "$count")
    start_viewer "$program" "$dir" "$@"
    wait_exit "$viewer_pid" 20
    expect_eq "$(basename "$program") with $kind file of $count frames, $# arguments" \
        "$exit_code" "$expected"
    expect_eq "its standard error" "$(cat "$dir/stderr")" ""
}

for program in "$ILDAVIEW" "$ILDAVIEW2"; do
    check "$program" none 0 1
    check "$program" folder 0 1
    check "$program" empty 0 0
    check "$program" square 1 0
    check "$program" steps 12 0
    check "$program" steps 3 0 --help velmorin.ild -x
done

# A file that is no ILDA file at all opens without frames.
dir=$(make_data_dir foreign none 0)
printf 'not an ILDA file\n' >"$dir/velmorin.ild"
start_viewer "$ILDAVIEW" "$dir"
wait_exit "$viewer_pid" 20
expect_eq "ildaview with a foreign file" "$exit_code" 0
