/*
 * Creates the effect objects for one set-up, then replays them into an Attribute graph for
 * whichever artifacts are given. The constructor does the work that depends on options; the build
 * functions take the set-up as const and write to the caller's graph. Two private helpers hold the
 * halves of the assembly, split just before the artifacts, and the public functions differ in
 * which halves they run and how they walk the artifacts.
 */
#include "core/setup/character_setup.h"

#include <bit>
#include <cstdint>

namespace zelo {

CharacterSetup::CharacterSetup(CharacterCommon c, const ConfigValue& character_config, WeaponCommon w,
                               const ConfigValue& weapon_config, const std::vector<BuffRequest>& buff_requests,
                               const ArtifactEffectConfig& artifact_config)
    : character(c), weapon(w) {
  character_effect = create_character_effect(character, character_config);
  // A negative family means no sub stat: the optional stays empty and assembly skips it.
  if (weapon.data->sub_stat_family >= 0) weapon_sub_stat = weapon_sub_stat_of(weapon);
  weapon_effect = create_weapon_effect(weapon, weapon_config, character);
  for (const BuffRequest& b : buff_requests) buffs.push_back(create_buff(b.name, b.config, character.party));
  const SetWearer wearer = SetWearer::of(character.weapon_type(), character.element(), character.party);
  // One effect per set name, worn or not, stored at the enum's value, so any candidate's sets can
  // be looked up by index later.
  for (int i = 0; i < kArtifactSetNameCount; ++i)
    set_effects[i] = create_set_effect(static_cast<ArtifactSetName>(i), artifact_config, wearer);
}

namespace {

void build_before_artifacts(Attribute& g, const CharacterSetup& s) {
  using A = AttributeName;
  g.add_value(A::CriticalBase, "初始值", 0.05);
  g.add_value(A::CriticalDamageBase, "初始值", 0.5);
  g.add_value(A::Recharge, "初始值", 1.0);
  g.add_total_edges();

  const CharacterCommon& c = s.character;
  g.add_value(A::ATKBase, "角色基础攻击", c.base_atk);
  g.add_value(A::DEFBase, "角色基础防御", c.base_def);
  g.add_value(A::HPBase, "角色基础生命", c.base_hp);
  if (const auto stat = ascension_stat(c)) g.add_stat(stat->first, "角色副属性", stat->second);
  if (s.character_effect) s.character_effect->change_attribute(g);

  g.add_value(A::ATKBase, "武器基础攻击", s.weapon.base_atk);
  if (s.weapon_sub_stat) g.add_stat(s.weapon_sub_stat->first, "武器副词条", s.weapon_sub_stat->second);
  if (s.weapon_effect) s.weapon_effect->change_attribute(s.weapon, g);
}

// each_artifact is handed a visitor and calls it per piece, so spans of pointers and of values
// share this code without a temporary array.
template <class Each>
void build_artifacts_and_after(Attribute& g, const CharacterSetup& s, Each&& each_artifact) {
  std::array<double, kStatCount> sums{};
  // Kept apart from the sums so that a stat rolled with value 0 still gets its entry.
  std::array<bool, kStatCount> present{};
  // Pieces per set, and the sets present as bits so that only those are
  // visited (in set order) instead of every set name.
  static_assert(kArtifactSetNameCount <= 64);
  std::array<std::uint8_t, kArtifactSetNameCount> pieces{};
  std::uint64_t present_sets = 0;
  each_artifact([&](const Artifact& a) {
    const int set = static_cast<int>(a.set_name);
    ++pieces[set];
    present_sets |= std::uint64_t{1} << set;
    sums[static_cast<int>(a.main_stat.first)] += a.main_stat.second;
    present[static_cast<int>(a.main_stat.first)] = true;
    for (const StatValue& sub : a.sub_stats) {
      sums[static_cast<int>(sub.first)] += sub.second;
      present[static_cast<int>(sub.first)] = true;
    }
  });
  // One entry per stat, however many pieces carry it: 0.311 and 0.039 of the same stat arrive as a
  // single 0.35.
  for (int i = 0; i < kStatCount; ++i)
    if (present[i]) g.add_stat(static_cast<StatName>(i), "圣遗物词条", sums[i]);
  // Each round takes the lowest set bit and clears it: 0b100100 yields set 2, then 0b100000 yields
  // set 5, then 0 ends the loop.
  for (std::uint64_t rest = present_sets; rest != 0; rest &= rest - 1) {
    const int set = std::countr_zero(rest);
    // The count is passed on even when it is 1; no piece threshold is tested here.
    s.set_effects[set]->apply(g, pieces[set]);
  }
  for (const auto& b : s.buffs) b->change_attribute(g);
}

}  // namespace

void build_attribute(Attribute& g, const CharacterSetup& s, std::span<const Artifact* const> artifacts) {
  build_before_artifacts(g, s);
  build_artifacts_and_after(g, s, [&](auto&& f) {
    // Null pointers are skipped, so a partly filled combination is accepted.
    for (const Artifact* a : artifacts)
      if (a) f(*a);
  });
}

void build_attribute_before_artifacts(Attribute& g, const CharacterSetup& s) { build_before_artifacts(g, s); }

// Expects a graph that already holds the first half. Use a new copy per candidate, as nothing here
// removes an earlier candidate's stats.
void build_attribute_from_artifacts(Attribute& g, const CharacterSetup& s, std::span<const Artifact* const> artifacts) {
  build_artifacts_and_after(g, s, [&](auto&& f) {
    for (const Artifact* a : artifacts)
      if (a) f(*a);
  });
}

void build_attribute(Attribute& g, const CharacterSetup& s, std::span<const Artifact> artifacts) {
  build_before_artifacts(g, s);
  build_artifacts_and_after(g, s, [&](auto&& f) {
    for (const Artifact& a : artifacts) f(a);
  });
}

}  // namespace zelo
