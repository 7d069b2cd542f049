// GIF export, checked by decoding what was written with an independent
// reader (below): the palette, the frames, the timing and the loop.
#include "render/GifWriter.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace vc {
namespace {

// Checks the GIF encoder by a round trip: synthetic RGBA frames go through GifWriter, a small
// reader decodes the bytes, and the result is compared with the input pixels. The reader walks the
// file block by block with one cursor, gathering delays, loop count and RGB frames, and reports
// failure on truncated or inconsistent data. One test demands exact colours from a small palette,
// another a bounded mean error on many colours, and the last covers rejected input and a single
// still frame.
struct Decoded {
  int width = 0, height = 0, loops = -1;
  std::vector<int> delays;
  std::vector<std::vector<uint8_t>> frames;  // RGB
};

// A plain GIF reader: global palette, extensions, LZW frames without interlace.
bool Decode(const std::string& s, Decoded& d) {
  auto u8 = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  // Little-endian: bytes 0x40 0x01 read as 320.
  auto u16 = [&](size_t i) { return u8(i) | u8(i + 1) << 8; };
  if (s.size() < 13 || s.compare(0, 6, "GIF89a") != 0) return false;
  d.width = u16(6);
  d.height = u16(8);
  if (!(u8(10) & 0x80)) return false;
  // The low three bits hold the palette size as a power of two: 0 gives 2 colours, 7 gives 256.
  size_t colours = size_t{2} << (u8(10) & 7), p = 13;
  std::vector<uint8_t> pal(s.begin() + 13, s.begin() + 13 + static_cast<long>(3 * colours));
  p += 3 * colours;
  while (p < s.size()) {
    uint8_t tag = u8(p++);
    if (tag == 0x3B) return true;
    if (tag == 0x21) {
      uint8_t label = u8(p++);
      // The cursor is on the block's size byte here; one flags byte follows, then the delay.
      if (label == 0xF9) d.delays.push_back(u16(p + 2));
      if (label == 0xFF && s.compare(p + 1, 11, "NETSCAPE2.0") == 0) d.loops = u16(p + 14);
      while (u8(p)) p += 1 + u8(p);
      ++p;
      continue;
    }
    if (tag != 0x2C) return false;
    int w = u16(p + 4), h = u16(p + 6);
    p += 9;
    int minBits = u8(p++);
    std::string data;
    while (u8(p)) {
      data.append(s, p + 1, u8(p));
      p += 1 + u8(p);
    }
    ++p;
    const int clear = 1 << minBits, end = clear + 1;
    std::vector<std::vector<uint8_t>> table;
    auto resetTable = [&] {
      // The clear and end codes get empty slots, so the first learned string lands at end + 1, the
      // number the encoder gives it.
      table.assign(static_cast<size_t>(end + 1), {});
      for (int i = 0; i < clear; ++i) table[i] = {static_cast<uint8_t>(i)};
    };
    resetTable();
    int bits = minBits + 1, prev = -1;
    size_t bitPos = 0;
    std::vector<uint8_t> indices;
    while (true) {
      // A stream that runs out before its end code is a failure, not a short frame.
      if ((bitPos + bits + 7) / 8 > data.size()) return false;
      int code = 0;
      for (int b = 0; b < bits; ++b, ++bitPos) code |= ((static_cast<uint8_t>(data[bitPos / 8]) >> (bitPos % 8)) & 1) << b;
      if (code == clear) {
        resetTable();
        bits = minBits + 1;
        prev = -1;
        continue;
      }
      if (code == end) break;
      std::vector<uint8_t> entry;
      if (code < static_cast<int>(table.size())) entry = table[code];
      else if (code == static_cast<int>(table.size()) && prev >= 0) {
        entry = table[prev];
        entry.push_back(table[prev][0]);
      } else return false;
      indices.insert(indices.end(), entry.begin(), entry.end());
      // The first code after a clear has no predecessor and adds nothing. At 4096 entries the
      // table freezes until the next clear.
      if (prev >= 0 && table.size() < 4096) {
        auto grown = table[prev];
        grown.push_back(entry[0]);
        table.push_back(grown);
        // Codes widen once the table fills the current width: with minBits 2 it starts at 6
        // entries and 3 bits, and the eighth entry moves it to 4 bits.
        if (table.size() == (size_t{1} << bits) && bits < 12) ++bits;
      }
      prev = code;
    }
    if (indices.size() != static_cast<size_t>(w) * h) return false;
    std::vector<uint8_t> rgb;
    for (uint8_t i : indices)
      for (int c = 0; c < 3; ++c) rgb.push_back(pal[3 * i + c]);
    d.frames.push_back(std::move(rgb));
  }
  // The data ended without the trailer byte, so the file is incomplete.
  return false;
}

GifWriter::Frame Fill(int w, int h, uint32_t (*colour)(int x, int y, int f), int f) {
  GifWriter::Frame px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t c = colour(x, y, f);
      uint8_t* p = &px[4 * (static_cast<size_t>(y) * w + x)];
      p[0] = c >> 16, p[1] = (c >> 8) & 255, p[2] = c & 255, p[3] = 255;
    }
  return px;
}

