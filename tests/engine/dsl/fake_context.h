// A character context with fixed figures, recording what it is asked for.
#pragma once

#include <map>
#include <vector>

#include "dsl/character_context.h"

namespace zelo::dsl::testing {

// Answers each query from public fields that a test fills in beforehand, calculating nothing, and
// logs damage and transformative calls so the test can check afterwards what was asked for.
class FakeContext : public CharacterContext {
 public:
  explicit FakeContext(CharacterName c) : character_(c) {}

  CharacterName character() const override { return character_; }
  double attribute(AttributeName a) override {
    auto it = attributes.find(a);
    // An attribute the test has not set reads as zero instead of failing.
    return it == attributes.end() ? 0.0 : it->second;
  }
  DamageOutput damage(std::uint32_t skill, const SkillConfig& config, std::optional<Element> infusion) override {
    requests.push_back({skill, config.variant, infusion});
    // A skill without a prepared damage makes at throw std::out_of_range; the request has been
    // logged by then.
    return damages.at(skill);
  }
  TransformativeDamage transformative() override {
    ++transformative_calls;
    return reactions;
  }
  int level() const override { return level_value; }
  const PartyState& party() const override { return party_state; }

  struct Request {
    std::uint32_t skill;
    std::string config_variant;
    std::optional<Element> infusion;
  };

  std::map<AttributeName, double> attributes;
  std::map<std::uint32_t, DamageOutput> damages;
  TransformativeDamage reactions;
  int level_value = 90;
  PartyState party_state;
  std::vector<Request> requests;
  int transformative_calls = 0;

 private:
  CharacterName character_;
};

}  // namespace zelo::dsl::testing
