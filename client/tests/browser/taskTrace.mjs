// What the page's long tasks are made of, for the benchmarks: a Chromium trace
// (the Performance panel's recording) taken over CDP, reduced to the main
// thread's tasks over 50 ms, each with its main kinds of work and the script
// functions its CPU samples fell in. Read a build without minification
// (`vite build --minify false`) to see the functions' own names.

const CATEGORIES = [
  "devtools.timeline",
  "disabled-by-default-devtools.timeline",
  "v8.execute",
  "disabled-by-default-v8.cpu_profiler",
  "blink.user_timing",
];

const LONG_US = 50_000;

/**
 * Start recording a trace of `page`; `stop()` resolves with the trace's events.
 * Without `samples`, the trace holds the tasks alone and costs the page little.
 */
export async function startTrace(page, { samples = true } = {}) {
  const cdp = await page.context().newCDPSession(page);
  const events = [];
  cdp.on("Tracing.dataCollected", ({ value }) => events.push(...value));
  const categories = samples ? CATEGORIES : CATEGORIES.filter((c) => !c.includes("cpu_profiler"));
  await cdp.send("Tracing.start", { traceConfig: { includedCategories: categories }, transferMode: "ReportEvents" });
  return {
    async stop() {
      const done = new Promise((resolve) => cdp.once("Tracing.tracingComplete", resolve));
      await cdp.send("Tracing.end");
      await done;
      await cdp.detach();
      return events;
    },
  };
}

function mainThreads(events) {
  const out = new Set();
  for (const e of events) if (e.ph === "M" && e.name === "thread_name" && e.args?.name === "CrRendererMain") out.add(`${e.pid}:${e.tid}`);
  return out;
}

/** The CPU samples of the main threads: time (µs, trace clock) and the stack, innermost first. */
function samplesOf(events, threads) {
  const profiles = new Map();
  for (const e of events) {
    const key = `${e.pid}:${e.tid}`;
    if (e.name === "Profile" && threads.has(key)) {
      profiles.set(e.id, { time: e.args.data.startTime, nodes: new Map(), samples: [] });
    }
  }
  for (const e of events) {
    if (e.name !== "ProfileChunk" || !profiles.has(e.id)) continue;
    const p = profiles.get(e.id);
    const data = e.args.data.cpuProfile ?? {};
    for (const n of data.nodes ?? []) p.nodes.set(n.id, n);
    const deltas = e.args.data.timeDeltas ?? [];
    (data.samples ?? []).forEach((id, i) => {
      p.time += deltas[i] ?? 0;
      p.samples.push([p.time, id]);
    });
  }
  const out = [];
  for (const p of profiles.values()) {
    const stackOf = (id) => {
      const stack = [];
      for (let n = p.nodes.get(id); n; n = p.nodes.get(n.parent)) stack.push(n.callFrame);
      return stack;
    };
    for (const [time, id] of p.samples) out.push({ time, stack: stackOf(id) });
  }
  return out.sort((a, b) => a.time - b.time);
}

const frameName = (f) => `${f.functionName || "(anonymous)"} ${(f.url ?? "").split("/").pop()}:${(f.lineNumber ?? 0) + 1}`;

function top(map, n) {
  return [...map.entries()]
    .sort((a, b) => b[1] - a[1])
    .slice(0, n)
    .map(([k, v]) => `${v.toFixed(0)} ms ${k}`);
}

/**
 * The main thread's tasks over 50 ms (from the page's performance mark
 * `after` on, if given): duration, the trace events in them by kind, and the
 * functions by self and by total sampled time.
 */
export function longTasks(events, { functions = 8, after } = {}) {
  const threads = mainThreads(events);
  const mark = after ? events.find((e) => e.name === after && threads.has(`${e.pid}:${e.tid}`)) : undefined;
  const from = mark?.ts ?? -Infinity;
  const samples = samplesOf(events, threads);
  const onMain = events.filter((e) => threads.has(`${e.pid}:${e.tid}`) && e.ph === "X" && typeof e.dur === "number");
  const tasks = onMain.filter((e) => e.name === "RunTask" && e.dur >= LONG_US && e.ts + e.dur >= from).sort((a, b) => a.ts - b.ts);
  return tasks.map((task) => {
    const end = task.ts + task.dur;
    const kinds = new Map();
    for (const e of onMain) {
      if (e === task || e.ts < task.ts || e.ts + e.dur > end || e.name === "RunTask") continue;
      if (e.dur < 1000) continue;
      kinds.set(e.name, (kinds.get(e.name) ?? 0) + e.dur / 1000);
    }
    const self = new Map();
    const total = new Map();
    const within = samples.filter((s) => s.time >= task.ts && s.time < end);
    within.forEach((s, i) => {
      const next = within[i + 1]?.time ?? end;
      const ms = (next - s.time) / 1000;
      if (s.stack.length === 0) return;
      const inner = frameName(s.stack[0]);
      self.set(inner, (self.get(inner) ?? 0) + ms);
      for (const name of new Set(s.stack.map(frameName))) total.set(name, (total.get(name) ?? 0) + ms);
    });
    // The thread's own time in the task: on a loaded machine, far less than its length.
    return { ms: task.dur / 1000, cpuMs: (task.tdur ?? task.dur) / 1000, kinds: top(kinds, 6), self: top(self, functions), total: top(total, functions * 2) };
  });
}

/**
 * The main thread's time on the processor in its longest task from the mark
 * `after` on (ms). Unlike a task's length, it does not grow while the machine
 * is busy with other work and the page waits for a processor.
 */
export function longestTaskCpu(events, after) {
  const threads = mainThreads(events);
  const mark = events.find((e) => e.name === after && threads.has(`${e.pid}:${e.tid}`));
  const from = mark?.ts ?? -Infinity;
  let longest = 0;
  for (const e of events) {
    if (e.name !== "RunTask" || e.ph !== "X" || !threads.has(`${e.pid}:${e.tid}`) || e.ts + e.dur < from) continue;
    longest = Math.max(longest, (e.tdur ?? e.dur) / 1000);
  }
  return longest;
}

/** The long tasks in readable lines. */
export function describeLongTasks(tasks) {
  return tasks
    .map((t) => [`  task ${t.ms.toFixed(0)} ms (${t.cpuMs.toFixed(0)} ms on the processor)`, `    events: ${t.kinds.join("; ")}`, "    self:", ...t.self.map((l) => `      ${l}`), "    total:", ...t.total.map((l) => `      ${l}`)].join("\n"))
    .join("\n");
}
