import { describe, expect, it } from "vitest";
import type { RouteLocationNormalized } from "vue-router";
import { createNavigationGuard } from "../../ui/router/guards";
import { documentTitle, PAGE_ROUTES } from "../../ui/router/routeTable";
import { menuPaths } from "../../ui/shell/menu";

function route(path: string, title?: string, query: Record<string, string> = {}): RouteLocationNormalized {
  return { path, query, meta: title ? { title } : {} } as unknown as RouteLocationNormalized;
}

describe("route table", () => {
  it.each([
    ["/intro", "home", "首页", undefined],
    ["/setup", "setup", "设置", undefined],
    ["/account", "account", "账号", undefined],
    ["/artifacts", "artifact", "圣遗物", undefined],
    ["/artifacts-kumi", undefined, "圣遗物套装", undefined],
    ["/presets", undefined, "计算预设", undefined],
    ["/calculate", "calculate", "泽洛计算器", 60_000],
    ["/team-optimization", undefined, "整队优化", 30_000],
    ["/potential", undefined, "圣遗物潜力", 60_000],
    ["/best-set", "calcBest", "套装优化", 60_000],
    ["/character/:name?", undefined, "角色", undefined],
    ["/playground", "playground", "Playground", 60_000],
    ["/help/export-tools", undefined, "导出工具汇总", undefined],
    ["/tomodachi", undefined, "友情链接", undefined],
  ])("%s: name %s, title %s, time limit %s", (path, name, title, timeout) => {
    const r = PAGE_ROUTES.find((x) => x.path === path);
    expect(r).toBeDefined();
    expect(r!.name).toBe(name);
    expect(r!.title).toBe(title);
    expect(r!.timeout).toBe(timeout);
  });

  it('"/" shows the home page', () => {
    expect(PAGE_ROUTES.find((r) => r.alias === "/")?.name).toBe("home");
  });

  it("every menu entry leads to a page", () => {
    for (const p of menuPaths()) {
      expect(PAGE_ROUTES.some((r) => r.menuPath === p), p).toBe(true);
    }
  });
});

describe("navigation guard", () => {
  function guard(answer: "artifact" | "home" = "artifact") {
    const seen = { title: "", opened: [] as Record<string, unknown>[] };
    const g = createNavigationGuard({
      setTitle: (t) => {
        seen.title = t;
      },
      openShareLink: async (q) => {
        seen.opened.push(q);
        return answer;
      },
    });
    return { g, seen };
  }

  it("titles the document with the route's title and the product name", async () => {
    const { g, seen } = guard();
    expect(await g(route("/intro", "首页"))).toBe(true);
    expect(seen.title).toBe("首页 | Zelo");
    expect(seen.opened).toEqual([]);
  });

  it.each([["artifact"], ["home"]] as const)('"/import" goes through the share link and on to %s', async (answer) => {
    const { g, seen } = guard(answer);
    const result = await g(route("/import", undefined, { type: "artifact", code: "x1" }));
    expect(result).toEqual({ name: answer, replace: true });
    expect(seen.opened).toEqual([{ type: "artifact", code: "x1" }]);
  });

  it("a route without a title still names the product", () => {
    expect(documentTitle(undefined)).toBe("Zelo");
  });
});
