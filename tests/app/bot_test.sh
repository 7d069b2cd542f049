#!/usr/bin/env bash
# `verticora --headless --bot`: the bot climbs a level by touch and says how it went —
# exit 0 and "won" with time and stars, exit 1 when it cannot win, 2 on bad usage.
source "$(dirname "$0")/command_test_lib.sh"
has() {  # has NAME FILE PATTERN
  if ! grep -Eq "$3" "$tmp/$2"; then echo "FAIL $1: $2 lacks /$3/"; head -c 2000 "$tmp/$2"; fail=1; fi
}

check "story level" 0 --headless --bot --level 1
has "story level" out '^Livelli/Livello_1: won in [0-9]+\.[0-9]{2} s \(reference [0-9]+\.[0-9]{2} s\), [1-4] stars?$'

# A boss level: the fight, then the climb; the report tells the fight.
check "boss level" 0 --headless --bot --level 20 --report "$tmp/boss.json"
has "boss level" out '^Livelli/Livello_20: won in'
has "boss level" boss.json '"defeated": true'
has "boss level" boss.json '"projectilesFired": [0-9]+'
has "boss level" boss.json '"heatPeak": [0-9.]+'

check "race by day, JSON report" 0 --headless --bot --race lunedi --report -
has "race by day, JSON report" out '"outcome": "won"'
has "race by day, JSON report" out '"input": "touches"'
has "race by day, JSON report" out '"raceHundredths": [1-9][0-9]*'
has "race by day, JSON report" out '"level": "Livelli/Livello_Lunedi"'
has "race by day, JSON report" err '^Livelli/Livello_Lunedi: won in'

# A ladder with a gap no climb can cross: the bot gives up or falls, and says where.
python3 -c 'import json; r={"tipo":1}; print(json.dumps({"mappa":[r]*6+[{"tipo":0}]+[r]*6}))' >"$tmp/gap.json"
check "level with a gap" 1 --headless --bot --level "$tmp/gap.json" --report "$tmp/report.json"
has "level with a gap" out ': (dead|stuck) \(.*piolo [0-9]+\)$'
has "level with a gap" report.json '"outcome": "(dead|stuck)"'

# A bomb that goes off long before the top: the bot dies, and the report has counted the death
# (the level controller counts it at the end of the explosion, after the climber is dead).
python3 -c 'import json; print(json.dumps({"variabili": {"bomba": True, "timerBomba": 3}, "mappa": [{"tipo": 1}] * 80}))' >"$tmp/bomba.json"
check "death by the bomb" 1 --headless --bot --level "$tmp/bomba.json" --report "$tmp/bomba_report.json"
has "death by the bomb" out ': dead \(esploso sopra il piolo [0-9]+\)$'
has "death by the bomb" bomba_report.json '"outcome": "dead"'
has "death by the bomb" bomba_report.json '"deaths": 1,'

# Arcade has no top: the run ends at the time limit, and the bot still climbing is a success.
check "arcade run" 0 --headless --bot --mode arcade --seconds 15 --seed 3 --report "$tmp/arcade.json"
has "arcade run" out '^Arcade: alive at the time limit after [0-9]+\.[0-9]{2} s of game time, [1-9][0-9]* m, [0-9]+ checkpoints?, [0-9]+ environment changes? \(Cielo[A-Za-z ]*\), difficulty 0\.[0-9]{3}$'
has "arcade run" arcade.json '"alive": true'
has "arcade run" arcade.json '"environments": \['
has "arcade run" arcade.json '"distance": [1-9][0-9]*'
# The line, the bot's section and the climb section give one distance.
metres=$(python3 -c 'import json,sys; r=json.load(open(sys.argv[1])); print(r["bot"]["distance"], r["climb"]["metriPercorsi"])' "$tmp/arcade.json")
if ! grep -q ", ${metres% *} m," "$tmp/out" || [ "${metres% *}" != "${metres#* }" ]; then
  echo "FAIL arcade run: distances disagree (bot, climb: $metres)"; cat "$tmp/out"; fail=1
fi

check "unknown weekday" 2 --headless --bot --race Funday
has "unknown weekday" err 'Lunedi ... Domenica'
exit $fail