TEST(GifWriterTest, FewColoursSurviveExactlyWithTimingAndLoop) {
  auto colour = [](int x, int y, int f) -> uint32_t {
    static const uint32_t kColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFD54F};
    // x / 3 runs from 0 to 5 across 17 pixels, so every row holds all six colours, and f shifts
    // the pattern from frame to frame.
    return kColours[(x / 3 + y / 2 + f) % 6];
  };
  std::vector<GifWriter::Frame> frames;
  for (int f = 0; f < 3; ++f) frames.push_back(Fill(17, 9, colour, f));
  Decoded d;
  ASSERT_TRUE(Decode(GifWriter::Encode(17, 9, frames, 7, 100), d));
  EXPECT_EQ(d.width, 17);
  EXPECT_EQ(d.height, 9);
  EXPECT_EQ(d.loops, 0);  // forever
  EXPECT_EQ(d.delays, (std::vector<int>{7, 7, 7}));
  ASSERT_EQ(d.frames.size(), 3u);
  for (int f = 0; f < 3; ++f)
    for (int i = 0; i < 17 * 9; ++i)
      for (int c = 0; c < 3; ++c) ASSERT_EQ(d.frames[f][3 * i + c], frames[f][4 * i + c]) << f << " " << i;
}

TEST(GifWriterTest, ManyColoursAndLargeFramesStayCloseThroughTableResets) {
  // A smooth gradient with noise: thousands of colours and long LZW runs that refill the table.
  auto colour = [](int x, int y, int f) -> uint32_t {
    uint32_t n = static_cast<uint32_t>(x * 7919 + y * 104729 + f * 13) % 23;
    uint32_t r = static_cast<uint32_t>(x * 255 / 319), g = static_cast<uint32_t>(y * 255 / 239);
    uint32_t b = std::min<uint32_t>(255, (128 + n * 5) & 255);
    return r << 16 | g << 8 | b;
  };
  std::vector<GifWriter::Frame> frames{Fill(320, 240, colour, 0), Fill(320, 240, colour, 1)};
  std::string gif = GifWriter::Encode(320, 240, frames, 4, 65);
  Decoded d;
  ASSERT_TRUE(Decode(gif, d));
  ASSERT_EQ(d.frames.size(), 2u);
  double err = 0;
  for (size_t i = 0; i < 320 * 240; ++i)
    for (int c = 0; c < 3; ++c) err += std::fabs(d.frames[1][3 * i + c] - frames[1][4 * i + c]);
  EXPECT_LT(err / (320 * 240 * 3), 8.0);  // mean error per channel, of 255
  // Two bytes per pixel over two frames: less than one byte for each palette index.
  EXPECT_LT(gif.size(), 320u * 240 * 2);   // it compressed
}

TEST(GifWriterTest, BadInputGivesNothing) {
  LogCapture log;
  Debug::SetConsoleEnabled(false);
  GifWriter::Frame small(4 * 4 * 4, 0);
  EXPECT_TRUE(GifWriter::Encode(4, 4, {}, 5).empty());
  // The frame holds 64 bytes, while 5 × 4 pixels need 80.
  EXPECT_TRUE(GifWriter::Encode(5, 4, {small}, 5).empty());  // wrong size
  EXPECT_TRUE(GifWriter::Encode(0, 4, {small}, 5).empty());
  EXPECT_FALSE(GifWriter::Write("/nonexistent/x.gif", 4, 4, {}, 5));
  EXPECT_TRUE(log.ContainsSubstring("GifWriter: nothing to write"));
  // One black frame: a still picture, no loop block needed.
  Decoded d;
  ASSERT_TRUE(Decode(GifWriter::Encode(4, 4, {small}, 0), d));
  // Still the initial value: the reader met no loop block.
  EXPECT_EQ(d.loops, -1);
  EXPECT_EQ(d.frames.size(), 1u);
}

}  // namespace
}  // namespace vc
