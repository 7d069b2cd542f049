#!/usr/bin/env bash
# verticora --editor from the command line: bad usage exits 2 with a message
# before any window opens; in a window (a display is needed, Xvfb in CI) the
# --keys list builds and saves a level, and --seed makes a generated block repeat.
source "$(dirname "$0")/../app/command_test_lib.sh"
expect_err() {
  if ! grep -Eq -e "$2" "$tmp/err"; then echo "FAIL $1: stderr lacks /$2/"; cat "$tmp/err"; fail=1; fi
}

check "unknown key" 2 --editor --keys up,shift+tab,bogus
expect_err "unknown key" 'unknown key "bogus" in --keys'
check "empty key" 2 --editor --keys up,,space
expect_err "empty key" 'unknown key "" in --keys'
check "bare shift prefix" 2 --editor --keys shift+
check "two levels" 2 --editor 1 2
expect_err "two levels" 'only one level, got "1" and "2"'
check "bad seed" 2 --editor --seed -4
expect_err "bad seed" '--seed must be a whole number'
check "save without value" 2 --editor --save
expect_err "save without value" '--save needs a value'
check "unknown option" 2 --editor --frobnicate
expect_err "unknown option" 'unknown option "--frobnicate"'

if [ -z "${DISPLAY:-}" ]; then
  echo "no display: the window runs are left to a run under xvfb-run"
  exit $fail
fi

# Normale at 1, a right half at 2, ten empty slots, Elettrico at 13, saved.
check "keys build a level" 0 --editor "$tmp/nuovo.json" --save "$tmp/salvato.json" \
  --keys space,tab,o,space,shift+up,tab,space,s --screenshot "$tmp/e.png" --frames 40
python3 - "$tmp/salvato.json" <<'EOF' || fail=1
import json, sys
mappa = json.load(open(sys.argv[1]))["mappa"]
tipi = [(e["tipo"], e["lato"]) for e in mappa]
atteso = [(1, 0), (2, 1)] + [(0, 0)] * 10 + [(3, 1)]
if tipi != atteso:
    print("FAIL keys build a level: map", tipi)
    sys.exit(1)
print("ok   keys build a level: map")
EOF
[ -s "$tmp/e.png" ] || { echo "FAIL keys build a level: no picture"; fail=1; }
[ -e "$tmp/nuovo.json" ] && { echo "FAIL --save: the level's own file was written"; fail=1; }

# The same seed generates the same block; the block description comes from --block.
echo '{"lunghezzaDesiderata": 40, "percentualePioliSpinati": 10, "percentualePioliGhost": 10}' >"$tmp/blocco.json"
for n in 1 2; do
  check "seeded block $n" 0 --editor --block "$tmp/blocco.json" --seed 7 --save "$tmp/blocco_$n.json" \
    --keys g,s --screenshot "$tmp/b.png" --frames 12
done
if ! cmp -s "$tmp/blocco_1.json" "$tmp/blocco_2.json"; then echo "FAIL seeded block: the two saves differ"; fail=1; fi
if ! grep -q '"tipo":14,' "$tmp/blocco_1.json"; then echo "FAIL seeded block: no Spinato from the description"; fail=1; fi
exit $fail
