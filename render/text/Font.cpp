/*
 * Loads one or two TrueType faces, gives each distinct glyph of a fixed character set a slot and a
 * place in a shared distance-field atlas, and fills those places lazily. Both factories end in
 * AddFace, which parses a face, and then Finish, which measures, packs and sets texture
 * coordinates for both faces together. After that GetGlyph maps a character to a slot and calls
 * Bake once for a slot whose field is not there yet. The lookups are const but change the shared
 * atlas, scratch buffers and texture, so they must not run on two threads at once.
 */
#include "render/text/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "render/Texture.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if __has_include(<stb_truetype.h>)
#include <stb_truetype.h>
#else
#include <stb/stb_truetype.h>
#endif

namespace vc {

namespace {

// The characters every face is baked with: what the game's languages and its
// symbols need. tools/fonts/subset-fonts.sh cuts the shipped files to the same set.
constexpr std::array<std::pair<char32_t, char32_t>, 20> kCharacterSet{{
    {0x0020, 0x007E}, {0x00A0, 0x017F}, {0x2013, 0x2014}, {0x2018, 0x201E}, {0x2020, 0x2022},
    {0x2026, 0x2026}, {0x2030, 0x2030}, {0x2039, 0x203A}, {0x20AC, 0x20AC}, {0x2122, 0x2122},
    {0x2190, 0x2193}, {0x25B6, 0x25B6}, {0x25C0, 0x25C0}, {0x25CF, 0x25CF}, {0x2605, 0x2606},
    {0x2660, 0x2660}, {0x2663, 0x2663}, {0x2665, 0x2666}, {0x2713, 0x2713}, {0xFFFD, 0xFFFD},
}};
// One past the end of the second range above (0x017F), so the array covers Latin text and the hash
// map takes only the punctuation and symbols.
constexpr char32_t kDirectLimit = 0x180;  // codepoints below this are looked up by array

// Empty: the content folder's fonts (where the web build packs them), else the source tree's.
std::string& DefaultFolder() {
  static std::string folder;
  return folder;
}

// An empty file counts as a failure, so a successful read gives at least one byte to parse.
bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

// Order matters: the left glyph takes the high 16 bits, the right one the low 16. Left 3 and right
// 5 give 0x00030005, while 5 and 3 give 0x00050003.
uint32_t PairKey(int a, int b) { return (static_cast<uint32_t>(a) << 16) | static_cast<uint32_t>(b & 0xFFFF); }

}  // namespace

// A glyph's distance-field block, in atlas pixels, around the pen at its origin.
struct Font::Block {
  // Relative to the pen, so y0 is normally negative for a glyph standing on the baseline. x1 and
  // y1 are exclusive.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // rows go down
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
};

// One parsed font file and its lookup tables. `glyphs`, `atlasPosition` and `baked` run in
// parallel, all indexed by slot; a slot is not the font's own glyph index, which is kept in
// Glyph::index.
struct Font::Face {
  // stbtt_fontinfo keeps a pointer into these bytes, so they must stay unchanged for as long as
  // `info` is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float unitsToEm = 0;
  std::vector<Glyph> glyphs;
  std::array<int32_t, kDirectLimit> direct{};
  std::unordered_map<char32_t, int32_t> others;
  std::unordered_map<uint32_t, float> kerning;
  // Set to a valid slot by Finish, which is what lets GetGlyph index with it unchecked.
  int32_t replacement = -1;
  // Per slot: where its block sits in the atlas and whether its field is there yet.
  std::vector<std::array<int, 2>> atlasPosition;
  std::vector<uint8_t> baked;

  // Returns -1 for a character the face lacks; the caller chooses the fallback.
  int32_t Slot(char32_t cp) const {
    if (cp < kDirectLimit) return direct[cp];
    auto it = others.find(cp);
    return it == others.end() ? -1 : it->second;
  }
};

Font::Font(FontBakeSettings settings) : settings_(settings), atlas_(1024, 256, 4096) {
  // The lower bound also keeps the divisions by pixelsPerEm, here and in SpreadEm, away from zero.
  settings_.pixelsPerEm = std::clamp(settings_.pixelsPerEm, 8, 256);
  settings_.spreadPixels = std::clamp(settings_.spreadPixels, 1, 32);
}

// Defined here because unique_ptr<Face> needs the complete Face type to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::FromFiles(const std::string& regularPath, const std::string& boldPath,
                                      FontBakeSettings settings) {
  std::vector<unsigned char> regular, bold;
  if (!ReadFile(regularPath, regular)) {
    Debug::LogError("Font: cannot read " + regularPath);
    return nullptr;
  }
  if (!boldPath.empty() && !ReadFile(boldPath, bold)) {
    Debug::LogWarning("Font: cannot read " + boldPath + "; bold text uses the regular face");
  }
  return FromMemory(std::move(regular), std::move(bold), settings);
}

