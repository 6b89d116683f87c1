#include "app/best_set/simulated_artifact.h"

#include "core/artifact/sub_stats.h"

namespace zelo {

double max_main_stat_value(StatName s) {
  switch (s) {
    case StatName::ATKFixed: return 311;
    case StatName::HPFixed: return 4780;
    case StatName::DEFPercentage:
    case StatName::PhysicalBonus: return 0.583;
    case StatName::HealingBonus: return 0.359;
    case StatName::CriticalRate: return 0.311;
    case StatName::CriticalDamage: return 0.622;
    case StatName::ElementalMastery: return 187;
    case StatName::Recharge: return 0.518;
    case StatName::DEFFixed: return 0;  // never a main stat here
    default: return 0.466;              // ATK%, HP% and the elemental bonuses
  }
}

void simulate_artifact(Artifact& a, ArtifactSlotName slot, StatName main, ArtifactSetName set, std::mt19937_64& rng) {
  a.set_name = set;
  a.slot = slot;
  a.star = 5;
  a.level = 0;
  a.main_stat = {main, max_main_stat_value(main)};
  a.sub_stats.clear();
  a.id = rng();
  const int first_subs = static_cast<std::uint32_t>(rng()) % 3 != 0 ? 3 : 4;
  // The first sub stats are drawn as an upgrade draws a new one, but at
  // level 0, so that five upgrades follow them as in the game.
  for (int i = 0; i < first_subs; ++i) {
    upgrade_once(a, rng);
    a.level = 0;
  }
  while (a.level < 20) upgrade_once(a, rng);
}

}  // namespace zelo
