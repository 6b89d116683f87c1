// Bennett's burst: flat ATK from Bennett's own base ATK, not the receiver's.
#include "core/buff/buff.h"
#include "core/character/character.h"

namespace zelo {

namespace {

const TalentTable kBurstAtkBonus = {0.56,  0.602, 0.644, 0.7,   0.742, 0.784, 0.84, 0.896,
                                    0.952, 1.008, 1.064, 1.12,  1.19,  1.26,  1.33};

struct Options {
  double flat_atk;
};

std::unique_ptr<Buff> create(const OptionValues& c) {
  // `skill3` counts from 1 and the table from 0; without the option the first entry, 0.56, is
  // meant.
  const double t = talent_value(kBurstAtkBonus, c.integer("skill3", 1) - 1);
  // The `c1` flag adds to the ratio, not to the result: base ATK 800 with ratio 0.56 gives 800 *
  // 0.76 = 608 instead of 448.
  const double flat = c.number("base_atk") * (t + (c.flag("c1") ? 0.2 : 0.0));
  return std::make_unique<SimpleBuff<Options>>(Options{flat}, [](const Options& o, Attribute& g) {
    g.add_value(AttributeName::ATKFixed, "BUFF：班尼特-「美妙旅程」", o.flat_atk);
  });
}

const bool registered = register_buff(BuffName::BennettQ, {create});

}  // namespace

}  // namespace zelo
