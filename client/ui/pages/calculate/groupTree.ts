import type { KumiStore } from "../../../data/kumi/kumiStore";
import { fixedText } from "../../i18n/fixedTexts";

export interface GroupNode {
  id: string;
  label: string;
  /** The combination's id; absent on folders. */
  kumiId?: number;
  children?: GroupNode[];
}

/** Folders and their groups for a tree; folder and group ids cannot clash since both come from one list. */
export function groupTree(kumi: KumiStore): GroupNode[] {
  return kumi.dirs.value.map((d) => ({
    id: `dir-${d.id}`,
    label: fixedText(d.title),
    children: (kumi.kumisByDirId.value.get(d.id) ?? []).map((k) => ({ id: `kumi-${k.id}`, label: k.title, kumiId: k.id })),
  }));
}