std::unique_ptr<Font> Font::FromMemory(std::vector<unsigned char> regular, std::vector<unsigned char> bold,
                                       FontBakeSettings settings) {
  std::unique_ptr<Font> font(new Font(settings));
  // The regular face is required because FaceFor falls back to it without a check. A bold face
  // that fails to parse only leaves hasBold_ false.
  if (!font->AddFace(FontFace::Regular, std::move(regular), "regular")) return nullptr;
  if (!bold.empty()) font->hasBold_ = font->AddFace(FontFace::Bold, std::move(bold), "bold");
  font->Finish();
  return font;
}

// Takes effect only before the first call of Default(), which reads the folder once.
void Font::SetDefaultFolder(std::string folder) { DefaultFolder() = std::move(folder); }

Font* Font::Default() {
  static std::unique_ptr<Font> font;
  static bool tried = false;
  if (!tried) {
    // Set before the attempt, so a failed load is remembered too and later calls return null
    // without touching the disk or logging again.
    tried = true;
    std::vector<std::string> folders;
    if (!DefaultFolder().empty()) folders.push_back(DefaultFolder());
    else folders = {FileSystem::Join(Resources::ContentDir(), "fonts"), std::string(VERTICORA_SOURCE_DIR) + "/content/fonts"};
    for (const std::string& folder : folders) {
      // Probes quietly, so a candidate folder without the font logs no error while another may
      // still have it.
      if (!std::ifstream(folder + "/DejaVuSans.ttf", std::ios::binary)) continue;
      font = FromFiles(folder + "/DejaVuSans.ttf", folder + "/DejaVuSans-Bold.ttf");
      break;
    }
    // Nothing found: the first folder's read error says where it looked.
    if (!font) font = FromFiles(folders.front() + "/DejaVuSans.ttf", folders.front() + "/DejaVuSans-Bold.ttf");
  }
  return font.get();
}

bool Font::AddFace(FontFace which, std::vector<unsigned char> data, const char* what) {
  auto face = std::make_unique<Face>();
  face->data = std::move(data);
  const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
    Debug::LogError(std::string("Font: the ") + what + " face is not a TrueType font");
    return false;
  }
  // Font units to em: with 2048 units per em this is 1/2048, so an advance of 1024 becomes 0.5 em.
  face->unitsToEm = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
  // Value-initialised entries are 0, which is a real slot; -1 has to be written to mean missing.
  face->direct.fill(-1);
  // Line metrics come from the regular face alone, so bold text does not change the line height.
  if (which == FontFace::Regular) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    ascent_ = ascent * face->unitsToEm;
    descent_ = descent * face->unitsToEm;
    lineGap_ = gap * face->unitsToEm;
  }
  faces_[static_cast<int>(which)] = std::move(face);
  return true;
}

