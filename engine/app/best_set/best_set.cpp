#include "app/best_set/best_set.h"

#include <algorithm>

#include "api/prepare.h"
#include "app/best_set/simulated_artifact.h"
#include "app/common/evaluator.h"
#include "app/common/objective.h"
#include "core/artifact/sub_stats.h"

namespace zelo {

namespace {

constexpr std::array<StatName, 5> kSandStats = {StatName::ATKPercentage, StatName::DEFPercentage,
                                                StatName::HPPercentage, StatName::ElementalMastery,
                                                StatName::Recharge};
constexpr std::array<StatName, 12> kGobletStats = {
    StatName::CryoBonus,     StatName::AnemoBonus,     StatName::GeoBonus,      StatName::PhysicalBonus,
    StatName::ATKPercentage, StatName::DEFPercentage,  StatName::HPPercentage,  StatName::ElementalMastery,
    StatName::DendroBonus,   StatName::PyroBonus,      StatName::ElectroBonus,  StatName::HydroBonus};
constexpr std::array<StatName, 7> kHeadStats = {StatName::ATKPercentage,    StatName::DEFPercentage,
                                                StatName::HPPercentage,     StatName::ElementalMastery,
                                                StatName::CriticalRate,     StatName::CriticalDamage,
                                                StatName::HealingBonus};

// Sets that drop at four stars at most, so no 5-star build wears them.
constexpr std::array<ArtifactSetName, 17> kExcluded = {
    ArtifactSetName::Adventurer,          ArtifactSetName::LuckyDog,
    ArtifactSetName::TravelingDoctor,     ArtifactSetName::ResolutionOfSojourner,
    ArtifactSetName::TinyMiracle,         ArtifactSetName::Berserker,
    ArtifactSetName::Instructor,          ArtifactSetName::TheExile,
    ArtifactSetName::DefendersWill,       ArtifactSetName::BraveHeart,
    ArtifactSetName::MartialArtist,       ArtifactSetName::Gambler,
    ArtifactSetName::Scholar,             ArtifactSetName::PrayersForDestiny,
    ArtifactSetName::PrayersForWisdom,    ArtifactSetName::PrayersForIllumination,
    ArtifactSetName::PrayersToSpringtime};

bool excluded(ArtifactSetName s) { return std::find(kExcluded.begin(), kExcluded.end(), s) != kExcluded.end(); }

Artifact blank(ArtifactSlotName slot, ArtifactSetName set, StatValue main) {
  Artifact a;
  a.set_name = set;
  a.slot = slot;
  a.level = 0;
  a.star = 5;
  a.main_stat = main;
  return a;
}

class BestSet {
 public:
  BestSet(const CalcArtifactBestSetInterface& request, const BestSetOptions& options, std::mt19937_64& rng)
      : character_(build_character(request.character)),
        weapon_(build_weapon(request.weapon)),
        objective_(make_objective(request.target_function, character_, weapon_, FormulaUse::Ignore)),
        setup_(build_setup(request.character, request.weapon, request.buffs,
                           request.artifact_config ? *request.artifact_config
                                                   : objective_->default_artifact_config())),
        evaluator_(setup_, *objective_, StatMinimums::none(), request.enemy.value_or(Enemy::default_enemy())),
        options_(options),
        rng_(rng) {}

  std::vector<BestSetEntry> run() {
    baseline_ = value_of({});
    const std::vector<StatName> sands = useful_of(kSandStats), goblets = useful_of(kGobletStats),
                                heads = useful_of(kHeadStats);
    std::array<bool, kArtifactSetNameCount> four{}, two{};
    for (int i = 0; i < kArtifactSetNameCount; ++i) {
      const auto set = static_cast<ArtifactSetName>(i);
      const auto piece = [&](ArtifactSlotName slot, ArtifactSetName s) {
        return blank(slot, s, {StatName::ATKFixed, 0.0});
      };
      using S = ArtifactSlotName;
      const auto e = ArtifactSetName::Empty;
      four[i] = !excluded(set) && value_of({piece(S::Flower, set), piece(S::Feather, set), piece(S::Sand, set),
                                            piece(S::Goblet, set), piece(S::Head, e)}) > baseline_;
      two[i] = !excluded(set) && value_of({piece(S::Flower, set), piece(S::Feather, set), piece(S::Sand, e),
                                           piece(S::Goblet, e), piece(S::Head, e)}) > baseline_;
    }
    for (int x = 0; x < kArtifactSetNameCount; ++x)
      if (four[x]) estimate_all(BestSetEntry::Kind::Set4, x, x, sands, goblets, heads);
    for (int a = 0; a < kArtifactSetNameCount; ++a)
      for (int b = a + 1; b < kArtifactSetNameCount && two[a]; ++b)
        if (two[b]) estimate_all(BestSetEntry::Kind::Set22, a, b, sands, goblets, heads);
    // Smallest first, as the collector gives them up.
    std::sort(kept_.begin(), kept_.end(), [](const BestSetEntry& a, const BestSetEntry& b) { return a.value < b.value; });
    return kept_;
  }

