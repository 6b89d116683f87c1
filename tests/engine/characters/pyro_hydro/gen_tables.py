#!/usr/bin/env python3
"""Writes the talent tables and damage-entry rows of the Pyro and Hydro characters
(engine/core/characters/<element>/<name>_tables.h) and the multiplier fixture of their
data-driven test (entry_multipliers.json), from the game data folder.

Each entry below is written once from the game's talent labels ("text|{paramN:FORMAT}"):
its skill type, element and terms. A term is <talent><param>[@scale][*factor], talent n
(normal attack), s (skill) or b (burst); scale atk (default), hp, def, em or flat; "c0.8"
is a constant ATK multiplier taken from a passive's text ("c1@em": one on mastery). Kinds: D damage, H heal,
S shield; a fifth field LC, LB or LCr makes a damage entry a Lunar-Charged, Lunar-Bloom or
Lunar-Crystallize hit (its element is the reaction's).
The characters the game added later are read from the folder's newcomers/characters.json.

    python3 tests/engine/characters/pyro_hydro/gen_tables.py /path/to/gamedata
"""
import json
import re
from decimal import Decimal, ROUND_HALF_UP
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[4]
HERE = Path(__file__).resolve().parent

SKILL = {'NA': 'NormalAttack', 'CA': 'ChargedAttack', 'PA': 'PlungingAttackInAction',
         'PG': 'PlungingAttackOnGround', 'ES': 'ElementalSkill', 'EB': 'ElementalBurst', '-': 'NoneType'}
TALENT = {'n': ('normal', 'Normal'), 's': ('skill', 'Skill'), 'b': ('burst', 'Burst')}

# Standard attack strings: normal hits, aimed shots, plunges.
def plunges(p, el='Physical'):
    return [('Plunging1', 'PA', el, 'n%d' % p), ('Plunging2', 'PG', el, 'n%d' % (p + 1)),
            ('Plunging3', 'PG', el, 'n%d' % (p + 2))]

def normals(n, el='Physical', start=1):
    return [('Normal%d' % (i + 1), 'NA', el, 'n%d' % (start + i)) for i in range(n)]

P, H, C, E = 'Pyro', 'Hydro', 'Physical', None

