// Shikanoin Heizou's second passive: mastery for the party after Heartstopper
// Strike hits.
#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool registered =
    register_buff(BuffName::ShikanoinHeizouTalent2, {[](const OptionValues&) -> std::unique_ptr<Buff> {
                    return std::make_unique<SimpleBuff<double>>(80.0, [](const double& v, Attribute& g) {
                      g.add_value(AttributeName::ElementalMastery, "BUFF: 鹿野院平藏-「因由勘破」", v);
                    });
                  }});

}  // namespace

}  // namespace zelo
