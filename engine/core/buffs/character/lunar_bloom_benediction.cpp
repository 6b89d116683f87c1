// Moonsign Benediction of Lauma and Nefer for the party: Lunar-Bloom Base DMG
// from the holder's mastery (option em).
#include "core/buff/buff.h"
#include "core/characters/dendro/benediction.h"

namespace zelo {

namespace {

template <const char* Label>
std::unique_ptr<Buff> create(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(benediction::lunar_bloom_base(o.number("em")),
                                              [](const double& v, Attribute& g) {
                                                g.add_value(AttributeName::LunarBloomBase, Label, v);
                                              });
}

constexpr char kLauma[] = "BUFF: 菈乌玛-「月兆祝赐·千籁恩宠」";
constexpr char kNefer[] = "BUFF: 奈芙尔-「月兆祝赐·廊下暮影」";

const bool registered = register_buff(BuffName::LaumaTalent3, {create<kLauma>}) &&
                        register_buff(BuffName::NeferTalent3, {create<kNefer>});

}  // namespace

}  // namespace zelo
