#!/usr/bin/env bash
# Runs the file readers' fuzz targets (the level, the scripted input, the
# block description; libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer,
# built by tests/fuzz/build_fuzz.sh with Debian's clang) for RUNS inputs each,
# mutated from the shipped files.
#   tests/fuzz/run_reader_fuzz.sh [RUNS]      (default 10000)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10000}
out=build-fuzz
mkdir -p "$out"
# ./dev asan builds them once before it runs both scripts side by side.
[ -n "${VERTICORA_FUZZ_BUILT:-}" ] || tests/fuzz/build_fuzz.sh
names=(level input block)
for i in 1 2 3; do
  name=${names[$((i - 1))]}
  bin="$out/reader_fuzz_$name"
  corpus="$out/corpus_$name"
  mkdir -p "$corpus"
  # Seeds: the shipped levels, the environments' block descriptions, the input scripts in tests/fuzz/seeds.
  case $name in
    level) cp content/Resources/Livelli/*.json "$corpus/" ;;
    input) cp tests/fuzz/seeds/input/*.json "$corpus/" ;;
    block) python3 - "$corpus" content/Resources/AssetAmbientazioni/*.json <<'PY'
import json, sys
n = 0
for f in sys.argv[2:]:
    d = json.load(open(f))
    for k in ("pezziArcadeDifficoltaMinima", "pezziArcadeDifficoltaMassima"):
        for p in d.get(k, []) if isinstance(d.get(k), list) else [d.get(k)]:
            if isinstance(p, dict):
                open(f"{sys.argv[1]}/seed_{n}.json", "w").write(json.dumps(p)); n += 1
PY
    ;;
  esac
  echo "run_reader_fuzz: $name, $runs inputs"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$bin" -runs="$runs" -max_len=65536 -print_final_stats=1 \
    "$corpus" 2>"$out/reader_$name.log" || { tail -40 "$out/reader_$name.log"; exit 1; }
  grep -E "stat::number_of_executed_units|Done" "$out/reader_$name.log" | tr '\n' ' '
  echo
done
