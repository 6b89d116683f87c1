#!/usr/bin/env python3
"""Writes engine/core/catalog/static_tables.cpp from the catalogue data in engine/data.

The data files are the source of truth for the static records of every family member
(characters, weapons, buffs, target functions, artifact sets) and their option descriptors.
The generator checks them against the rosters in engine/core/catalog/roster.h and the
vocabularies in engine/core/attribute/vocabulary.h and refuses to write anything when a
record is wrong. Output is deterministic: the same data gives the same bytes.

    python3 tools/gen_tables.py            # rewrite the table file
    python3 tools/gen_tables.py --check    # exit 1 when the committed file is stale
"""
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA = ROOT / 'engine' / 'data'
OUTPUT = ROOT / 'engine' / 'core' / 'catalog' / 'static_tables.cpp'
ROSTER_H = ROOT / 'engine' / 'core' / 'catalog' / 'roster.h'
VOCABULARY_H = ROOT / 'engine' / 'core' / 'attribute' / 'vocabulary.h'

FAMILY_FILES = ['characters', 'weapons', 'buffs', 'target_functions', 'artifact_sets']

# Counts the engine's records are built around; a change here is a change of the system.
EXPECTED = {
    'characters': 122,
    'weapons': 234,
    'buffs': 191,
    'target_functions': 128,
    'artifact_sets': 62,
    'character_config': 67,
    'character_skill_config': 54,
    'weapon_config': 163,
    'buff_config': 122,
    'target_function_config': 75,
    'artifact_set_config': 41,
    'damage_entries': 1864,
    'common_target_functions': 17,
}

KINDS = ['Float', 'Int', 'UInt', 'Bool', 'Element', 'Elements8', 'Skill']
# Editor kind -> engine kinds it may feed.
CLIENT_TYPES = {
    'float': {'Float'},
    'int': {'Int', 'UInt', 'Float'},
    'intInput': {'Int', 'UInt', 'Float'},
    'floatInput': {'Float'},
    'floatPercentageInput': {'Float'},
    'bool': {'Bool'},
    'element4': {'Element'},
    'element8': {'Element'},
    'element8multi': {'Elements8'},
    'skill4': {'Skill'},
    'option': {'UInt'},
}
# Every editor of a number: each such option has a range, hidden or not, so that
# no request can carry a value no game state gives.
RANGED_TYPES = {'float', 'int', 'intInput', 'floatInput', 'floatPercentageInput'}
ELEMENT4 = ['Pyro', 'Cryo', 'Electro', 'Hydro']
SKILL4 = ['NormalAttack', 'ChargedAttack', 'ElementalSkill', 'ElementalBurst']
GROUPS = ['Normal', 'Skill', 'Burst']
GENRES = ['Common', 'Character', 'Weapon', 'Artifact', 'Resonance']
IDENT = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')
OPTION_NAME = re.compile(r'^[a-z][a-z0-9_]*$')


class DataError(Exception):
    pass


def fail(where, msg):
    raise DataError('%s: %s' % (where, msg))


# ------------------------------------------------------------------ headers
def header_names(path, array):
    text = path.read_text(encoding='utf-8')
    m = re.search(r'\b%s\s*=\s*\{(.*?)\};' % re.escape(array), text, re.S)
    if not m:
        raise DataError('%s: array %s not found' % (path.name, array))
    return re.findall(r'"([^"]*)"', m.group(1))


def enum_values(path, enum):
    text = path.read_text(encoding='utf-8')
    m = re.search(r'enum class %s\s*:[^{]*\{(.*?)\};' % re.escape(enum), text, re.S)
    if not m:
        raise DataError('%s: enum %s not found' % (path.name, enum))
    body = re.sub(r'//[^\n]*', '', m.group(1))
    return [v.strip() for v in body.split(',') if v.strip()]


class Vocab:
    def __init__(self):
        self.characters = header_names(ROSTER_H, 'kCharacterNames')
        self.weapons = header_names(ROSTER_H, 'kWeaponNames')
        self.buffs = header_names(ROSTER_H, 'kBuffNames')
        self.target_functions = header_names(ROSTER_H, 'kTargetFunctionNames')
        self.artifact_sets = header_names(ROSTER_H, 'kArtifactSetNames')
        self.elements = enum_values(VOCABULARY_H, 'Element')
        self.skills = enum_values(VOCABULARY_H, 'SkillType')
        self.stats = enum_values(VOCABULARY_H, 'StatName')
        self.weapon_types = enum_values(VOCABULARY_H, 'WeaponType')
        for fam, names in (('CharacterName', self.characters), ('WeaponName', self.weapons),
                           ('BuffName', self.buffs), ('TargetFunctionName', self.target_functions),
                           ('ArtifactSetName', self.artifact_sets)):
            if enum_values(ROSTER_H, fam) != names:
                raise DataError('roster.h: enum %s and its name array disagree' % fam)