CHARACTERS = {
    'Amber': ('pyro', normals(5) + [('Charged1', 'CA', C, 'n6'), ('Charged2', 'CA', P, 'n7')] + plunges(8) + [
        ('E1', 'ES', P, 's2'), ('Q1', 'EB', P, 'b1'), ('Q2', 'EB', P, 'b4')], []),
    'Barbara': ('hydro', normals(4, H) + [('Charged', 'CA', H, 'n5')] + plunges(7, H) + [
        ('EHeal1', 'H', H, 's3@hp+s4@flat'), ('EDmg', 'ES', H, 's5'), ('EHeal2', 'H', H, 's1@hp+s2@flat'),
        ('QHeal', 'H', H, 'b1@hp+b2@flat')], []),
    'Bennett': ('pyro', normals(5) + [('Charged11', 'CA', C, 'n6'), ('Charged12', 'CA', C, 'n7')] + plunges(9) + [
        ('E1', 'ES', P, 's1'), ('E21', 'ES', P, 's2'), ('E22', 'ES', P, 's3'), ('E31', 'ES', P, 's4'),
        ('E32', 'ES', P, 's5'), ('E4', 'ES', P, 's6'), ('Q1', 'EB', P, 'b1'), ('QHeal', 'H', P, 'b2@hp+b3@flat')],
        ['b4']),
    'Candace': ('hydro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal31', 'NA', C, 'n3'),
        ('Normal32', 'NA', C, 'n4'), ('Normal4', 'NA', C, 'n5'), ('Charged', 'CA', C, 'n6')] + plunges(8) + [
        ('E1', 'ES', H, 's3@hp'), ('E2', 'ES', H, 's4@hp'), ('Q1', 'EB', H, 'b1@hp'), ('Q2', 'EB', H, 'b4@hp')],
        ['b3']),
    'Dehya': ('pyro', normals(4) + [('Charged1', 'CA', C, 'n5'), ('Charged2', 'CA', C, 'n6')] + plunges(9) + [
        ('E1', 'ES', P, 's1'), ('E2', 'ES', P, 's2'), ('E3', 'ES', P, 's3+s4@hp'), ('Q1', 'EB', P, 'b1+b2@hp'),
        ('Q2', 'EB', P, 'b3+b4@hp')], []),
    'Diluc': ('pyro', normals(4) + [('Charged1', 'CA', C, 'n5'), ('Charged2', 'CA', C, 'n6')] + plunges(9) + [
        ('E1', 'ES', P, 's1'), ('E2', 'ES', P, 's2'), ('E3', 'ES', P, 's3'), ('Q1', 'EB', P, 'b1'),
        ('Q2', 'EB', P, 'b2'), ('Q3', 'EB', P, 'b3')], []),
    'Furina': ('hydro', normals(4) + [('Charged', 'CA', C, 'n5')] + plunges(7) + [
        ('A1', 'NA', H, 'n10'), ('E1', 'ES', H, 's1@hp'), ('E2', 'ES', H, 's3@hp'), ('E3', 'ES', H, 's4@hp'),
        ('E4', 'ES', H, 's5@hp'), ('EHeal1', 'H', H, 's9@hp+s10@flat'), ('Q1', 'EB', H, 'b1@hp')], []),
    'KamisatoAyato': ('hydro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal3', 'NA', C, 'n3'),
        ('Normal4Div2', 'NA', C, 'n4'), ('Normal5', 'NA', C, 'n5'), ('Charged1', 'CA', C, 'n6')] + plunges(8) + [
        ('ENormal1', 'NA', H, 's1'), ('ENormal2', 'NA', H, 's2'), ('ENormal3', 'NA', H, 's3'),
        ('E4', 'ES', H, 's6'), ('Q1', 'EB', H, 'b1')], ['s5', 'b2']),
    'Klee': ('pyro', normals(3, P) + [('Charged', 'CA', P, 'n4'), ('ChargedWithTalent', 'CA', P, 'n4')] +
        [('Plunging1', 'PA', P, 'n6'), ('Plunging2', 'PG', P, 'n7'), ('Plunging3', 'PG', P, 'n8')] + [
        ('E1', 'ES', P, 's1'), ('E2', 'ES', P, 's4'), ('Q1', 'EB', P, 'b1')], []),
    'Lyney': ('pyro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal3', 'NA', C, 'n3+n4'),
        ('Normal4', 'NA', C, 'n5'), ('Charged1', 'CA', C, 'n9'), ('Charged2', 'CA', P, 'n10'),
        ('Charged3', 'CA', P, 'n11')] + plunges(6) + [('A1', 'CA', P, 'n15'), ('A2', 'CA', P, 'n16'),
        ('E1', 'ES', P, 's1'), ('Q1', 'EB', P, 'b1'), ('Q2', 'EB', P, 'b2')], ['s2']),
    'Zelo': ('hydro', normals(4, H) + [('Charged', 'CA', H, 'n5')] + plunges(7, H) + [
        ('E1', 'ES', H, 's1'), ('E2', 'ES', H, 's2'), ('Q1', 'EB', H, 'b2')], ['b10']),
    'Neuvillette': ('hydro', normals(3, H) + [('Charged1', 'CA', H, 'n4'), ('Charged2', 'CA', H, 'n5@hp')] +
        [('Plunging1', 'PA', H, 'n11'), ('Plunging2', 'PG', H, 'n12'), ('Plunging3', 'PG', H, 'n13')] + [
        ('E1', 'ES', H, 's1@hp'), ('E2', 'ES', H, 's2'), ('Q1', 'EB', H, 'b1@hp'), ('Q2', 'EB', H, 'b2@hp')], []),
    'Nilou': ('hydro', normals(3) + [('Charged11', 'CA', C, 'n4'), ('Charged12', 'CA', C, 'n5')] + plunges(7) + [
        ('E1', 'ES', H, 's1@hp'), ('E21', 'ES', H, 's6@hp'), ('E22', 'ES', H, 's2@hp'), ('E31', 'ES', H, 's7@hp'),
        ('E32', 'ES', H, 's3@hp'), ('E41', 'ES', H, 's4@hp'), ('E42', 'ES', H, 's5@hp'), ('Q1', 'EB', H, 'b1@hp'),
        ('Q2', 'EB', H, 'b2@hp')], []),
    'SangonomiyaKokomi': ('hydro', normals(3, H) + [('Charged', 'CA', H, 'n4')] + plunges(6, H) + [
        ('EHeal1', 'H', H, 's1@hp+s2@flat'), ('E1', 'ES', H, 's3'), ('Q1', 'EB', H, 'b1@hp'),
        ('QHeal1', 'H', H, 'b2@hp+b3@flat')], ['b4', 'b5', 'b9']),
    'Tartaglia': ('hydro', normals(6) + [('Charged1', 'CA', C, 'n7'), ('Charged2', 'CA', H, 'n8'),
        ('NormalRiptideFlash', 'NA', H, 'n9'), ('NormalRiptideBurst', 'NA', H, 'n10')] + plunges(11) + [
        ('E1', 'ES', H, 's1')] + [('ENormal%d' % i, 'NA', H, 's%d' % (i + 1)) for i in range(1, 6)] + [
        ('ENormal61', 'NA', H, 's7'), ('ENormal62', 'NA', H, 's8'), ('ECharged11', 'CA', H, 's9'),
        ('ECharged12', 'CA', H, 's10'), ('ERiptideSlash', 'ES', H, 's11'), ('Q1', 'EB', H, 'b1'),
        ('Q2', 'EB', H, 'b3'), ('QRiptideBlast', 'EB', H, 'b2')], []),
    'Thoma': ('pyro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal3', 'NA', C, 'n3'),
        ('Normal3Times2', 'NA', C, 'n3*2'), ('Normal4', 'NA', C, 'n4'), ('Charged', 'CA', C, 'n5')] + plunges(7) + [
        ('E1', 'ES', P, 's1'), ('Q1', 'EB', P, 'b1'), ('Q2', 'EB', P, 'b2')], []),
    'Xiangling': ('pyro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal31', 'NA', C, 'n3'),
        ('Normal32', 'NA', C, 'n3'), ('Normal3', 'NA', C, 'n3+n3'), ('Normal4', 'NA', C, 'n4'),
        ('Normal4Times4', 'NA', C, 'n4*4'), ('Normal5', 'NA', C, 'n5'), ('Charged', 'CA', C, 'n6')] + plunges(8) + [
        ('E1', 'ES', P, 's1'), ('Q1', 'EB', P, 'b1'), ('Q2', 'EB', P, 'b2'), ('Q3', 'EB', P, 'b3'),
        ('Q4', 'EB', P, 'b4')], []),
    'Xingqiu': ('hydro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal31', 'NA', C, 'n3'),
        ('Normal32', 'NA', C, 'n4'), ('Normal3', 'NA', C, 'n3+n4'), ('Normal4', 'NA', C, 'n5'),
        ('Normal51', 'NA', C, 'n6'), ('Normal52', 'NA', C, 'n7'), ('Normal5', 'NA', C, 'n6+n7'),
        ('Charged11', 'CA', C, 'n8'), ('Charged12', 'CA', C, 'n9'), ('Charged', 'CA', C, 'n8+n9')] + plunges(11) + [
        ('E11', 'ES', H, 's1'), ('E12', 'ES', H, 's2'), ('Q1', 'EB', H, 'b1')], []),
    'Xinyan': ('pyro', normals(4) + [('Charged1', 'CA', C, 'n5'), ('Charged2', 'CA', C, 'n6')] + plunges(9) + [
        ('E1', 'ES', P, 's1'), ('E2', 'ES', P, 's8'), ('Q1', 'EB', C, 'b1'), ('Q2', 'EB', P, 'b2')], []),
    'Yanfei': ('pyro', normals(3, P) + [('Charged%d' % i, 'CA', P, 'n%d' % (i + 3)) for i in range(1, 6)] + [
        ('DmgTalent2', 'CA', P, 'c0.8')] + [('Plunging1', 'PA', P, 'n16'), ('Plunging2', 'PG', P, 'n17'),
        ('Plunging3', 'PG', P, 'n18'), ('E1', 'ES', P, 's1'), ('Q1', 'EB', P, 'b1')], ['b2']),
    'Yelan': ('hydro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal3', 'NA', C, 'n3'),
        ('Normal4Div2', 'NA', C, 'n4'), ('Charged1', 'CA', C, 'n5'), ('Charged2', 'CA', H, 'n6'),
        ('Charged3', 'CA', H, 'n7@hp'), ('Charged3C6', 'CA', H, 'n7@hp*1.56')] + plunges(8) + [
        ('E1', 'ES', H, 's1@hp'), ('Q1', 'EB', H, 'b1@hp'), ('Q2', 'EB', H, 'b2@hp')], []),
    'Yoimiya': ('pyro', normals(5) + [('Charged1', 'CA', C, 'n6'), ('Charged2', 'CA', P, 'n7'),
        ('Charged3', 'CA', P, 'n8')] + plunges(9) + [('Q1', 'EB', P, 'b1'), ('Q2', 'EB', P, 'b2')], ['s4']),
    'Chevreuse': ('pyro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal31', 'NA', C, 'n3'),
        ('Normal32', 'NA', C, 'n4'), ('Normal4', 'NA', C, 'n5'), ('Charged', 'CA', C, 'n6'),
        ('Charged1', 'CA', C, 'n6')] + plunges(8) + [('E1', 'ES', P, 's1'), ('E2', 'ES', P, 's2'),
        ('E3', 'ES', P, 's3'), ('E4', 'ES', P, 's7'), ('EHeal', 'H', P, 's5@hp+s6@flat'), ('Q1', 'EB', P, 'b1'),
        ('Q2', 'EB', P, 'b2')], []),
    'Gaming': ('pyro', normals(4) + [('Charged1', 'CA', C, 'n5'), ('Charged2', 'CA', C, 'n6')] + plunges(9) + [
        ('E1', 'PG', P, 's1'), ('Q1', 'EB', P, 'b1'), ('QHeal', 'H', P, 'b2@hp')], []),
    'Arlecchino': ('pyro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal3', 'NA', C, 'n3'),
        ('Normal4', 'NA', C, 'n4+n4'), ('Normal5', 'NA', C, 'n5'), ('Normal6', 'NA', C, 'n6'),
        ('Charged1', 'CA', C, 'n7'), ('Charged', 'CA', C, 'n7')] + plunges(9) + [('E1', 'ES', P, 's1'),
        ('E2', 'ES', P, 's2'), ('E3', 'ES', P, 's3'), ('Q1', 'EB', P, 'b1'), ('QHeal1', 'H', P, 'b4')],
        ['n12', 'b3']),
    'Sigewinne': ('hydro', normals(3) + [('Charged1', 'CA', C, 'n7'), ('Charged2', 'CA', H, 'n8'),
        ('Charged3', 'CA', H, 'n9')] + plunges(4) + [('E1', 'ES', H, 's1@hp'), ('E12', 'ES', H, 's1@hp*1.05'),
        ('E13', 'ES', H, 's1@hp*1.1'), ('EHeal1', 'H', H, 's2@hp+s3@flat'),
        ('EHeal12', 'H', H, 's2@hp*1.05+s3@flat*1.05'), ('EHeal13', 'H', H, 's2@hp*1.1+s3@flat*1.1'),
        ('EHeal2', 'H', H, 's4@hp'), ('E2', 'ES', H, 's7@hp'), ('Q1', 'EB', H, 'b1@hp')], []),
    'Mualani': ('hydro', normals(3, H) + [('Charged', 'CA', H, 'n4')] + plunges(6, H) + [
        ('Q1', 'EB', H, 'b1@hp'), ('A_C1', 'NA', H, 's1@hp+s2@hp*3+s3@hp'), ('A_Stack0', 'NA', H, 's1@hp'),
        ('A_Stack1', 'NA', H, 's1@hp+s2@hp'), ('A_Stack2', 'NA', H, 's1@hp+s2@hp*2'),
        ('A_Stack3', 'NA', H, 's1@hp+s2@hp*3'), ('A_Stack4', 'NA', H, 's1@hp+s2@hp*3+s3@hp')], []),
    'Mavuika': ('pyro', normals(4) + [('Charged', 'CA', C, 'n5')] + plunges(7) + [('E1', 'ES', P, 's1'),
        ('E2', 'ES', P, 's2')] + [('ENormal%d' % i, 'NA', P, 's%d' % (i + 3)) for i in range(1, 7)] + [
        ('ECharged1', 'CA', P, 's10'), ('ECharged2', 'CA', P, 's11'), ('EPlunging', 'PG', P, 's12'),
        ('Q1', 'EB', P, 'b1')], ['b3', 'b4', 'b5']),
    'AetherHydro': ('hydro', normals(5) + [('Charged11', 'CA', C, 'n6'), ('Charged12', 'CA', C, 'n7')] + plunges(9) + [
        ('E1', 'ES', H, 's2'), ('E2', 'ES', H, 's1'), ('E3', 'ES', H, 's3'), ('Q1', 'EB', H, 'b1')], ['s6']),
    'AetherPyro': ('pyro', normals(5) + [('Charged11', 'CA', C, 'n6'), ('Charged12', 'CA', C, 'n7')] + plunges(9) + [
        ('E1', 'ES', P, 's1'), ('E2', 'ES', P, 's2'), ('E3', 'ES', P, 's3'), ('Q1', 'EB', P, 'b1')], []),
    'Dahlia': ('hydro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal31', 'NA', C, 'n3'),
        ('Normal32', 'NA', C, 'n4'), ('Normal4', 'NA', C, 'n5'), ('Charged11', 'CA', C, 'n6'),
        ('Charged12', 'CA', C, 'n7')] + plunges(9) + [('E1', 'ES', H, 's1'), ('Q1', 'EB', H, 'b1'),
        ('QShield', 'S', H, 'b3@hp+b2@flat')], []),
    'Columbina': ('hydro', normals(3, H) + [('Charged', 'CA', H, 'n4'), ('ChargedMoondew', 'CA', 'Dendro', 'n6@hp', 'LB'),
        ('Plunging1', 'PA', H, 'n7'), ('Plunging2', 'PG', H, 'n8'), ('Plunging3', 'PG', H, 'n9'),
        ('E1', 'ES', H, 's1@hp'), ('E2', 'ES', H, 's2@hp'), ('EInterferenceCharged', 'ES', 'Electro', 's3@hp', 'LC'),
        ('EInterferenceBloom', 'ES', 'Dendro', 's4@hp', 'LB'), ('EInterferenceCrystallize', 'ES', 'Geo', 's5@hp', 'LCr'),
        ('Q1', 'EB', H, 'b1@hp')], ['b2']),
    'Aino': ('hydro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal31', 'NA', C, 'n3'),
        ('Normal32', 'NA', C, 'n3'), ('Charged1', 'CA', C, 'n4'), ('Charged2', 'CA', C, 'n5')] + plunges(8) + [
        ('E1', 'ES', H, 's1'), ('E2', 'ES', H, 's2'), ('Q1', 'EB', H, 'b1'), ('Q_C2', 'EB', H, 'c0.25+c1@em')], []),
    'Durin': ('pyro', [('Normal1', 'NA', C, 'n1'), ('Normal2', 'NA', C, 'n2'), ('Normal31', 'NA', C, 'n3'),
        ('Normal32', 'NA', C, 'n4'), ('Normal4', 'NA', C, 'n5'), ('Charged', 'CA', C, 'n6')] + plunges(8) + [
        ('E1', 'ES', P, 's1'), ('E21', 'ES', P, 's2'), ('E22', 'ES', P, 's3'), ('E23', 'ES', P, 's4'),
        ('Q11', 'EB', P, 'b1'), ('Q12', 'EB', P, 'b2'), ('Q13', 'EB', P, 'b3'), ('Q21', 'EB', P, 'b4'),
        ('Q22', 'EB', P, 'b5'), ('Q23', 'EB', P, 'b6'), ('Q3', 'EB', P, 'b7'), ('Q4', 'EB', P, 'b8')], []),
    'Nicole': ('pyro', normals(3, P) + [('Charged', 'CA', P, 'n4')] + plunges(6, P) + [
        ('E1', 'ES', P, 's1'), ('EShield', 'S', P, 's2+s3@flat'), ('Q1', 'EB', P, 'b1'), ('Q2', '-', P, 'b2'),
        ('QC1', '-', P, 'c6')], ['s5', 's6']),
}
LUNAR = {'LC': 'LunarCharged', 'LB': 'LunarBloom', 'LCr': 'LunarCrystallize'}

