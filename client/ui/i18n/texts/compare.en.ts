// Texts of the plan page's comparison with what is worn now and of the results' plot.
export default {
  open: "Compare with Worn",
  close: "Hide Comparison",
  wornHint: "Worn: the artifacts this character wore in the last import",
  figure: "Figure",
  result: "Result #{n}",
  worn: "Worn",
  difference: "Difference",
  objective: "Objective",
  panel: "Panel",
  damage: "Damage",
  plot: "Plot of Results",
  hidePlot: "Hide Plot",
  plotStat: "Against",
  plotHint: "Click a point to show that result",
};