# ------------------------------------------------------------------ checks
def check_keys(where, obj, required, optional=()):
    if not isinstance(obj, dict):
        fail(where, 'expected an object')
    missing = [k for k in required if k not in obj]
    if missing:
        fail(where, 'missing field(s) %s' % ', '.join(missing))
    unknown = [k for k in obj if k not in required and k not in optional]
    if unknown:
        fail(where, 'unknown field(s) %s' % ', '.join(sorted(unknown)))


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def check_text3(where, t):
    check_keys(where, t, ['zh', 'en', 'ja'])
    for k in ('zh', 'en', 'ja'):
        if not isinstance(t[k], str):
            fail(where, '%s must be a string' % k)


def check_ids(where, records, names):
    ids = [r.get('id') for r in records]
    if ids != names:
        for i, (a, b) in enumerate(zip(ids, names)):
            if a != b:
                fail(where, 'record %d is %r, roster.h has %r there' % (i, a, b))
        fail(where, '%d records, roster.h has %d' % (len(ids), len(names)))


def option_default(where, o, vocab):
    """The descriptor's default as the double the engine stores."""
    kind, ctype, d = o['kind'], o['type'], o['default']
    if kind == 'Bool':
        if not isinstance(d, bool):
            fail(where, 'a Bool default must be true or false')
        return 1.0 if d else 0.0
    if kind == 'Element':
        allowed = ELEMENT4 if ctype == 'element4' else vocab.elements
        if d not in allowed:
            fail(where, 'element default %r is not one of %s' % (d, ', '.join(allowed)))
        return float(vocab.elements.index(d))
    if kind == 'Skill':
        if d not in SKILL4:
            fail(where, 'skill default %r is not one of %s' % (d, ', '.join(SKILL4)))
        return float(vocab.skills.index(d))
    if kind == 'Elements8':
        if not (isinstance(d, list) and len(d) == 8 and all(isinstance(x, bool) for x in d)):
            fail(where, 'an Elements8 default is a list of eight booleans')
        # Bit i stands for position i of the eight-element list.
        return float(sum(1 << i for i, x in enumerate(d) if x))
    if not is_number(d):
        fail(where, 'a %s default must be a number' % kind)
    if kind in ('Int', 'UInt') and float(d) != int(d):
        fail(where, 'an integer default must be whole')
    if kind == 'UInt' and d < 0:
        fail(where, 'an unsigned default must not be negative')
    return float(d)


def check_options(where, opts, vocab):
    if not isinstance(opts, list):
        fail(where, 'options must be a list')
    seen = set()
    out = []
    for o in opts:
        w = '%s.%s' % (where, o.get('name', '?') if isinstance(o, dict) else '?')
        check_keys(w, o, ['name', 'type', 'kind', 'default'], ['min', 'max', 'choices', 'hidden'])
        name, ctype, kind = o['name'], o['type'], o['kind']
        if not isinstance(name, str) or not OPTION_NAME.match(name):
            fail(w, 'bad option name %r' % name)
        if name in seen:
            fail(w, 'option listed twice')
        seen.add(name)
        if kind not in KINDS:
            fail(w, 'unknown option kind %r' % kind)
        if ctype not in CLIENT_TYPES:
            fail(w, 'unknown editor type %r' % ctype)
        if kind not in CLIENT_TYPES[ctype]:
            fail(w, 'editor type %s cannot hold kind %s' % (ctype, kind))
        hidden = o.get('hidden', False)
        if not isinstance(hidden, bool):
            fail(w, 'hidden must be a boolean')
        has_range = 'min' in o or 'max' in o
        if has_range:
            if 'min' not in o or 'max' not in o:
                fail(w, 'a range needs both min and max')
            if not (is_number(o['min']) and is_number(o['max'])) or o['min'] > o['max']:
                fail(w, 'bad range')
            if ctype not in RANGED_TYPES:
                fail(w, 'editor type %s takes no range' % ctype)
        elif ctype in RANGED_TYPES:
            fail(w, 'editor type %s needs a range' % ctype)
        default = option_default(w, o, vocab)
        if has_range and not (o['min'] <= default <= o['max']):
            fail(w, 'default %r outside %r..%r' % (o['default'], o['min'], o['max']))
        choices = o.get('choices')
        if ctype == 'option':
            if not (isinstance(choices, list) and len(choices) >= 2 and all(isinstance(c, str) and c for c in choices)):
                fail(w, 'a choice needs at least two labels')
            if default >= len(choices):
                fail(w, 'default choice %d out of %d' % (default, len(choices)))
        elif choices is not None:
            fail(w, 'only an "option" editor has choices')
        out.append(dict(name=name, type=ctype, kind=kind, default=default, has_range=has_range,
                        min=float(o['min']) if has_range else 0.0, max=float(o['max']) if has_range else 0.0,
                        choices=list(choices or []), hidden=hidden))
    return out


