// OptimizeSingleWasm, TeamOptimizationWasm, PotentialInterface, BonusPerStat
// and CalcArtifactBestSet operations.
#include "api/decode.h"
#include "api/decode_potential.h"
#include "api/encode.h"
#include "api/operations.h"
#include "api/prepare.h"
#include "app/best_set/best_set.h"
#include "app/bonus_per_stat/bonus_per_stat.h"
#include "app/optimize_artifacts/optimize_single.h"
#include "app/potential/potential.h"
#include "app/team/team_optimizer.h"
#include "core/common/error.h"

#include <unordered_map>

#include <fmt/format.h>

namespace zelo {

namespace {

// Position k here is position k in the five-slot artifact arrays: encode_slots writes slot k under
// this key and decode_candidate_lists reads it back the same way. Reordering the names would move
// artifacts into other slots without any error.
constexpr std::array<const char*, 5> kSlotFields = {"flower", "feather", "sand", "goblet", "head"};

// An empty slot is written as JSON null rather than left out, so the object holds the five slot
// keys whatever the combination. FieldReader::optional reads such a null as absent, which lets
// decode_candidate_lists take this form back.
Json encode_slots(const std::array<const Artifact*, 5>& artifacts) {
  Json o = Json::object();
  for (std::size_t k = 0; k < kSlotFields.size(); ++k)
    o[kSlotFields[k]] = artifacts[k] ? encode_artifact_id(artifacts[k]->id) : Json();
  return o;
}

// Argument 0 is the request and argument 1 the artifact pool. Each result becomes one object with
// the five slot keys plus "value" and "ratio", in the order the optimizer returned them.
Json optimize(const Json& args) {
  const OptimizeArtifactInterface request =
      decode_optimize_artifact_interface(required_arg(args, 0, "OptimizeArtifactInterface"));
  // Kept as a named local so that the artifacts are still there while the loop below follows the
  // results' artifact pointers.
  const std::vector<Artifact> pool = decode_artifacts(required_arg(args, 1, "artifacts"));
  Json out = Json::array();
  const SingleOptimization ranked =
      optimize_single(request, artifact_refs(pool), kSingleResultCount, FormulaUse::Honour, current_run_control());
  for (const OptimizationEntry& e : ranked.results) {
    Json o = encode_slots(e.artifacts);
    o["value"] = e.value;
    o["ratio"] = e.ratio;
    out.push_back(std::move(o));
  }
  return out;
}

// The team search's answer, every team as its members' combinations; the
// members' first candidates searched here, or given (searched apart).
Json team_answer(const OptimizeTeamInterface2& request, const std::vector<Artifact>& pool,
                 const std::vector<std::vector<MemberCandidate>>* lists = nullptr) {
  Json teams = Json::array();
  RunControl control = current_run_control();
  // A thread count of 0 is treated like an absent one and leaves the current control's count in
  // place; a request with 4 replaces it by 4.
  if (request.threads && *request.threads > 0) control.threads = static_cast<int>(*request.threads);
  // The loop binds to the `teams` member of the returned temporary, which keeps that whole
  // temporary alive until the loop ends. Going through a function that returns a reference would
  // not, before C++23.
  for (const TeamSolution& team : optimize_team(request, artifact_refs(pool), control, lists).teams) {
    Json members = Json::array();
    for (const auto& m : team) members.push_back(encode_slots(m));
    teams.push_back(std::move(members));
  }
  // The inner pair with a string in front makes the JSON library build an object, {"artifacts":
  // [...]}, and not a nested array.
  return Json{{"artifacts", std::move(teams)}};
}

Json optimize_team2(const Json& args) {
  const OptimizeTeamInterface2 request =
      decode_optimize_team_interface2(required_arg(args, 0, "OptimizeTeamInterface2"));
  // The decoded pool is a temporary that lives until team_answer returns, and by then encode_slots
  // has turned the artifact pointers into ids.
  return team_answer(request, decode_artifacts(required_arg(args, 1, "artifacts")));
}

// A team member's candidates as they cross between workers: the combination
// by artifact ids, as a single optimization answers it, and its ratio.
Json member_candidates(const Json& args) {
  const OptimizeTeamInterface2 request =
      decode_optimize_team_interface2(required_arg(args, 0, "OptimizeTeamInterface2"));
  const std::vector<Artifact> pool = decode_artifacts(required_arg(args, 1, "artifacts"));
  const std::uint32_t member = decode_u32(required_arg(args, 2, "member"));
  Json out = Json::array();
  // The four-argument call is the team search's function, not a recursion into this one-argument
  // operation. The name here hides the other from ordinary lookup, so the call is resolved through
  // the namespace of its argument types.
  for (const MemberCandidate& c : member_candidates(request, member, artifact_refs(pool), current_run_control())) {
    // Slots plus "ratio" is exactly the shape decode_candidate_lists reads, so a key changed here
    // has to change there too.
    Json o = encode_slots(c.artifacts);
    o["ratio"] = c.ratio;
    out.push_back(std::move(o));
  }
  return out;
}

// member_candidates' answers back to combinations of the pool's artifacts.
std::vector<std::vector<MemberCandidate>> decode_candidate_lists(const Json& j, const std::vector<Artifact>& pool) {
  std::unordered_map<std::uint64_t, const Artifact*> by_id;
  // The loop variable is a reference, so the stored addresses are those of the pool's own
  // elements. When two artifacts share an id, emplace keeps the first and ignores the later one.
  for (const Artifact& a : pool) by_id.emplace(a.id, &a);
  return decode_array<std::vector<MemberCandidate>>(j, [&](const Json& list) {
    return decode_array<MemberCandidate>(list, [&](const Json& item) {
      const FieldReader r(item, "MemberCandidate");
      MemberCandidate c;
      c.ratio = decode_f64(r.required("ratio"));
      for (std::size_t k = 0; k < kSlotFields.size(); ++k) {
        const Json* id = r.optional(kSlotFields[k]);
        // A missing or null slot is skipped, so it stays as a new MemberCandidate has it.
        if (!id) continue;
        const auto found = by_id.find(decode_u64(*id));
        // An id outside the pool fails the whole request instead of dropping the slot, since a
        // combination with a piece silently removed would no longer match its ratio.
        if (found == by_id.end())
          throw EngineError(fmt::format("a team candidate names artifact {}, which is not in the collection",
                                        decode_u64(*id)));
        c.artifacts[k] = found->second;
      }
      return c;
    });
  });
}

// The team search with every member's first candidates given (searched apart).
Json optimize_team_with_candidates(const Json& args) {
  const OptimizeTeamInterface2 request =
      decode_optimize_team_interface2(required_arg(args, 0, "OptimizeTeamInterface2"));
  // The pool is decoded before the candidate lists because they hold pointers into it, and it
  // stays in scope until team_answer is done with both.
  const std::vector<Artifact> pool = decode_artifacts(required_arg(args, 1, "artifacts"));
  const std::vector<std::vector<MemberCandidate>> lists = decode_candidate_lists(required_arg(args, 2, "candidates"), pool);
  return team_answer(request, pool, &lists);
}

// Builds the scoring function from argument 1, applies it to the artifacts of argument 0 and
// answers with two-element arrays, [id, value].
Json potential(const Json& args) {
  const std::vector<Artifact> artifacts = decode_artifacts(required_arg(args, 0, "artifacts"));
  const ArtifactEff f(decode_potential_function_interface(required_arg(args, 1, "PotentialFunctionInterface")));
  Json out = Json::array();
  for (const auto& [id, e] : get_potential(artifacts, f, current_run_control())) out.push_back(Json::array({encode_artifact_id(id), e}));
  return out;
}

Json bonus(const Json& args) {
  const BonusPerStatOutput result = bonus_per_stat(decode_wasm_input(required_arg(args, 0, "WasmInput")));
  Json o = Json::object();
  // The result's lists and kFields run in parallel: list i is written under field name i.
  for (std::size_t i = 0; i < result.lists.size(); ++i) o[BonusPerStatOutput::kFields[i]] = result.lists[i];
  return o;
}

Json best_set(const Json& args) {
  const CalcArtifactBestSetInterface request =
      decode_calc_artifact_best_set_interface(required_arg(args, 0, "CalcArtifactBestSetInterface"));
  // Both lambdas use the enum value as an index, so the name tables must follow the order of the
  // enumerators.
  const auto set_name = [](ArtifactSetName s) { return std::string(kArtifactSetNames[static_cast<int>(s)]); };
  const auto stat_name = [](StatName s) { return std::string(kStatNames[static_cast<int>(s)]); };
  Json out = Json::array();
  for (const BestSetEntry& e : calc_artifact_best_set(request, current_run_control())) {
    // The set type is written as a one-key object: a four-piece entry gives {"Set4": name} and
    // leaves `second` unread, any other kind gives {"Set22": [first, second]}.
    Json type = e.kind == BestSetEntry::Kind::Set4 ? Json{{"Set4", set_name(e.first)}}
                                                   : Json{{"Set22", Json::array({set_name(e.first), set_name(e.second)})}};
    out.push_back(Json{{"set_type", std::move(type)},
                       {"stats", Json::array({stat_name(e.stats[0]), stat_name(e.stats[1]), stat_name(e.stats[2])})},
                       {"value", e.value}});
  }
  return out;
}

// Initialising this constant runs the registrations as a side effect when the program starts; the
// value itself carries nothing. The strings are the names callers use to reach the operations. If
// the linker leaves this object out, for example from a static library, none of them get
// registered.
const bool registered = [] {
  register_operation("OptimizeSingleWasm.optimize", optimize);
  register_operation("TeamOptimizationWasm.optimize_team2", optimize_team2);
  register_operation("TeamOptimizationWasm.member_candidates", member_candidates);
  register_operation("TeamOptimizationWasm.optimize_team_with_candidates", optimize_team_with_candidates);
  register_operation("PotentialInterface.get_potential", potential);
  register_operation("BonusPerStat.bonus_per_stat", bonus);
  register_operation("CalcArtifactBestSet.calc_artifact_best_set", best_set);
  return true;
}();

}  // namespace

}  // namespace zelo
