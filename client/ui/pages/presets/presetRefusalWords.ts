// A refused preset file's message in the current language: the entry it
// names and the reason. The place in the file keeps the file's own keys.
import type { PresetFileRefusal } from "../../../data/preset/presetFile";
import { fill } from "../artifacts/importWords";
import { t } from "../../i18n";

export function presetRefusalWords(r: PresetFileRefusal): string {
  const where =
    r.entry === undefined ? t("guard.presetFile") : fill(t(r.name === undefined ? "guard.presetEntry" : "guard.presetEntryNamed"), { n: r.entry + 1, name: r.name });
  const said = fill(t(`guard.presetProblem.${r.code}`), r.values);
  const reason = r.field === "" ? said : fill(t("guard.presetFieldReason"), { field: r.field, reason: said });
  return fill(t("guard.presetWrongFormat"), { where, reason });
}
