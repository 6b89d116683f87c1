// The benchmarks' generated collection (bench/collection_generator.h) as the
// JSON artifact array a request carries, so that the module is measured on
// exactly the pieces the native benchmark uses.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "api/json_parse.h"
#include "collection_generator.h"

extern "C" {

// The collection for a shape; the caller releases the text with free().
char* zelo_bench_collection(int per_slot, int min_level, int max_level, double seed) {
  zelo::bench::CollectionShape shape;
  shape.per_slot = per_slot;
  shape.min_level = min_level;
  shape.max_level = max_level;
  shape.seed = static_cast<std::uint64_t>(seed);
  const auto name = [](auto e, const auto& names) { return std::string(names[static_cast<int>(e)]); };
  zelo::Json out = zelo::Json::array();
  for (const zelo::Artifact& a : zelo::bench::generate_collection(shape)) {
    zelo::Json subs = zelo::Json::array();
    for (const auto& [stat, value] : a.sub_stats) subs.push_back(zelo::Json::array({name(stat, zelo::kStatNames), value}));
    out.push_back(zelo::Json{{"set_name", name(a.set_name, zelo::kArtifactSetNames)},
                             {"slot", name(a.slot, zelo::kArtifactSlotNames)},
                             {"level", a.level},
                             {"star", a.star},
                             {"main_stat", zelo::Json::array({name(a.main_stat.first, zelo::kStatNames), a.main_stat.second})},
                             {"sub_stats", std::move(subs)},
                             {"id", a.id}});
  }
  const std::string text = out.dump();
  char* c = static_cast<char*>(std::malloc(text.size() + 1));
  if (c != nullptr) std::memcpy(c, text.c_str(), text.size() + 1);
  return c;
}

}  // extern "C"
