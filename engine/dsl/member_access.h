// The `access` instruction: reading a member of a damage value.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "dsl/value.h"

namespace zelo::dsl {

// The member of `object` named by `key`; throws RuntimeFailure.
ZeloObject access_member(const ZeloObject& object, const ZeloObject& key);

// The keys of a damage and of one of its results, shared by the machine and
// the straight-line form so that both read the same member for a key.
enum class DamageReaction : std::uint8_t { Normal, Melt, Vaporize, Spread, Aggravate };
enum class DamageFigure : std::uint8_t { Expectation, Critical, NonCritical };
std::optional<DamageReaction> damage_reaction_of(std::string_view key);
std::optional<DamageFigure> damage_figure_of(std::string_view key);
std::string_view reaction_name(DamageReaction r);  // "normal", "melt", ...
// The reaction's result, or none where the hit has no such reaction.
const DamageResult* reaction_result(const DamageOutput& d, DamageReaction r);
double figure_value(const DamageResult& r, DamageFigure f);

// The readable members of transformative damage, by key, in one fixed order.
inline constexpr std::size_t kTransformativeMemberCount = 18;
std::array<std::pair<std::string_view, double>, kTransformativeMemberCount> transformative_members(
    const TransformativeDamage& t);
std::optional<std::size_t> transformative_member_of(std::string_view key);

}  // namespace zelo::dsl
