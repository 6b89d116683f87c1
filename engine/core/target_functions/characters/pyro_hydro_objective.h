// Shared shapes of the Pyro and Hydro character objectives: hits through the
// simple builder at the character's level without infusion, energy recharge
// counted up to a demand, amplifying-reaction mixes and set configurations.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/character/entry_rows.h"
#include "core/damage/simple_builder.h"
#include "core/target_function/target_function.h"

namespace zelo::objective {

// One hit (or heal) of the filled builder against the context's enemy.
inline DamageOutput hit(const SimpleDamageBuilder& b, SimpleGraph& g, const TargetFunctionContext& ctx, Element e,
                        SkillType s, HitKind kind = HitKind::Damage) {
  return b.compute(g, HitSpec{e, s, kind}, ctx.character.level, ctx.enemy);
}

// A damage entry of `owner` as the calculator computes it, with the given skill
// options, for the context's character (its talent levels and constellation).
inline DamageOutput entry(CharacterName owner, int index, const OptionValues& skill_options, SimpleGraph& g,
                          const TargetFunctionContext& ctx) {
  SimpleDamageBuilder b;
  const HitSpec h = character_behaviour(owner).damage_entry(ctx.character, g, index, skill_options, b);
  return b.compute(g, h, ctx.character.level, ctx.enemy);
}

template <class Id>
DamageOutput entry(CharacterName owner, Id id, const OptionValues& skill_options, SimpleGraph& g,
                   const TargetFunctionContext& ctx) {
  return entry(owner, static_cast<int>(id), skill_options, g, ctx);
}

// Energy recharge counted up to the demand and no further.
inline double recharge_up_to(SimpleGraph& g, double demand) {
  return std::min(g.get_value(AttributeName::Recharge), demand);
}

// The share of the demand met, 1 once it is; a demand of 0 or less asks for nothing.
inline double recharge_share(SimpleGraph& g, double demand) {
  return demand > 0 ? recharge_up_to(g, demand) / demand : 1.0;
}

// Rates of the amplifying reactions among a hit's triggers; the plain hit takes
// what is left, between 0 and 1.
struct Reactions {
  double vaporize = 0, melt = 0;
};

inline double mix(const DamageOutput& o, const Reactions& r) {
  double v = std::clamp(1.0 - r.vaporize - r.melt, 0.0, 1.0) * o.normal.expectation;
  if (o.vaporize) v += r.vaporize * o.vaporize->expectation;
  if (o.melt) v += r.melt * o.melt->expectation;
  return v;
}

// Both rates divided by their sum when it exceeds 1.
inline Reactions normalised(double vaporize, double melt) {
  const double sum = vaporize + melt;
  return sum > 1.0 ? Reactions{vaporize / sum, melt / sum} : Reactions{vaporize, melt};
}

// An option record built in code (the skill options an objective assumes).
inline OptionValues options(std::initializer_list<std::pair<const char*, double>> values) {
  OptionValues o;
  for (const auto& [k, v] : values) o.set(k, {v});
  return o;
}

struct SetOption {
  ArtifactSetName set;
  const char* option;
  double value;
};

// The all-default configuration with the given options of the given sets; a set
// named here keeps no other option (all of them default to 0).
inline ArtifactEffectConfig sets_with(std::initializer_list<SetOption> changes) {
  ArtifactEffectConfig c = ArtifactEffectConfig::all_default();
  for (const SetOption& s : changes) c.of(s.set) = {};
  for (const SetOption& s : changes) c.of(s.set).set(s.option, {s.value});
  return c;
}

// A character objective: its options as plain numbers, one function of them,
// and the set configuration it assumes.
template <class Options>
class Objective final : public TargetFunction {
 public:
  using Fn = double (*)(const Options&, SimpleGraph&, const TargetFunctionContext&);
  using Sets = ArtifactEffectConfig (*)();
  Objective(Options o, Fn fn, Sets sets) : options_(std::move(o)), fn_(fn), sets_(sets) {}

  ArtifactEffectConfig default_artifact_config() const override {
    return sets_ != nullptr ? sets_() : ArtifactEffectConfig::all_default();
  }
  double objective(SimpleGraph& g, const TargetFunctionContext& ctx) const override { return fn_(options_, g, ctx); }

 private:
  Options options_;
  Fn fn_;
  Sets sets_;
};

template <class Options>
std::unique_ptr<TargetFunction> make(Options o, typename Objective<Options>::Fn fn,
                                     typename Objective<Options>::Sets sets = nullptr) {
  return std::make_unique<Objective<Options>>(std::move(o), fn, sets);
}

}  // namespace zelo::objective
