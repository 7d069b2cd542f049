/*
 * Turns RGBA frames into GIF bytes in three ordered steps: Begin checks the sizes, builds the
 * palette and writes the header, AddFrame maps pixels to palette indices and compresses them, and
 * Finish closes the file and moves the bytes out. A non-null palette_ marks a file as open, so
 * AddFrame and Finish do nothing without a successful Begin. Histogram, median cut and pixel
 * lookup all share the same 15-bit bin numbers, which makes the lookup a single table read per
 * pixel.
 */
#include "render/GifWriter.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>

namespace vc {

namespace {
constexpr int kBins = 1 << 15;  // 5 bits per channel
// Red takes the top five bits, then green, then blue; alpha is ignored. (255, 128, 0) gives 31 <<
// 10 | 16 << 5 | 0 = 32256.
inline int Bin(const uint8_t* p) { return (p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3); }

struct Box {
  std::vector<int> bins;
  uint64_t count = 0;
};

}  // namespace

// The list ends up with 1 to 256 colours, so an index fits the one byte kept for each of the 32768
// bins.
struct GifWriter::Palette {
  std::vector<std::array<uint8_t, 3>> colours;
  std::vector<uint8_t> ofBin = std::vector<uint8_t>(kBins, 0);
};

namespace {

GifWriter::Palette MakePalette(int width, int height, const std::vector<GifWriter::Frame>& frames, int quality) {
  // The sums keep full 8-bit values, so a palette colour is the mean of its sampled pixels and not
  // of bin centres.
  std::vector<uint64_t> count(kBins, 0), sum(3 * kBins, 0);
  const size_t pixels = static_cast<size_t>(width) * height;
  // quality 100 samples every pixel, 1 about every 34th (odd, so rows do not alias).
  const size_t step = 1 + 2 * static_cast<size_t>((100 - std::clamp(quality, 1, 100)) / 6);
  for (const auto& f : frames) {
    for (size_t i = 0; i < pixels; i += step) {
      const uint8_t* p = &f[4 * i];
      int b = Bin(p);
      ++count[b];
      for (int c = 0; c < 3; ++c) sum[3 * b + c] += p[c];
    }
  }
  std::vector<Box> boxes(1);
  for (int b = 0; b < kBins; ++b)
    if (count[b]) {
      boxes[0].bins.push_back(b);
      boxes[0].count += count[b];
    }
  auto channel = [](int bin, int c) { return (bin >> (10 - 5 * c)) & 31; };
  // Split the most populous box that can split, along its widest channel, at the weighted median.
  while (boxes.size() < 256) {
    int pick = -1;
    for (size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].bins.size() > 1 && (pick < 0 || boxes[i].count > boxes[pick].count)) pick = static_cast<int>(i);
    // No box has two bins left to separate: the samples held fewer than 256 distinct bins, and
    // each has its own colour.
    if (pick < 0) break;
    Box& box = boxes[pick];
    int lo[3] = {31, 31, 31}, hi[3] = {0, 0, 0};
    for (int b : box.bins)
      for (int c = 0; c < 3; ++c) {
        lo[c] = std::min(lo[c], channel(b, c));
        hi[c] = std::max(hi[c], channel(b, c));
      }
    int axis = 0;
    for (int c = 1; c < 3; ++c)
      if (hi[c] - lo[c] > hi[axis] - lo[axis]) axis = c;
    std::sort(box.bins.begin(), box.bins.end(), [&](int a, int b) { return channel(a, axis) < channel(b, axis); });
    uint64_t half = box.count / 2, run = 0;
    // The cut stays between 1 and size - 1, so both halves keep a bin. Counts 10, 1, 1 give half =
    // 6 and cut after the first; counts 1, 1, 10 do not reach 6 in the loop and cut before the
    // last.
    size_t cut = 1;
    for (size_t i = 0; i + 1 < box.bins.size(); ++i) {
      run += count[box.bins[i]];
      cut = i + 1;
      if (run >= half) break;
    }
    Box other;
    other.bins.assign(box.bins.begin() + static_cast<long>(cut), box.bins.end());
    box.bins.resize(cut);
    for (int b : other.bins) other.count += count[b];
    // Work on `box` has to end before the push_back, which may move the boxes and leave the
    // reference dangling.
    box.count -= other.count;
    boxes.push_back(std::move(other));
  }
  GifWriter::Palette pal;
  for (const Box& box : boxes) {
    uint64_t s[3] = {0, 0, 0};
    for (int b : box.bins)
      for (int c = 0; c < 3; ++c) s[c] += sum[3 * b + c];
    std::array<uint8_t, 3> colour{0, 0, 0};
    for (int c = 0; c < 3; ++c) colour[c] = box.count ? static_cast<uint8_t>(s[c] / box.count) : 0;
    pal.colours.push_back(colour);
  }
  if (pal.colours.empty()) pal.colours.push_back({0, 0, 0});
  // Every bin (sampled or not) maps to its nearest palette colour.
  for (int b = 0; b < kBins; ++b) {
    // Each bin is judged by its middle: channel value 31 becomes 31 * 8 + 4 = 252. Bins without
    // samples matter too, since pixels skipped by the sampling may fall in them.
    int r = (channel(b, 0) << 3) | 4, g = (channel(b, 1) << 3) | 4, bl = (channel(b, 2) << 3) | 4;
    int best = 0, bestD = 1 << 30;
    for (size_t i = 0; i < pal.colours.size(); ++i) {
      int dr = r - pal.colours[i][0], dg = g - pal.colours[i][1], db = bl - pal.colours[i][2];
      int d = dr * dr + dg * dg + db * db;
      if (d < bestD) bestD = d, best = static_cast<int>(i);
    }
    pal.ofBin[b] = static_cast<uint8_t>(best);
  }
  return pal;
}

// LZW with 8-bit symbols, as GIF frames carry it, in sub-blocks of 255 bytes.
class Lzw {
 public:
  explicit Lzw(std::string& out) : out_(out) {}
  void Encode(const std::vector<uint8_t>& symbols) {
    Reset();
    Emit(kClear);
    int prefix = -1;
    for (uint8_t s : symbols) {
      if (prefix < 0) {
        prefix = s;
        continue;
      }
      // The prefix code fits in 12 bits and the symbol sits above it, so every pair has its own
      // key and none equals the empty mark -1.
      int key = (s << 12) | prefix;
      int slot = Find(key);
      if (keys_[slot] == key) {
        prefix = codes_[slot];
        continue;
      }
      // The longest known string ends here: its code goes out, that string plus `s` gets the next
      // free code, and `s` begins a new string.
      Emit(prefix);
      if (next_ < 4096) {
        keys_[slot] = key;
        codes_[slot] = static_cast<uint16_t>(next_++);
        // A decoder learns each entry one code later than it is added here, so the width grows
        // only once next_ passes the power of two: adding code 512 makes next_ 513, and codes then
        // take 10 bits.
        if (next_ > (1 << bits_) && bits_ < 12) ++bits_;
      } else {
        // The clear code must go out at the current width, before Reset returns to 9 bits.
        Emit(kClear);
        Reset();
      }
      prefix = s;
    }
    if (prefix >= 0) Emit(prefix);
    Emit(kEnd);
    if (nbits_ > 0) Byte(static_cast<uint8_t>(acc_));
    FlushBlock();
    out_ += '\0';
  }

