// The Dendro Traveler's party buffs: Overflowing Lotuslight's 6 mastery per
// stack (first passive, at most 10 stacks) for the character in the Lea Lotus
// Lamp, and the sixth constellation's 12% Dendro bonus there, with 12% more of
// the element the Lamp turned with (option element: none, Hydro, Electro, Pyro).
#include <algorithm>

#include "core/buff/buff.h"
#include "core/common/error.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Lotuslight {
  double mastery;
};

std::unique_ptr<Buff> create_talent1(const OptionValues& o) {
  const double stacks = std::clamp(o.number("stack"), 0.0, 10.0);
  return std::make_unique<SimpleBuff<Lotuslight>>(Lotuslight{6.0 * stacks}, [](const Lotuslight& v, Attribute& g) {
    g.add_value(A::ElementalMastery, "BUFF: 草主-「蔓生的埜草」", v.mastery);
  });
}

// Choice 0 is no transfiguration; 1 to 3 the elements it can take.
constexpr A kTransfigured[] = {A::BonusHydro, A::BonusElectro, A::BonusPyro};

struct Withering {
  int element;
};

std::unique_ptr<Buff> create_c6(const OptionValues& o) {
  const int choice = o.integer("element");
  if (choice < 0 || choice > 3) throw EngineError("AetherDendroC6: element choice must be 0 to 3");
  return std::make_unique<SimpleBuff<Withering>>(Withering{choice}, [](const Withering& v, Attribute& g) {
    constexpr Label kLabel = "BUFF: 草主-「蕴思的霜草」";
    g.add_value(A::BonusDendro, kLabel, 0.12);
    if (v.element > 0) g.add_value(kTransfigured[v.element - 1], kLabel, 0.12);
  });
}

const bool registered =
    register_buff(BuffName::AetherDendroTalent1, {create_talent1}) && register_buff(BuffName::AetherDendroC6, {create_c6});

}  // namespace

}  // namespace zelo
