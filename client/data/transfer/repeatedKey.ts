/**
 * The first key given twice in one object of a JSON text, found without
 * recursion (a file can nest as deep as it likes). `JSON.parse` keeps the last
 * of two equal keys silently; the engine refuses them, and so do the readers.
 * The text must already be known to be valid JSON.
 */
export interface RepeatedKey {
  /** Where the object stands ("artifacts[3]", "" for the whole file). */
  entry: string;
  key: string;
}

type Frame = { keys: Set<string>; key: string } | { index: number };

function place(frames: readonly Frame[]): string {
  let out = "";
  // The first frame is the file itself; each later one hangs under its parent's current key or index.
  for (let i = 0; i + 1 < frames.length; i++) {
    const f = frames[i]!;
    out += "keys" in f ? (out ? `.${f.key}` : f.key) : `[${f.index}]`;
  }
  return out;
}

export function firstRepeatedKey(text: string): RepeatedKey | null {
  const frames: Frame[] = [];
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c === 0x22 /* " */) {
      let end = i + 1;
      for (;;) {
        end = text.indexOf('"', end);
        let slashes = 0;
        while (text.charCodeAt(end - 1 - slashes) === 0x5c) slashes++;
        if (slashes % 2 === 0) break;
        end++;
      }
      const top = frames[frames.length - 1];
      let next = end + 1;
      while (next < text.length && /\s/.test(text[next]!)) next++;
      if (top && "keys" in top && text[next] === ":") {
        const key = JSON.parse(text.slice(i, end + 1)) as string;
        if (top.keys.has(key)) return { entry: place(frames), key };
        top.keys.add(key);
        top.key = key;
      }
      i = end;
    } else if (c === 0x7b /* { */) {
      frames.push({ keys: new Set(), key: "" });
    } else if (c === 0x5b /* [ */) {
      frames.push({ index: 0 });
    } else if (c === 0x7d /* } */ || c === 0x5d /* ] */) {
      frames.pop();
    } else if (c === 0x2c /* , */) {
      const top = frames[frames.length - 1];
      if (top && "index" in top) top.index++;
    }
  }
  return null;
}
