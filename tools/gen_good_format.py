#!/usr/bin/env python3
"""Writes engine/data/good_format.json: everything the scanners' interchange format ("GOOD")
needs to be mapped onto the program's artifact file, read by the interface and the command line.

- sets: the format's set key (the set's English name in PascalCase, taken from the game data's
  set files: the rosters' and the newcomers'), the program's set key and the engine's set name,
  from the interface's set table;
- stats and slots: the format's keys beside the program's keys (the format writes percentages
  in percent units: keys ending in "_");
- mainStatValues: the main stat's value by rarity and level, as the game shows it (the format
  carries no main-stat value);
- mainStats: the main stats each slot can roll; subStatRolls: the four roll tiers of each sub stat
  by rarity (the engine's sub-stat table), as the game shows them; together with the two above
  they are the artifact check both the engine and the interface apply.

    python3 tools/gen_good_format.py GAMEDATA/artifact-sets.json GAMEDATA/newcomers/artifact-sets.json
    python3 tools/gen_good_format.py GAMEDATA/artifact-sets.json GAMEDATA/newcomers/artifact-sets.json --check
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SET_TABLE = ROOT / 'client' / 'data' / 'artifact' / 'artifact-sets.json'
OUTPUT = ROOT / 'engine' / 'data' / 'good_format.json'

SLOTS = [  # format key, program key, engine name
    ('flower', 'flower', 'Flower'), ('plume', 'feather', 'Feather'), ('sands', 'sand', 'Sand'),
    ('goblet', 'cup', 'Goblet'), ('circlet', 'head', 'Head'),
]

STATS = [  # format key, program key, engine name
    ('hp', 'lifeStatic', 'HPFixed'), ('hp_', 'lifePercentage', 'HPPercentage'), ('atk', 'attackStatic', 'ATKFixed'),
    ('atk_', 'attackPercentage', 'ATKPercentage'), ('def', 'defendStatic', 'DEFFixed'),
    ('def_', 'defendPercentage', 'DEFPercentage'), ('eleMas', 'elementalMastery', 'ElementalMastery'),
    ('enerRech_', 'recharge', 'Recharge'), ('heal_', 'cureEffect', 'HealingBonus'),
    ('critRate_', 'critical', 'CriticalRate'), ('critDMG_', 'criticalDamage', 'CriticalDamage'),
    ('physical_dmg_', 'physicalBonus', 'PhysicalBonus'), ('anemo_dmg_', 'windBonus', 'AnemoBonus'),
    ('geo_dmg_', 'rockBonus', 'GeoBonus'), ('electro_dmg_', 'thunderBonus', 'ElectroBonus'),
    ('hydro_dmg_', 'waterBonus', 'HydroBonus'), ('pyro_dmg_', 'fireBonus', 'PyroBonus'),
    ('cryo_dmg_', 'iceBonus', 'CryoBonus'), ('dendro_dmg_', 'dendroBonus', 'DendroBonus'),
]

# The main stats each slot rolls (format keys, by program slot key).
MAIN_STATS = {
    'flower': ['hp'],
    'feather': ['atk'],
    'sand': ['hp_', 'atk_', 'def_', 'eleMas', 'enerRech_'],
    'cup': ['hp_', 'atk_', 'def_', 'eleMas', 'physical_dmg_', 'anemo_dmg_', 'geo_dmg_', 'electro_dmg_',
            'hydro_dmg_', 'pyro_dmg_', 'cryo_dmg_', 'dendro_dmg_'],
    'head': ['hp_', 'atk_', 'def_', 'eleMas', 'heal_', 'critRate_', 'critDMG_'],
}

# The four roll tiers of each sub stat, as the game shows them (percent units for keys ending in
# "_"), for the rarities the engine's sub-stat table covers (engine/core/artifact/sub_stats.cpp;
# a test holds the two equal). A sub stat of a piece at level L has had 1 + L // 4 rolls at most.
SUB_ROLLS = {
    4: {'hp': [167, 191, 215, 239], 'hp_': [3.3, 3.7, 4.2, 4.7], 'atk': [11, 12, 14, 16],
        'atk_': [3.3, 3.7, 4.2, 4.7], 'def': [13, 15, 17, 19], 'def_': [4.1, 4.7, 5.3, 5.8],
        'eleMas': [13, 15, 17, 19], 'enerRech_': [3.6, 4.1, 4.7, 5.2], 'critRate_': [2.2, 2.5, 2.8, 3.1],
        'critDMG_': [4.4, 5.0, 5.6, 6.2]},
    5: {'hp': [209, 239, 269, 299], 'hp_': [4.1, 4.7, 5.3, 5.8], 'atk': [14, 16, 18, 19],
        'atk_': [4.1, 4.7, 5.3, 5.8], 'def': [16, 19, 21, 23], 'def_': [5.1, 5.8, 6.6, 7.3],
        'eleMas': [16, 19, 21, 23], 'enerRech_': [4.5, 5.2, 5.8, 6.5], 'critRate_': [2.7, 3.1, 3.5, 3.9],
        'critDMG_': [5.4, 6.2, 7.0, 7.8]},
}

# Highest level by rarity (index = rarity - 1).
MAX_LEVEL = [4, 4, 12, 16, 20]

# The main stat at level 0 and at the highest level, as the game shows it (percent units for
# keys ending in "_"), for the rarities with a table; every level between lies on the straight
# line through the two, shown at the game's precision. Rarities 1 and 2 have none: such
# artifacts are left out of an import.
MAIN_ENDS = {
    3: {'hp': (430, 1893), 'atk': (28, 123), 'hp_': (5.2, 23.1), 'atk_': (5.2, 23.1), 'def_': (6.6, 28.8),
        'eleMas': (21, 92), 'enerRech_': (5.8, 25.6), 'heal_': (4.0, 17.9), 'critRate_': (3.5, 15.4),
        'critDMG_': (7.0, 30.8), 'physical_dmg_': (6.6, 28.8), 'elemental': (5.2, 23.1)},
    4: {'hp': (645, 3571), 'atk': (42, 232), 'hp_': (6.3, 34.8), 'atk_': (6.3, 34.8), 'def_': (7.9, 43.5),
        'eleMas': (25, 139), 'enerRech_': (7.0, 38.7), 'heal_': (4.8, 26.8), 'critRate_': (4.2, 23.2),
        'critDMG_': (8.4, 46.4), 'physical_dmg_': (7.9, 43.5), 'elemental': (6.3, 34.8)},
    5: {'hp': (717, 4780), 'atk': (47, 311), 'hp_': (7.0, 46.6), 'atk_': (7.0, 46.6), 'def_': (8.7, 58.3),
        'eleMas': (28, 187), 'enerRech_': (7.8, 51.8), 'heal_': (5.4, 35.9), 'critRate_': (4.7, 31.1),
        'critDMG_': (9.3, 62.2), 'physical_dmg_': (8.7, 58.3), 'elemental': (7.0, 46.6)},
}
ELEMENTAL = ['anemo_dmg_', 'geo_dmg_', 'electro_dmg_', 'hydro_dmg_', 'pyro_dmg_', 'cryo_dmg_', 'dendro_dmg_']


def pascal_case(name):
    """The format's set key: words of the English name, apostrophes dropped, each capitalised."""
    words = re.split(r'[^A-Za-z0-9]+', name.replace("'", '').replace('\u2019', ''))
    return ''.join(w[:1].upper() + w[1:] for w in words if w)