 private:
  // Heap order that keeps the smallest value on top.
  static bool smaller_first(const BestSetEntry& a, const BestSetEntry& b) { return a.value > b.value; }

  double value_of(const std::vector<Artifact>& artifacts) {
    std::vector<const Artifact*> refs = artifact_refs(artifacts);
    return *evaluator_.evaluate(refs);
  }

  template <std::size_t N>
  std::vector<StatName> useful_of(const std::array<StatName, N>& stats) {
    std::vector<StatName> out;
    for (StatName s : stats)
      if (value_of({blank(ArtifactSlotName::Flower, ArtifactSetName::Empty, {s, 10000.0})}) > baseline_)
        out.push_back(s);
    return out;
  }

  void estimate_all(BestSetEntry::Kind kind, int first, int second, const std::vector<StatName>& sands,
                    const std::vector<StatName>& goblets, const std::vector<StatName>& heads) {
    const auto a = static_cast<ArtifactSetName>(first), b = static_cast<ArtifactSetName>(second);
    // Set4: X X X X and a free head; Set22: A A B B and a free head.
    const std::array<ArtifactSetName, 5> sets = {a, a, kind == BestSetEntry::Kind::Set4 ? a : b,
                                                 kind == BestSetEntry::Kind::Set4 ? a : b, ArtifactSetName::Empty};
    for (StatName s : sands)
      for (StatName g : goblets)
        for (StatName h : heads) offer({kind, a, b, {s, g, h}, estimate(sets, {StatName::HPFixed, StatName::ATKFixed, s, g, h})});
  }

  double estimate(const std::array<ArtifactSetName, 5>& sets, const std::array<StatName, 5>& mains) {
    double sum = 0.0;
    std::array<const Artifact*, 5> refs{};
    for (int k = 0; k < 5; ++k) refs[k] = &pieces_[k];
    for (int i = 0; i < options_.samples; ++i) {
      for (int k = 0; k < 5; ++k) simulate_artifact(pieces_[k], static_cast<ArtifactSlotName>(k), mains[k], sets[k], rng_);
      sum += *evaluator_.evaluate(refs);
    }
    return sum / options_.samples;
  }

  void offer(const BestSetEntry& e) {
    if (options_.keep == 0) return;
    kept_.push_back(e);
    std::push_heap(kept_.begin(), kept_.end(), smaller_first);
    if (kept_.size() > options_.keep) {
      std::pop_heap(kept_.begin(), kept_.end(), smaller_first);
      kept_.pop_back();
    }
  }

  CharacterCommon character_;
  WeaponCommon weapon_;
  std::unique_ptr<TargetFunction> objective_;
  CharacterSetup setup_;
  CandidateEvaluator evaluator_;
  BestSetOptions options_;
  std::mt19937_64& rng_;
  double baseline_ = 0.0;
  std::array<Artifact, 5> pieces_;
  std::vector<BestSetEntry> kept_;  // min-heap on value
};

}  // namespace

std::vector<BestSetEntry> calc_artifact_best_set(const CalcArtifactBestSetInterface& request,
                                                 const BestSetOptions& options, std::mt19937_64& rng) {
  return BestSet(request, options, rng).run();
}

std::vector<BestSetEntry> calc_artifact_best_set(const CalcArtifactBestSetInterface& request) {
  return calc_artifact_best_set(request, BestSetOptions{}, engine_random());
}

}  // namespace zelo
