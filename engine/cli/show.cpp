/*
 * Turns a calculator request in JSON into plain text: an attribute panel, then the damage table of
 * the chosen skill. The one decoded request feeds two separate calculations, get_attribute for the
 * panel and get_damage_analysis for the table, so both describe the same setup. Display names come
 * from the static catalog, and the text is returned rather than printed.
 */
#include "cli/show.h"

#include <fmt/format.h>

#include "api/decode.h"
#include "api/records.h"
#include "app/calculator/calculator.h"
#include "core/catalog/static_data.h"

namespace zelo {

namespace {

// Names of the panel rows, and whether they show as percentages.
struct Row {
  const char* title;
  bool percent;
};
// Rows are matched to panel.fields by position, so the order and length here must follow that
// list. The eight rows from index 9 on are the damage bonuses that show_setup may hide.
constexpr Row kRows[17] = {{"ATK", false},           {"DEF", false},           {"HP", false},
                           {"Healing Bonus", true},  {"Elemental Mastery", false}, {"Energy Recharge", true},
                           {"Shield Strength", true}, {"CRIT Rate", true},      {"CRIT DMG", true},
                           {"Electro DMG", true},    {"Pyro DMG", true},       {"Anemo DMG", true},
                           {"Cryo DMG", true},       {"Geo DMG", true},        {"Hydro DMG", true},
                           {"Dendro DMG", true},     {"Physical DMG", true}};

// Percent values arrive as fractions: 0.466 prints as 46.6%, while a plain 1234.4 prints as 1234.
std::string number(double v, bool percent) {
  return percent ? fmt::format("{:.1f}%", v * 100) : fmt::format("{:.0f}", v);
}

// An absent result adds no line, so the table lists just the results the analysis gave.
void result_line(std::string& out, const char* name, const std::optional<DamageResult>& r) {
  if (!r) return;
  out += fmt::format("  {:<10} {:>12.0f} {:>12.0f} {:>12.0f}\n", name, r->non_critical, r->critical, r->expectation);
}

}  // namespace

std::string show_setup(std::string_view text) {
  const CalculatorConfigInterface request = decode_calculator_config_interface(parse_json(text));
  GetAttributeInterface panel_request{request.character, request.weapon, request.buffs, request.artifacts,
                                      request.artifact_config};
  const AttributeNoReactive panel = get_attribute(panel_request);
  const DamageAnalysis hit = get_damage_analysis(request, std::nullopt);

  const CharacterStatic& c = static_data(request.character.name);
  const WeaponStatic& w = static_data(request.weapon.name);
  std::string out = fmt::format("{} (level {}, C{}) with {} (level {}, R{}), {} artifacts\n\n", c.display_name.en,
                                request.character.level, request.character.constellation, w.display_name.en,
                                request.weapon.level, request.weapon.refine, request.artifacts.size());
  out += "Attribute panel\n";
  for (std::size_t i = 0; i < panel.fields.size(); ++i) {
    const Breakdown& b = panel.fields[i];
    const double total = b.sum();
    // The continue also skips the breakdown below. Rows before index 9, such as CRIT Rate, stay
    // even at zero.
    if (total == 0 && kRows[i].percent && i >= 9) continue;  // hide empty elemental bonuses
    out += fmt::format("  {:<18} {:>10}\n", kRows[i].title, number(total, kRows[i].percent));
    for (const auto& [label, v] : b.entries())
      if (v != 0) out += fmt::format("      {:<24} {:>10}\n", label, number(v, kRows[i].percent));
  }
  const std::string_view skill = c.entries[static_cast<std::size_t>(request.skill.index)].id;
  out += fmt::format("\nDamage of {} ({} hit)\n", skill, kElementNames[static_cast<int>(hit.element)]);
  // These widths match result_line's, which keeps the headings above their numbers.
  out += fmt::format("  {:<10} {:>12} {:>12} {:>12}\n", "", "non-crit", "crit", "expected");
  result_line(out, "plain", hit.normal);
  result_line(out, "vaporize", hit.vaporize);
  result_line(out, "melt", hit.melt);
  result_line(out, "spread", hit.spread);
  result_line(out, "aggravate", hit.aggravate);
  return out;
}

}  // namespace zelo
