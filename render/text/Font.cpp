/*
 * Loads a regular and an optional bold TrueType face and bakes their characters into one
 * distance-field atlas with em-based metrics. FromFiles reads the bytes and hands them to
 * FromMemory, which adds the regular face, then the bold one, and calls Finish once to bake, pack
 * and assign texture coordinates. From then on the glyph tables stay fixed, and lookups go from
 * codepoint to slot to Glyph. The GPU texture is the one part built later, on first request.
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
constexpr char32_t kDirectLimit = 0x180;  // codepoints below this are looked up by array

// Empty: the content folder's fonts (where the web build packs them), else the source tree's.
std::string& DefaultFolder() {
  // A function-local static is constructed on first use, so it is ready even when called during
  // another file's static initialisation.
  static std::string folder;
  return folder;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // An empty file counts as a failed read, which lets FromMemory take empty bold data to mean that
  // there is no bold face.
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

// Order matters: the left glyph sits in the high half, so (3, 5) gives 0x00030005 and (5, 3) is a
// different pair. TrueType glyph ids fit in 16 bits.
uint32_t PairKey(int a, int b) { return (static_cast<uint32_t>(a) << 16) | static_cast<uint32_t>(b & 0xFFFF); }

}  // namespace

// A baked bitmap waiting for its place in the atlas.
struct Font::PendingBitmap {
  int face;
  // Index into the owning face's glyphs, so the packer can find the glyph again after sorting.
  int slot;
  int width, height;
  std::vector<uint8_t> pixels;
};


struct Font::Face {
  // info keeps a pointer into these bytes, so they must stay alive and unmoved in memory as long
  // as info is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  // Multiplies font units into em: with 2048 units per em, an advance of 1024 becomes 0.5.
  float unitsToEm = 0;
  // Indexed by slot. Several codepoints can lead to one slot when the face maps them to the same
  // glyph.
  std::vector<Glyph> glyphs;
  std::array<int32_t, kDirectLimit> direct{};
  std::unordered_map<char32_t, int32_t> others;
  std::unordered_map<uint32_t, float> kerning;
  int32_t replacement = -1;
  std::vector<std::array<int, 2>> atlasPosition;  // per slot, pixels, until Finish()

  int32_t Slot(char32_t cp) const {
    if (cp < kDirectLimit) return direct[cp];
    auto it = others.find(cp);
    return it == others.end() ? -1 : it->second;
  }
};

Font::Font(FontBakeSettings settings) : settings_(settings), atlas_(1024, 256, 4096) {
  // The lower bound also keeps SpreadEm from dividing by zero.
  settings_.pixelsPerEm = std::clamp(settings_.pixelsPerEm, 8, 256);
  settings_.spreadPixels = std::clamp(settings_.spreadPixels, 1, 32);
}

// Defined here because destroying the Face pointers needs the complete Face type, which the header
// only declares.
Font::~Font() = default;

std::unique_ptr<Font> Font::FromFiles(const std::string& regularPath, const std::string& boldPath,
                                      FontBakeSettings settings) {
  std::vector<unsigned char> regular, bold;
  if (!ReadFile(regularPath, regular)) {
    Debug::LogError("Font: cannot read " + regularPath);
    return nullptr;
  }
  // An empty path means no bold face was wanted and passes silently; a path that fails to read is
  // logged, and loading goes on with bold left empty.
  if (!boldPath.empty() && !ReadFile(boldPath, bold)) {
    Debug::LogWarning("Font: cannot read " + boldPath + "; bold text uses the regular face");
  }
  return FromMemory(std::move(regular), std::move(bold), settings);
}

std::unique_ptr<Font> Font::FromMemory(std::vector<unsigned char> regular, std::vector<unsigned char> bold,
                                       FontBakeSettings settings) {
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<Font> font(new Font(settings));
  if (!font->AddFace(FontFace::Regular, std::move(regular), "regular")) return nullptr;
  // If the bold data does not parse, its entry in faces_ stays null and FaceFor falls back to the
  // regular face.
  if (!bold.empty()) font->hasBold_ = font->AddFace(FontFace::Bold, std::move(bold), "bold");
  font->Finish();
  return font;
}

// Takes effect only before the first call to Default, which picks its folder once and keeps the
// result.
void Font::SetDefaultFolder(std::string folder) { DefaultFolder() = std::move(folder); }

Font* Font::Default() {
  static std::unique_ptr<Font> font;
  static bool tried = false;
  if (!tried) {
    // Set before loading, so a failure is remembered too and later calls return nullptr without
    // touching the disk or logging again.
    tried = true;
    std::vector<std::string> folders;
    if (!DefaultFolder().empty()) folders.push_back(DefaultFolder());
    else folders = {FileSystem::Join(Resources::ContentDir(), "fonts"), std::string(VERTICORA_SOURCE_DIR) + "/content/fonts"};
    for (const std::string& folder : folders) {
      // Only the regular file decides which folder is used; a folder without the bold file is
      // still accepted.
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
  // Index 0 selects the first font when the data is a collection; a negative result means the data
  // is not a recognised font.
  const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
    Debug::LogError(std::string("Font: the ") + what + " face is not a TrueType font");
    return false;
  }
  face->unitsToEm = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
  // Slot 0 is a real glyph, so the zeros from initialisation would make unmapped characters look
  // present.
  face->direct.fill(-1);
  // Line metrics come from the regular face alone, so switching to bold inside a line does not
  // change its height.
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
  // Bake every face's bitmaps first, then pack tallest first: shelves waste
  // least when the glyphs in a row have similar heights.
  std::vector<PendingBitmap> pending;
  const float pixelScaleFor1Em = static_cast<float>(settings_.pixelsPerEm);
  for (int f = 0; f < 2; ++f) {
    Face* face = faces_[f].get();
    if (!face) continue;
    // Maps glyph id to slot, so characters that share a glyph, as space and no-break space may,
    // are baked and stored once.
    std::unordered_map<int, int32_t> slotOfGlyph;
    for (auto [first, last] : kCharacterSet) {
      for (char32_t cp = first; cp <= last; ++cp) {
        const int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(cp));
        // Glyph 0 is TrueType's missing-glyph shape. Skipping it leaves the character unmapped, so
        // lookups use the replacement instead.
        if (index == 0) continue;
        // The slot is the current length of glyphs, so the glyph must be pushed before the next
        // new one is looked up.
        auto [it, added] = slotOfGlyph.emplace(index, static_cast<int32_t>(face->glyphs.size()));
        if (added) {
          Glyph g;
          g.index = index;
          int advance = 0, bearing = 0;
          stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
          g.advance = advance * face->unitsToEm;
          BakeGlyph(*face, index, g, f, static_cast<int>(face->glyphs.size()), pending);
          face->glyphs.push_back(g);
        }
        if (cp < kDirectLimit) face->direct[cp] = it->second;
        else face->others[cp] = it->second;
      }
    }
    // The fallback order is U+FFFD, then the question mark, then slot 0, so replacement ends up a
    // valid index whatever the face contains.
    if (int32_t rep = face->Slot(0xFFFD); rep >= 0) face->replacement = rep;
    else face->replacement = face->Slot('?');
    if (face->glyphs.empty()) face->glyphs.push_back(Glyph{});  // keeps lookups total
    if (face->replacement < 0) face->replacement = 0;
    face->atlasPosition.assign(face->glyphs.size(), {0, 0});

    const int pairs = stbtt_GetKerningTableLength(&face->info);
    if (pairs > 0) {
      std::vector<stbtt_kerningentry> table(pairs);
      stbtt_GetKerningTable(&face->info, table.data(), pairs);
      // Keys use glyph ids, not slots or codepoints. Pairs with an unbaked glyph are dropped
      // because no lookup could ask for them.
      for (const auto& e : table)
        if (slotOfGlyph.count(e.glyph1) && slotOfGlyph.count(e.glyph2))
          face->kerning[PairKey(e.glyph1, e.glyph2)] = e.advance * face->unitsToEm;
    }
  }

  // A stable sort keeps glyphs of equal height in bake order, so the same input is packed in the
  // same sequence each time.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const PendingBitmap& a, const PendingBitmap& b) { return a.height > b.height; });
  for (PendingBitmap& p : pending) {
    Face& face = *faces_[p.face];
    int x = 0, y = 0;
    if (atlas_.Allocate(p.width, p.height, x, y)) {
      atlas_.Blit(x, y, p.width, p.height, p.pixels.data());
      face.atlasPosition[p.slot] = {x, y};
    } else {
      // The advance is kept, so the text after the blank keeps its position.
      face.glyphs[p.slot].visible = false;  // atlas full: draw as blank rather than garbage
    }
  }

  // Texture coordinates only now, after the atlas reached its final height.
  const float invW = 1.0f / atlas_.Width(), invH = 1.0f / atlas_.Height();
  for (auto& facePtr : faces_) {
    if (!facePtr) continue;
    for (size_t i = 0; i < facePtr->glyphs.size(); ++i) {
      Glyph& g = facePtr->glyphs[i];
      if (!g.visible) continue;
      const auto [x, y] = facePtr->atlasPosition[i];
      // Recovers the bitmap size from the em quad. At 40 pixels per em, left -0.125 and right
      // 0.625 give 0.75 * 40 = 30 pixels; the rounding below removes float error from the round
      // trip.
      const float w = (g.right - g.left) * pixelScaleFor1Em, h = (g.top - g.bottom) * pixelScaleFor1Em;
      g.u0 = x * invW;
      g.v0 = y * invH;
      g.u1 = (x + std::round(w)) * invW;
      g.v1 = (y + std::round(h)) * invH;
    }
    facePtr->atlasPosition.clear();
    facePtr->atlasPosition.shrink_to_fit();
  }
}

// Traces one glyph's outline, padded by the spread, into a distance field.
void Font::BakeGlyph(Face& face, int index, Glyph& glyph, int faceNumber, int slot,
                     std::vector<PendingBitmap>& pending) {
  // A blank such as the space keeps its advance, gets no bitmap and stays invisible.
  if (stbtt_IsGlyphEmpty(&face.info, index)) return;
  int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  if (!stbtt_GetGlyphBox(&face.info, index, &xmin, &ymin, &xmax, &ymax)) return;
  const float px = static_cast<float>(settings_.pixelsPerEm);
  const float scale = face.unitsToEm * px;
  const int pad = settings_.spreadPixels;
  // Rounding outward keeps the whole outline inside the box. With 2048 units per em at 40 pixels,
  // scale is 40/2048, so xmin 0 and xmax 1024 give 0 - 5 and 20 + 5: a 30-pixel-wide bitmap with
  // pad 5.
  const int bx0 = static_cast<int>(std::floor(xmin * scale)) - pad;
  const int bx1 = static_cast<int>(std::ceil(xmax * scale)) + pad;
  // Font y points up while rows go down, so ymax decides the top row: ymax 1536 at the same scale
  // is 30 pixels, giving by0 = -35.
  const int by0 = static_cast<int>(std::floor(-ymax * scale)) - pad;  // rows go down
  const int by1 = static_cast<int>(std::ceil(-ymin * scale)) + pad;

  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(&face.info, index, &vertices);
  // Shifts the outline so the bitmap's corner is the origin. In the example above, xmin 0 lands at
  // x = 5, one pad in from the edge.
  const auto X = [&](float v) { return v * scale - bx0; };
  const auto Y = [&](float v) { return -v * scale - by0; };
  distanceField_.Clear();
  for (int i = 0; i < count; ++i) {
    const stbtt_vertex& v = vertices[i];
    switch (v.type) {
      case STBTT_vmove: distanceField_.MoveTo(X(v.x), Y(v.y)); break;
      case STBTT_vline: distanceField_.LineTo(X(v.x), Y(v.y)); break;
      case STBTT_vcurve: distanceField_.QuadTo(X(v.cx), Y(v.cy), X(v.x), Y(v.y)); break;
      case STBTT_vcubic:
        // The first control point is in cx, cy and the second in cx1, cy1; swapping them would
        // bend the curve wrongly.
        distanceField_.CubicTo(X(v.cx), Y(v.cy), X(v.cx1), Y(v.cy1), X(v.x), Y(v.y));
        break;
      default: break;
    }
  }
  // The vertices were allocated by stb_truetype and must be released here; the outline already
  // lives in distanceField_.
  stbtt_FreeShape(&face.info, vertices);

  PendingBitmap bitmap{faceNumber, slot, bx1 - bx0, by1 - by0, {}};
  // The padding doubles as the spread, so the field has room to fall to its outside limit before
  // the bitmap ends.
  distanceField_.Generate(bitmap.width, bitmap.height, static_cast<float>(pad), bitmap.pixels);
  glyph.visible = true;
  glyph.left = bx0 / px;
  glyph.right = bx1 / px;
  glyph.top = -by0 / px;
  glyph.bottom = -by1 / px;
  pending.push_back(std::move(bitmap));
}

const Font::Face& Font::FaceFor(FontFace face) const {
  const auto& chosen = faces_[static_cast<int>(face)];
  // The regular face is always there, because FromMemory gives out no font without it.
  return chosen ? *chosen : *faces_[0];
}

const Glyph& Font::GetGlyph(char32_t codepoint, FontFace face) const {
  const Face& f = FaceFor(face);
  const int32_t slot = f.Slot(codepoint);
  // The reference points into the face's own table and is valid as long as the font lives.
  return f.glyphs[slot >= 0 ? slot : f.replacement];
}

// Without a bold face this answers for the regular one, in line with what GetGlyph would return.
bool Font::HasGlyph(char32_t codepoint, FontFace face) const { return FaceFor(face).Slot(codepoint) >= 0; }

float Font::Kerning(FontFace face, const Glyph& left, const Glyph& right) const {
  const Face& f = FaceFor(face);
  if (f.kerning.empty()) return 0;
  // Both glyphs must come from this face, since glyph ids mean nothing in another one.
  auto it = f.kerning.find(PairKey(left.index, right.index));
  return it == f.kerning.end() ? 0.0f : it->second;
}

const std::shared_ptr<Texture>& Font::AtlasTexture() const {
  // Created once and then shared, so the atlas must already be finished when this is first called.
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

int Font::GlyphCount() const {
  int n = 0;
  for (const auto& f : faces_)
    if (f) n += static_cast<int>(f->glyphs.size());
  // Counts slots, so characters sharing a glyph count once per face, and blanks are included.
  return n;
}

}  // namespace vc
