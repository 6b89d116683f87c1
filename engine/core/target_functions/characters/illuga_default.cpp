// Illuga's objective: what one stack of his Nightingale's Song adds to a
// Lunar-Crystallize hit of the active member (his burst's share of his
// mastery, with the second passive's for `hydro_geo_count` Hydro or Geo
// members), his recharge counting up to `recharge_demand`. He is built for
// his party: his own hits add little beside it.
#include <algorithm>

#include "core/characters/anemo/objective_kit.h"
#include "core/characters/geo/illuga_tables.h"

namespace zelo {

namespace {

using namespace kit;

struct Options {
  double demand;
  int members;
};

constexpr Options kClientDefaults{1.6, 3};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  const int members = c.has_talent2 ? o.members : 0;
  return illuga::song_share(c.skill3, members).crystallize * total_mastery(g) * recharge_share(g, o.demand);
}

const bool registered = register_target_function(
    TargetFunctionName::IllugaDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      Options opts{o.number("recharge_demand", kClientDefaults.demand),
                   std::clamp(o.integer("hydro_geo_count", kClientDefaults.members), 1, 3)};
      return make_objective(opts, objective);
    }});

}  // namespace

}  // namespace zelo
