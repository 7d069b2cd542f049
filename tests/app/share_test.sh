#!/usr/bin/env bash
# The run's clip, end to end: the bot wins a story level in the window (a virtual display), the clip
# of its last seconds is exported and lands in the data folder's "Shared" folder as a GIF that
# ImageMagick reads, with more than 30 frames of the clip's size; the same through the result
# screen's share button, as a player shares it. And the frame-rate tuning headless:
# with every frame forced slow (--dt 0.05, 20 fps) the band steps down once to the lowest, the
# report shows the lowered render scale and frame target, and battery saving's 40 fps stands.
source "$(dirname "$0")/command_test_lib.sh"

# The GIF under Shared/ holds more than 30 frames, all of one size, that ImageMagick reads.
gif_ok() {  # gif_ok NAME FILE
  local frames count
  frames=$(identify -format '%wx%h\n' "$2" | sort | uniq -c)
  count=$(identify "$2" | wc -l)
  echo "     $count frames: $frames"
  if [ "$count" -le 30 ] || [ "$(echo "$frames" | wc -l)" != 1 ]; then
    echo "FAIL $1: $count frames ($frames)"; fail=1
  fi
}

check "story win shared" 0 --scene Gioco --mode story --level 1 --bot --share-clip
gif="$VERTICORA_DATA_DIR/Shared/Verticora.gif"
if ! grep -q "^share: shared " "$tmp/out"; then echo "FAIL story win shared: no share line"; cat "$tmp/out"; fail=1; fi
if [ ! -f "$gif" ]; then
  echo "FAIL story win shared: no $gif"; fail=1
else
  gif_ok "story win shared" "$gif"
fi

# The result screen's own share button: the story win's result, a tap on "Share" once the card is
# there; the window closes when that export has ended (or after 3000 frames, when the tap missed).
# The share text lies beside the picture.
export VERTICORA_DATA_DIR="$tmp/button"
echo '[{"t": 1.0, "type": "tap", "button": "Condividi", "timeout": 120}]' >"$tmp/tap.json"
check "result screen's share button" 0 --mode story --level 1 --bot --input "$tmp/tap.json" --quit-after-share --frames 3000
gif="$VERTICORA_DATA_DIR/Shared/Verticora.gif"
if ! grep -q "^share: shared " "$tmp/out"; then
  echo "FAIL share button: no share line"; cat "$tmp/out"; tail -n 20 "$tmp/err"; fail=1
elif [ ! -f "$gif" ]; then
  echo "FAIL share button: no $gif"; fail=1
else
  gif_ok "share button" "$gif"
  if [ "$(cat "$VERTICORA_DATA_DIR/Shared/Verticora.txt")" != "Verticora" ]; then
    echo "FAIL share button: the text beside the GIF reads \"$(cat "$VERTICORA_DATA_DIR/Shared/Verticora.txt")\""; fail=1
  fi
fi
export VERTICORA_DATA_DIR="$tmp/data"

tuning() {  # tuning NAME FPS_OPTION EXPECTED_TARGET
  local dir="$tmp/tuning-$1"
  mkdir -p "$dir/saveData"
  if [ -n "$2" ]; then
    echo "{\"chiave\":\"OpzioniGrafiche\",\"valore\":{\"fpsMassimi\":$2,\"renderScale\":1.0,\"antialias\":2}}" \
      >"$dir/saveData/OpzioniGrafiche.dat"
  fi
  VERTICORA_DATA_DIR="$dir" "$bin" --headless --seconds 20 --dt 0.05 --report "$dir/report.json" >/dev/null 2>&1
  python3 - "$dir/report.json" "$3" "$1" <<'PY' || fail=1
import json, sys
r = json.load(open(sys.argv[1]))["tuning"]
want, name = int(sys.argv[2]), sys.argv[3]
bands = [c for c in r["changes"] if c["reason"] == "band"]
ok = (r["band"] == 0 and [c["band"] for c in bands] == [0] and r["renderScale"] == 0.5
      and r["targetFrameRate"] == want and 19 <= r["lastAverage"] <= 21)
print(("ok  " if ok else "FAIL") + f" tuning {name}: band {r['band']}, steps {[c['band'] for c in bands]}, "
      f"scale {r['renderScale']}, target {r['targetFrameRate']} (want {want}), average {r['lastAverage']}")
sys.exit(0 if ok else 1)
PY
}
tuning default "" 30
tuning battery-saving 40 40

exit $fail
