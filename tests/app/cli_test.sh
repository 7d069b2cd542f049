#!/usr/bin/env bash
# The verticora command line: exit statuses, the headless report, scripted input.
set -u
bin=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
check() {  # check NAME EXPECTED_STATUS ARGS...
  local name=$1 want=$2; shift 2
  "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: status $got, expected $want"; cat "$tmp/err"; fail=1
  else
    echo "ok   $name"
  fi
}
expect_out() {  # expect_out NAME PATTERN
  if ! grep -Eq "$2" "$tmp/out"; then echo "FAIL $1: output lacks /$2/"; cat "$tmp/out"; fail=1; fi
}
expect_err() {
  if ! grep -Eq "$2" "$tmp/err"; then echo "FAIL $1: stderr lacks /$2/"; cat "$tmp/err"; fail=1; fi
}

# A plain ladder: the first story level opens a tutorial card, which stops the game clock.
python3 -c 'import json; print(json.dumps({"mappa": [{"tipo": 1}] * 20}))' >"$tmp/plain.json"
check "600 frames report" 0 --headless --frames 600 --level "$tmp/plain.json" --report -
expect_out "600 frames report" '"frames": 600'
expect_out "600 frames report" '"gameTime": 10\.0'
expect_out "600 frames report" '"realTime": 10\.0'

check "seconds and dt" 0 --headless --seconds 1 --dt 0.02 --report -
expect_out "seconds and dt" '"frames": 50'

check "unknown flag" 2 --headless --frobnicate
expect_err "unknown flag" 'unknown option --frobnicate'
check "bad frames" 2 --headless --frames -3
check "frames and seconds" 2 --headless --frames 3 --seconds 1
check "missing input file" 2 --headless --input "$tmp/none.json"
echo '[{"t": 0.1, "type": "down", "x": 2, "y": 0.5}]' >"$tmp/bad.json"
check "out-of-range input" 2 --headless --input "$tmp/bad.json"
expect_err "out-of-range input" 'normalised'
echo '{"t": 1}' >"$tmp/notlist.json"
check "input not a list" 2 --headless --input "$tmp/notlist.json"
echo '[{"t":0.1,"type":"down","finger":0,"x":0.5,"y":0.5},{"t":0.1,"type":"up","finger":0,"x":0.5,"y":0.5},{"t":0.2,"type":"key","key":"space"}]' >"$tmp/ok.json"
check "good input" 0 --headless --frames 30 --input "$tmp/ok.json" --report "$tmp/report.json"
if ! grep -q '"inputEvents": 3' "$tmp/report.json"; then echo "FAIL good input: report lacks inputEvents 3"; cat "$tmp/report.json"; fail=1; fi

check "level report" 0 --headless --level 1 --frames 60 --report -
expect_out "level report" '"level": "Livelli/Livello_1"'
expect_out "level report" '"outcome": "playing"'
python3 -c 'import json; print(json.dumps([e for i in range(40) for e in ({"t": 0.5 + i * 0.25, "type": "key", "key": "space", "down": True}, {"t": 0.55 + i * 0.25, "type": "key", "key": "space", "down": False})]))' >"$tmp/taps.json"
check "level climbed" 0 --headless --level 1 --seconds 12 --input "$tmp/taps.json" --report -
expect_out "level climbed" '"outcome": "won"'
echo '{"mappa": [' >"$tmp/broken.json"
check "unreadable level" 0 --headless --level "$tmp/broken.json" --frames 10 --report -
expect_err "unreadable level" 'non è un JSON valido'
check "missing level" 0 --headless --level 999 --frames 10 --report -
expect_err "missing level" 'Livelli/Livello_999 non trovato'
check "level without value" 2 --headless --level
exit $fail
