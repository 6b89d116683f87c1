// Ningguang's second passive: Geo bonus after passing through her Jade Screen.
#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool registered =
    register_buff(BuffName::NingguangTalent2, {[](const OptionValues&) -> std::unique_ptr<Buff> {
                    return std::make_unique<SimpleBuff<double>>(0.12, [](const double& v, Attribute& g) {
                      g.add_value(AttributeName::BonusGeo, "BUFF: 凝光-「储之千日，用之一刻」", v);
                    });
                  }});

}  // namespace

}  // namespace zelo
