import { afterEach, describe, expect, it } from "vitest";
import { initials, rarityColor } from "../../ui/components/colors";
import { installAnalytics } from "../../ui/shell/analytics";
import { configureUiSettings, remotePicture, uiSettings } from "../../ui/settings";
import { isMobileOrTablet } from "../../ui/shell/screen";

const saved = { ...uiSettings };
afterEach(() => configureUiSettings(saved));

describe("pictures", () => {
  it.each([
    ["胡桃", "胡"],
    ["Hu Tao", "HT"],
    ["Staff of Homa", "SH"],
    ["Flower of Creviced Cliff", "FC"],
    ["the exile", "TE"],
    ["Kamisato Ayaka-Dps", "KA"],
    ["", "?"],
  ])("the placeholder of %j shows %j", (name, text) => {
    expect(initials(name)).toBe(text);
  });

  it("rarity colours, with the 1-star colour for anything unknown", () => {
    expect(rarityColor(5)).toBe("rgb(211,159,81)");
    expect(rarityColor(9)).toBe("rgb(125,127,131)");
  });

  it("no picture host by default: no address at all", () => {
    expect(remotePicture("character/HuTao")).toBe("");
    configureUiSettings({ pictureTemplate: "https://pictures.invalid/{path}.png" });
    expect(remotePicture("character/HuTao")).toBe("https://pictures.invalid/character/HuTao.png");
  });
});

describe("analytics", () => {
  function fakeDocument() {
    const added: { src: string }[] = [];
    const doc = { createElement: () => ({ src: "", async: false }), head: { appendChild: (s: { src: string }) => added.push(s) } };
    return { doc: doc as unknown as Document, added };
  }

  it("is off by default", () => {
    const { doc, added } = fakeDocument();
    expect(installAnalytics(doc)).toBe(false);
    expect(added).toEqual([]);
  });

  it("runs only with both a service and a site key", () => {
    const { doc, added } = fakeDocument();
    configureUiSettings({ analyticsScript: "https://stats.invalid/tag.js" });
    expect(installAnalytics(doc)).toBe(false);
    configureUiSettings({ analyticsSiteKey: "k 1" });
    expect(installAnalytics(doc)).toBe(true);
    expect(added.map((s) => s.src)).toEqual(["https://stats.invalid/tag.js?k%201"]);
  });
});

describe("device kind", () => {
  it.each([
    ["Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Chrome/120", false],
    ["Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 Mobile Safari/537.36", true],
    ["Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)", true],
  ])("%j is a phone or tablet: %s", (ua, mobile) => {
    expect(isMobileOrTablet(ua)).toBe(mobile);
  });
});
