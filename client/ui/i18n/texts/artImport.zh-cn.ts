// Texts of the artifact import dialog's results and the export in the scanners' format.
import type { ProblemCode } from "../../../data/transfer/formatProblem";

const problem: Record<ProblemCode, string> = {
  notJson: "文本不是 JSON",
  notObject: "{field} 不是对象",
  noSlotLists: "文件中没有部位列表",
  notList: "{field} 不是列表",
  missing: "缺少 {field}",
  notSlot: "{field} {value} 不是部位",
  notStat: "{field} 不是属性值",
  notStatList: "{field} 不是属性值列表",
  tooManySubs: "{field} 的副词条超过四条",
  level: "{field} {value} 不是 0 到 {max} 的整数",
  rarity: "{field} {value} 不是 1 到 5 的整数",
  notBoolean: "{field} 不是 true 或 false",
  notText: "{field} 不是文本",
  notFormat: "{field} 是 {value}，不是 \"GOOD\"",
  version: "{field} {value} 不是 1 或 2",
  unknownStat: "{field} {value} 不是属性键",
  notMain: "{field} {value} 不能作为主词条",
  notNumber: "{field} 不是大于 0 的数",
  fraction: "{field} {value} 是小数形式；百分比应按百分数书写（3.9 表示 3.9%）",
  repeatedKey: "{field} 出现了两次",
  failed: "{value}",
};

export default {
  exportGood: "导出 (GOOD)",
  wrongFormat: "格式错误",
  summary: "新增 {added} 个，升级 {upgraded} 个，未变 {unchanged} 个",
  removed: "，删除 {n} 个",
  skipped: {
    unknownSet: { one: "{n} 个圣遗物的套装未知，未导入", other: "{n} 个圣遗物的套装未知，未导入" },
    rarity: {
      one: "{n} 个 {key} 星圣遗物未导入：没有它的主词条数值",
      other: "{n} 个 {key} 星圣遗物未导入：没有它们的主词条数值",
    },
    slot: { one: "{n} 个圣遗物未导入：其套装没有这个部位", other: "{n} 个圣遗物未导入：其套装没有这个部位" },
  },
  refused: { one: "{n} 个圣遗物未导入：游戏中不可能有这样的圣遗物", other: "{n} 个圣遗物未导入：游戏中不可能有这样的圣遗物" },
  problem,
};