void Font::Finish() {
  // Every glyph's metrics and place in the atlas now (outline boxes only: cheap); the distance
  // fields, which cost nearly all of a bake, are traced when a glyph is first asked for. The
  // places are those of baking everything at once, tallest first (shelves waste least when the
  // glyphs in a row have similar heights), so the atlas never grows and texture coordinates
  // never change after this.
  struct Place {
    int face, slot, width, height;
  };
  std::vector<Place> places;
  for (int f = 0; f < 2; ++f) {
    Face* face = faces_[f].get();
    if (!face) continue;
    // Several characters can map to one glyph of the font; they then share a slot, one atlas block
    // and one bake.
    std::unordered_map<int, int32_t> slotOfGlyph;
    for (auto [first, last] : kCharacterSet) {
      for (char32_t cp = first; cp <= last; ++cp) {
        const int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(cp));
        // Index 0 is the font's missing-glyph shape. Skipping it leaves the lookup at -1, so
        // HasGlyph is false and GetGlyph uses the replacement.
        if (index == 0) continue;
        auto [it, added] = slotOfGlyph.emplace(index, static_cast<int32_t>(face->glyphs.size()));
        if (added) {
          Glyph g;
          g.index = index;
          int advance = 0, bearing = 0;
          stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
          g.advance = advance * face->unitsToEm;
          Block b;
          if (BlockOf(*face, index, b)) {
            const float px = static_cast<float>(settings_.pixelsPerEm);
            g.visible = true;
            g.left = b.x0 / px;
            g.right = b.x1 / px;
            // Rows go down but em go up, hence the sign. At 40 pixels per em, y0 = -34 gives top
            // 0.85 and y1 = 5 gives bottom -0.125. The quad includes the spread padding.
            g.top = -b.y0 / px;
            g.bottom = -b.y1 / px;
            places.push_back({f, static_cast<int>(face->glyphs.size()), b.Width(), b.Height()});
          }
          face->glyphs.push_back(g);
        }
        if (cp < kDirectLimit) face->direct[cp] = it->second;
        else face->others[cp] = it->second;
      }
    }
    if (int32_t rep = face->Slot(0xFFFD); rep >= 0) face->replacement = rep;
    else face->replacement = face->Slot('?');
    if (face->glyphs.empty()) face->glyphs.push_back(Glyph{});  // keeps lookups total
    if (face->replacement < 0) face->replacement = 0;
    face->atlasPosition.assign(face->glyphs.size(), {0, 0});
    face->baked.assign(face->glyphs.size(), 0);

    const int pairs = stbtt_GetKerningTableLength(&face->info);
    if (pairs > 0) {
      std::vector<stbtt_kerningentry> table(pairs);
      stbtt_GetKerningTable(&face->info, table.data(), pairs);
      for (const auto& e : table)
        if (slotOfGlyph.count(e.glyph1) && slotOfGlyph.count(e.glyph2))
          face->kerning[PairKey(e.glyph1, e.glyph2)] = e.advance * face->unitsToEm;
    }
  }

  // Both faces are packed as one list. The stable sort keeps face and slot order among equal
  // heights, so the same fonts and settings give the same places.
  std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.height > b.height; });
  for (const Place& p : places) {
    Face& face = *faces_[p.face];
    int x = 0, y = 0;
    if (atlas_.Allocate(p.width, p.height, x, y)) face.atlasPosition[p.slot] = {x, y};
    else face.glyphs[p.slot].visible = false;  // atlas full: draw as blank rather than garbage
  }

  // Texture coordinates only now, after the atlas reached its final height.
  const float pixelScaleFor1Em = static_cast<float>(settings_.pixelsPerEm);
  const float invW = 1.0f / atlas_.Width(), invH = 1.0f / atlas_.Height();
  for (auto& facePtr : faces_) {
    if (!facePtr) continue;
    for (size_t i = 0; i < facePtr->glyphs.size(); ++i) {
      Glyph& g = facePtr->glyphs[i];
      if (!g.visible) {
        // This also covers glyphs the full atlas turned away: their position is still (0, 0), and
        // baking them would overwrite whatever block sits there.
        facePtr->baked[i] = 1;  // nothing to trace
        continue;
      }
      const auto [x, y] = facePtr->atlasPosition[i];
      // Recovers the block size from the em edges. Dividing and multiplying by pixelsPerEm can
      // leave 26.999998 for 27, so the rounding below restores whole pixels.
      const float w = (g.right - g.left) * pixelScaleFor1Em, h = (g.top - g.bottom) * pixelScaleFor1Em;
      g.u0 = x * invW;
      g.v0 = y * invH;
      g.u1 = (x + std::round(w)) * invW;
      g.v1 = (y + std::round(h)) * invH;
    }
  }
}

// The outline's box at the bake size, padded by the spread; false for a blank glyph.
bool Font::BlockOf(const Face& face, int index, Block& block) const {
  if (stbtt_IsGlyphEmpty(&face.info, index)) return false;
  int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  if (!stbtt_GetGlyphBox(&face.info, index, &xmin, &ymin, &xmax, &ymax)) return false;
  const float scale = face.unitsToEm * static_cast<float>(settings_.pixelsPerEm);
  const int pad = settings_.spreadPixels;
  // Rounds outwards, then pads. With a scale of 40/2048 and a spread of 5, xmin 100 is 1.95 pixels
  // and gives 1 - 5 = -4; xmax 1200 is 23.44 and gives 24 + 5 = 29, a width of 33.
  block.x0 = static_cast<int>(std::floor(xmin * scale)) - pad;
  block.x1 = static_cast<int>(std::ceil(xmax * scale)) + pad;
  // Negating y swaps the ends: the highest point, ymax, becomes the first row.
  block.y0 = static_cast<int>(std::floor(-ymax * scale)) - pad;
  block.y1 = static_cast<int>(std::ceil(-ymin * scale)) + pad;
  return true;
}

