#!/usr/bin/env bash
# Runs the save fuzz targets (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer; built by
# tests/fuzz/build_fuzz.sh with Debian's clang) for RUNS mutated inputs each.
#   tests/fuzz/run_fuzz.sh [RUNS]      (default 10000)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10000}
out=build-fuzz
mkdir -p "$out"
# ./dev asan builds them once before it runs both scripts side by side.
[ -n "${VERTICORA_FUZZ_BUILT:-}" ] || tests/fuzz/build_fuzz.sh
names=(envelope record options)
for i in 1 2 3; do
  name=${names[$((i - 1))]}
  bin="$out/save_fuzz_$name"
  corpus="$out/corpus_$name"
  mkdir -p "$corpus"
  # Seeds: a whole save record, its Base64 form, an option record.
  printf '%s' '{"chiave":"saveData","valore":{"isVergine":false,"diamanti":3,"recordRace":[0,1,2,3,4,5,6],"listaProgressoLivelli":[{"numeroLivello":1,"stelline":4,"numeroMorti":2}],"listaManiSbloccate":[{"sinistra":true,"destra":true}]}}' >"$corpus/seed_save"
  printf '%s' '{"fpsMassimi":40,"renderScale":0.5,"antialias":2,"volume":1.0,"volumeMusica":0.3,"vibrazione":false}' >"$corpus/seed_options"
  printf '\001%s' "$(printf '%s' '{"chiave":"saveData","valore":{"diamanti":1}}' | base64 -w0)" >"$corpus/seed_base64"
  echo "run_fuzz: $name, $runs inputs"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$bin" -runs="$runs" -max_len=4096 -print_final_stats=1 \
    "$corpus" 2>"$out/$name.log" || { tail -40 "$out/$name.log"; exit 1; }
  grep -E "stat::number_of_executed_units|Done" "$out/$name.log" | tr '\n' ' '
  echo
done
