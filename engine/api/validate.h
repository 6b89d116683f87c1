// Range checks of decoded request records, run once by the decoders so that
// every operation accepts exactly the same set-ups. A value the game cannot
// have fails the call with a message naming the field and the range, rather
// than giving an absurd figure as a result.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "api/records.h"

namespace zelo {

// Enemy levels and resistances beyond any the game uses, yet far from where
// the damage formula's terms overflow or change sign.
inline constexpr int kMaxEnemyLevel = 200;
inline constexpr double kMaxResistance = 10.0;  // a fraction: 1000 %
// Above any stat an artifact can carry (the largest, a flower's HP, is below
// 5000), and low enough that sums of them stay finite.
inline constexpr double kMaxStatValue = 100000.0;

// "invalid value for `<field>`: <value>, expected <lo> to <hi>"
void check_int_range(std::string_view field, std::int64_t value, std::int64_t lo, std::int64_t hi);
// A finite number (no NaN, no infinity), returned.
double check_finite(std::string_view field, double value);
void check_number_range(std::string_view field, double value, double lo, double hi);

void validate_character(const CharacterInterface& c);
// At most three other contributors, each with figures a character can have.
void validate_party(const PartyState& p);
void validate_weapon(const WeaponInterface& w);
void validate_enemy(const Enemy& e);
// The artifact check (api/artifact_check.h), failing with the piece's id.
void validate_artifact(const Artifact& a);
// A list of pieces: no id twice.
void validate_artifact_ids(std::span<const Artifact> artifacts);
// What one character wears: at most one artifact per slot, no id twice.
void validate_worn_artifacts(std::span<const Artifact> artifacts);
// A skill entry of the character's list.
void validate_skill_index(const SkillInterface& s, CharacterName character);

}  // namespace zelo