def load(name):
    path = DATA / (name + '.json')
    try:
        doc = json.loads(path.read_text(encoding='utf-8'))
    except (OSError, ValueError) as e:
        raise DataError('%s: %s' % (path.relative_to(ROOT), e))
    check_keys(path.name, doc, [name])
    if not isinstance(doc[name], list):
        fail(path.name, '%s must be a list' % name)
    return doc[name]


def expect(what, got):
    if got != EXPECTED[what]:
        raise DataError('%s: expected %d, found %d' % (what, EXPECTED[what], got))


def check_characters(vocab):
    recs = load('characters')
    check_ids('characters.json', recs, vocab.characters)
    out = []
    total_entries = 0
    for r in recs:
        w = 'characters.json %s' % r['id']
        check_keys(w, r, ['id', 'element', 'weapon_type', 'star', 'ascension_family', 'ascension_bonus_stat',
                          'name', 'talent_names', 'hp', 'atk', 'def', 'above_90', 'entries', 'config',
                          'skill_config'])
        if r['element'] not in vocab.elements[:7]:
            fail(w, 'bad element %r' % r['element'])
        if r['weapon_type'] not in vocab.weapon_types:
            fail(w, 'bad weapon type %r' % r['weapon_type'])
        if r['star'] not in (4, 5):
            fail(w, 'star must be 4 or 5')
        fam = r['ascension_family']
        if not (isinstance(fam, int) and 0 <= fam <= 16):
            fail(w, 'ascension family must be 0..16')
        bonus = r['ascension_bonus_stat']
        if (fam in (2, 3, 4)) != (bonus is not None):
            fail(w, 'families 2, 3 and 4, and only they, name a bonus stat')
        if bonus is not None and bonus not in vocab.stats:
            fail(w, 'bad bonus stat %r' % bonus)
        check_text3(w + ' name', r['name'])
        check_keys(w + ' talent_names', r['talent_names'], ['normal', 'skill', 'burst'])
        for t in ('normal', 'skill', 'burst'):
            check_text3('%s talent_names.%s' % (w, t), r['talent_names'][t])
        for s in ('hp', 'atk', 'def'):
            row = r[s]
            if not (isinstance(row, list) and len(row) == 14 and all(isinstance(x, int) and x > 0 for x in row)):
                fail(w, '%s needs 14 positive integers' % s)
            if any(b < a for a, b in zip(row, row[1:])):
                fail(w, '%s breakpoints must not decrease' % s)
        # Levels 95 and 100 continue the level-90 curve, without an ascension step.
        check_keys(w + ' above_90', r['above_90'], ['hp', 'atk', 'def'])
        for s in ('hp', 'atk', 'def'):
            row = r['above_90'][s]
            if not (isinstance(row, list) and len(row) == 2 and all(isinstance(x, int) for x in row)
                    and r[s][13] <= row[0] <= row[1]):
                fail(w, 'above_90.%s needs the values at levels 95 and 100, from the level-90 value up' % s)
        ids = set()
        entries = []
        for e in r['entries']:
            check_keys(w + ' entry', e, ['id', 'group'], ['why'])
            if not IDENT.match(e['id']) or e['id'] in ids:
                fail(w, 'bad or repeated entry %r' % e['id'])
            ids.add(e['id'])
            if e['group'] not in GROUPS:
                fail(w, 'entry %s: group must be one of %s' % (e['id'], ', '.join(GROUPS)))
            entries.append((e['id'], e['group']))
        if not entries:
            fail(w, 'a character has at least one damage entry')
        total_entries += len(entries)
        out.append(dict(r, entries=entries,
                        config=check_options(w + ' config', r['config'], vocab),
                        skill_config=check_options(w + ' skill_config', r['skill_config'], vocab)))
    expect('characters', len(out))
    expect('character_config', sum(1 for r in out if r['config']))
    expect('character_skill_config', sum(1 for r in out if r['skill_config']))
    expect('damage_entries', total_entries)
    return out


