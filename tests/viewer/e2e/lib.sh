# Shared by the end-to-end tests: a private X display (with a window manager
# unless asked otherwise), the viewers run in private folders, and cleanup of
# everything started here however the test ends.
#
# The test's environment names the programs: ILDAVIEW, ILDAVIEW2,
# VIEWER_FIXTURE, WINDOW_LAYER_PROBE.
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/viewer-e2e.XXXXXX")
started=()

cleanup() {
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null || true
    done
    for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Retries a command for up to $1 seconds.
eventually() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# start_display [--no-window-manager]: a fresh Xvfb on a display number it
# picks itself, so parallel tests never meet.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$work/display" 2>"$work/xvfb.log" &
    started+=($!)
    eventually 30 grep -q '^[0-9]\+$' "$work/display" ||
        fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
    if [[ "${1:-}" != --no-window-manager ]]; then
        mkdir -p "$work/wm-home"
        HOME="$work/wm-home" XDG_CONFIG_HOME="$work/wm-home" \
            XDG_CACHE_HOME="$work/wm-home" openbox --sm-disable \
            >"$work/openbox.log" 2>&1 &
        started+=($!)
        eventually 30 wmctrl -m || fail "openbox did not start"
    fi
}

# make_data_dir NAME KIND COUNT: a folder whose velmorin.ild holds COUNT
# frames of KIND (square, steps); KIND "none" leaves the file out, "empty"
# writes an empty one and "folder" puts a folder in its place.
make_data_dir() {
    local dir="$work/$1"
    mkdir -p "$dir"
    case $2 in
    none) ;;
    empty) : >"$dir/velmorin.ild" ;;
    folder) mkdir "$dir/velmorin.ild" ;;
    *) "$VIEWER_FIXTURE" write "$2" "$3" "$dir/velmorin.ild" ;;
    esac
    echo "$dir"
}

# start_viewer PROGRAM DIR [ARGS...]: starts a viewer in DIR; its process id
# is in $viewer_pid.
start_viewer() {
    local program=$1 dir=$2
    shift 2
    (cd "$dir" && exec "$program" "$@") >"$dir/stdout" 2>"$dir/stderr" &
    viewer_pid=$!
    started+=("$viewer_pid")
}

# wait_exit PID SECONDS: waits for the process to end; its exit code is in
# $exit_code. Fails when it runs longer.
wait_exit() {
    local pid=$1 deadline=$((SECONDS + $2))
    while kill -0 "$pid" 2>/dev/null; do
        if ((SECONDS >= deadline)); then fail "process $pid still running after $2 s"; fi
        sleep 0.05
    done
    exit_code=0
    wait "$pid" || exit_code=$?
}

running() { kill -0 "$1" 2>/dev/null; }

# The id of the viewer window, once it exists: it may not be shown yet.
viewer_window() {
    local id=""
    local deadline=$((SECONDS + 30))
    until id=$(xdotool search --name '^DxLib$' 2>/dev/null | head -n1) && [[ -n "$id" ]]; do
        ((SECONDS < deadline)) || fail "no viewer window appeared"
        sleep 0.05
    done
    echo "$id"
}

# Whether WINDOW has the input focus (the window manager gives it to the
# active window; without one, the focus is all there is).
has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }
not() { ! "$@"; }

# The id of the viewer window once it is shown and active, so playing: only
# then do its size and pictures tell anything, and keys reach it. On a busy
# machine that can take seconds after the window first exists.
active_viewer_window() {
    local id
    id=$(viewer_window)
    eventually 30 has_focus "$id" || fail "the viewer window did not become active"
    echo "$id"
}

expect_eq() {
    [[ "$2" == "$3" ]] || fail "$1: got '$2', expected '$3'"
}
