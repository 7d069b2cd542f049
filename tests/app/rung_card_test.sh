#!/usr/bin/env bash
# The card that introduces a rung kind, across runs of the game: a new player's first run of level 2
# meets the hot rung's card once (the bot closes it with a tap and wins), the save remembers it, and
# the next run of the same level shows no card; a run with --no-save, which keeps no record on disk,
# shows it to a new player again.
source "$(dirname "$0")/command_test_lib.sh"
save="$VERTICORA_DATA_DIR/saveData/saveData.dat"
climb() {  # climb NAME PYTHON_EXPRESSION_ON_c_EXPECTED_TRUE (c: the report's climb section, b: the bot's)
  if ! python3 -c "import json,sys; r=json.load(open('$tmp/out')); c=r['climb']; b=r['bot']; sys.exit(0 if ($2) else 1)"; then
    echo "FAIL $1: $(python3 -c "import json; r=json.load(open('$tmp/out')); print(r.get('climb'), r.get('bot'))")"; fail=1
  fi
}

check "new player, level 2" 0 --headless --bot --level 2 --report -
climb "new player, level 2" 'c["outcome"] == "won" and c["rungCards"] == 1 and c["rungCardsToCome"] == [] and b["tutorialAnswers"] >= 1'
python3 - "$save" <<'PY' || { echo "FAIL the save does not remember the hot rung"; fail=1; }
import json, re, sys
text = open(sys.argv[1]).read()
m = re.search(r'"pioliVisti"\s*:\s*(\d+)', text.replace('\\"', '"'))
sys.exit(0 if m and int(m.group(1)) & (1 << 5) else 1)
PY

check "the same player again" 0 --headless --bot --level 2 --report -
climb "the same player again" 'c["outcome"] == "won" and c["rungCards"] == 0 and c["rungCardsToCome"] == [] and b["tutorialAnswers"] == 0'

export VERTICORA_DATA_DIR="$tmp/nosave"
check "no save" 0 --headless --bot --level 2 --no-save --report -
climb "no save" 'c["rungCards"] == 1'
exit $fail
