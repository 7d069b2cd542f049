/*
 * Checks how structs described with VC_RECORD travel to JSON text and back, and what becomes of
 * input that does not fit. Records are written through vc::Json and DumpJson, and read back
 * through parsing and get<T>(), while a LogCapture picks up the messages. Text that is malformed
 * or nested too deeply yields an empty result. A single field with a wrong type or an unholdable
 * number keeps its member initializer and is logged, and the rest of the record is still read.
 */
#include "engine/Json.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

enum class Colour : int32_t { Red = 0, Green = 1, Blue = 2 };

struct Inner {
  float speed = 1.5f;
  std::vector<float> steps;
};
VC_RECORD(Inner, speed, steps)

struct Sample {
  // The initializers here and below differ from zero, so a kept default cannot be mistaken for a
  // zeroed field.
  int count = 7;
  float ratio = 0.3f;
  Colour colour = Colour::Green;
  std::string name = "default";
  bool flag = true;
  Inner inner;
};
VC_RECORD(Sample, count, ratio, colour, name, flag, inner)

TEST(JsonRecord, WritesFieldsInDeclarationOrderWithEnumsAsIntegersAndShortFloats) {
  Sample s;
  s.colour = Colour::Blue;
  s.inner.steps = {0.1f, 2.25f};
  vc::Json j = s;
  // Widened to double, 0.3f would print as 0.30000001192092896; the expected text wants the
  // shortest digits instead.
  EXPECT_EQ(vc::DumpJson(j, false),
            R"({"count":7,"ratio":0.3,"colour":2,"name":"default","flag":true,)"
            R"("inner":{"speed":1.5,"steps":[0.1,2.25]}})");
}

TEST(JsonRecord, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  vc::LogCapture log;
  // The inner object is partial too: it sets steps but must leave speed at 1.5.
  auto j = vc::ParseJson(R"({"ratio": 0.7, "unknown": [1,2,3], "inner": {"steps": [3]}, "count": "seven"})", "test");
  ASSERT_TRUE(j.has_value());
  Sample s = j->get<Sample>();
  EXPECT_FLOAT_EQ(s.ratio, 0.7f);
  EXPECT_EQ(s.count, 7);  // wrong type: keeps the default, logged
  EXPECT_EQ(s.colour, Colour::Green);
  EXPECT_EQ(s.name, "default");
  EXPECT_FLOAT_EQ(s.inner.speed, 1.5f);
  ASSERT_EQ(s.inner.steps.size(), 1u);
  EXPECT_TRUE(log.ContainsSubstring("\"count\""));
}

TEST(JsonRecord, EveryFloatSurvivesARoundTripBitForBit) {
  const float values[] = {0.3f, 0.1f, 1e-7f, 3.4028235e38f, -0.0f, 1.17549435e-38f, 123456.789f, 1.0f / 3.0f};
  for (float v : values) {
    Inner in;
    in.speed = v;
    auto text = vc::DumpJson(vc::Json(in));
    Inner out = vc::ParseJson(text, "test")->get<Inner>();
    // Compared by bytes because -0.0f == 0.0f, so a lost sign would pass an ordinary comparison.
    EXPECT_EQ(std::memcmp(&out.speed, &v, sizeof v), 0) << text;
  }
}

TEST(JsonRecord, MalformedTextIsReportedNotThrown) {
  vc::LogCapture log;
  EXPECT_FALSE(vc::ParseJson("{\"count\": ", "broken.json").has_value());
  EXPECT_TRUE(log.ContainsSubstring("broken.json"));
}

// A value nested deeper than the limit is refused before anything is built
// (building and copying it recursed once per level and overflowed the stack);
// brackets inside strings are not nesting.
struct Counts {
  int count = 7;
  uint8_t small = 9;
  uint32_t seed = 5;
  Colour colour = Colour::Green;
  std::vector<int> list{1};
};
VC_RECORD(Counts, count, small, seed, colour, list)

// A number a field's type cannot hold keeps the default (and says so) instead of wrapping or
// converting out of range; the extremes the type can hold are read.
TEST(JsonRecord, NumbersBeyondAFieldsTypeKeepTheDefault) {
  struct Case {
    const char* text;
    Counts expected;
    bool refused;
  };
  // The refused numbers are picked so that wrapping would give a plausible value: 4294967297 is
  // 2^32 + 1 and would become 1 in an int, 256 would become 0 in a uint8_t, and 4294967298 would
  // become 2, which is Blue. One bad element refuses the whole list, so [1, 2, 2147483648] leaves
  // {1}, whereas the last row shows that a good list is still read beside a refused count.
  const Case cases[] = {
      {R"({"count": 2147483647, "small": 255, "seed": 4294967295})", {2147483647, 255, 4294967295u, Colour::Green, {1}}, false},
      {R"({"count": -2147483648, "small": 0, "seed": 0})", {std::numeric_limits<int>::min(), 0, 0, Colour::Green, {1}}, false},
      {R"({"count": 4294967297, "small": 256, "seed": 4294967296})", {}, true},
      {R"({"count": -2147483649, "small": -1, "seed": -1})", {}, true},
      {R"({"count": 18446744073709551615, "colour": 4294967298})", {}, true},
      {R"({"count": 1e20, "seed": -1.0, "list": [1, 2, 2147483648]})", {}, true},
      {R"({"count": -9223372036854775808, "list": [3, -4]})", {7, 9, 5, Colour::Green, {3, -4}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    vc::LogCapture log;
    const Counts r = vc::Json::parse(c.text).get<Counts>();
    EXPECT_EQ(r.count, c.expected.count);
    EXPECT_EQ(r.small, c.expected.small);
    EXPECT_EQ(r.seed, c.expected.seed);
    EXPECT_EQ(r.colour, c.expected.colour);
    EXPECT_EQ(r.list, c.expected.list);
    EXPECT_EQ(log.ContainsSubstring("number out of range"), c.refused);
  }
}

TEST(JsonRecord, DeepNestingIsRefusedBeforeBuilding) {
  // Builds an object around depth arrays, so the total nesting is depth + 1.
  const auto nested = [](int depth) {
    return "{\"a\": " + std::string(depth, '[') + std::string(depth, ']') + ", \"b\": 1}";
  };
  vc::LogCapture log;
  EXPECT_FALSE(vc::ParseJson(nested(60000), "deep.json").has_value());
  EXPECT_TRUE(log.ContainsSubstring("deep.json: nested deeper than 256 levels"));
  EXPECT_FALSE(vc::ParseJson(nested(vc::kMaxJsonDepth), "edge.json").has_value());  // the object is one more
  // 255 arrays plus the object make exactly 256 levels, the deepest text accepted.
  ASSERT_TRUE(vc::ParseJson(nested(vc::kMaxJsonDepth - 1), "ok.json").has_value());
  // The escaped quote must not end the string for the depth check, or the brace after it would
  // count as nesting. The decoded value is 5000 brackets, a quote and a brace: 5002 characters.
  const std::string brackets = "{\"s\": \"" + std::string(5000, '[') + "\\\"{\"}";
  auto j = vc::ParseJson(brackets, "strings.json");
  ASSERT_TRUE(j.has_value());
  EXPECT_EQ((*j)["s"].get<std::string>().size(), 5002u);
  std::string reason;
  // This overload hands the message to the caller, without a file name in front.
  EXPECT_FALSE(vc::ParseJson(std::string(1000, '['), reason).has_value());
  EXPECT_EQ(reason, "nested deeper than 256 levels");
}

}  // namespace
