/*
 * Runs a weapon passive once, when the buff is created, and stores the contributions it recorded;
 * applying the buff only replays them, without consulting options or party again.
 */
#include "core/buffs/weapon/weapon_buff.h"

#include <string>

namespace zelo::weapons {

namespace {

class ShapedBuff final : public Buff {
 public:
  ShapedBuff(Contributions c, std::string label) : contributions_(std::move(c)), label_(std::move(label)) {}
  void change_attribute(Attribute& g) const override { contributions_.apply(g, label_, label_); }

 private:
  Contributions contributions_;
  // Owned, because create_weapon_buff assembles the text in a local string.
  std::string label_;
};

}  // namespace

std::unique_ptr<Buff> create_weapon_buff(WeaponName weapon, const OptionValues& options, PassiveFn fn,
                                         const PartyState& party) {
  const WeaponStatic& w = static_data(weapon);
  // With no wearer (the null argument), passives take the wearer's stats from options such as `em`
  // or `def`.
  PassiveBuilder b(w.id, refinement_row(weapon, options.integer("refine", 1)), options, nullptr, &party);
  fn(b);
  std::string label = "BUFF: ";
  label += w.display_name.zh;
  label += "-";
  label += w.passive_name.zh;
  return std::make_unique<ShapedBuff>(b.take(), std::move(label));
}

}  // namespace zelo::weapons
