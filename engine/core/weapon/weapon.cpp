/*
 * Builds a weapon's stats from its name and level, and keeps a table from weapon name to the
 * factory of its passive. Factories enter through register_weapon; create_weapon_effect later
 * finds them by the name held in the WeaponCommon that create_weapon filled. Sub stats are worked
 * out separately, from a family and a level.
 */
#include "core/weapon/weapon.h"

#include <array>

#include <fmt/format.h>

#include "core/character/breakpoints.h"
#include "core/common/error.h"
#include "core/weapon/weapon_tables.h"

namespace zelo {

namespace {
// Being local to the function, the table exists by the first call, even one from another source
// file's static initialiser. A null create_effect marks an unregistered slot.
std::array<WeaponBehaviour, kWeaponNameCount>& registry() {
  static std::array<WeaponBehaviour, kWeaponNameCount> r{};
  return r;
}
}  // namespace

WeaponCommon create_weapon(WeaponName name, int level, bool ascend, int refine) {
  // Every passive reads a refinement 1 to 5 (also those, like Staff of Homa's,
  // that compute from it instead of looking up a row) and every curve a level
  // 1 to 90.
  if (level < 1 || level > 90) throw EngineError(fmt::format("weapon level {} is outside 1 to 90", level));
  if (refine < 1 || refine > 5)
    throw EngineError(fmt::format("weapon `{}`: refinement {} is outside 1 to 5", static_data(name).id, refine));
  WeaponCommon w;
  w.name = name;
  w.level = level;
  w.ascend = ascend;
  w.refine = refine;
  w.data = &static_data(name);
  w.base_atk = interpolate_breakpoints(kWeaponAtkCurves[w.data->atk_curve], level, ascend);
  return w;
}

std::pair<StatName, double> weapon_sub_stat(int family, int level) {
  if (family < 0 || family >= kWeaponSubStatFamilyCount) internal_error(fmt::format("unknown weapon sub-stat family {}", family));
  if (level < 1 || level > 90) internal_error(fmt::format("weapon level {} has no sub-stat value", level));
  const WeaponSubStatFamily& f = kWeaponSubStatFamilies[family];
  constexpr int kLevels[8] = {1, 20, 40, 50, 60, 70, 80, 90};
  if (level == 1) return {f.stat, f.values[0]};
  // Level 1 has already returned, so upper - 1 is a valid index, and the final 90 ends the search.
  int upper = 1;
  while (kLevels[upper] < level) ++upper;
  if (kLevels[upper] == level) return {f.stat, f.values[upper]};
  const int lo = kLevels[upper - 1], hi = kLevels[upper];
  const double vlo = f.values[upper - 1], vhi = f.values[upper];
  // Between 20 and 90 the value moves only at multiples of five: level 47 gives 47 - 40 - 2 = 5 of
  // the 10 levels from 40 to 50, the midpoint, just as 45 does.
  return {f.stat, vlo + (vhi - vlo) / (hi - lo) * (level - lo - (level % 5))};
}

bool register_weapon(WeaponName name, WeaponBehaviour behaviour) {
  registry()[static_cast<int>(name)] = behaviour;
  return true;
}

// Uses the same two tests as create_weapon_effect, so keep them in step.
bool weapon_implemented(WeaponName name) {
  return registry()[static_cast<int>(name)].create_effect != nullptr ||
         static_data(name).passive_name.zh.empty();
}

std::unique_ptr<WeaponEffect> create_weapon_effect(const WeaponCommon& w, const ConfigValue& config,
                                                   const CharacterCommon& wearer) {
  const WeaponBehaviour& b = registry()[static_cast<int>(w.name)];
  if (b.create_effect == nullptr) {
    if (w.data->passive_name.zh.empty()) return nullptr;
    throw EngineError(fmt::format("weapon `{}` is not supported by this engine yet", w.data->id));
  }
  return b.create_effect(w, config.for_member(w.data->id), wearer);
}

}  // namespace zelo
