#!/usr/bin/env bash
# The game from its first screen, headless: the main menu with touches on; an input script that
# touches the named buttons (play on the main menu's centred Story card, play on the story menu's
# first level), climbs level 1 by touches, and takes "next" on the story result screen into level 2;
# the same with the bot climbing the next level; a finger drag on the main menu's cards brings the
# next card to the centre; a tap on a button that never comes is logged and the run goes on.
source "$(dirname "$0")/command_test_lib.sh"
shell() {  # shell REPORT KEY: the shell section's value as JSON
  python3 -c 'import json,sys; print(json.dumps(json.load(open(sys.argv[1]))["shell"].get(sys.argv[2])))' "$1" "$2"
}
expect() {  # expect NAME REPORT KEY JSON
  local got; got=$(shell "$2" "$3")
  if [ "$got" != "$4" ]; then echo "FAIL $1: shell.$3 is $got, expected $4"; fail=1; fi
}

check "start" 0 --headless --frames 240 --report "$tmp/start.json"
expect "start" "$tmp/start.json" scene '"Menu"'
expect "start" "$tmp/start.json" menu '"Main"'
expect "start" "$tmp/start.json" interaction true
expect "start" "$tmp/start.json" initialised true

# Menus by their buttons, then touches on the play area until the top, then "next" (the result
# screen's buttons come once its stars are shown).
python3 - "$tmp/script.json" <<'PY'
import json, sys
ev = [{"t": 0.5, "type": "tap", "button": "Gioca"}, {"t": 1.5, "type": "tap", "button": "Gioca"}]
for i in range(60):
    t = 4.0 + 0.3 * i
    ev += [{"t": t, "type": "down", "x": 0.5, "y": 0.35}, {"t": t + 0.05, "type": "up", "x": 0.5, "y": 0.35}]
ev.append({"t": 30.0, "type": "tap", "button": "Avanti", "timeout": 20})
json.dump(ev, open(sys.argv[1], "w"))
PY
check "touches" 0 --headless --seconds 40 --input "$tmp/script.json" --report "$tmp/touches.json"
expect "touches" "$tmp/touches.json" scene '"Gioco"'
expect "touches" "$tmp/touches.json" level '"Livelli/Livello_2"'
expect "touches" "$tmp/touches.json" route '["scene:Menu", "menu:Main", "menu:Story", "scene:Gioco", "menu:PostStory", "scene:Gioco"]'
python3 - "$tmp/touches.json" <<'PY' || { echo "FAIL touches: level 1 has no stars in the save"; fail=1; }
import json, sys
r = json.load(open(sys.argv[1]))
assert r["save"]["stars"][0] >= 1 and r["climb"]["outcome"] == "playing", r["save"]
PY

# The bot climbs the next level to play after the menus (level 2: the save has level 1 now); the
# script takes "next" on the result screen, into level 3 (a last event 3 s later keeps the run going
# while it loads: the run ends when the bot and the script are both done).
python3 -c 'import json; print(json.dumps([{"t": 0.5, "type": "tap", "button": "Gioca"}, {"t": 1.5, "type": "tap", "button": "Gioca"}, {"t": 3.0, "type": "tap", "button": "Avanti", "timeout": 120}, {"t": 6.0, "type": "key", "key": "tab", "down": False}]))' >"$tmp/bot.json"
check "bot" 0 --headless --scene Menu --bot --seconds 120 --input "$tmp/bot.json" --report "$tmp/bot_report.json"
expect "bot" "$tmp/bot_report.json" level '"Livelli/Livello_3"'
expect "bot" "$tmp/bot_report.json" menu 'null'
expect "bot" "$tmp/bot_report.json" route '["scene:Menu", "menu:Main", "menu:Story", "scene:Gioco", "menu:PostStory", "scene:Gioco"]'
python3 - "$tmp/bot_report.json" <<'PY' || { echo "FAIL bot: level 2 has no stars in the save"; fail=1; }
import json, sys
r = json.load(open(sys.argv[1]))
assert r["save"]["stars"][0] >= 1 and r["save"]["stars"][1] >= 1, r["save"]
PY

# A finger dragging the main menu's cards to the left, through the real input path (touches →
# the event system → the card's button → the carousel): the next card comes to the centre, and the
# drag's release opens nothing.
python3 - "$tmp/drag.json" <<'PY'
import json, sys
# Eight moves 0.12 s apart, as a phone's browser reports a slow finger: most frames see it stand still.
ev = [{"t": 5.0, "type": "down", "x": 0.725, "y": 0.5}]
ev += [{"t": 5.0 + 0.12 * i, "type": "move", "x": 0.725 - 0.45 * i / 8, "y": 0.5} for i in range(1, 9)]
ev.append({"t": 6.2, "type": "up", "x": 0.275, "y": 0.5})
json.dump(ev, open(sys.argv[1], "w"))
PY
check "drag" 0 --headless --seconds 9 --input "$tmp/drag.json" --report "$tmp/drag_report.json"
expect "drag" "$tmp/drag_report.json" route '["scene:Menu", "menu:Main"]'
python3 - "$tmp/start.json" "$tmp/drag_report.json" <<'PY' || fail=1
import json, sys
def centred(report):  # the index, from the left, of the card at the screen's centre
    cards = sorted(((b["rect"][0] + b["rect"][2]) / 2 for b in json.load(open(report))["shell"]["buttons"]
                    if b["name"] == "Contenuto"))
    return [i for i, x in enumerate(cards) if abs(x - 0.5) < 0.06]
before, after = centred(sys.argv[1]), centred(sys.argv[2])
if before != [0] or after != [1]:
    print(f"FAIL drag: the centred card was {before} before the drag and {after} after it, expected [0] then [1]")
    sys.exit(1)
PY

# A button that never shows: logged, the run goes on and ends normally.
echo '[{"t": 0.5, "type": "tap", "button": "NoSuchButton", "timeout": 1}]' >"$tmp/missing.json"
check "missing button" 0 --headless --seconds 3 --input "$tmp/missing.json" --report "$tmp/missing_report.json"
if ! grep -q 'nessun elemento "NoSuchButton"' "$tmp/err"; then echo "FAIL missing button: no log line"; cat "$tmp/err"; fail=1; fi
expect "missing button" "$tmp/missing_report.json" menu '"Main"'
echo '[{"t": 0.5, "type": "tap"}]' >"$tmp/bad.json"
check "tap without a button" 2 --headless --input "$tmp/bad.json"
exit $fail
