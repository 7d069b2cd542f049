#!/usr/bin/env bash
# Regenerates content/fonts/ from Debian's fonts-dejavu-core: the two faces the
# UI uses, cut down to the characters the game's languages need (Latin-1,
# Latin Extended-A, typographic punctuation and a few symbols), without hinting
# (the SDF atlas ignores it). Keeps the legacy kern table, which stb_truetype reads.
# Needs the fonttools package (pyftsubset).
set -euo pipefail
cd "$(dirname "$0")/../.."
src=/usr/share/fonts/truetype/dejavu
out=content/fonts
unicodes="U+0020-007E,U+00A0-017F,U+2013-2014,U+2018-201E,U+2020-2022,U+2026,U+2030,U+2039-203A,U+20AC,U+2122,U+2190-2193,U+25B6,U+25C0,U+25CF,U+2605-2606,U+2660,U+2663,U+2665-2666,U+2713,U+FFFD"
for face in DejaVuSans DejaVuSans-Bold; do
  pyftsubset "$src/$face.ttf" --unicodes="$unicodes" --no-hinting \
    --layout-features=kern --legacy-kern --drop-tables+=MATH,FFTM \
    --output-file="$out/$face.ttf"
done
ls -l "$out"/*.ttf