def check_weapons(vocab):
    recs = load('weapons')
    check_ids('weapons.json', recs, vocab.weapons)
    out = []
    for r in recs:
        w = 'weapons.json %s' % r['id']
        check_keys(w, r, ['id', 'weapon_type', 'star', 'sub_stat_family', 'atk_curve', 'name', 'passive_name',
                          'passive_description', 'config'])
        if r['weapon_type'] not in vocab.weapon_types:
            fail(w, 'bad weapon type %r' % r['weapon_type'])
        if r['star'] not in (1, 2, 3, 4, 5):
            fail(w, 'star must be 1..5')
        if not (isinstance(r['sub_stat_family'], int) and -1 <= r['sub_stat_family'] <= 60):
            fail(w, 'sub-stat family must be -1..60')
        if not (isinstance(r['atk_curve'], int) and 0 <= r['atk_curve'] <= 13):
            fail(w, 'ATK curve must be 0..13')
        for t in ('name', 'passive_name', 'passive_description'):
            check_text3('%s %s' % (w, t), r[t])
        out.append(dict(r, config=check_options(w + ' config', r['config'], vocab)))
    expect('weapons', len(out))
    expect('weapon_config', sum(1 for r in out if r['config']))
    return out


def check_buffs(vocab):
    recs = load('buffs')
    check_ids('buffs.json', recs, vocab.buffs)
    out = []
    for r in recs:
        w = 'buffs.json %s' % r['id']
        check_keys(w, r, ['id', 'genre', 'config'])
        if r['genre'] not in GENRES:
            fail(w, 'genre must be one of %s' % ', '.join(GENRES))
        out.append(dict(r, config=check_options(w + ' config', r['config'], vocab)))
    expect('buffs', len(out))
    expect('buff_config', sum(1 for r in out if r['config']))
    return out


def check_target_functions(vocab):
    recs = load('target_functions')
    check_ids('target_functions.json', recs, vocab.target_functions)
    out = []
    for i, r in enumerate(recs):
        w = 'target_functions.json %s' % r['id']
        check_keys(w, r, ['id', 'owner', 'config'])
        owner = r['owner']
        if i < EXPECTED['common_target_functions']:
            if owner is not None:
                fail(w, 'the generic functions belong to no character')
        else:
            # A character function belongs to the longest character id its name starts with.
            cands = [c for c in vocab.characters if r['id'].startswith(c)]
            want = max(cands, key=len) if cands else None
            if owner != want:
                fail(w, 'owner %r, expected %r' % (owner, want))
        out.append(dict(r, config=check_options(w + ' config', r['config'], vocab)))
    expect('target_functions', len(out))
    expect('target_function_config', sum(1 for r in out if r['config']))
    return out


def snake_case(name):
    return re.sub(r'(?<!^)(?=[A-Z])', '_', name).lower()


def check_artifact_sets(vocab):
    recs = load('artifact_sets')
    check_ids('artifact_sets.json', recs, vocab.artifact_sets)
    out = []
    for r in recs:
        w = 'artifact_sets.json %s' % r['id']
        check_keys(w, r, ['id', 'config_key', 'name', 'config2', 'config4'])
        check_text3(w + ' name', r['name'])
        c2 = check_options(w + ' config2', r['config2'], vocab)
        c4 = check_options(w + ' config4', r['config4'], vocab)
        names = [o['name'] for o in c2 + c4]
        if len(set(names)) != len(names):
            fail(w, 'an option is read by both effects')
        want = ('config_' + snake_case(r['id'])) if names else ''
        if r['config_key'] != want:
            fail(w, 'config_key %r, expected %r' % (r['config_key'], want))
        out.append(dict(r, config2=c2, config4=c4))
    expect('artifact_sets', len(out))
    expect('artifact_set_config', sum(1 for r in out if r['config_key']))
    return out


