// Nahida's second constellation for the party: the reactions on the enemies
// she marks crit, their Lunar-Bloom crit rises, and after Quicken (option
// quicken) their DEF falls.
#include "core/buff/buff.h"
#include "core/characters/dendro/nahida.h"

namespace zelo {

namespace {

const bool registered =
    register_buff(BuffName::NahidaC2, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
                    return std::make_unique<SimpleBuff<bool>>(o.flag("quicken"), [](const bool& quicken, Attribute& g) {
                      nahida::add_c2(g, "BUFF: 纳西妲-「正等善见之根」", quicken);
                    });
                  }});

}  // namespace

}  // namespace zelo