// Traces one glyph's outline into its distance field at its place in the atlas (and in the
// texture, when that exists already: the next draw uploads it).
void Font::Bake(Face& face, int slot) const {
  face.baked[slot] = 1;
  const int index = face.glyphs[slot].index;
  Block b;
  // Bake repeats the box computed in Finish. Scale and spread must not change in between, or the
  // block would no longer match its reserved place.
  if (!BlockOf(face, index, b)) return;
  const float scale = face.unitsToEm * static_cast<float>(settings_.pixelsPerEm);
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(&face.info, index, &vertices);
  // Font units to pixels inside the block: subtracting x0 and y0 puts the block's top-left corner
  // at (0, 0).
  const auto X = [&](float v) { return v * scale - b.x0; };
  const auto Y = [&](float v) { return -v * scale - b.y0; };
  distanceField_.Clear();
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    switch (v.type) {
      case STBTT_vmove: distanceField_.MoveTo(X(v.x), Y(v.y)); break;
      case STBTT_vline: distanceField_.LineTo(X(v.x), Y(v.y)); break;
      case STBTT_vcurve: distanceField_.QuadTo(X(v.cx), Y(v.cy), X(v.x), Y(v.y)); break;
      case STBTT_vcubic:
        distanceField_.CubicTo(X(v.cx), Y(v.cy), X(v.cx1), Y(v.cy1), X(v.x), Y(v.y));
        break;
      default: break;
    }
  }
  // stb_truetype allocated the vertices, and the caller has to free them.
  stbtt_FreeShape(&face.info, vertices);

  // Uses the same spread as the block's padding, so the field has room to fall to 0 outside the
  // outline before the block ends.
  distanceField_.Generate(b.Width(), b.Height(), static_cast<float>(settings_.spreadPixels), scratch_);
  const auto [x, y] = face.atlasPosition[slot];
  atlas_.Blit(x, y, b.Width(), b.Height(), scratch_.data());
  ++baked_;
  // Without a texture there is nothing to patch: AtlasTexture copies the whole atlas, with every
  // field baked so far, when it makes one.
  if (!texture_) return;
  std::vector<uint8_t>& rgba = texture_->MutablePixels();
  const std::vector<uint8_t>& field = atlas_.Pixels();
  for (int row = y; row < y + b.Height(); ++row)
    for (int col = x; col < x + b.Width(); ++col) {
      const size_t i = static_cast<size_t>(row) * atlas_.Width() + col;
      // Alpha only; AtlasTexture has already set the colour channels to white.
      rgba[4 * i + 3] = field[i];
    }
}

// Blank glyphs are marked baked without being counted, so BakedCount can stay below GlyphCount
// even after this.
void Font::BakeAll() const {
  for (const auto& f : faces_)
    if (f)
      for (size_t slot = 0; slot < f->glyphs.size(); ++slot)
        if (!f->baked[slot]) Bake(*f, static_cast<int>(slot));
}

Font::Face& Font::FaceFor(FontFace face) const {
  const auto& chosen = faces_[static_cast<int>(face)];
  return chosen ? *chosen : *faces_[0];
}

const Glyph& Font::GetGlyph(char32_t codepoint, FontFace face) const {
  Face& f = FaceFor(face);
  const int32_t found = f.Slot(codepoint);
  const int32_t slot = found >= 0 ? found : f.replacement;
  if (!f.baked[slot]) Bake(f, slot);
  // The reference stays valid for the font's lifetime, because the glyph list does not grow after
  // Finish.
  return f.glyphs[slot];
}

// Looks only in the face that would be used, ignores the replacement and traces nothing.
bool Font::HasGlyph(char32_t codepoint, FontFace face) const { return FaceFor(face).Slot(codepoint) >= 0; }

// Both glyphs must come from this face, since glyph indices mean nothing in another one. A pair
// without an entry gives 0.
float Font::Kerning(FontFace face, const Glyph& left, const Glyph& right) const {
  const Face& f = FaceFor(face);
  if (f.kerning.empty()) return 0;
  auto it = f.kerning.find(PairKey(left.index, right.index));
  return it == f.kerning.end() ? 0.0f : it->second;
}

const std::shared_ptr<Texture>& Font::AtlasTexture() const {
  if (!texture_) {
    texture_ = std::make_shared<Texture>(atlas_.Width(), atlas_.Height(), TextureFilter::Linear, TextureWrap::Clamp);
    std::vector<uint8_t>& rgba = texture_->MutablePixels();
    const std::vector<uint8_t>& field = atlas_.Pixels();
    for (size_t i = 0; i < field.size(); ++i) {
      rgba[4 * i + 0] = rgba[4 * i + 1] = rgba[4 * i + 2] = 255;
      rgba[4 * i + 3] = field[i];
    }
  }
  return texture_;
}

// Counts slots, not characters: characters sharing a glyph count once, and each loaded face adds
// its own.
int Font::GlyphCount() const {
  int n = 0;
  for (const auto& f : faces_)
    if (f) n += static_cast<int>(f->glyphs.size());
  return n;
}

}  // namespace vc
