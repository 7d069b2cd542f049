#!/usr/bin/env bash
# Builds the file readers' fuzz targets (the level, the scripted input, the
# block description) with Debian's clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each for RUNS inputs mutated from the
# shipped files.
#   tests/fuzz/run_reader_fuzz.sh [RUNS]      (default 10000)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10000}
out=build-fuzz
mkdir -p "$out"
command -v clang++ >/dev/null || { echo "run_reader_fuzz: clang++ is missing (apt-get install clang)"; exit 2; }
sources=(engine/Json.cpp engine/Log.cpp engine/Resources.cpp engine/FileSystem.cpp engine/KeyCode.cpp engine/Input.cpp engine/Random.cpp
  core/Ambientazione.cpp core/DescrizioneBlocco.cpp core/TipoPiolo.cpp ladder/GeneratoreLivelli.cpp ladder/PosizioniLibere.cpp
  framework/OrvelFramework.cpp ladder/DatiPiolo.cpp ladder/DatiMosseConsentite.cpp
  ladder/Livello.cpp ladder/LetturaDescrizioneBlocco.cpp app/InputScript.cpp tests/fuzz/ReaderFuzz.cpp)
names=(level input block)
for i in 1 2 3; do
  name=${names[$((i - 1))]}
  bin="$out/reader_fuzz_$name"
  newest=$(ls -t "${sources[@]}" engine/*.h core/*.h ladder/*.h app/*.h | head -1)
  if [ ! -x "$bin" ] || [ "$newest" -nt "$bin" ]; then
    clang++ -std=c++20 -O1 -g -I. -isystem /usr/include/stb -DVERTICORA_SOURCE_DIR="\"$PWD\"" -DFUZZ_TARGET=$i -Wall -Wextra -Werror \
      -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined "${sources[@]}" -o "$bin"
  fi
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
