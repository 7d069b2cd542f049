// JSON records: plain structs (de)serialised by field name in declaration
// order, enums as integers. Reading is forgiving: a missing member keeps its
// default, a member of the wrong type keeps its default (and is logged), an
// unknown member is ignored. Floats are written through their shortest decimal
// form, so a float 0.3f is stored as 0.3 and reads back bit-identical.
//
// Always include this header rather than nlohmann directly: it changes how
// float is stored for every record in the program.
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>
#include <string_view>

namespace vc {

using Json = nlohmann::ordered_json;

// The double whose shortest decimal form equals the float's shortest form.
double FloatToJsonDouble(float value);

// The deepest nesting of arrays and objects ParseJson accepts: far beyond any
// file of the game, far below what the recursive value code can take.
inline constexpr int kMaxJsonDepth = 256;

// Parses text; on a syntax error, or nesting deeper than kMaxJsonDepth (refused
// before any value is built), returns nullopt and logs `what` with the reason.
// Every reader of files goes through here.
std::optional<Json> ParseJson(std::string_view text, std::string_view what);
// The same without logging: the reason goes to `reason` (for readers that
// report to their caller).
std::optional<Json> ParseJson(std::string_view text, std::string& reason);

// Pretty (2-space) or compact text of a value.
std::string DumpJson(const Json& json, bool pretty = true);

namespace detail {
void LogRecordFieldError(const char* field, const char* reason);

template <typename T>
void WriteField(Json& j, const char* name, const T& value) {
  j[name] = value;
}

template <typename T>
struct IsNumberList : std::false_type {};
template <typename E, size_t N>
struct IsNumberList<std::array<E, N>> : std::is_arithmetic<E> {};
template <typename E>
struct IsNumberList<std::vector<E>> : std::is_arithmetic<E> {};

// Whether a JSON number converts to T without leaving T's range (converting
// an out-of-range double to an integer is undefined behaviour, and stored
// files can hold any number).
template <typename T>
bool NumberFits(const Json& v) {
  if constexpr (std::is_enum_v<T>) {
    return NumberFits<std::underlying_type_t<T>>(v);
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    // A whole number beyond T would wrap (a level's 4294967297 read as 1).
    if (v.is_number_unsigned())
      return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (v.is_number_integer()) {
      const std::int64_t i = v.get<std::int64_t>();
      if constexpr (std::is_signed_v<T>)
        return i >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
               i <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
      else
        return i >= 0 && static_cast<std::uint64_t>(i) <= std::numeric_limits<T>::max();
    }
    if (!v.is_number_float()) return true;
    const double d = v.get<double>();
    const double top = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double bottom = std::is_signed_v<T> ? -top : 0.0;
    return d >= bottom && d < top;
  } else if constexpr (IsNumberList<T>::value) {
    if (!v.is_array()) return true;
    for (const Json& e : v)
      if (!NumberFits<typename T::value_type>(e)) return false;
    return true;
  } else {
    return true;
  }
}

template <typename T>
void ReadField(const Json& j, const char* name, T& value) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  if (!NumberFits<T>(*it)) {
    LogRecordFieldError(name, "number out of range");
    return;
  }
  try {
    T parsed = it->template get<T>();
    value = std::move(parsed);
  } catch (const nlohmann::json::exception& e) {
    LogRecordFieldError(name, e.what());
  }
}
}  // namespace detail
}  // namespace vc

namespace vc::detail {
// The smallest double that rounds to infinity as a float (FLT_MAX plus half its last step).
inline constexpr double kFloatOverflow = 3.4028235677973366e38;
}  // namespace vc::detail

// Floats go through their shortest decimal form (see FloatToJsonDouble).
namespace nlohmann {
template <>
struct adl_serializer<float> {
  template <typename BasicJson>
  static void to_json(BasicJson& j, float f) {
    j = vc::FloatToJsonDouble(f);
  }
  template <typename BasicJson>
  static void from_json(const BasicJson& j, float& f) {
    if (!j.is_number()) throw nlohmann::detail::type_error::create(302, "expected a number", &j);
    const double d = j.template get<double>();
    // Beyond float's range the conversion is undefined: such a value is refused.
    if (!(std::fabs(d) < vc::detail::kFloatOverflow))
      throw nlohmann::detail::type_error::create(302, "number out of the float range", &j);
    f = static_cast<float>(d);
  }
};
}  // namespace nlohmann

namespace vc::detail {
// The members of `j` not among `known`, and back: how a record keeps a later version's members.
void ReadUnknownMembers(const Json& j, const char* const* known, size_t count, Json& unknown);
void WriteUnknownMembers(Json& j, const Json& unknown);
}  // namespace vc::detail

#define VC_JSON_WRITE_FIELD(field) ::vc::detail::WriteField(j, #field, r.field);
#define VC_JSON_READ_FIELD(field) ::vc::detail::ReadField(j, #field, r.field);

// Declares the record's to_json/from_json (call at namespace scope of Type).
// Non-object JSON leaves the record at its defaults.
#define VC_RECORD(Type, ...)                                                   \
  inline void to_json(::vc::Json& j, const Type& r) {                          \
    j = ::vc::Json::object();                                                  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VC_JSON_WRITE_FIELD, __VA_ARGS__)) \
  }                                                                            \
  inline void from_json(const ::vc::Json& j, Type& r) {                        \
    if (!j.is_object()) return;                                                \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VC_JSON_READ_FIELD, __VA_ARGS__))  \
  }

#define VC_JSON_FIELD_NAME(field) #field,

// The same, and the members the record does not know are kept in its Json
// member `keeper` and written back after its own: a record that a later
// version extended survives a round trip through this one.
#define VC_RECORD_KEEPING_UNKNOWN(Type, keeper, ...)                                                         \
  inline void to_json(::vc::Json& j, const Type& r) {                                                        \
    j = ::vc::Json::object();                                                                                \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VC_JSON_WRITE_FIELD, __VA_ARGS__))                               \
    ::vc::detail::WriteUnknownMembers(j, r.keeper);                                                          \
  }                                                                                                          \
  inline void from_json(const ::vc::Json& j, Type& r) {                                                      \
    if (!j.is_object()) return;                                                                              \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VC_JSON_READ_FIELD, __VA_ARGS__))                                \
    static constexpr const char* kKnown[] = {NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VC_JSON_FIELD_NAME, __VA_ARGS__))}; \
    ::vc::detail::ReadUnknownMembers(j, kKnown, sizeof(kKnown) / sizeof(kKnown[0]), r.keeper);              \
  }
