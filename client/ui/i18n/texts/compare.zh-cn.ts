// Texts of the plan page's comparison with what is worn now and of the results' plot.
export default {
  open: "与当前穿戴对比",
  close: "收起对比",
  wornHint: "当前穿戴：最近一次导入时该角色穿戴的圣遗物",
  figure: "项目",
  result: "结果 #{n}",
  worn: "当前穿戴",
  difference: "差值",
  objective: "目标函数值",
  panel: "面板",
  damage: "伤害",
  plot: "结果散点图",
  hidePlot: "收起散点图",
  plotStat: "横轴属性",
  plotHint: "点击一个点即显示该结果",
};
