// Nefer's fourth constellation for the party: the opponents near her in
// Shadow Dance take 20% less Dendro RES.
#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool registered = register_buff(BuffName::NeferC4, {[](const OptionValues&) -> std::unique_ptr<Buff> {
                                        return std::make_unique<SimpleBuff<double>>(0.2, [](const double& v, Attribute& g) {
                                          g.add_value(AttributeName::ResMinusDendro, "BUFF: 奈芙尔-「眩惑入谜局之网」", v);
                                        });
                                      }});

}  // namespace

}  // namespace zelo
