#!/usr/bin/env bash
# The command line does what it says or refuses: one row per case, with the exit status and a
# pattern of the line on stderr. A level that cannot be played, a pair of flags that contradict,
# a number out of range or a missing value is refused (status 2) before anything starts.
source "$(dirname "$0")/command_test_lib.sh"
echo '{"mappa": [' >"$tmp/garbage.json"
echo '{"mappa": []}' >"$tmp/empty.json"
echo '[1, 2]' >"$tmp/list.json"
python3 -c 'print("{\"mappa\": " + "[" * 60000 + "]" * 60000 + ", \"x\": 1}")' >"$tmp/deep.json"

# status | stderr pattern | environment (- for none) | arguments
while IFS='|' read -r want pattern envvar args; do
  [ -z "$want" ] && continue
  name="$envvar $args"
  # shellcheck disable=SC2086 # the arguments are split on spaces on purpose
  if [ "$envvar" = "-" ]; then "$bin" $args >"$tmp/out" 2>"$tmp/err"; else env "$envvar" "$bin" $args >"$tmp/out" 2>"$tmp/err"; fi
  got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL $name: status $got, expected $want"; head -5 "$tmp/err"; fail=1
  elif [ -n "$pattern" ] && ! grep -Eq -- "$pattern" "$tmp/err"; then
    echo "FAIL $name: stderr lacks /$pattern/"; head -5 "$tmp/err"; fail=1
  else
    echo "ok   $name"
  fi
done <<TABLE
2|^verticora: cannot play level "999": there is no level content/Resources/Livelli/Livello_999.json$|-|--headless --level 999 --frames 10
2|^verticora: cannot play level "0": there is no level content/Resources/Livelli/Livello_0.json$|-|--headless --level 0 --frames 10
2|cannot play level "999": there is no level|-|--headless --bot --level 999
2|cannot play level "999": there is no level|-|--level 999 --screenshot $tmp/x.png --frames 2
2|cannot play level "$tmp/none.json": cannot read the file$|-|--headless --level $tmp/none.json
2|cannot play level "$tmp/garbage.json": not valid JSON \(|-|--headless --level $tmp/garbage.json
2|cannot play level "$tmp/garbage.json": not valid JSON \(|-|--mode story --level $tmp/garbage.json
2|cannot play level "$tmp/list.json": not a JSON object$|-|--headless --level $tmp/list.json
2|cannot play level "$tmp/empty.json": its map has no rungs$|-|--headless --level $tmp/empty.json
2|cannot play level "$tmp/empty.json": its map has no rungs$|-|--headless --bot --level $tmp/empty.json
2|cannot play level "$tmp/deep.json": not valid JSON \(nested deeper than 256 levels\)$|-|--headless --level $tmp/deep.json
2|--environment is for story and race|-|--mode arcade --environment Spooky
2|give --race DAY or --level N, not both|-|--headless --race Lunedi --level 3
2|give --race DAY or --level N, not both|-|--headless --level 3 --race Lunedi
2|^verticora: --seed is for arcade; story and race play their levels$|-|--mode story --level 1 --seed 3
2|^verticora: --seed needs a whole number in \[0, 4294967295\]$|-|--seed 4294967296
2|^verticora: --seed needs a whole number in \[0, 4294967295\]$|-|--seed
2|--render-scale needs a number from 0.25 to 1, got "100"|-|--render-scale 100
2|--render-scale needs a number from 0.25 to 1, got "nan"|-|--render-scale nan
2|--render-scale needs a number from 0.25 to 1, got "0.5abc"|-|--render-scale 0.5abc
2|--render-scale needs a value|-|--render-scale
2|^verticora: VERTICORA_GL=bogus is not one of es-egl, es, core$|VERTICORA_GL=bogus|--frames 2
2|VERTICORA_GL=bogus is not one of es-egl, es, core|VERTICORA_GL=bogus|--editor 3
2|--dt needs seconds in \[0.0001, 1\]|-|--headless --dt 1e-9 --seconds 1
2|--dt needs seconds in \[0.0001, 1\]|-|--headless --seconds 1 --dt 1e-20
2|--dt needs seconds in \[0.0001, 1\]|-|--headless --bot --dt 1e-9
2|--seconds 1e\+300 at --dt 0.0166667 would be more than 100000000 frames|-|--headless --seconds 1e300
2|--frames is at most 100000000|-|--headless --frames 1000000000
2|^verticora: --frames needs a value$|-|--screenshot $tmp/x.png --frames
2|^verticora: --frames needs a value$|-|--screenshot $tmp/x.png --frames --size 100x100
2|^verticora: --screenshot needs a value$|-|--screenshot
0||-|--headless --level 3 --frames 10
0||-|--headless --race Lunedi --frames 10
0||-|--headless --seconds 0.01 --dt 0.0001
TABLE

# With a display: the window's --frames alone ends the run after N frames.
if [ -n "${DISPLAY:-}" ]; then
  check "window --frames without --screenshot ends" 0 --frames 5 --size 180x320
  check "window --render-scale 0.5 is taken" 0 --render-scale 0.5 --size 180x320 --screenshot "$tmp/s.png" --frames 2
fi
exit $fail
