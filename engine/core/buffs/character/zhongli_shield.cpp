// Zhongli's Jade Shield: the shielded character lowers the nearby enemies'
// elemental and physical resistances.
#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool registered =
    register_buff(BuffName::ZhongliShield, {[](const OptionValues&) -> std::unique_ptr<Buff> {
                    return std::make_unique<SimpleBuff<double>>(0.2, [](const double& v, Attribute& g) {
                      g.add_value(AttributeName::ResMinusBase, "BUFF: 钟离-「玉璋护盾」", v);
                    });
                  }});

}  // namespace

}  // namespace zelo
