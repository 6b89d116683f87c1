// Engine failures as sentences a player understands. The engine's own text is
// precise but written for developers ("missing field `character`"); the page
// shows a sentence from the `engineError` texts and keeps the engine's text
// in a details line, so nothing is hidden.
import { ElMessage } from "element-plus";
import { h } from "vue";
import { t } from "../i18n";

/** Which sentence explains a failure, by the shape of its text; the first rule that matches wins. */
const RULES: readonly (readonly [RegExp, string])[] = [
  [/^计算超时$/, "timeout"],
  [/^计算发生错误$/, "generic"],
  [/没有圣遗物/, "noArtifacts"],
  [/missing field `(character|weapon|target_function|potential_function)`/, "choosePreset"],
  [/team optimization needs at least one member/, "noMember"],
  [/team optimization needs one weight per member/, "badSettings"],
  [/found no team/, "noTeam"],
  [/`Artifact\.\w+ of artifact \d+`|artifact id \d+ twice/, "badArtifact"],
  [/not supported by this engine yet|not implemented|has no registered passive/, "unsupported"],
  [/formula|dsl_source|unrecognize operator|prop name|print type|expecting `function`|requiring (exact )?\d+ params?/, "formula"],
  [/out of range|outside 1 to 5|talent level index|has no refinement value|has no damage entry|weapon level \d+/, "outOfRange"],
  [/is not a number|cannot be (ranked|ordered)/, "notANumber"],
  [/engine module|WebAssembly|wasm/i, "engineLoad"],
  [/missing field|duplicate field|invalid (type|value|length)|unknown variant|expecting `|malformed JSON|unknown operation/, "badSettings"],
];

/** Texts the data layer puts before an engine message; the details line shows the message without them. */
const PREFIXES = ["计算发生错误：", "计算过程发生错误："];
/** The data layer's own messages: the sentence says all they say, so they get no details line. */
const OWN_MESSAGES = /^(计算发生错误|计算超时|没有圣遗物，请先添加圣遗物)$/;

export interface ExplainedError {
  /** Key of the sentence under `engineError`. */
  key: string;
  /** The failure's own text. */
  details: string;
  /** The stored artifact the engine refused, when it names one: the page can offer to show it. */
  artifactId?: number;
}

export function failureText(e: unknown): string {
  if (e instanceof Error) return e.message;
  if (typeof e === "string") return e;
  return String((e as { message?: unknown })?.message ?? e);
}

export function explainEngineError(e: unknown): ExplainedError {
  let details = failureText(e).trim();
  for (const p of PREFIXES) if (details.startsWith(p)) details = details.slice(p.length).trim();
  const rule = RULES.find(([shape]) => shape.test(details));
  const explained: ExplainedError = { key: rule ? rule[1] : "generic", details: OWN_MESSAGES.test(details) ? "" : details };
  const piece = /of artifact (\d+)`|artifact id (\d+) twice/.exec(details);
  if (piece) explained.artifactId = Number(piece[1] ?? piece[2]);
  return explained;
}

/** The sentence of a failure in the current language. */
export function engineErrorSentence(e: unknown): string {
  return t("engineError", explainEngineError(e).key);
}

/** An error message with the sentence (after `prefix`, when given) and a details line holding the engine's text. */
export function showEngineError(e: unknown, prefix = ""): void {
  const { key, details } = explainEngineError(e);
  const sentence = prefix + t("engineError", key);
  ElMessage.error({
    message: h("div", { class: "engine-error", "data-test": "engine-error" }, [
      h("div", { "data-test": "engine-error-sentence" }, sentence),
      details && details !== sentence
        ? h("div", { class: "engine-error-details", "data-test": "engine-error-details", style: "font-size: 12px; opacity: 0.75; margin-top: 4px" }, `${t("engineError.details")}${details}`)
        : null,
    ]),
    duration: 6000,
  });
}
