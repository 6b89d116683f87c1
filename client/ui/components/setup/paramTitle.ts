import type { ParamDescriptor } from "../../../data/artifact/setTable";
import { localText, ta } from "../../i18n";

/** A descriptor's title: a text index, a plain text or a text in both languages. */
export function paramTitle(d: ParamDescriptor): string {
  const title = d.title;
  if (typeof title === "number") return ta(title) || d.name;
  if (typeof title === "string") return title || d.name;
  if (title && typeof title === "object") return localText(title) || d.name;
  return d.name;
}
