# With the log switch off, as the viewers set it, no log file is written:
# the working folder and the home folder hold afterwards what they held
# before. The layer with its log on does write one, so the check can see it.
source "$(dirname "$0")/lib.sh"
start_display
export HOME="$work/home" XDG_CONFIG_HOME="$work/home" XDG_CACHE_HOME="$work/home"
mkdir -p "$HOME"

for program in "$ILDAVIEW" "$ILDAVIEW2"; do
    dir=$(make_data_dir "$(basename "$program")" steps 5)
    start_viewer "$program" "$dir"
    wait_exit "$viewer_pid" 30
    expect_eq "exit code" "$exit_code" 0
    expect_eq "files in the working folder" "$(ls "$dir" | tr '\n' ' ')" "stderr stdout velmorin.ild "
    expect_eq "files in the home folder" "$(find "$HOME" -mindepth 1 | wc -l)" 0
done

probe_dir=$(make_data_dir probe none 0)
(cd "$probe_dir" && "$WINDOW_LAYER_PROBE" 1) || fail "the layer probe failed"
[[ -s "$probe_dir/Log.txt" ]] || fail "the layer wrote no log with its log switch on"