# ------------------------------------------------------------------ emit
def cstr(s):
    out = ['"']
    for ch in s:
        o = ord(ch)
        if ch == '\\':
            out.append('\\\\')
        elif ch == '"':
            out.append('\\"')
        elif ch == '\n':
            out.append('\\n')
        elif ch == '\t':
            out.append('\\t')
        elif ch == '\r':
            out.append('\\r')
        elif o < 0x20 or o == 0x7f:
            out.append('\\%03o' % o)
        elif 0xd800 <= o <= 0xdfff:
            raise DataError('lone surrogate in text %r' % s)
        else:
            out.append(ch)
    out.append('"')
    return ''.join(out)


def cnum(x):
    s = repr(float(x))
    if s in ('inf', '-inf', 'nan'):
        raise DataError('number %r cannot be written' % x)
    return s


def text3(t):
    return '{%s, %s, %s}' % (cstr(t['zh']), cstr(t['en']), cstr(t['ja']))


class Emitter:
    def __init__(self):
        self.lines = []
        self.choice_lists = {}

    def w(self, line=''):
        self.lines.append(line)

    def wrap(self, items, indent=4, width=100):
        line = ''
        for it in items:
            if line and indent + len(line) + 1 + len(it) > width:
                self.w(' ' * indent + line)
                line = ''
            line = (line + ' ' + it) if line else it
        if line:
            self.w(' ' * indent + line)

    def choices(self, labels):
        key = tuple(labels)
        if key not in self.choice_lists:
            name = 'kChoices%d' % len(self.choice_lists)
            self.choice_lists[key] = name
            self.w('constexpr std::string_view %s[] = {%s};' % (name, ', '.join(cstr(c) for c in labels)))
        return self.choice_lists[key]

    def options(self, array, opts):
        """Writes one descriptor array and returns the span initialiser naming it."""
        if not opts:
            return '{}'
        choice_names = [self.choices(o['choices']) if o['choices'] else None for o in opts]
        self.w('constexpr OptionDescriptor %s[] = {' % array)
        for o, ch in zip(opts, choice_names):
            self.w('    {%s, %s, OptionKind::%s, %s, %s, %s, %s, %s, %s},' % (
                cstr(o['name']), cstr(o['type']), o['kind'], cnum(o['default']),
                'true' if o['has_range'] else 'false', cnum(o['min']), cnum(o['max']),
                ch or '{}', 'true' if o['hidden'] else 'false'))
        self.w('};')
        return array


