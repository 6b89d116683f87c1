// The set-ups the optimiser is measured and checked on: characters players
// really optimise, each with its own weapon and target function, every option
// at the catalogue's default (as the interface sends them), so that a figure
// or a parity case sees the objective a player gets.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "api/records.h"
#include "core/catalog/static_data.h"

namespace zelo::apps_testing {

// Every option of `list` at its catalogue default, as the record of `variant`.
inline ConfigValue catalog_defaults(std::string_view variant, OptionList list) {
  ConfigValue c;
  if (list.empty()) return c;  // members without options take "NoConfig"
  c.variant = std::string(variant);
  for (const OptionDescriptor& d : list) {
    if (d.kind == OptionKind::Elements8)
      c.values.set(d.name, std::vector<double>(8, 0.0));
    else
      c.values.set(d.name, {d.default_value});
  }
  return c;
}

// The owner of the target function (else HuTao) at level 90 with talents at
// 9, the first weapon of its type at level 90, every option at its catalogue
// default.
inline OptimizeArtifactInterface catalogue_request(const TargetFunctionStatic& t) {
  OptimizeArtifactInterface r;
  const CharacterStatic& c = static_data(t.owner.value_or(CharacterName::HuTao));
  r.character.name = c.name;
  r.character.level = 90;
  r.character.skill1 = r.character.skill2 = r.character.skill3 = 9;
  r.character.params = catalog_defaults(c.id, c.config);
  for (const WeaponStatic& w : all_weapons())
    if (w.weapon_type == c.weapon_type) {
      r.weapon.name = w.name;
      r.weapon.params = catalog_defaults(w.id, w.config);
      break;
    }
  r.weapon.level = 90;
  r.target_function.name = t.name;
  r.target_function.params = catalog_defaults(t.id, t.config);
  return r;
}

struct SuiteSetup {
  const char* name;  // short, for tables
  CharacterName character;
  int constellation;
  WeaponName weapon;
  TargetFunctionName target;
  // Target-function options set away from their defaults (after the defaults).
  std::vector<std::pair<const char*, double>> target_overrides;
  std::optional<ConstraintConfig> constraint;
};

inline ConstraintConfig recharge_at_least(double v) {
  ConstraintConfig c;
  c.recharge_min = v;
  return c;
}

inline ConstraintConfig four_of(ArtifactSetName set) {
  ConstraintConfig c;
  c.set_mode = ConstraintSetMode{SetModeKind::Set4, set, ArtifactSetName::Empty};
  return c;
}

// Vaporize (HuTao), melt (Ganyu, its melt share raised from the default 0),
// a recharge minimum (Xiangling), a four-piece constraint (Raiden), HP
// (Yelan), DEF (Itto) and EM (Nahida) scaling, MaxATK (Xiao) and a
// crit-heavy damage dealer (Ayaka).
inline const std::vector<SuiteSetup>& suite_setups() {
  using C = CharacterName;
  using W = WeaponName;
  using T = TargetFunctionName;
  static const std::vector<SuiteSetup> setups = {
      {"HuTao", C::HuTao, 0, W::StaffOfHoma, T::HuTaoDefault, {}, std::nullopt},
      {"Ganyu-melt", C::Ganyu, 0, W::AmosBow, T::GanyuDefault, {{"melt_rate", 0.5}}, std::nullopt},
      {"Xiangling-ER", C::Xiangling, 6, W::TheCatch, T::XianglingDefault, {}, recharge_at_least(1.8)},
      {"Raiden-4Emblem", C::RaidenShogun, 0, W::EngulfingLightning, T::RaidenShogunDefault, {},
       four_of(ArtifactSetName::EmblemOfSeveredFate)},
      {"Yelan-HP", C::Yelan, 0, W::AquaSimulacra, T::YelanDefault, {}, std::nullopt},
      {"Itto-DEF", C::AratakiItto, 0, W::RedhornStonethresher, T::AratakiIttoDefault, {}, std::nullopt},
      {"Nahida-EM", C::Nahida, 0, W::AThousandFloatingDreams, T::NahidaDefault, {}, std::nullopt},
      {"Xiao-MaxATK", C::Xiao, 0, W::PrimordialJadeWingedSpear, T::MaxATK, {}, std::nullopt},
      {"Ayaka-crit", C::KamisatoAyaka, 0, W::MistsplitterReforged, T::KamisatoAyakaDefault, {}, std::nullopt},
  };
  return setups;
}

// The optimisation request of a set-up: level 90, talents 9, refinement 1.
inline OptimizeArtifactInterface suite_request(const SuiteSetup& s) {
  OptimizeArtifactInterface r;
  r.character.name = s.character;
  r.character.level = 90;
  r.character.constellation = s.constellation;
  r.character.skill1 = r.character.skill2 = r.character.skill3 = 9;
  const CharacterStatic& cs = static_data(s.character);
  r.character.params = catalog_defaults(cs.id, cs.config);
  r.weapon.name = s.weapon;
  r.weapon.level = 90;
  r.weapon.refine = 1;
  const WeaponStatic& ws = static_data(s.weapon);
  r.weapon.params = catalog_defaults(ws.id, ws.config);
  r.target_function.name = s.target;
  const TargetFunctionStatic& ts = static_data(s.target);
  r.target_function.params = catalog_defaults(ts.id, ts.config);
  // The first entry of a name wins a lookup, so overrides go in front.
  if (!s.target_overrides.empty()) {
    ConfigValue changed;
    changed.variant = r.target_function.params.variant;
    for (const auto& [k, v] : s.target_overrides) changed.values.set(k, {v});
    for (const OptionDescriptor& d : ts.config)
      changed.values.set(d.name, d.kind == OptionKind::Elements8 ? std::vector<double>(8, 0.0)
                                                                 : std::vector<double>{d.default_value});
    r.target_function.params = std::move(changed);
  }
  r.constraint = s.constraint;
  return r;
}

}  // namespace zelo::apps_testing
