import { SLOT_KEYS } from "../artifact/slots";
import { mergeIdLists, mergeKeyed } from "../storage/mergeRecords";
import type { AccountDataKind } from "../storage/keys";

/**
 * How each stored value of an account is a list of records with an identity,
 * so that two tabs' versions of it can be merged record by record.
 */
interface RecordForm<Item> {
  toList(saved: unknown): Item[];
  fromList(items: Item[]): unknown;
  keyOf(item: Item): string;
  combine?: (base: Item, ours: Item, theirs: Item) => Item;
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

/** A record without an id (older data) is known by its content. */
function idKey(record: unknown): string {
  const id = isObject(record) ? record.id : undefined;
  return typeof id === "number" ? `#${id}` : `=${JSON.stringify(record)}`;
}

type SlotEntry = [slot: string, record: unknown];

/** Artifacts: one list per slot; the id is the identity. */
const artifactsForm: RecordForm<SlotEntry> = {
  toList(saved) {
    if (!isObject(saved)) return [];
    const out: SlotEntry[] = [];
    for (const slot of Object.keys(saved)) {
      const list = saved[slot];
      if (Array.isArray(list)) for (const a of list) out.push([slot, a]);
    }
    return out;
  },
  fromList(items) {
    const out: Record<string, unknown[]> = {};
    for (const slot of SLOT_KEYS) out[slot] = [];
    for (const [slot, a] of items) (out[slot] ??= []).push(a);
    return out;
  },
  keyOf: ([, a]) => idKey(a),
};

type NamedEntry = [name: string, entry: unknown];

/** Presets: a record keyed by name. */
const presetsForm: RecordForm<NamedEntry> = {
  toList: (saved) => (isObject(saved) ? Object.entries(saved) : []),
  fromList: (items) => Object.fromEntries(items),
  keyOf: ([name]) => name,
};

interface Folder {
  dir: true;
  title: unknown;
  children: unknown[];
}

const isFolder = (v: unknown): v is Folder => isObject(v) && v.dir === true && Array.isArray(v.children);

/** Saved combinations: a list of folders and combinations by id; a folder both tabs changed keeps both sides' children. */
const kumiForm: RecordForm<unknown> = {
  toList: (saved) => (Array.isArray(saved) ? saved : []),
  fromList: (items) => items,
  keyOf: idKey,
  combine(base, ours, theirs) {
    if (!isFolder(base) || !isFolder(ours) || !isFolder(theirs)) return ours;
    const title = ours.title !== base.title ? ours.title : theirs.title;
    return { ...ours, title, children: mergeIdLists(base.children, ours.children, theirs.children) };
  },
};

const FORMS: Record<AccountDataKind, RecordForm<unknown>> = {
  artifacts: artifactsForm as RecordForm<unknown>,
  presets: presetsForm as RecordForm<unknown>,
  kumi: kumiForm,
  // Page states: a record keyed by page, like presets by name.
  pages: presetsForm as RecordForm<unknown>,
};

/** The stored value that keeps both this tab's changes since `base` and another tab's in `theirs`. */
export function mergeStored(kind: AccountDataKind, base: unknown, ours: unknown, theirs: unknown): unknown {
  const form = FORMS[kind];
  return form.fromList(mergeKeyed(form.toList(base), form.toList(ours), form.toList(theirs), form.keyOf, form.combine));
}