def generate(vocab):
    chars = check_characters(vocab)
    weapons = check_weapons(vocab)
    buffs = check_buffs(vocab)
    tfs = check_target_functions(vocab)
    sets = check_artifact_sets(vocab)

    e = Emitter()
    e.w('// generated by tools/gen_tables.py from engine/data/*.json, do not edit.')
    e.w('// Rerun: python3 tools/gen_tables.py')
    e.w('#include "core/catalog/static_data.h"')
    e.w()
    e.w('namespace zelo {')
    e.w('namespace {')
    e.w()

    e.w('// ---- characters')
    char_rows = []
    for r in chars:
        cid = r['id']
        e.w('constexpr DamageEntryInfo kEntries%s[] = {' % cid)
        e.wrap(['{%s, TalentGroup::%s},' % (cstr(i), g) for i, g in r['entries']])
        e.w('};')
        cfg = e.options('kConfig%s' % cid, r['config'])
        skill = e.options('kSkillConfig%s' % cid, r['skill_config'])
        bonus = 'StatName::%s' % r['ascension_bonus_stat'] if r['ascension_bonus_stat'] else 'std::nullopt'
        tn = r['talent_names']
        char_rows.append('\n'.join([
            '    {CharacterName::%s, %s, Element::%s, WeaponType::%s, %d, %d, %s,' % (
                cid, cstr(cid), r['element'], r['weapon_type'], r['star'], r['ascension_family'], bonus),
            '     {%s},' % ', '.join(str(x) for x in r['hp']),
            '     {%s},' % ', '.join(str(x) for x in r['atk']),
            '     {%s},' % ', '.join(str(x) for x in r['def']),
            '     {{%s}, {%s}, {%s}},' % tuple(', '.join(str(x) for x in r['above_90'][s]) for s in ('hp', 'atk', 'def')),
            '     %s,' % text3(r['name']),
            '     {%s, %s, %s},' % (text3(tn['normal']), text3(tn['skill']), text3(tn['burst'])),
            '     kEntries%s, %s, %s},' % (cid, cfg, skill),
        ]))
    e.w()
    e.w('constexpr CharacterStatic kCharacters[] = {')
    e.lines.extend(char_rows)
    e.w('};')
    e.w()

    e.w('// ---- weapons')
    rows = []
    for r in weapons:
        cfg = e.options('kWeaponConfig%s' % r['id'], r['config'])
        rows.append('\n'.join([
            '    {WeaponName::%s, %s, WeaponType::%s, %d, %d, %d,' % (
                r['id'], cstr(r['id']), r['weapon_type'], r['star'], r['sub_stat_family'], r['atk_curve']),
            '     %s,' % text3(r['name']),
            '     %s,' % text3(r['passive_name']),
            '     %s,' % text3(r['passive_description']),
            '     %s},' % cfg,
        ]))
    e.w()
    e.w('constexpr WeaponStatic kWeapons[] = {')
    e.lines.extend(rows)
    e.w('};')
    e.w()

    e.w('// ---- buffs')
    rows = []
    for r in buffs:
        cfg = e.options('kBuffConfig%s' % r['id'], r['config'])
        rows.append('    {BuffName::%s, %s, BuffGenre::%s, %s},' % (r['id'], cstr(r['id']), r['genre'], cfg))
    e.w()
    e.w('constexpr BuffStatic kBuffs[] = {')
    e.lines.extend(rows)
    e.w('};')
    e.w()

    e.w('// ---- target functions')
    rows = []
    for r in tfs:
        cfg = e.options('kTargetConfig%s' % r['id'], r['config'])
        owner = 'CharacterName::%s' % r['owner'] if r['owner'] else 'std::nullopt'
        rows.append('    {TargetFunctionName::%s, %s, %s, %s},' % (r['id'], cstr(r['id']), owner, cfg))
    e.w()
    e.w('constexpr TargetFunctionStatic kTargetFunctions[] = {')
    e.lines.extend(rows)
    e.w('};')
    e.w()

    e.w('// ---- artifact sets')
    rows = []
    for r in sets:
        c2 = e.options('kSet2Config%s' % r['id'], r['config2'])
        c4 = e.options('kSet4Config%s' % r['id'], r['config4'])
        rows.append('    {ArtifactSetName::%s, %s, %s, %s, %s, %s},' % (
            r['id'], cstr(r['id']), cstr(r['config_key']), text3(r['name']), c2, c4))
    e.w()
    e.w('constexpr ArtifactSetStatic kArtifactSets[] = {')
    e.lines.extend(rows)
    e.w('};')
    e.w()

    e.w('static_assert(std::size(kCharacters) == kCharacterNameCount);')
    e.w('static_assert(std::size(kWeapons) == kWeaponNameCount);')
    e.w('static_assert(std::size(kBuffs) == kBuffNameCount);')
    e.w('static_assert(std::size(kTargetFunctions) == kTargetFunctionNameCount);')
    e.w('static_assert(std::size(kArtifactSets) == kArtifactSetNameCount);')
    e.w()
    e.w('}  // namespace')
    e.w()
    e.w('std::span<const CharacterStatic> all_characters() { return kCharacters; }')
    e.w('std::span<const WeaponStatic> all_weapons() { return kWeapons; }')
    e.w('std::span<const BuffStatic> all_buffs() { return kBuffs; }')
    e.w('std::span<const TargetFunctionStatic> all_target_functions() { return kTargetFunctions; }')
    e.w('std::span<const ArtifactSetStatic> all_artifact_sets() { return kArtifactSets; }')
    e.w()
    e.w('}  // namespace zelo')
    return '\n'.join(e.lines) + '\n'


def main(argv):
    check = '--check' in argv[1:]
    try:
        text = generate(Vocab())
    except DataError as err:
        print('gen_tables: %s' % err, file=sys.stderr)
        return 1
    rel = OUTPUT.relative_to(ROOT)
    if check:
        current = OUTPUT.read_text(encoding='utf-8') if OUTPUT.exists() else ''
        if current != text:
            print('gen_tables: %s is stale; run python3 tools/gen_tables.py' % rel, file=sys.stderr)
            return 1
        print('gen_tables: %s is up to date' % rel)
        return 0
    OUTPUT.write_text(text, encoding='utf-8')
    print('gen_tables: wrote %s' % rel)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
