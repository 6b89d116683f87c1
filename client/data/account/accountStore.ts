import { computed, reactive } from "vue";

export type SyncStatus = "no sync" | "syncing" | "synced";

export interface Account {
  id: number;
  name: string;
}

export interface AccountsRecord {
  currentAccountId: number;
  allAccounts: Account[];
}

export const DEFAULT_ACCOUNT_NAME = "default";

export function defaultAccountsRecord(): AccountsRecord {
  return { currentAccountId: 1, allAccounts: [{ id: 1, name: DEFAULT_ACCOUNT_NAME }] };
}

function isAccountsRecord(v: unknown): v is AccountsRecord {
  if (typeof v !== "object" || v === null) return false;
  const r = v as Partial<AccountsRecord>;
  return (
    typeof r.currentAccountId === "number" &&
    Array.isArray(r.allAccounts) &&
    r.allAccounts.length > 0 &&
    r.allAccounts.every((a) => typeof a?.id === "number" && typeof a?.name === "string")
  );
}

export type AccountStore = ReturnType<typeof createAccountStore>;

export function createAccountStore() {
  const state = reactive({
    syncStatus: "no sync" as SyncStatus,
    ...defaultAccountsRecord(),
    nextId: 2,
  });

  return {
    state,
    currentAccountName: computed(() => state.allAccounts.find((a) => a.id === state.currentAccountId)?.name),

    /** Take a stored accounts record; null gives the single "default" account. Throws on a broken record. */
    init(record: unknown): void {
      if (record !== null && record !== undefined && !isAccountsRecord(record)) {
        throw new Error("the stored account list is not an accounts record");
      }
      const r = record ?? defaultAccountsRecord();
      state.allAccounts = r.allAccounts.map((a) => ({ id: a.id, name: a.name }));
      // A current id that names no account would load and save data nobody can reach.
      state.currentAccountId = state.allAccounts.some((a) => a.id === r.currentAccountId)
        ? r.currentAccountId
        : state.allAccounts[0]!.id;
      state.nextId = Math.max(...state.allAccounts.map((a) => a.id)) + 1;
    },

    addAccount(name: string): number {
      const id = state.nextId++;
      state.allAccounts.push({ id, name });
      return id;
    },

    /** An empty or blank name leaves the old one. */
    changeAccountName(id: number, name: string): void {
      const account = state.allAccounts.find((a) => a.id === id);
      if (account && name.trim() !== "" && name !== account.name) account.name = name;
    },

    record(): AccountsRecord {
      return {
        currentAccountId: state.currentAccountId,
        allAccounts: state.allAccounts.map((a) => ({ id: a.id, name: a.name })),
      };
    },
  };
}
