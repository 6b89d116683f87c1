// Nahida's first passive: a quarter of the party's highest mastery (option
// max_em), at most 250, for the active character. Shared mastery counts as
// extra mastery.
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool registered =
    register_buff(BuffName::NahidaTalent1, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
                    const double em = std::clamp(0.25 * o.number("max_em"), 0.0, 250.0);
                    return std::make_unique<SimpleBuff<double>>(em, [](const double& v, Attribute& g) {
                      g.add_value(AttributeName::ElementalMasteryExtra, "BUFF: 纳西妲-「净善摄受明论」", v);
                    });
                  }});

}  // namespace

}  // namespace zelo
