#!/usr/bin/env bash
# A headless play run keeps the player's save in VERTICORA_DATA_DIR: a won level's stars and the
# start-up count survive into the next run; junk in place of the save is kept aside and the last
# good copy loads; --no-save leaves no file at all.
source "$(dirname "$0")/command_test_lib.sh"
export VERTICORA_DATA_DIR="$tmp/data"
save="$VERTICORA_DATA_DIR/saveData/saveData.dat"
field() {  # field NAME PYTHON_EXPRESSION_ON_r_EXPECTED_TRUE
  if ! python3 -c "import json,sys; r=json.load(open('$tmp/out'))['save']; sys.exit(0 if ($2) else 1)"; then
    echo "FAIL $1: save section $(python3 -c "import json; print(json.load(open('$tmp/out')).get('save'))")"; fail=1
  fi
}

check "first run wins level 1" 0 --headless --bot --level 1 --report -
field "first run wins level 1" 'r["origin"] == "new" and r["startups"] == 1 and r["stars"][0] >= 1'
[ -f "$save" ] || { echo "FAIL first run: no save file at $save"; fail=1; }
stars=$(python3 -c "import json; print(json.load(open('$tmp/out'))['save']['stars'][0])")

check "second run reads it" 0 --headless --bot --level 2 --report -
field "second run reads it" "r['origin'] == 'local' and r['startups'] == 2 and r['stars'][0] == $stars and r['stars'][1] >= 1"
grep -q '"chiave":"saveData"' "$save" || { echo "FAIL second run: the save is not an envelope"; fail=1; }

echo 'not a save {{' >"$save"
check "junk save" 0 --headless --bot --level 3 --report -
field "junk save" "r['origin'] == 'backup' and r['stars'][0] == $stars and r['startups'] >= 2"
ls "$VERTICORA_DATA_DIR/saveData/" | grep -q '^saveData.dat.illeggibile-' || { echo "FAIL junk save: not kept aside"; fail=1; }
grep -q 'illeggibile' "$tmp/err" || { echo "FAIL junk save: no log line"; fail=1; }

export VERTICORA_DATA_DIR="$tmp/nosave"
check "no save" 0 --headless --bot --level 1 --no-save --report -
field "no save" 'r["enabled"] == False and r["startups"] == 1'
[ ! -e "$tmp/nosave/saveData" ] || { echo "FAIL no save: files written"; ls -R "$tmp/nosave"; fail=1; }
exit $fail
