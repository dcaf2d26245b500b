# Each viewer imports by name exactly the three reader functions it calls,
# from libilda.so, bound when the program is loaded.
source "$(dirname "$0")/lib.sh"

check() {  # PROGRAM EXPECTED_IMPORTS
    local name
    name=$(basename "$1")
    expect_eq "$name: reader functions imported" \
        "$(nm -D --undefined-only "$1" | awk '{print $2}' |
            grep -E '^(ILDA|GetPointData)' | sort | tr '\n' ' ')" "$2"
    readelf -d "$1" | grep -q 'NEEDED.*\[libilda\.so\]' || fail "$name: libilda.so not needed"
    readelf -d "$1" | grep -Eq 'FLAGS.*\bNOW\b|BIND_NOW' || fail "$name: not bound at load"
}
check "$ILDAVIEW" "GetPointData ILDACloseHandle ILDAOpenHandle "
check "$ILDAVIEW2" "GetPointData2 ILDACloseHandle ILDAOpenHandle "
