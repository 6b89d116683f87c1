import { describe, expect, it } from "vitest";
import { explainEngineError } from "../../ui/components/engineError";
import en from "../../ui/i18n/texts/en";
import zhCn from "../../ui/i18n/texts/zh-cn";

describe("engine failures as sentences", () => {
  // Raw texts as the engine and the data layer produce them, and the sentence each gets.
  it.each([
    ["CalcArtifactBestSetInterface: missing field `character`", "choosePreset"],
    ["missing field `target_function`", "choosePreset"],
    ["missing field `enemy`", "badSettings"],
    ["计算发生错误：team optimization needs at least one member", "noMember"],
    ["team optimization found no team: no pass completed a team for member 2", "noTeam"],
    ["weapon `Foo` is not supported by this engine yet", "unsupported"],
    ["not implemented", "unsupported"],
    ["the formula must leave a number in `result`, found nil", "formula"],
    ["skill index 40 out of range for HuTao (14 entries)", "outOfRange"],
    ["weapon `StaffOfHoma`: refinement 7 is outside 1 to 5", "outOfRange"],
    ["artifact scores cannot be ordered: a score is not a number", "notANumber"],
    ["invalid type: string \"x\", expected f64", "badSettings"],
    ["unknown variant `Foo`, expected one of `HuTao`", "badSettings"],
    ["计算超时", "timeout"],
    ["没有圣遗物，请先添加圣遗物", "noArtifacts"],
    ["the engine module lacks CommonInterface", "engineLoad"],
    ["something nobody foresaw", "generic"],
  ])("%s -> %s", (raw, key) => {
    expect(explainEngineError(new Error(raw)).key).toBe(key);
  });

  it("keeps the engine's text for the details line, without the data layer's prefix", () => {
    expect(explainEngineError(new Error("计算发生错误：missing field `character`")).details).toBe("missing field `character`");
    expect(explainEngineError("missing field `weapon`").details).toBe("missing field `weapon`");
  });

  it("names the artifact a refusal is about, so that the page can point to it", () => {
    const one = explainEngineError(new Error("计算发生错误：invalid value for `Artifact.sub_stats of artifact 7`: CriticalRate 5, expected 0.027 to 0.234 (1 to 6 rolls at +20)"));
    expect(one).toMatchObject({ key: "badArtifact", artifactId: 7 });
    expect(one.details).toContain("CriticalRate 5");
    expect(explainEngineError("invalid value for `artifacts`: artifact id 12 twice, expected each id once")).toMatchObject({ key: "badArtifact", artifactId: 12 });
    expect(explainEngineError("invalid value for `CharacterInterface.level`: 91, expected 1 to 90").artifactId).toBeUndefined();
  });

  it("gives the data layer's own messages no details line (the sentence says it)", () => {
    expect(explainEngineError(new Error("计算超时")).details).toBe("");
    expect(explainEngineError(new Error("计算发生错误")).details).toBe("");
  });

  it("every sentence exists in both languages", () => {
    const keys = ["choosePreset", "noArtifacts", "noMember", "noTeam", "unsupported", "formula", "outOfRange", "notANumber", "badSettings", "timeout", "engineLoad", "generic", "details"];
    for (const k of keys) {
      expect((zhCn as unknown as { engineError: Record<string, string> }).engineError[k], k).toMatch(/\S/);
      expect((en as unknown as { engineError: Record<string, string> }).engineError[k], k).toMatch(/^[^\u3000-\u9fff]+$/);
    }
    expect((en as unknown as { engineError: Record<string, string> }).engineError.choosePreset).toBe("Choose a preset first");
  });
});
