// The banded outline distance field against stb_truetype's reference one
// (every pixel measured against every outline segment), on glyphs with curves,
// thin strokes, holes and sharp corners.
#include "render/text/DistanceField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if __has_include(<stb_truetype.h>)
#include <stb_truetype.h>
#else
#include <stb/stb_truetype.h>
#endif

namespace {

std::vector<unsigned char> ReadFont(const char* name) {
  std::string path = VERTICORA_SOURCE_DIR "/content/fonts/";
  path += name;
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Comparison {
  float maxError = 0;   // pixels, where the exact distance is within half the spread
  float meanError = 0;
  int signMismatches = 0;  // pixels clearly inside for one and outside for the other
};

Comparison Compare(const stbtt_fontinfo& info, int codepoint, int ppem, int spread) {
  const int glyph = stbtt_FindGlyphIndex(&info, codepoint);
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(ppem));
  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* exact = stbtt_GetGlyphSDF(&info, scale, glyph, spread, 128, 128.0f / spread, &w, &h, &xoff, &yoff);
  EXPECT_NE(exact, nullptr);
  vc::DistanceField field;
  stbtt_vertex* v = nullptr;
  const int n = stbtt_GetGlyphShape(&info, glyph, &v);
  const auto X = [&](float x) { return x * scale - xoff; };
  const auto Y = [&](float y) { return -y * scale - yoff; };
  for (int i = 0; i < n; ++i) {
    if (v[i].type == STBTT_vmove) field.MoveTo(X(v[i].x), Y(v[i].y));
    if (v[i].type == STBTT_vline) field.LineTo(X(v[i].x), Y(v[i].y));
    if (v[i].type == STBTT_vcurve) field.QuadTo(X(v[i].cx), Y(v[i].cy), X(v[i].x), Y(v[i].y));
  }
  stbtt_FreeShape(&info, v);
  std::vector<uint8_t> fast;
  field.Generate(w, h, static_cast<float>(spread), fast);

  Comparison c;
  int counted = 0;
  const float toPixels = spread / 128.0f;
  for (int i = 0; i < w * h; ++i) {
    const float e = (exact[i] - 128.0f) * toPixels, f = (fast[i] - 128.0f) * toPixels;
    if (std::fabs(e) > spread * 0.9f) continue;
    const float err = std::fabs(e - f);
    c.maxError = std::max(c.maxError, err);
    c.meanError += err;
    ++counted;
    if ((e > 0.1f && f < 0) || (e < -0.1f && f > 0)) ++c.signMismatches;
  }
  c.meanError /= std::max(counted, 1);
  stbtt_FreeSDF(exact, nullptr);
  return c;
}

TEST(TextDistanceField, MatchesTheExactFieldNearTheOutline) {
  for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    const std::vector<unsigned char> data = ReadFont(file);
    ASSERT_FALSE(data.empty()) << file;
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)));
    for (int cp : {int{'a'}, int{'g'}, int{'W'}, int{'i'}, int{'@'}, int{'%'}, 0x152 /* Œ */, 0x20AC /* € */}) {
      const Comparison c = Compare(info, cp, 48, 6);
      // One byte step is 6/128 ≈ 0.05 px: the two agree to about a rounding step.
      EXPECT_LT(c.meanError, 0.04f) << file << " " << cp;
      EXPECT_LT(c.maxError, 0.12f) << file << " " << cp;
      EXPECT_EQ(c.signMismatches, 0) << file << " " << cp;
    }
  }
}

TEST(TextDistanceField, MeasuresTrueDistancesAndFillsByTheNonZeroRule) {
  // A 10 × 10 square from (15, 15) with a hole wound the other way, in a
  // 40 × 40 field with a spread of 4 (32 steps per pixel).
  vc::DistanceField field;
  field.MoveTo(15, 15), field.LineTo(25, 15), field.LineTo(25, 25), field.LineTo(15, 25);
  field.MoveTo(18, 18), field.LineTo(18, 22), field.LineTo(22, 22), field.LineTo(22, 18);
  std::vector<uint8_t> out;
  field.Generate(40, 40, 4, out);
  const auto at = [&](int x, int y) { return static_cast<int>(out[y * 40 + x]); };
  EXPECT_EQ(at(0, 0), 0) << "far outside saturates";
  EXPECT_EQ(at(20, 20), 128 - 48) << "hole centre is outside, 1.5 px from its wall";
  EXPECT_EQ(at(15, 16), 128 + 16) << "pixel centre half a pixel inside the left edge";
  EXPECT_EQ(at(14, 16), 128 - 16);
  EXPECT_EQ(at(12, 20), 128 - 80) << "2.5 px left of the edge";
  EXPECT_EQ(at(16, 16), 128 + 48);
  // Outside the corner the distance is to the corner point, not to an edge line.
  EXPECT_EQ(at(13, 13), 128 - static_cast<int>(std::lround(std::hypot(1.5, 1.5) * 32)));
  // The same square wound the other way fills the same pixels (non-zero rule).
  vc::DistanceField reversed;
  reversed.MoveTo(15, 15), reversed.LineTo(15, 25), reversed.LineTo(25, 25), reversed.LineTo(25, 15);
  std::vector<uint8_t> again;
  reversed.Generate(40, 40, 4, again);
  EXPECT_EQ(again[16 * 40 + 16], at(16, 16));
  EXPECT_EQ(again[20 * 40 + 20], 255) << "no hole this time";

  vc::DistanceField empty;
  empty.Generate(3, 2, 4, out);
  EXPECT_EQ(out, std::vector<uint8_t>(6, 0));
  empty.Generate(0, 5, 4, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
