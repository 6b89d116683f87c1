// Jean's fourth constellation: her Dandelion Field lowers the Anemo resistance.
#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool registered =
    register_buff(BuffName::JeanC4, {[](const OptionValues&) -> std::unique_ptr<Buff> {
                    return std::make_unique<SimpleBuff<double>>(0.4, [](const double& v, Attribute& g) {
                      g.add_value(AttributeName::ResMinusAnemo, "BUFF: 琴-「蒲公英的国土」", v);
                    });
                  }});

}  // namespace

}  // namespace zelo
