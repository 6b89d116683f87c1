// The one question before anything is deleted: an artifact, a preset, a saved combination or
// an account. Nothing is removed by a single click.
import { ElMessageBox } from "element-plus";
import { t } from "../i18n";
import { fill } from "../pages/artifacts/importWords";

/** True when the player confirms deleting `what` (a phrase of the `guard` texts, filled). */
export async function confirmDelete(what: string): Promise<boolean> {
  try {
    await ElMessageBox.confirm(fill(t("guard.deleteQuestion"), { what }), t("misc.hint"), {
      type: "warning",
      confirmButtonText: t("misc.delete"),
      cancelButtonText: t("misc.cancel"),
    });
    return true;
  } catch {
    return false;
  }
}

/** The phrase of one kind of thing, with its name. */
export function deletedThing(kind: "artifact" | "preset" | "group" | "account", name = ""): string {
  return fill(t(`guard.${kind}What`), { name });
}
