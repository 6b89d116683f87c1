// Tighnari's fourth constellation: mastery after his burst, doubled when it
// triggered a reaction (option after_reaction).
#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool registered =
    register_buff(BuffName::TighnariC4, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
                    return std::make_unique<SimpleBuff<double>>(
                        o.flag("after_reaction") ? 120.0 : 60.0, [](const double& v, Attribute& g) {
                          g.add_value(AttributeName::ElementalMastery, "BUFF: 提纳里-「由片叶管窥枯荣」", v);
                        });
                  }});

}  // namespace

}  // namespace zelo
