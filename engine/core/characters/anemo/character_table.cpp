/*
 * Turns one row of a character's entry table into builder contributions. fill checks the index,
 * gets the owning talent's level from talent_level, and adds the main scaling, then the optional
 * second scaling and flat part, at that same level. Rows and catalogue entries are matched by
 * position alone, so both must keep the same order.
 */
#include "core/characters/anemo/character_table.h"

#include <fmt/format.h>

#include "core/common/error.h"

namespace zelo::kit {

namespace {

void add_scaling(DamageBuilder& b, const Scaling& s, int level) {
  const double v = talent_value(*s.table, level);
  switch (s.scale) {
    case Scale::Atk:
      b.add_atk_ratio(kRatioLabel, v);
      return;
    case Scale::Def:
      b.add_def_ratio(kRatioLabel, v);
      return;
    case Scale::Hp:
      b.add_hp_ratio(kRatioLabel, v);
      return;
    case Scale::Em:
      b.add_em_ratio(kRatioLabel, v);
      return;
  }
}

}  // namespace

int talent_level(const CharacterCommon& c, int index) {
  switch (c.data->entries[static_cast<std::size_t>(index)].group) {
    case TalentGroup::Normal:
      return c.skill1;
    case TalentGroup::Skill:
      return c.skill2;
    case TalentGroup::Burst:
      return c.skill3;
  }
  return c.skill1;
}

HitSpec fill(std::span<const Entry> entries, const CharacterCommon& c, int index, DamageBuilder& b) {
  // Both lengths matter: the index reads the rows here and the catalogue inside talent_level.
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size() ||
      static_cast<std::size_t>(index) >= c.data->entries.size())
    internal_error(fmt::format("no damage entry {} for {}", index, c.data->id));
  const Entry& e = entries[static_cast<std::size_t>(index)];
  const int level = talent_level(c, index);
  add_scaling(b, e.main, level);
  if (e.second.table) add_scaling(b, e.second, level);
  if (e.flat) b.add_extra_damage(kFlatLabel, talent_value(*e.flat, level));
  return HitSpec{e.element, e.skill, e.kind};
}

}  // namespace zelo::kit
