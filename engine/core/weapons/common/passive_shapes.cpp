/*
 * Keeps one registry slot per weapon and turns the registered function into an effect.
 * Registration fills the slot; a request then looks up the refinement row, runs the function on a
 * fresh builder and moves the collected contributions into the effect. Applying that effect later
 * reads neither options nor table, so a passive must settle each choice while the builder runs.
 */
#include "core/weapons/common/passive_shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "core/common/error.h"

namespace zelo::weapons {

namespace {

struct Entry {
  // Borrowed, not copied, so the array must outlive the registry; null means the weapon has no
  // numbers.
  const double* table = nullptr;  // [5][width], row r - 1 for refinement r
  std::size_t width = 0;
  PassiveFn fn = nullptr;
};

// A function-local static is built on first use, so weapon files can register during their own
// static initialisation, whatever the order.
std::array<Entry, kWeaponNameCount>& entries() {
  static std::array<Entry, kWeaponNameCount> e{};
  return e;
}

const Entry& entry(WeaponName name) {
  const Entry& e = entries()[static_cast<int>(name)];
  // The function, not the table, marks a slot as registered, because a null table is legal.
  if (e.fn == nullptr) internal_error(fmt::format("weapon `{}` has no registered passive shape", static_data(name).id));
  return e;
}

class ShapedEffect final : public WeaponEffect {
 public:
  ShapedEffect(Contributions c, WeaponName name)
      : contributions_(std::move(c)),
        passive_(passive_label(name, Tag::Passive)),
        equivalent_(passive_label(name, Tag::Equivalent)) {}
  void change_attribute(const WeaponCommon&, Attribute& g) const override {
    contributions_.apply(g, passive_, equivalent_);
  }

 private:
  Contributions contributions_;
  std::string passive_;
  std::string equivalent_;
};

std::unique_ptr<WeaponEffect> create_shaped(const WeaponCommon& w, const OptionValues& options,
                                            const CharacterCommon& wearer) {
  PassiveBuilder b(w.data->id, refinement_row(w.name, w.refine), options, &wearer);
  entry(w.name).fn(b);
  return std::make_unique<ShapedEffect>(b.take(), w.name);
}

}  // namespace

double proc_share(const Proc& p) {
  const double chance = std::clamp(p.chance, 0.0, 1.0);
  // Leaves before 1 / chance would divide by zero.
  if (chance == 0.0) return 0.0;
  // With chance 0.5 and cooldown 15 this is 15 + 2 = 17 hits, so a ratio of 2.4 gives about 0.141
  // per hit. With the defaults it is 1 and the whole ratio counts.
  const double hits_per_proc = std::max(p.hits_per_proc, p.cooldown * kTriggeringHitsPerSecond + 1.0 / chance);
  return p.ratio / hits_per_proc;
}

double stack_table(std::initializer_list<double> levels, double stack) {
  const int n = static_cast<int>(levels.size());
  const double s = std::clamp(stack, 0.0, static_cast<double>(n));
  const int lower = static_cast<int>(std::floor(s));
  const double low = lower == 0 ? 0.0 : levels.begin()[lower - 1];
  // At the top level there is no next entry to interpolate towards. Below it, levels {0.1, 0.3} at
  // stack 1.5 give 0.1 + 0.2 * 0.5 = 0.2.
  if (lower == n) return low;
  return low + (levels.begin()[lower] - low) * (s - lower);
}

PassiveBuilder::PassiveBuilder(std::string_view weapon_id, std::span<const double> row, const OptionValues& options,
                               const CharacterCommon* wearer, const PartyState* party)
    : id_(weapon_id),
      row_(row),
      options_(options),
      wearer_(wearer),
      party_(wearer != nullptr ? wearer->party : party != nullptr ? *party : PartyState{}) {}

double PassiveBuilder::v(std::size_t i) const {
  if (i >= row_.size()) internal_error(fmt::format("weapon `{}` has no refinement value {}", id_, i));
  return row_[i];
}

int PassiveBuilder::count(std::string_view option, int max) const {
  return std::clamp(options_.integer(option), 0, max);
}

const CharacterCommon& PassiveBuilder::wearer() const {
  if (wearer_ == nullptr) internal_error(fmt::format("the `{}` buff has no wearer to read", id_));
  return *wearer_;
}

void PassiveBuilder::add(std::span<const AttributeName> as, double v, Tag t) {
  for (AttributeName a : as) out_.value(a, v, t);
}

void PassiveBuilder::convert(AttributeName from, std::span<const AttributeName> to, double factor, Limits l, Tag t) {
  for (AttributeName a : to) out_.edge(from, a, factor, l, t);
}

void PassiveBuilder::convert_total_em(std::initializer_list<AttributeName> to, double factor, Limits l, Tag t) {
  for (AttributeName a : to) out_.edge_sum(A::ElementalMastery, A::ElementalMasteryExtra, a, factor, l, t);
}

// Each target gets the full share; it is not divided among them.
void PassiveBuilder::proc(std::initializer_list<AttributeName> on, AttributeName scale, const Proc& p) {
  convert(scale, on, proc_share(p), {}, Tag::Equivalent);
}

bool register_passive(WeaponName name, const double* table, std::size_t width, PassiveFn fn) {
  entries()[static_cast<int>(name)] = Entry{table, width, fn};
  return register_weapon(name, {create_shaped});
}

std::span<const double> refinement_row(WeaponName name, int refine) {
  const Entry& e = entry(name);
  if (refine < 1 || refine > 5)
    throw EngineError(fmt::format("weapon `{}`: refinement {} is outside 1 to 5", static_data(name).id, refine));
  if (e.table == nullptr) return {};
  // Rows lie end to end: refinement 3 with width 2 starts at element 4.
  return {e.table + (refine - 1) * e.width, e.width};
}

std::string passive_label(WeaponName name, Tag t) {
  return std::string(static_data(name).display_name.zh) + (t == Tag::Passive ? "被动" : "被动等效");
}

}  // namespace zelo::weapons
