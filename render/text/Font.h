// A UI font: one regular and one bold TrueType face, with every glyph of the
// game's character set (Latin-1, Latin Extended-A, typographic punctuation and
// a few symbols) placed in one signed-distance-field atlas when the font is
// created; a glyph's distance field is traced into its place the first time
// the glyph is asked for (a screen uses a few dozen of the 700: a start-up
// should not trace them all). Places and texture coordinates are fixed at
// creation, so text laid out earlier never goes stale. Metrics are in em (multiply by the font size); the distance field
// lets one atlas draw crisp text at any size: the shader thresholds it at 0.5
// and smooths over one screen pixel. Italic is drawn by slanting the quads.
// Characters outside the set draw as U+FFFD (or '?').
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/text/DistanceField.h"
#include "render/text/SdfAtlas.h"

namespace vc {

class Texture;

enum class FontFace : uint8_t { Regular = 0, Bold = 1 };

struct Glyph {
  int index = 0;        // glyph id in its face (kerning key)
  float advance = 0;    // em
  float left = 0, bottom = 0, right = 0, top = 0;  // quad around the pen on the baseline, em, y up
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;            // atlas coordinates; v0 is the top edge
  bool visible = false;                            // false for blanks (no quad)
};

struct FontBakeSettings {
  int pixelsPerEm = 40;  // size the distance field is sampled at
  int spreadPixels = 5;  // distance covered on each side of the edge, atlas pixels
};

class Font {
 public:
  // Both return nullptr (and log why) when a face cannot be read or parsed.
  // A missing bold face is not fatal: bold text then uses the regular glyphs.
  static std::unique_ptr<Font> FromFiles(const std::string& regularPath, const std::string& boldPath,
                                         FontBakeSettings settings = {});
  static std::unique_ptr<Font> FromMemory(std::vector<unsigned char> regular, std::vector<unsigned char> bold,
                                          FontBakeSettings settings = {});

  // The game's font (content/fonts/DejaVuSans*.ttf), created on first use.
  // nullptr when the files are missing; that is logged once.
  static Font* Default();
  // Where Default() looks for its files (the folder holding DejaVuSans.ttf);
  // the web build points it at its preloaded content.
  static void SetDefaultFolder(std::string folder);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Never fails: a missing character gives the replacement glyph. Traces the
  // glyph's field on its first use (main thread only, like all rendering).
  const Glyph& GetGlyph(char32_t codepoint, FontFace face) const;
  bool HasGlyph(char32_t codepoint, FontFace face) const;
  // Extra advance between two glyphs of one face, em (usually negative).
  float Kerning(FontFace face, const Glyph& left, const Glyph& right) const;

  float Ascent() const { return ascent_; }    // em above the baseline
  float Descent() const { return descent_; }  // em below the baseline (negative)
  float LineGap() const { return lineGap_; }  // em
  float LineHeight() const { return ascent_ - descent_ + lineGap_; }
  bool HasBoldFace() const { return hasBold_; }

  const SdfAtlas& Atlas() const { return atlas_; }
  // The atlas as a texture for the GPU (made on first use): white, with the
  // distance field in alpha; texture row r holds atlas row r, so a glyph's
  // v0..v1 address it directly. Shaders threshold alpha at 0.5.
  const std::shared_ptr<Texture>& AtlasTexture() const;
  // The distance, in em, from the edge to where the field saturates.
  float SpreadEm() const { return static_cast<float>(settings_.spreadPixels) / settings_.pixelsPerEm; }
  int GlyphCount() const;
  // How many glyphs have their field traced so far; BakeAll traces the rest.
  int BakedCount() const { return baked_; }
  void BakeAll() const;

 private:
  struct Face;
  struct Block;
  explicit Font(FontBakeSettings settings);
  bool AddFace(FontFace which, std::vector<unsigned char> data, const char* what);
  void Finish();
  bool BlockOf(const Face& face, int index, Block& block) const;
  void Bake(Face& face, int slot) const;
  Face& FaceFor(FontFace face) const;

  FontBakeSettings settings_;
  // Fields traced on first use fill these behind const lookups.
  mutable SdfAtlas atlas_;
  std::unique_ptr<Face> faces_[2];
  bool hasBold_ = false;
  float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0;
  mutable DistanceField distanceField_;  // scratch, reused per glyph
  mutable std::vector<uint8_t> scratch_;
  mutable int baked_ = 0;
  mutable std::shared_ptr<Texture> texture_;
};

}  // namespace vc