TERM = re.compile(r'^(?:c(?P<const>[0-9.]+)(?:@(?P<const_scale>atk|em))?|(?P<talent>[nsb])(?P<param>\d+)(?:@(?P<scale>atk|hp|def|em|flat))?'
                  r'(?:\*(?P<factor>[0-9.]+))?)$')


def parse_terms(text):
    out = []
    for part in text.split('+'):
        m = TERM.match(part)
        if not m:
            raise SystemExit('bad term %r' % part)
        if m['const']:
            out.append({'const': float(m['const']), 'scale': m['const_scale'] or 'atk', 'factor': 1.0})
        else:
            out.append({'talent': m['talent'], 'param': int(m['param']), 'scale': m['scale'] or 'atk',
                        'factor': float(m['factor'] or 1.0)})
    return out


def round4(x):
    # Half up on the game's decimals, as the game shows them (0.58975 is 0.5898).
    return float(Decimal(repr(x)).quantize(Decimal('0.0001'), rounding=ROUND_HALF_UP))


def cnum(x):
    s = repr(float(x))
    return s[:-2] if s.endswith('.0') else s


def snake(name):
    return re.sub(r'(?<!^)(?=[A-Z])', '_', name).lower()


def param_name(talent, param):
    return 'k%sP%d' % (TALENT[talent][1], param)