 private:
  static constexpr int kClear = 256, kEnd = 257, kHash = 5003;
  void Reset() {
    keys_.assign(kHash, -1);
    codes_.assign(kHash, 0);
    next_ = 258;
    bits_ = 9;
  }
  int Find(int key) const {
    // At most 4096 - 258 = 3838 entries share the 5003 slots, so the probe always ends at the key
    // or a free slot.
    int slot = (key * 31 + (key >> 7)) % kHash;
    while (keys_[slot] != -1 && keys_[slot] != key) slot = slot + 1 == kHash ? 0 : slot + 1;
    return slot;
  }
  void Emit(int code) {
    // Codes are packed low bits first. The opening 256 at 9 bits sends a byte of 0 and leaves one
    // set bit, above which the next code is placed.
    acc_ |= static_cast<uint32_t>(code) << nbits_;
    nbits_ += bits_;
    while (nbits_ >= 8) {
      Byte(static_cast<uint8_t>(acc_ & 0xFF));
      acc_ >>= 8;
      nbits_ -= 8;
    }
  }
  void Byte(uint8_t b) {
    block_.push_back(static_cast<char>(b));
    // A block's length is stored in one byte, so 255 is the most it can hold.
    if (block_.size() == 255) FlushBlock();
  }
  void FlushBlock() {
    if (block_.empty()) return;
    out_ += static_cast<char>(block_.size());
    out_ += block_;
    block_.clear();
  }
  std::string& out_;
  std::string block_;
  std::vector<int> keys_;
  std::vector<uint16_t> codes_;
  int next_ = 258, bits_ = 9;
  uint32_t acc_ = 0;
  int nbits_ = 0;
};

// Low byte first, as GIF wants: 320 is written as 0x40, 0x01.
void U16(std::string& s, int v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
}  // namespace

// Defined here, where Palette is complete, because unique_ptr needs the full type to delete it.
GifWriter::GifWriter() = default;
GifWriter::~GifWriter() = default;

bool GifWriter::Begin(int width, int height, const std::vector<Frame>& frames, int delayCs, int quality, int loops) {
  // Cleared before the checks, so a failed Begin does not leave an earlier file open.
  palette_.reset();
  out_.clear();
  const size_t bytes = static_cast<size_t>(width) * height * 4;
  if (width < 1 || height < 1 || width > 65535 || height > 65535 || frames.empty()) return false;
  for (const Frame& f : frames)
    if (f.size() != bytes) return false;
  palette_ = std::make_unique<Palette>(MakePalette(width, height, frames, quality));
  width_ = width;
  height_ = height;
  delay_ = std::clamp(delayCs, 0, 65535);
  const Palette& pal = *palette_;
  out_ = "GIF89a";
  U16(out_, width);
  U16(out_, height);
  out_ += static_cast<char>(0xF7);  // a global table of 256 colours, 8-bit colour resolution
  out_ += '\0';
  out_ += '\0';
  // The header announces 256 entries whatever the palette's size, so the rest is filled with
  // black.
  for (size_t i = 0; i < 256; ++i)
    for (int c = 0; c < 3; ++c) out_ += static_cast<char>(i < pal.colours.size() ? pal.colours[i][c] : 0);
  if (frames.size() > 1 || loops > 0) {
    out_ += "\x21\xFF\x0BNETSCAPE2.0\x03\x01";
    U16(out_, std::clamp(loops, 0, 65535));  // 0 = forever
    out_ += '\0';
  }
  indices_.assign(static_cast<size_t>(width) * height, 0);
  return true;
}

void GifWriter::AddFrame(const Frame& f) {
  if (!palette_ || f.size() != static_cast<size_t>(width_) * height_ * 4) return;
  out_ += "\x21\xF9\x04";
  out_ += '\0';  // no disposal, no transparency
  U16(out_, delay_);
  out_ += '\0';
  out_ += '\0';
  out_ += '\x2C';
  U16(out_, 0);
  U16(out_, 0);
  U16(out_, width_);
  U16(out_, height_);
  out_ += '\0';
  for (size_t i = 0; i < indices_.size(); ++i) indices_[i] = palette_->ofBin[Bin(&f[4 * i])];
  out_ += '\x08';  // LZW minimum code size
  // A new encoder for each frame: its dictionary and bit buffer must not carry over.
  Lzw(out_).Encode(indices_);
}

std::string GifWriter::Finish() {
  if (!palette_) return {};
  out_ += '\x3B';
  // Without the palette, later frames are ignored and a second Finish returns empty until Begin
  // runs again.
  palette_.reset();
  return std::move(out_);
}

std::string GifWriter::Encode(int width, int height, const std::vector<Frame>& frames, int delayCs, int quality,
                              int loops) {
  GifWriter writer;
  if (!writer.Begin(width, height, frames, delayCs, quality, loops)) return {};
  for (const Frame& f : frames) writer.AddFrame(f);
  return writer.Finish();
}

bool GifWriter::Write(const std::string& path, int width, int height, const std::vector<Frame>& frames,
                      int delayCs, int quality, int loops) {
  std::string gif = Encode(width, height, frames, delayCs, quality, loops);
  if (gif.empty()) {
    Debug::LogWarning("GifWriter: nothing to write to " + path + " (no frames or wrong frame sizes)");
    return false;
  }
  return FileSystem::WriteText(path, gif);
}

}  // namespace vc
