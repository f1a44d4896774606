/*
 * Looks properties up by name, with a default for those not set, and blends one material toward
 * another.
 */
#include "engine/render/Material.h"

namespace {

template <class T>
T ValueOr(const std::map<std::string, T, std::less<>>& values, std::string_view name, T fallback) {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

Color Material::GetColor(std::string_view name) const { return ValueOr(colors_, name, kWhite); }
float Material::GetFloat(std::string_view name) const { return ValueOr(floats_, name, 0.0f); }
Vec2 Material::GetOffset(std::string_view name) const { return ValueOr(offsets_, name, Vec2(0)); }

// What `target` lacks stays as it is. What is missing here starts from its default: a float unset
// here and 4 in `target` becomes 1 at a factor of 0.25.
void Material::BlendToward(const Material& target, float factor) {
  for (const auto& [name, value] : target.colors_) SetColor(name, Lerp(GetColor(name), value, factor));
  for (const auto& [name, value] : target.floats_) SetFloat(name, Lerp(GetFloat(name), value, factor));
  for (const auto& [name, value] : target.offsets_) SetOffset(name, Lerp(GetOffset(name), value, factor));
}