def main(gamedata):
    game = json.loads((Path(gamedata) / 'characters.json').read_text(encoding='utf-8'))
    game.update(json.loads((Path(gamedata) / 'newcomers' / 'characters.json').read_text(encoding='utf-8')))
    catalog = {c['id']: c for c in
               json.loads((ROOT / 'engine/data/characters.json').read_text(encoding='utf-8'))['characters']}
    fixture = {}
    for name, (folder, entries, extras) in CHARACTERS.items():
        cat = catalog[name]
        ids = [e['id'] for e in cat['entries']]
        groups = {e['id']: e['group'] for e in cat['entries']}
        entries = [e if len(e) == 5 else e + ('',) for e in entries]
        if ids != [e[0] for e in entries]:
            raise SystemExit('%s: entries %s differ from the catalogue %s' % (name, [e[0] for e in entries], ids))
        talents = game[name]['talents']
        used = []
        rows = []
        fx = []
        for ident, skill, element, text, lunar in entries:
            terms = parse_terms(text)
            kind = {'H': 'Heal', 'S': 'Shield'}.get(skill, LUNAR[lunar] if lunar else 'Damage')
            sk = 'NoneType' if kind in ('Heal', 'Shield') else SKILL[skill]
            row_terms, fx_terms = [], []
            for t in terms:
                if 'const' in t:
                    row_terms.append('%s_const(%s)' % (t['scale'], cnum(t['const'])))
                    fx_terms.append({'scale': t['scale'], 'factor': t['const'], 'values': None})
                    continue
                key = (t['talent'], t['param'])
                if key not in used:
                    used.append(key)
                group = TALENT[t['talent']][1]
                if group != groups[ident]:
                    raise SystemExit('%s %s: term of talent %s in group %s' % (name, ident, group, groups[ident]))
                args = param_name(*key) + ('' if t['factor'] == 1.0 else ', %s' % cnum(t['factor']))
                row_terms.append('%s(%s)' % (t['scale'], args))
                raw = talents[TALENT[t['talent']][0]]['params']['param%d' % t['param']]
                fx_terms.append({'scale': t['scale'], 'factor': t['factor'], 'values': [raw[0], raw[9], raw[12]]})
            rows.append('    {Element::%s, SkillType::%s, {%s}%s},  // %s' %
                        (element, sk, ', '.join(row_terms), '' if kind == 'Damage' else ', HitKind::' + kind, ident))
            fx.append({'id': ident, 'group': groups[ident], 'skill': sk, 'element': element, 'kind': kind,
                       'terms': fx_terms})
        for e in extras:
            key = (e[0], int(e[1:]))
            if key not in used:
                used.append(key)
        fixture[name] = fx
        lines = ['// %s: talent parameters of the game (rounded to 4 decimals) and the damage-entry' % name,
                 '// rows in the catalogue\'s entry order. Generated from the game data by',
                 '// tests/engine/characters/pyro_hydro/gen_tables.py; the behaviour lives in %s.cpp.' % snake(name),
                 '#pragma once', '', '#include "core/character/entry_rows.h"', '',
                 'namespace zelo::%s {' % snake(name), '', 'using namespace ::zelo::rows;', '']
        order = {'n': 0, 's': 1, 'b': 2}
        for key in sorted(used, key=lambda k: (order[k[0]], k[1])):
            raw = talents[TALENT[key[0]][0]]['params']['param%d' % key[1]]
            if len(raw) < 15:
                raise SystemExit('%s %s: %d levels' % (name, key, len(raw)))
            vals = ', '.join(cnum(round4(v)) for v in raw[:15])
            lines.append('inline constexpr Param %s = {{%s}, TalentGroup::%s};' % (param_name(*key), vals,
                                                                                    TALENT[key[0]][1]))
        lines += ['', '// Entry positions, named by their identifiers.', 'enum class Id : int {']
        lines += ['    %s,' % ident for ident, *_ in entries]
        lines += ['};', '', 'inline constexpr EntryRow kRows[] = {'] + rows + ['};', '',
                  'static_assert(std::size(kRows) == %d);' % len(entries), '', '}  // namespace zelo::%s' % snake(name), '']
        out = ROOT / 'engine/core/characters' / folder / ('%s_tables.h' % snake(name))
        out.write_text('\n'.join(lines), encoding='utf-8')
    (HERE / 'entry_multipliers.json').write_text(
        json.dumps(fixture, indent=1, ensure_ascii=False) + '\n', encoding='utf-8')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        raise SystemExit('usage: gen_tables.py GAMEDATA_DIR')
    main(sys.argv[1])
