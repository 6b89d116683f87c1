// The request records of the engine's operations, as decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/json_parse.h"
#include "core/artifact/artifact.h"
#include "core/artifact/effect_config.h"
#include "core/damage/damage_result.h"
#include "core/damage/enemy.h"
#include "core/setup/character_setup.h"

namespace zelo {

struct CharacterInterface {
  CharacterName name{};
  int level = 90;
  bool ascend = false;
  int constellation = 0;
  int skill1 = 0, skill2 = 0, skill3 = 0;
  ConfigValue params;
  PartyState party;  // absent in a request: no Moonsign, no Secret Rite, no other contributors
};

struct WeaponInterface {
  WeaponName name{};
  int level = 90;
  bool ascend = false;
  int refine = 1;
  ConfigValue params;
};

struct TargetFunctionInterface {
  TargetFunctionName name{};
  ConfigValue params;
  bool use_dsl = false;
  std::optional<std::string> dsl_source;
};

struct SkillInterface {
  int index = 0;
  ConfigValue config;
};

enum class SetModeKind { Any, Set2, Set4, Set22 };
struct ConstraintSetMode {
  SetModeKind kind = SetModeKind::Any;
  ArtifactSetName first{}, second{};
};

// A set bonus by its set and piece count (2 or 4).
struct SetBonusPick {
  ArtifactSetName name{};
  int pieces = 2;
};

// Set bonuses every result must have active (include) or must not
// (exclude), and whether a result without any active two-piece bonus is
// refused.
struct SetFilterConfig {
  std::vector<SetBonusPick> include, exclude;
  bool exclude_rainbow = false;
};

// The fields of the attribute panel, in its order.
inline constexpr int kPanelStatCount = 17;
inline constexpr std::array<const char*, kPanelStatCount> kPanelStatNames = {
    "atk",          "def",         "hp",         "healing_bonus", "elemental_mastery", "recharge",
    "shield_strength", "critical", "critical_damage", "bonus_electro", "bonus_pyro", "bonus_anemo",
    "bonus_cryo",   "bonus_geo",   "bonus_hydro", "bonus_dendro",  "bonus_physical"};

// A minimum on one field of the attribute panel (an index of kPanelStatNames).
struct PanelMinimum {
  int stat = 0;
  double min = 0;
};

// A minimum on the expected damage of one of the character's damage entries
// (an index of its entry list), or of that entry's reaction.
struct EntryMinimum {
  int entry = 0;
  double min = 0;
  std::optional<HitReaction> reaction;
};

struct ConstraintConfig {
  std::optional<ConstraintSetMode> set_mode;
  std::optional<SetFilterConfig> set_filter;
  std::optional<double> hp_min, atk_min, def_min, recharge_min, em_min, crit_min, crit_dmg_min;
  // The items of one request list, parted by kind.
  std::vector<PanelMinimum> extra_minimums;
  std::vector<EntryMinimum> entry_minimums;
};

struct ArtifactFilterConfig {
  std::optional<std::vector<StatName>> sand_main_stat, goblet_main_stat, head_main_stat;
};

// One share of a computation split among independent runners (the
// interface's workers): share `index` of `count`, their answers merged into
// the whole. The single search and the best set read it alike.
struct RunPart {
  std::uint32_t index = 0, count = 1;
};

enum class SingleOptimizeAlgorithm { AStar, Naive, Heuristic };

struct OptimizeArtifactInterface {
  CharacterInterface character;
  WeaponInterface weapon;
  TargetFunctionInterface target_function;
  std::vector<BuffRequest> buffs;
  std::optional<ArtifactEffectConfig> artifact_config;  // filled from ArtifactConfigInterface
  std::optional<ConstraintConfig> constraint;
  std::optional<ArtifactFilterConfig> filter;
  SingleOptimizeAlgorithm algorithm = SingleOptimizeAlgorithm::AStar;
  std::optional<int> threads;  // none: ZELO_THREADS, else every core
  std::optional<RunPart> part;  // only this share of the search
};

struct CalculatorConfigInterface {
  CharacterInterface character;
  WeaponInterface weapon;
  std::vector<BuffRequest> buffs;
  std::vector<Artifact> artifacts;
  std::optional<ArtifactEffectConfig> artifact_config;
  SkillInterface skill;
  std::optional<Enemy> enemy;
};

struct GetAttributeInterface {
  CharacterInterface character;
  WeaponInterface weapon;
  std::vector<BuffRequest> buffs;
  std::vector<Artifact> artifacts;
  std::optional<ArtifactEffectConfig> artifact_config;
};

struct CalcArtifactBestSetInterface {
  CharacterInterface character;
  WeaponInterface weapon;
  TargetFunctionInterface target_function;
  std::vector<BuffRequest> buffs;
  std::optional<ArtifactEffectConfig> artifact_config;  // filled from ArtifactConfigInterface
  std::optional<Enemy> enemy;
  std::optional<std::uint64_t> seed;     // the simulations' seed: the same seed, the same answer
  std::optional<RunPart> part;           // only this share of the estimates
  std::optional<std::uint32_t> threads;  // none or 0: ZELO_THREADS, else every core
};

struct TeamOptimizeHyperParam {
  std::uint32_t mva_step = 5, work_space = 1000, max_re_optimize = 5, max_search = 1000000, count = 1000;
};

struct OptimizeTeamInterface2 {
  std::vector<OptimizeArtifactInterface> single_interfaces;
  std::vector<double> weights;
  std::optional<TeamOptimizeHyperParam> hyper_param;
  std::optional<std::uint32_t> threads;  // none or 0: ZELO_THREADS, else every core
};

struct WasmInput {
  CharacterInterface character;
  WeaponInterface weapon;
  std::vector<BuffRequest> buffs;
  std::vector<Artifact> artifacts;
  TargetFunctionInterface tf;
  std::optional<ArtifactEffectConfig> artifacts_config;
};

struct RunInput {
  CharacterInterface character;
  WeaponInterface weapon;
  std::vector<BuffRequest> buffs;
  std::optional<ArtifactEffectConfig> artifact_config;
  std::optional<Enemy> enemy;
};

// Decoders (rules: exact names, "missing field", "duplicate field", ...).
CharacterInterface decode_character_interface(const Json& j);
PartyState decode_party(const Json& j);
WeaponInterface decode_weapon_interface(const Json& j);
BuffRequest decode_buff_interface(const Json& j);
std::vector<BuffRequest> decode_buffs(const Json& j);
TargetFunctionInterface decode_target_function_interface(const Json& j);
SkillInterface decode_skill_interface(const Json& j);
Enemy decode_enemy(const Json& j);
Artifact decode_artifact(const Json& j);
// A list of pieces, each checked, no id twice.
std::vector<Artifact> decode_artifacts(const Json& j);
// What one character wears: as decode_artifacts, and at most one piece per slot.
std::vector<Artifact> decode_worn_artifacts(const Json& j);
StatName decode_stat_name(const Json& j);
Element decode_element(const Json& j);
ArtifactSetName decode_artifact_set_name(const Json& j);
// Every set's record required.
ArtifactEffectConfig decode_artifact_effect_config(const Json& j);
// Every set's record optional; absent ones take the default options.
ArtifactEffectConfig decode_artifact_config_interface(const Json& j);
ConstraintSetMode decode_constraint_set_mode(const Json& j);
SetFilterConfig decode_set_filter_config(const Json& j);
ConstraintConfig decode_constraint_config(const Json& j);
ArtifactFilterConfig decode_artifact_filter_config(const Json& j);
OptimizeArtifactInterface decode_optimize_artifact_interface(const Json& j);
CalculatorConfigInterface decode_calculator_config_interface(const Json& j);
GetAttributeInterface decode_get_attribute_interface(const Json& j);
RunPart decode_run_part(const Json& j);
CalcArtifactBestSetInterface decode_calc_artifact_best_set_interface(const Json& j);
OptimizeTeamInterface2 decode_optimize_team_interface2(const Json& j);
WasmInput decode_wasm_input(const Json& j);
RunInput decode_run_input(const Json& j);
// An infusion argument: an Element name, or null / absent for none.
std::optional<Element> decode_infusion(const Json* j);

}  // namespace zelo
