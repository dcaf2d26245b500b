#!/usr/bin/env bash
# The shared library's dynamic symbol table defines the four functions and
# nothing else: no internal function, no instantiated library template.
set -euo pipefail
library=$1

defined=$(nm -D --defined-only "$library")
names=$(awk '{ print $NF }' <<<"$defined" | sort)
expected=$(printf '%s\n' GetPointData GetPointData2 ILDACloseHandle ILDAOpenHandle)

status=0
if [[ "$names" != "$expected" ]]; then
  echo "exported symbols differ from the four functions:"
  diff <(echo "$expected") <(echo "$names") || true
  status=1
fi
if templates=$(nm -D --defined-only -C "$library" | grep 'std::'); then
  echo "standard library symbols exported:"
  echo "$templates"
  status=1
fi
# Each of the four is a global function in the text section.
while read -r _ type name; do
  if [[ "$type" != T ]]; then
    echo "$name is exported as '$type', not as a global function"
    status=1
  fi
done <<<"$defined"
exit $status
