# Frames never come faster than the display refreshes: Xvfb does not say its
# rate, so the layer keeps to 60 Hz, and N frames take at least N / 60 s.
source "$(dirname "$0")/lib.sh"
start_display
for program in "$ILDAVIEW" "$ILDAVIEW2"; do
    dir=$(make_data_dir "$(basename "$program")" steps 90)
    started_ns=$(date +%s%N)
    start_viewer "$program" "$dir"
    wait_exit "$viewer_pid" 60
    elapsed_ms=$((($(date +%s%N) - started_ns) / 1000000))
    expect_eq "exit code" "$exit_code" 0
    ((elapsed_ms >= 1500)) || fail "$(basename "$program"): 90 frames in $elapsed_ms ms"
done
