#!/usr/bin/env bash
# verticora --generate-block: output of a seeded block, repeatability, and the
# exit status 2 with a message for bad usage and bad descriptions.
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
  if ! grep -Eq "$2" "$tmp/out"; then echo "FAIL $1: output lacks /$2/"; head -20 "$tmp/out"; fail=1; fi
}
expect_count() {  # expect_count NAME PATTERN N
  local got
  got=$(grep -Ec "$2" "$tmp/out")
  if [ "$got" != "$3" ]; then echo "FAIL $1: $got lines match /$2/, expected $3"; fail=1; fi
}
expect_err() {
  if ! grep -Eq "$2" "$tmp/err"; then echo "FAIL $1: stderr lacks /$2/"; cat "$tmp/err"; fail=1; fi
}

# 30 ordinary slots and one bouncy rung: 42 slots, the rung at index 15, ten empty slots above it.
echo '{"lunghezzaDesiderata": 30, "numeroPioliSalterini": 1, "percentualePioliSpinati": 10}' >"$tmp/d.json"
check "seeded block" 0 --generate-block "$tmp/d.json" --start 5 --seed 7
expect_out "seeded block" '"indiceIniziale": 5,'
expect_out "seeded block" '"indiceFinale": 47'
expect_count "seeded block" '"tipo": ' 42
expect_count "seeded block" '"tipo": 8,' 1
expect_count "seeded block" '"tipo": 0,' 10
cp "$tmp/out" "$tmp/first"
check "same seed again, description on stdin" 0 --generate-block - --seed 7 --start 5 <"$tmp/d.json"
"$bin" --generate-block - --seed 7 --start 5 <"$tmp/d.json" >"$tmp/out" 2>/dev/null
if ! cmp -s "$tmp/first" "$tmp/out"; then echo "FAIL same seed: the blocks differ"; fail=1; fi

check "no file" 2 --generate-block
expect_err "no file" 'no description file'
check "missing file" 2 --generate-block "$tmp/none.json"
expect_err "missing file" 'cannot read'
check "bad seed" 2 --generate-block "$tmp/d.json" --seed -1
check "bad start" 2 --generate-block "$tmp/d.json" --start x
echo '{"lunghezzaDesiderata": -1}' >"$tmp/neg.json"
check "negative length" 2 --generate-block "$tmp/neg.json"
expect_err "negative length" 'lunghezzaDesiderata must be between 0'
echo '{"numeroPioliLava": 3}' >"$tmp/unknown.json"
check "unknown member" 2 --generate-block "$tmp/unknown.json"
expect_err "unknown member" 'unknown member "numeroPioliLava"'
echo '{"numeroPioliMezzo": 2.5}' >"$tmp/frac.json"
check "fractional count" 2 --generate-block "$tmp/frac.json"
echo '{"lunghezzaDesiderata": 10,' >"$tmp/broken.json"
check "broken JSON" 2 --generate-block "$tmp/broken.json"
expect_err "broken JSON" 'not valid JSON'
echo '{"densita": 1e30, "percentualePioliRazzo": 100}' >"$tmp/huge.json"
check "huge block" 2 --generate-block "$tmp/huge.json"
expect_err "huge block" 'at most 1000000'
exit $fail
