/*
 * Checks Base64 encoding and decoding against fixed pairs in both directions, then the alternative
 * alphabet, and finally that malformed text yields no value.
 */
#include "framework/OrvelFramework.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(OrvelFrameworkBase64Test, StandardVectorsRoundTrip) {
  // RFC 4648's test vectors, and bytes that use the last two letters of the alphabet.
  const std::pair<std::string, std::string> casi[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foob", "Zm9vYg=="},
      {"foobar", "Zm9vYmFy"}, {"saveData", "c2F2ZURhdGE="}, {"\xfb\xff\xbf", "+/+/"},
      {std::string("\0\x01\xfe", 3), "AAH+"}, {"è", "w6g="},
  };
  for (const auto& [testo, base64] : casi) {
    EXPECT_EQ(OrvelFramework::ToBase64(testo), base64);
    EXPECT_EQ(OrvelFramework::FromBase64(base64), testo);
  }
  // The bytes FB FF BF split into the six-bit values 62, 63, 62, 63, the two letters that the flag
  // swaps.
  EXPECT_EQ(OrvelFramework::ToBase64("\xfb\xff\xbf", true), "-_-_");
  EXPECT_EQ(OrvelFramework::FromBase64("-_-_", true), "\xfb\xff\xbf");
}

TEST(OrvelFrameworkBase64Test, TextThatIsNotBase64IsRefused) {
  // Covers wrong padding, foreign characters, and the alternative letters without their flag.
  for (const char* cattivo : {"Zg=", "Zg=a", "Z===", "=Zg=", "Zm9v!mFy", "Zg==Zg==", "-_-_", "{\"chiave\":1}"})
    EXPECT_FALSE(OrvelFramework::FromBase64(cattivo).has_value()) << cattivo;
}

}  // namespace
}  // namespace vc
