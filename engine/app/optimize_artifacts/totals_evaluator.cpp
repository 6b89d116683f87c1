#include "app/optimize_artifacts/totals_evaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/attribute/graph_tape.h"

namespace zelo {

namespace {

// Node numbers past the last attribute hold the candidate's totals, one per
// stat; no member of the engine knows them, so nothing else writes there.
constexpr int kFirstParameter = kAttributeSlots - 1 - kStatCount;
static_assert(kFirstParameter > static_cast<int>(AttributeName::ExtraDmgBurgeon), "parameter nodes overlap attributes");

constexpr AttributeName parameter(int stat) { return static_cast<AttributeName>(kFirstParameter + stat); }

// Where each stat goes, as Attribute::add_stat routes it: a percentage is an
// edge from the base node (here the same product of base and parameter), a
// plain value lands in its node (here through an edge from the parameter).
struct Route {
  StatName stat;
  AttributeName node;
  AttributeName base;  // the node a percentage multiplies; node itself for a plain value
};
constexpr Route kRoutes[kStatCount] = {
    {StatName::ATKFixed, AttributeName::ATKFixed, AttributeName::ATKFixed},
    {StatName::ATKPercentage, AttributeName::ATKPercentage, AttributeName::ATKBase},
    {StatName::HealingBonus, AttributeName::HealingBonus, AttributeName::HealingBonus},
    {StatName::HPFixed, AttributeName::HPFixed, AttributeName::HPFixed},
    {StatName::HPPercentage, AttributeName::HPPercentage, AttributeName::HPBase},
    {StatName::DEFFixed, AttributeName::DEFFixed, AttributeName::DEFFixed},
    {StatName::DEFPercentage, AttributeName::DEFPercentage, AttributeName::DEFBase},
    {StatName::CriticalRate, AttributeName::CriticalBase, AttributeName::CriticalBase},
    {StatName::CriticalDamage, AttributeName::CriticalDamageBase, AttributeName::CriticalDamageBase},
    {StatName::ElementalMastery, AttributeName::ElementalMastery, AttributeName::ElementalMastery},
    {StatName::Recharge, AttributeName::Recharge, AttributeName::Recharge},
    {StatName::ElectroBonus, AttributeName::BonusElectro, AttributeName::BonusElectro},
    {StatName::PyroBonus, AttributeName::BonusPyro, AttributeName::BonusPyro},
    {StatName::HydroBonus, AttributeName::BonusHydro, AttributeName::BonusHydro},
    {StatName::CryoBonus, AttributeName::BonusCryo, AttributeName::BonusCryo},
    {StatName::AnemoBonus, AttributeName::BonusAnemo, AttributeName::BonusAnemo},
    {StatName::GeoBonus, AttributeName::BonusGeo, AttributeName::BonusGeo},
    {StatName::DendroBonus, AttributeName::BonusDendro, AttributeName::BonusDendro},
    {StatName::PhysicalBonus, AttributeName::BonusPhysical, AttributeName::BonusPhysical},
};

constexpr bool routes_in_stat_order() {
  for (int s = 0; s < kStatCount; ++s)
    if (static_cast<int>(kRoutes[s].stat) != s) return false;
  return true;
}
static_assert(routes_in_stat_order());

void route_parameters(Attribute& g) {
  for (const Route& r : kRoutes) {
    const AttributeName p = parameter(static_cast<int>(r.stat));
    if (r.base != r.node)
      g.add_edge2(r.base, p, r.node, EdgeFn::product(), "圣遗物词条");
    else
      g.add_edge1(p, r.node, EdgeFn::identity(), "圣遗物词条");
  }
}

constexpr std::array<AttributeName, kStatCount> parameters() {
  std::array<AttributeName, kStatCount> out{};
  for (int s = 0; s < kStatCount; ++s) out[s] = parameter(s);
  return out;
}

// Totals the graph is read with once per set signature to find what the
// objective reads: a plausible candidate's and a strong one's, so that an
// objective reading more past some threshold is likely seen doing it. A read
// missed here is still exact, computed by the graph itself.
std::array<StatTotals, 2> probe_totals() {
  StatTotals typical{};
  for (int s = 0; s < kStatCount; ++s) typical[s] = 0.3;
  typical[static_cast<int>(StatName::HPFixed)] = 5300;
  typical[static_cast<int>(StatName::ATKFixed)] = 360;
  typical[static_cast<int>(StatName::DEFFixed)] = 40;
  typical[static_cast<int>(StatName::ElementalMastery)] = 120;
  StatTotals strong = typical;
  for (double& v : strong) v *= 3;
  return {typical, strong};
}

// Minimums every candidate passes, read in full (no early exit).
// Minimums lowered by the rounding a bound may carry, so that a combination
// exactly at a minimum is never dropped by its bound.
StatMinimums loosened_minimums(StatMinimums m) {
  for (double* v : {&m.hp, &m.atk, &m.def, &m.recharge, &m.em, &m.crit_dmg}) *v -= 1e-12 * std::abs(*v);
  if (m.crit) *m.crit -= 1e-12 * std::abs(*m.crit);
  for (auto& p : m.panel)
    if (p) *p -= 1e-12 * std::abs(*p);
  for (StatMinimums::EntryLine& e : m.entries) e.min -= 1e-12 * std::abs(e.min);
  return m;
}

std::uint64_t packed(const SlotSets& sets) {
  std::uint64_t key = 0;
  for (ArtifactSetName s : sets) key = key << 12 | static_cast<std::uint64_t>(s);
  return key;
}

std::uint64_t signature(const SlotSets& sets) {
  SlotSets sorted = sets;
  std::sort(sorted.begin(), sorted.end());
  return packed(sorted);
}

static_assert(kArtifactSetNameCount <= 0xFFF, "a set takes 12 bits of a key");

}  // namespace

struct TotalsEvaluator::Prepared {
  SimpleGraph graph;
  std::optional<GraphTape> tape;            // recomputes what depends on the totals
  std::array<Artifact, kSlotCount> pieces;  // the sets alone, for objectives that count pieces
  std::array<const Artifact*, kSlotCount> refs;
};

TotalsEvaluator::TotalsEvaluator(const CharacterSetup& setup, const TargetFunction& objective, StatMinimums minimums,
                                 Enemy enemy)
    : setup_(setup),
      objective_(objective),
      minimums_(loosened_minimums(minimums)),
      check_minimums_(minimums.any()),
      enemy_(enemy) {}

TotalsEvaluator::~TotalsEvaluator() = default;

TotalsEvaluator::Prepared& TotalsEvaluator::prepare(const SlotSets& sets) {
  std::unique_ptr<Prepared>& p = prepared_[signature(sets)];
  if (p) return *p;
  p = std::make_unique<Prepared>();
  for (int k = 0; k < kSlotCount; ++k) {
    Artifact& piece = p->pieces[k];
    piece.set_name = sets[k];
    piece.slot = static_cast<ArtifactSlotName>(k);
    piece.level = 20;
    piece.star = 5;
    piece.main_stat = {StatName::HPFixed, 0.0};  // adds nothing
    p->refs[k] = &piece;
  }
  // The order of an assembled graph: everything before the artifacts, the
  // artifact stats (here their parameters), then set effects and buffs.
  build_attribute_before_artifacts(p->graph, setup_);
  route_parameters(p->graph);
  build_attribute_from_artifacts(p->graph, setup_, p->refs);
  constexpr std::array<AttributeName, kStatCount> inputs = parameters();
  p->tape.emplace(p->graph, inputs);
  const StatMinimums every = minimums_.every();
  for (const StatTotals& probe : probe_totals()) {
    p->tape->run(p->graph, probe);
    if (check_minimums_) every.passes(p->graph);
    objective_.objective(p->graph, TargetFunctionContext{setup_.character, setup_.weapon, p->refs, enemy_});
    p->tape->keep_read(p->graph);
  }
  return *p;
}

void TotalsEvaluator::use_sets(const SlotSets& sets) {
  // Searches select the same sets for many bounds in a row.
  if (current_ && sets == current_sets_) return;
  const std::uint64_t slots = packed(sets);  // below 2^60: never the empty entry's key
  Recent& r = recent_[(slots * 0x9E3779B97F4A7C15u) >> 58];
  if (r.slots != slots) r = {slots, &prepare(sets)};
  current_ = r.prepared;
  current_sets_ = sets;
}

std::optional<double> TotalsEvaluator::evaluate(const StatTotals& totals) {
  ++evaluations_;
  Prepared& p = *current_;
  p.tape->run(p.graph, totals);
  if (check_minimums_ && !minimums_.passes(p.graph)) return std::nullopt;
  return objective_.objective(p.graph, TargetFunctionContext{setup_.character, setup_.weapon, p.refs, enemy_});
}

TotalsEvaluator::ProgramSize TotalsEvaluator::program_size() const {
  if (!current_) return {};
  return {current_->tape->nodes(), current_->tape->edges(), current_->tape->dependent_nodes()};
}

}  // namespace zelo
