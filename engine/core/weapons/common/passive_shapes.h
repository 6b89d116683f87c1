// The shapes weapon passives come in, and their registry. A weapon file holds
// the game's numbers per refinement (kRefinements, written by
// tools/gen_weapon_refinements.py) and a short function that says, through a
// PassiveBuilder, which shapes its passive uses:
//
//   flat stat            p.atk(p.v(0));                     p.add(A::BonusBase, p.v(0));
//   conditional / stack  p.atk(p.v(0) * p.number("stack"));
//   converted stat       p.convert(A::HP, {A::ATKFixed}, p.v(1));
//   element-dependent    p.own_element(p.v(0));             p.all_elemental(p.v(0));
//   extra hit            p.proc({A::ExtraDmgNormalAttack}, A::ATK, {.ratio = p.v(0), .cooldown = 10});
//
// The builder runs once per request, with the refinement row, the options and
// the wearer at hand; the effect it leaves behind only replays contributions.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/character/character.h"
#include "core/options/option_values.h"
#include "core/weapon/weapon.h"
#include "core/weapons/common/contributions.h"

namespace zelo::weapons {

using A = AttributeName;

// The seven elemental damage bonuses ("all Elemental DMG Bonus": not physical).
inline constexpr AttributeName kAllElemental[] = {A::BonusElectro, A::BonusPyro, A::BonusHydro, A::BonusCryo,
                                                  A::BonusAnemo,   A::BonusGeo,  A::BonusDendro};

// An extra hit the passive deals. The graph has no place for a hit of its own,
// so it becomes flat damage spread over the hits that trigger it: one proc per
// `cooldown` seconds plus the expected wait for `chance`, or one per
// `hits_per_proc` triggering hits, with triggering hits assumed once a second.
struct Proc {
  double ratio;                // of the scaling attribute, per proc
  double chance = 1.0;         // per triggering hit once ready
  double cooldown = 0.0;       // seconds
  double hits_per_proc = 1.0;  // triggering hits needed per proc (stacks to fill)
};
inline constexpr double kTriggeringHitsPerSecond = 1.0;
// The flat damage per triggering hit, as a multiple of the scaling attribute.
double proc_share(const Proc& p);

// The value at `stack` of a passive with levels 1, 2, ..., n: zero at 0,
// linear between levels, the last level beyond n.
double stack_table(std::initializer_list<double> levels, double stack);

class PassiveBuilder {
 public:
  // `wearer` is null for a weapon buff, which acts on someone else; `party` is
  // then the party the buff is given in (none when absent), else the wearer's.
  PassiveBuilder(std::string_view weapon_id, std::span<const double> row, const OptionValues& options,
                 const CharacterCommon* wearer, const PartyState* party = nullptr);

  // The refinement's value of column i (see the weapon's kRefinements).
  double v(std::size_t i) const;
  double number(std::string_view option) const { return options_.number(option); }
  int integer(std::string_view option) const { return options_.integer(option); }
  bool flag(std::string_view option) const { return options_.flag(option); }
  // An integer option counting party members or stacks, kept within 0 to max.
  int count(std::string_view option, int max) const;
  Element element(std::string_view option, Element fallback) const { return options_.element(option, fallback); }
  const CharacterCommon& wearer() const;
  // The party's Moonsign level and Secret Rite, for a passive and a buff alike.
  const PartyState& party() const { return party_; }
  bool moonsign_at_least(Moonsign need) const { return at_least(party_.moonsign, need); }

  // p of base ATK, HP or DEF, as the percentage stats route it.
  void atk(double p, Tag t = Tag::Passive) { out_.stat(StatName::ATKPercentage, p, t); }
  void hp(double p, Tag t = Tag::Passive) { out_.stat(StatName::HPPercentage, p, t); }
  void def(double p, Tag t = Tag::Passive) { out_.stat(StatName::DEFPercentage, p, t); }
  void add(AttributeName a, double v, Tag t = Tag::Passive) { out_.value(a, v, t); }
  void add(std::initializer_list<AttributeName> as, double v, Tag t = Tag::Passive) {
    add(std::span<const AttributeName>(as.begin(), as.size()), v, t);
  }
  void add(std::span<const AttributeName> as, double v, Tag t = Tag::Passive);
  void all_elemental(double v) { add(std::span<const AttributeName>(kAllElemental), v); }
  void own_element(double v) { add(bonus_of(wearer().element()), v); }

  // factor x source (capped, past an offset) into each target.
  void convert(AttributeName from, std::span<const AttributeName> to, double factor, Limits l = {},
               Tag t = Tag::Passive);
  void convert(AttributeName from, std::initializer_list<AttributeName> to, double factor, Limits l = {},
               Tag t = Tag::Passive) {
    convert(from, std::span<const AttributeName>(to.begin(), to.size()), factor, l, t);
  }
  // The same from total elemental mastery (own plus granted). Only for targets
  // that nothing reads back: stat conversions read ElementalMastery alone.
  void convert_total_em(std::initializer_list<AttributeName> to, double factor, Limits l = {},
                        Tag t = Tag::Passive);
  // second x min(cap, factor x max(0, from - offset)): a percentage of base
  // that follows another attribute.
  void convert_of(AttributeName from, AttributeName second, AttributeName to, double factor, Limits l = {},
                  Tag t = Tag::Passive) {
    out_.edge_of_second(from, second, to, factor, l, t);
  }
  void proc(std::initializer_list<AttributeName> on, AttributeName scale, const Proc& p);
  void royal_crit(double per_stack) { out_.royal_crit(per_stack, Tag::Equivalent); }

  Contributions take() { return std::move(out_); }

 private:
  std::string_view id_;
  std::span<const double> row_;
  const OptionValues& options_;
  const CharacterCommon* wearer_;
  PartyState party_;
  Contributions out_;
};

using PassiveFn = void (*)(PassiveBuilder&);

// Registers a passive with its refinement table (none for weapons the game
// gives no numbers for: their file holds them).
bool register_passive(WeaponName name, const double* table, std::size_t width, PassiveFn fn);
template <std::size_t N>
bool register_passive(WeaponName name, const double (&table)[5][N], PassiveFn fn) {
  return register_passive(name, &table[0][0], N, fn);
}
inline bool register_passive(WeaponName name, PassiveFn fn) { return register_passive(name, nullptr, 0, fn); }

// The game's numbers of a weapon at a refinement; fails for a refinement
// outside 1 to 5 or a weapon whose passive is not registered here.
std::span<const double> refinement_row(WeaponName name, int refine);

// The two labels of a passive: the weapon's Chinese name + "被动" / "被动等效"
// ("护摩之杖被动"). Passive names repeat across a series; weapon names do not.
std::string passive_label(WeaponName name, Tag t);

}  // namespace zelo::weapons
