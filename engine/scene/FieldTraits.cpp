/*
 * Holds the parts of field reading that do not depend on the field's C++ type: naming a JSON kind
 * for messages, and reading enumerations and colours. Bad input ends in LoadContext::Fail, which
 * throws, so the branches that call it return no value.
 */
#include "engine/scene/FieldTraits.h"

#include <cstdio>

namespace engine::detail {

std::string JsonKind(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    default: return "a number";
  }
}

namespace {
long long EnumByName(const EnumInfo& info, const std::string& name, LoadContext& ctx) {
  for (auto& [n, v] : info.values)
    if (n == name) return v;
  ctx.Fail("\"" + name + "\" is not a value of " + info.name);
}
}  // namespace

long long ReadEnumValue(const EnumInfo* info, const nlohmann::json& j, LoadContext& ctx) {
  // Numbers are accepted before `info` is looked at, so an unregistered enumeration can still be
  // read by number.
  if (j.is_number_integer()) return j.get<long long>();
  if (!info) ctx.Fail("expected a number for this enumeration, got " + JsonKind(j));
  if (j.is_string()) return EnumByName(*info, j.get<std::string>(), ctx);
  if (j.is_array() && info->flags) {
    long long value = 0;
    for (auto& item : j) {
      if (!item.is_string()) ctx.Fail("expected names of " + info->name + " flags");
      // Flags combine with OR: names worth 1 and 4 give 5, and an empty list gives 0.
      value |= EnumByName(*info, item.get<std::string>(), ctx);
    }
    return value;
  }
  ctx.Fail("expected a name or number of " + info->name + ", got " + JsonKind(j));
}

Color ReadColor(const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    bool ok = false;
    if (s.size() == 7 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3;
    if (s.size() == 9 && s[0] == '#') ok = std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4;
    if (!ok) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    // "#FF8000" becomes 1, 128 / 255 (about 0.502) and 0, with alpha 1 because `a` starts at 255.
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    Color c;
    // The pointers follow the list's order; with three entries alpha keeps the default of Color.
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) ctx.Fail("expected colour channels 0..1");
      *channels[i] = j[i].get<float>();
    }
    return c;
  }
  ctx.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a], got " + JsonKind(j));
}

}  // namespace engine::detail