def shown(value, percent):
    # Half up at the game's precision: one decimal for percentages, whole numbers otherwise.
    scale = 10 if percent else 1
    return int(value * scale + 0.5 + 1e-9) / scale


def main_values():
    out = {}
    for rarity, ends in MAIN_ENDS.items():
        top = MAX_LEVEL[rarity - 1]
        table = {}
        for key, _, _ in STATS:
            if key == 'def':
                continue  # never a main stat
            lo, hi = ends['elemental' if key in ELEMENTAL else key]
            percent = key.endswith('_')
            row = [shown(lo + (hi - lo) * level / top, percent) for level in range(top + 1)]
            row = [int(v) if not percent else v for v in row]
            table[key] = row
        out[str(rarity)] = table
    return out


def build(game_sets_paths):
    game = {}
    for path in game_sets_paths:
        for name, entry in json.loads(Path(path).read_text(encoding='utf-8')).items():
            if name in game:
                sys.exit(f'set {name} is in two game data files')
            game[name] = entry
    table = json.loads(SET_TABLE.read_text(encoding='utf-8'))
    sets = []
    for key, entry in table.items():
        engine = entry['name2']
        if engine not in game:
            sys.exit(f'set {engine} is not in the game data')
        slots = [good for good, program, _ in SLOTS if program in entry]
        record = {'good': pascal_case(game[engine]['name']['en']), 'program': key, 'engine': engine}
        if len(slots) != len(SLOTS):
            record['slots'] = slots
        sets.append(record)
    goods = [s['good'] for s in sets]
    if len(set(goods)) != len(goods):
        sys.exit('two sets share a format key')
    return {
        'sets': sets,
        'slots': [{'good': g, 'program': p, 'engine': e} for g, p, e in SLOTS],
        'stats': [{'good': g, 'program': p, 'engine': e} for g, p, e in STATS],
        'maxLevel': MAX_LEVEL,
        'mainStatValues': main_values(),
        'mainStats': MAIN_STATS,
        'subStatRolls': {str(r): rolls for r, rolls in SUB_ROLLS.items()},
    }


def main(argv):
    paths = [a for a in argv[1:] if a != '--check']
    if not paths:
        sys.exit(__doc__)
    text = json.dumps(build(paths), ensure_ascii=False, indent=1) + '\n'
    if '--check' in argv:
        if OUTPUT.read_text(encoding='utf-8') != text:
            sys.exit(f'{OUTPUT} is stale: run tools/gen_good_format.py')
        return
    OUTPUT.write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main(sys.argv)
