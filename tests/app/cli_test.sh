#!/usr/bin/env bash
# The verticora command line: exit statuses, the headless report, scripted input.
source "$(dirname "$0")/command_test_lib.sh"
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
check "level without value" 2 --headless --level

# ---- modes ----
check "bad mode" 2 --headless --mode bogus
expect_err "bad mode" 'story, arcade or race'
check "arcade with a level" 2 --headless --mode arcade --level 1
check "window: bad mode" 2 --mode bogus
check "window: arcade with a level" 2 --mode arcade --level 1
check "help lists the modes" 0 --help
expect_out "help lists the modes" '\[--mode story\|arcade\|race\]'
expect_out "help lists the modes" '\[--level N\|FILE'
# --help and the README's command lines name the same flags: one added to either alone is a fault.
flags() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
flags <"$tmp/out" >"$tmp/help_flags"
grep verticora "$(dirname "$0")/../../README.md" | grep -v verticora_bench | flags >"$tmp/readme_flags"
if ! diff "$tmp/help_flags" "$tmp/readme_flags" >"$tmp/flags_diff"; then
  echo "FAIL help and README: the flags differ (< only in --help, > only in the README)"; cat "$tmp/flags_diff"; fail=1
else
  echo "ok   help and README name the same $(wc -l <"$tmp/help_flags") flags"
fi

# A report section as "key=value" lines, for the checks below (python3 reads the JSON).
climb() { python3 -c 'import json,sys; [print(f"{k}={json.dumps(v)}") for k, v in json.load(open(sys.argv[1]))["climb"].items()]' "$1"; }
python3 -c 'import json; print(json.dumps([e for i in range(700) for e in ({"t": 0.5 + i * 0.1, "type": "key", "key": "space", "down": True}, {"t": 0.53 + i * 0.1, "type": "key", "key": "space", "down": False})]))' >"$tmp/arcade_taps.json"

# The start of an Arcade run on the shipped environments: two blocks, the first environment, the
# difficulty of the hands' midpoint (5 units of 10,000).
check "arcade start" 0 --headless --mode arcade --frames 60 --report "$tmp/arcade0.json"
climb "$tmp/arcade0.json" >"$tmp/out"
for want in 'mode="Arcade"' 'outcome="playing"' 'environment="Cielo"' 'arcadeBlocks=2' 'arcadeDistance=0' \
            'arcadeDifficulty=0.0005' 'nextBlockSlot=100' 'environmentChanges=0'; do
  expect_out "arcade start" "^$want\$"
done

# A long tapped climb: the shipped environments with every arcade rung mix emptied (plain rungs), so
# the taps alone get past several balloons; the scenery and the environment cycle are the real ones.
cp -r "$(dirname "$0")/../../content" "$tmp/content"
python3 - "$tmp/content/Resources/AssetAmbientazioni" <<'PY'
import glob, json, sys
for f in glob.glob(sys.argv[1] + "/*.json"):
    d = json.load(open(f))
    for k in ("pezziArcadeDifficoltaMinima", "pezziArcadeDifficoltaMassima"):
        d[k] = {p: (0 if p.startswith("percentuale") else v) for p, v in d[k].items()}
    json.dump(d, open(f, "w"))
PY
VERTICORA_CONTENT_DIR="$tmp/content" check "arcade climb" 0 --headless --mode arcade --seconds 60 \
  --input "$tmp/arcade_taps.json" --report "$tmp/arcade.json"
python3 - "$tmp/arcade.json" <<'PY' || { echo "FAIL arcade climb report"; cat "$tmp/arcade.json"; fail=1; }
import json, sys
r = json.load(open(sys.argv[1])); c = r["climb"]
cycle = ["Cielo", "Spooky", "Pirati", "Ghiaccio", "Sottacqua", "Matrix", "Fantasy", "Egitto", "Cina", "Spazio"]
d, changes = c["arcadeDistance"], c["environmentChanges"]
mid = (c["leftHandHeight"] + c["rightHandHeight"]) / 2
checks = {
    "alive": c["outcome"] == "playing" and c["deaths"] == 0,
    "past three balloons": d > 300 and d == c["metriPercorsi"],
    "one change per balloon": changes in (d // 100, d // 100 - 1) and changes >= 3,
    "environment follows the cycle": c["environment"] == cycle[changes % 10],
    "three blocks, one block's rungs each": c["arcadeBlocks"] == 3 and 200 < c["liveRungs"] <= 301,
    "the block being climbed ends ahead": d <= c["nextBlockSlot"] < d + 100 and c["topSlot"] == c["nextBlockSlot"] + 100,
    "difficulty from the height": abs(c["arcadeDifficulty"] - min(1.0, mid / 10000)) < 1e-3 and c["arcadeDifficulty"] > 0,
    "game time runs faster": r["gameTime"] > r["realTime"],
}
bad = [k for k, ok in checks.items() if not ok]
if bad: sys.exit("arcade climb: " + ", ".join(bad))
PY

# Race and story results in the report: the time in hundredths and as text, the record, the stars.
check "race result" 0 --headless --mode race --level 1 --seconds 12 --input "$tmp/taps.json" --report "$tmp/race.json"
python3 - "$tmp/race.json" <<'PY' || { echo "FAIL race result report"; cat "$tmp/race.json"; fail=1; }
import json, math, sys
c = json.load(open(sys.argv[1]))["climb"]
t = c["raceTime"]
m, s, cc = t // 6000, t // 100 - 60 * (t // 6000), t % 100
text = f"{s}:{cc:02d}" if m == 0 else f"{m}:{s:02d}:{cc:02d}"
ok = c["outcome"] == "won" and c["mode"] == "Race" and t == math.trunc(c["timerTempo"] * 100) and t > 0 \
     and c["raceTimeText"] == text and c["raceRecord"] is True
if not ok: sys.exit(1)
PY
check "story stars" 0 --headless --mode story --level 1 --seconds 12 --input "$tmp/taps.json" --report "$tmp/story.json"
climb "$tmp/story.json" >"$tmp/out"
expect_out "story stars" '^outcome="won"$'
expect_out "story stars" '^stars=[1-4]$'
exit $fail
