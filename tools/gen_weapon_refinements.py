#!/usr/bin/env python3
"""Writes every weapon passive's per-refinement numbers into its weapon file.

Each weapon file under engine/core/weapons/<type>/<snake_name>.cpp that holds
the markers `// refinements:begin` and `// refinements:end` gets, between
them, the table `kRefinements[5][N]`: row r - 1 holds the game's placeholder
values {0}, {1}, ... of the passive text at refinement r, flattened ("8/16/28%"
gives three columns) and as fractions ("20%" is 0.2, "0.036%" is 0.00036).

Usage (from the repository root):
  python3 tools/gen_weapon_refinements.py [--data PATH]... [--check]

--data names a game data weapons file, once per file (default: the shared game
data's weapons.json and newcomers/weapons.json); --check fails, writing
nothing, when a weapon file is stale.
"""
import argparse
import json
import re
import sys
from decimal import Decimal
from pathlib import Path

BEGIN = "// refinements:begin"
END = "// refinements:end"
DEFAULT_DATA = ["/work/shared/gamedata/weapons.json", "/work/shared/gamedata/newcomers/weapons.json"]


def snake(name):
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])", "_", name).lower()


def number(token, percent):
    """One placeholder token as a Decimal fraction or plain number."""
    t = token.strip()
    is_percent = percent or t.endswith("%")
    t = t.rstrip("%").rstrip("s").rstrip(".")
    if not re.fullmatch(r"-?\d+(\.\d+)?", t):
        raise ValueError(f"not a number: {token!r}")
    d = Decimal(t)
    return d / 100 if is_percent else d


def columns(value):
    """A placeholder value ("12%", "8/16/28%", "6%/10%/14%", "22s") as numbers."""
    tokens = value.split("/")
    whole_percent = value.strip().endswith("%")
    return [number(t, whole_percent) for t in tokens]


def text(d):
    return format(d.normalize(), "f")


def table_for(weapon):
    """The rows of a weapon, or None when the game gives no numbers."""
    refinements = weapon.get("refinements") or []
    rows = [[c for v in r["values"] for c in columns(v)] for r in refinements]
    rows = [r for r in rows if r]
    if not rows:
        return None, None
    if len(rows) == 1:
        # A weapon the game never refines: every refinement reads as the first.
        rows = rows * 5
    if len(rows) != 5 or len({len(r) for r in rows}) != 1:
        raise ValueError(f"uneven refinement rows: {rows}")
    layout = "; ".join(f"{{{i}}} {v}" for i, v in enumerate(refinements[0]["values"]))
    return rows, layout


def block(rows, layout, single):
    width = len(rows[0])
    lines = [f"{BEGIN} (tools/gen_weapon_refinements.py; do not edit by hand)"]
    lines.append(f"// Columns at refinement 1: {layout}")
    if single:
        lines.append("// The game has no refinements of this weapon: every row is the first.")
    lines.append("// clang-format off")
    lines.append(f"constexpr double kRefinements[5][{width}] = {{")
    for r in rows:
        lines.append("    {" + ", ".join(text(v) for v in r) + "},")
    lines.append("};")
    lines.append("// clang-format on")
    lines.append(END)
    return "\n".join(lines)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--data", action="append")
    p.add_argument("--check", action="store_true")
    args = p.parse_args()
    root = Path(__file__).resolve().parent.parent
    weapons = {}
    for data in args.data or DEFAULT_DATA:
        weapons.update(json.loads(Path(data).read_text(encoding="utf-8")))
    stale, written, missing = [], 0, []
    pattern = re.compile(re.escape(BEGIN) + r".*?" + re.escape(END), re.S)
    for name, w in weapons.items():
        path = root / "engine/core/weapons" / w["type"].lower() / f"{snake(name)}.cpp"
        rows, layout = table_for(w)
        if rows is None:
            continue
        if not path.exists():
            missing.append(str(path.relative_to(root)))
            continue
        source = path.read_text(encoding="utf-8")
        if BEGIN not in source:
            continue
        single = len([r for r in w["refinements"] if r["values"]]) == 1
        updated = pattern.sub(lambda _: block(rows, layout, single), source, count=1)
        if updated != source:
            stale.append(str(path.relative_to(root)))
            if not args.check:
                path.write_text(updated, encoding="utf-8")
                written += 1
    if missing:
        print("weapon files missing:", *missing, sep="\n  ", file=sys.stderr)
    if args.check:
        if stale:
            print("stale refinement tables:", *stale, sep="\n  ", file=sys.stderr)
            return 1
        return 0
    print(f"{written} weapon file(s) updated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
