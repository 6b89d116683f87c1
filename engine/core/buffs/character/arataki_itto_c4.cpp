// Arataki Itto's fourth constellation: DEF and ATK for the party when his
// Raging Oni King state ends.
#include "core/buff/buff.h"

namespace zelo {

namespace {

const bool registered =
    register_buff(BuffName::AratakiIttoC4, {[](const OptionValues&) -> std::unique_ptr<Buff> {
                    return std::make_unique<SimpleBuff<double>>(0.2, [](const double& v, Attribute& g) {
                      g.add_def_percentage("BUFF: 荒泷一斗-「奉行牢狱，茶饭之所」", v);
                      g.add_atk_percentage("BUFF: 荒泷一斗-「奉行牢狱，茶饭之所」", v);
                    });
                  }});

}  // namespace

}  // namespace zelo
