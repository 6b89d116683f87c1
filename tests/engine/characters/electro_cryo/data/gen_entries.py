#!/usr/bin/env python3
"""Writes the Electro and Cryo members' talent tables and entry rows
(engine/core/characters/{electro,cryo}/<name>_tables.h) and this folder's entries.json
from the game data and the entry mapping below.

Usage: gen_entries.py GAMEDATA_DIR   (the folder holding characters.json; the members the
game added later are read from its newcomers/characters.json, whose entries are the
catalogue's)

Mapping rows: "Id Element SkillType terms [H|S]"; a term is nN / sN / qN (normal,
skill or burst talent parameter N) with an optional @hp/@em/@def/@flat scaling
(ATK by default) and *factor, nAxqB for a product of two parameters, or kV for a
constant; terms are joined with "+". The last column marks a heal (H), a
shield (S) or a Stellar-Conduct hit (SC).
constant; terms are joined with "+". The last column is the kind: H heal, S shield, LC a
Lunar-Charged hit (its element is the reaction's), none for plain damage.
"""
import json, os, re, sys
from decimal import Decimal, ROUND_HALF_UP

P = {}
def ch(name, folder, rows, extra=()):
    P[name] = dict(folder=folder, rows=[r.split() for r in rows.strip().splitlines()], extra=list(extra))


ch('Aloy','cryo','''
Normal11 Phys NA n1
Normal12 Phys NA n2
Normal2 Phys NA n3
Normal3 Phys NA n4
Normal4 Phys NA n5
Charged1 Phys CA n6
Charged2 Cryo CA n7
Plunging1 Phys PA n8
Plunging2 Phys PG n9
Plunging3 Phys PG n10
E1 Cryo E s1
E2 Cryo E s2
Q1 Cryo Q q1
''', extra=['s5','s6','s7','s8'])
ch('Beidou','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal5 Phys NA n5
Charged1 Phys CA n6
Charged2 Phys CA n7
Plunging1 Phys PA n10
Plunging2 Phys PG n11
Plunging3 Phys PG n12
E1 Elec E s3
E2 Elec E s3+s4
E3 Elec E s3+s4*2
Q1 Elec Q q1
Q2 Elec Q q2
''')
ch('Charlotte','cryo','''
Normal1 Cryo NA n1
Normal2 Cryo NA n2
Normal3 Cryo NA n3
Charged Cryo CA n4
Plunging1 Cryo PA n6
Plunging2 Cryo PG n7
Plunging3 Cryo PG n8
E1 Cryo E s1
E2 Cryo E s2
E3 Cryo E s3
E4 Cryo E s6
Q1 Cryo Q q3
QHeal1 Cryo N q1+q2@flat H
Q2 Cryo Q q6
QHeal2 Cryo N q4+q5@flat H
''')
ch('Chongyun','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Charged1 Phys CA n5
Charged2 Phys CA n6
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Cryo E s1
Q1 Cryo Q q1
''')
ch('Cyno','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3+n4
Normal4 Phys NA n5
Charged1 Phys CA n6
Plunging1 Phys PA n8
Plunging2 Phys PG n9
Plunging3 Phys PG n10
E1 Elec E s1
E2 Elec E s2
E3 Elec E k1
QNormal1 Elec NA q1
QNormal2 Elec NA q2
QNormal3 Elec NA q3
QNormal4 Elec NA q4+q5
QNormal5 Elec NA q6
QCharged1 Elec CA q7
QPlunging1 Elec PA q9
QPlunging2 Elec PG q10
QPlunging3 Elec PG q11
''', extra=['q12'])
ch('Diona','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal5 Phys NA n5
Charged1 Phys CA n7
Charged2 Cryo CA n8
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Cryo E s1
Q1 Cryo Q q1
Q2 Cryo Q q2
QHeal Cryo N q3@hp+q4@flat H
''')
ch('Dori','electro','''
Normal1 Phys NA n1
Normal21 Phys NA n2
Normal22 Phys NA n3
Normal3 Phys NA n4
Charged1 Phys CA n5
Charged2 Phys CA n6
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Elec E s1
E2 Elec E s2
Q1 Elec Q q1
QHeal1 Elec N q2@hp+q3@flat H
''')
ch('Escoffier','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3+n4
Charged1 Phys CA n5
Plunging1 Phys PA n7
Plunging2 Phys PG n8
Plunging3 Phys PG n9
E1 Cryo E s1
EFrostyParfait Cryo E s2
Q1 Cryo Q q1
QHeal Cryo N q2+q3@flat H
''')
ch('Eula','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal31 Phys NA n3
Normal32 Phys NA n3
Normal4 Phys NA n4
Normal51 Phys NA n5
Normal52 Phys NA n5
Charged1 Phys CA n6
Charged2 Phys CA n7
Plunging1 Phys PA n10
Plunging2 Phys PG n11
Plunging3 Phys PG n12
E1 Cryo E s1
E2 Cryo E s2
E3 Cryo E s3
EShatteredLightfall Phys Q q2*0.5
Q1 Cryo Q q1
QLightfall Phys Q q2
''', extra=['q3','s4','s5'])
ch('Fischl','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal5 Phys NA n5
Charged1 Phys CA n6
Charged2 Elec CA n7
Plunging1 Phys PA n8
Plunging2 Phys PG n9
Plunging3 Phys PG n10
E1 Elec E s1
E2 Elec E s2
Q1 Elec Q q1
''')
ch('Freminet','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Charged1 Phys CA n5
Charged2 Phys CA n6
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Cryo E s1
E2 Cryo E s3
EShatter0 Cryo E s4
EShatter1Cryo Cryo E s5
EShatter1Physical Phys E s6
EShatter2Cryo Cryo E s7
EShatter2Physical Phys E s8
EShatter3Cryo Cryo E s9
EShatter3Physical Phys E s10
EShatter4 Phys E s11
E3 Cryo E s2
Q1 Cryo Q q1
E2Mul2 Cryo E s3*2
''')
ch('Ganyu','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal5 Phys NA n5
Normal6 Phys NA n6
Charged1 Phys CA n7
Charged2 Cryo CA n8
Charged3 Cryo CA n9
Charged4 Cryo CA n10
Plunging1 Phys PA n11
Plunging2 Phys PG n12
Plunging3 Phys PG n13
E1 Cryo E s2
Q1 Cryo Q q1
''')
ch('Kaeya','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal5 Phys NA n5
Charged11 Phys CA n6
Charged12 Phys CA n7
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Cryo E s1
Q1 Cryo Q q1
''')
ch('KamisatoAyaka','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal4Times3 Phys NA n4*3
Normal5 Phys NA n7
Charged Phys CA n8
ChargedTimes3 Phys CA n8*3
Plunging1 Phys PA n10
Plunging2 Phys PG n11
Plunging3 Phys PG n12
E1 Cryo E s1
Q1 Cryo Q q1
Q2 Cryo Q q2
''')
ch('Keqing','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal41 Phys NA n4
Normal42 Phys NA n5
Normal5 Phys NA n6
Charged11 Phys CA n7
Charged12 Phys CA n8
Plunging1 Phys PA n10
Plunging2 Phys PG n11
Plunging3 Phys PG n12
E1 Elec E s1
E2 Elec E s2
E3 Elec E s3
E3Times2 Elec E s3*2
Q1 Elec Q q1
Q2 Elec Q q2
Q2Times8 Elec Q q2*8
Q3 Elec Q q3
''')
ch('KujouSara','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal5 Phys NA n5
Charged1 Phys CA n6
Charged2 Elec CA n7
Plunging1 Phys PA n8
Plunging2 Phys PG n9
Plunging3 Phys PG n10
E1 Elec E s1
Q1 Elec Q q1
Q2 Elec Q q2
''', extra=['s2'])
ch('KukiShinobu','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Charged11 Phys CA n5
Charged12 Phys CA n6
Charged1 Phys CA n5+n6
Plunging1 Phys PA n8
Plunging2 Phys PG n9
Plunging3 Phys PG n10
E1 Elec E s1
EHeal1 Elec N s2@hp+s3@flat H
E2 Elec E s4
Q1 Elec Q q1@hp
Q2 Elec Q q2@hp
Q3 Elec Q q3@hp
''')
ch('Layla','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Charged11 Phys CA n4
Charged12 Phys CA n5
Plunging1 Phys PA n7
Plunging2 Phys PG n8
Plunging3 Phys PG n9
E1 Cryo E s1
E2 Cryo E s2
Q1 Cryo Q q1@hp
''')
ch('Lisa','electro','''
Normal1 Elec NA n1
Normal2 Elec NA n2
Normal3 Elec NA n3
Normal4 Elec NA n4
Charged Elec CA n5
Plunging1 Elec PA n7
Plunging2 Elec PG n8
Plunging3 Elec PG n9
E1 Elec E s6
E2 Elec E s1
E3 Elec E s2
E4 Elec E s3
E5 Elec E s4
Q1 Elec Q q1
''')
ch('Mika','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4+n5
Normal5 Phys NA n6
Charged Phys CA n7
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Cryo E s1
E2 Cryo E s2
E3 Cryo E s3
QHeal1 Cryo N q2@hp+q1@flat H
QHeal2 Cryo N q4@hp+q3@flat H
''')
ch('Qiqi','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal31 Phys NA n3
Normal32 Phys NA n3
Normal41 Phys NA n4
Normal42 Phys NA n4
Normal5 Phys NA n5
Charged11 Phys CA n6
Charged12 Phys CA n6
Plunging1 Phys PA n8
Plunging2 Phys PG n9
Plunging3 Phys PG n10
E1 Cryo E s8
EHeal1 Cryo N s1+s2@flat H
EHeal2 Cryo N s3+s4@flat H
E2 Cryo E s5
Q1 Cryo Q q3
QHeal1 Cryo N q1+q2@flat H
''')
ch('RaidenShogun','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal41 Phys NA n4
Normal42 Phys NA n5
Normal5 Phys NA n6
Charged Phys CA n7
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Elec E s1
E2 Elec E s2
Q1 Elec Q q1
QNormal1 Elec Q q5
QNormal2 Elec Q q6
QNormal3 Elec Q q7
QNormal41 Elec Q q8
QNormal42 Elec Q q9
QNormal5 Elec Q q10
QCharged11 Elec Q q11
QCharged12 Elec Q q12
QPlunging1 Elec Q q14
QPlunging2 Elec Q q15
QPlunging3 Elec Q q16
''', extra=['s4','q2','q3'])
ch('Razor','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Charged1 Phys CA n5
Charged2 Phys CA n6
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Elec E s1
E2 Elec E s2
Q1 Elec Q q1
QNormal1 Elec Q n1xq2
QNormal2 Elec Q n2xq2
QNormal3 Elec Q n3xq2
QNormal4 Elec Q n4xq2
''', extra=['s3'])
ch('Rosaria','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal51 Phys NA n5
Normal52 Phys NA n6
Charged Phys CA n7
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E11 Cryo E s1
E12 Cryo E s2
Q11 Cryo Q q1
Q12 Cryo Q q2
Q2 Cryo Q q3
''')
ch('Shenhe','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal41 Phys NA n4
Normal42 Phys NA n5
Normal5 Phys NA n6
Charged Phys CA n7
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Cryo E s1
E2 Cryo E s2
Q1 Cryo Q q1
Q2 Cryo Q q3
''', extra=['s3','q2'])
ch('Skirk','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3+n4
Normal4 Phys NA n5
Normal5 Phys NA n6
Charged Phys CA n7
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
Skill1 Cryo NA s1
Skill2 Cryo NA s2
Skill3 Cryo NA s3+s4
Skill4 Cryo NA s5+s6
Skill5 Cryo NA s7
SkillCharged Cryo CA s8
BurstSlash Cryo Q q1
BurstFinalSlash Cryo Q q2
''', extra=['q3','q4','q5','q6','q7'])
ch('Wriothesley','cryo','''
Normal1 Cryo NA n1
Normal2 Cryo NA n2
Normal3 Cryo NA n3
Normal4Div2 Cryo NA n4*0.5+n5*0.5
Normal5 Cryo NA n6
Charged Cryo CA n7
ChargedTalent1 Cryo CA n7
Plunging1 Cryo PA n9
Plunging2 Cryo PG n10
Plunging3 Cryo PG n11
Q1 Cryo Q q1
Q2 Cryo Q q2
''', extra=['s1'])
ch('YaeMiko','electro','''
Normal1 Elec NA n1
Normal2 Elec NA n2
Normal3 Elec NA n3
Charged Elec CA n4
Plunging1 Elec PA n6
Plunging2 Elec PG n7
Plunging3 Elec PG n8
E1 Elec E s1
E2 Elec E s2
E3 Elec E s3
E4 Elec E s4
Q1 Elec Q q1
Q2 Elec Q q2
''')
ch('Clorinde','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3+n4
Normal4 Phys NA n5+n6+n7
Normal5 Phys NA n10
Charged Phys CA n11
Plunging1 Phys PA n13
Plunging2 Phys PG n14
Plunging3 Phys PG n15
E11 Elec NA s1
E12 Elec NA s2
E21 Elec NA s4
E22 Elec NA s5
E23 Elec NA s7
E3 Elec E s10
Q1 Elec Q q1
''')
ch('Sethos','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2+n3
Normal3 Phys NA n4
Normal1Q Elec CA n1+q1@em
Normal2Q Elec CA n2+n3+q1@em*2
Normal3Q Elec CA n4+q1@em
Charged1 Phys CA n5
Charged2 Elec CA n6
Charged3 Elec CA n7+n8@em
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Elec E s1
''')
ch('Ororon','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Charged1 Phys CA n4
Charged2 Elec CA n5
Plunging1 Phys PA n6
Plunging2 Phys PG n7
Plunging3 Phys PG n8
E1 Elec E s1
Q1 Elec Q q1
Q2 Elec Q q2
''')
ch('Citlali','cryo','''
Normal1 Cryo NA n1
Normal2 Cryo NA n2
Normal3 Cryo NA n3
Charged Cryo CA n4
Plunging1 Cryo PA n6
Plunging2 Cryo PG n7
Plunging3 Cryo PG n8
EShield Cryo N s2@em+s3@flat S
E1 Cryo E s1
E2 Cryo E s5
Q1 Cryo Q q1
Q2 Cryo Q q2
''')
ch('Iansan','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Charged1 Phys CA n4
Charged2 Elec CA n5
Plunging1 Phys PA n7
Plunging2 Phys PG n8
Plunging3 Phys PG n9
E1 Elec E s1
Q1 Elec Q q1
''')
ch('Varesa','electro','''
Normal1 Elec NA n1
Normal2 Elec NA n2
Normal3 Elec NA n3
Charged Elec CA n4
Plunging1 Elec PA n6
Plunging2 Elec PG n7
Plunging3 Elec PG n8
PassionNormal1 Elec NA n9
PassionNormal2 Elec NA n10
PassionNormal3 Elec NA n11
PassionCharged Elec CA n12
PassionPlunging1 Elec PA n14
PassionPlunging2 Elec PG n15
PassionPlunging3 Elec PG n16
E1 Elec E s1
PassionE1 Elec E s2
Q1 Elec Q q1
PassionQ1 Elec Q q2
Q2 Elec PG q5
''')
ch('AetherElectro','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal5 Phys NA n5
Charged11 Phys CA n6
Charged12 Phys CA n7
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
E1 Elec E s1
Q1 Elec Q q1
Q2 Elec Q q2
Q2C6 Elec Q q2*2
''', extra=['s4'])
ch('Lohen','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal51 Phys NA n5
Normal52 Phys NA n6
Charged Phys CA n7
Plunging1 Phys PA n9
Plunging2 Phys PG n10
Plunging3 Phys PG n11
NormalC2 Cryo NA k5
ENormal1 Cryo NA s1
ENormal2 Cryo NA s2
ENormal3 Cryo NA s3
ENormal4 Cryo NA s4
ENormal51 Cryo NA s5
ENormal52 Cryo NA s6
ECharged Cryo CA s7
EPlunging1 Cryo PA s9
EPlunging2 Cryo PG s10
EPlunging3 Cryo PG s11
E1 Cryo E s17
Q1 Cryo Q q1
''', extra=['s18', 'q2'])
ch('Sandrone','cryo','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Charged1 Cryo CA n4
Charged2 Cryo CA n5
Charged2Stellar Cryo CA n6 SC
Charged3 Cryo CA n7
Plunging1 Phys PA n8
Plunging2 Phys PG n9
Plunging3 Phys PG n10
E1 Cryo E s1
E1Stellar Cryo E s2 SC
Q1 Cryo Q q1
Q2 Cryo Q q2
Q2Stellar Cryo Q q3 SC
CannonC4 Cryo N k1.25 SC
ClusterC6 Cryo CA k1
ClusterStellarC6 Cryo CA k0.8 SC
''')
ch('Ineffa','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3+n4
Normal4 Phys NA n5
Charged1 Phys CA n6
Plunging1 Phys PA n8
Plunging2 Phys PG n9
Plunging3 Phys PG n10
E1 Elec E s1
EShield Elec N s2+s3@flat S
E2 Elec E s4
Q1 Elec Q q1
Talent1 Elec E k0.65 LC
QC2 Elec Q k3 LC
C6 Elec N k1.35 LC
''')
ch('Flins','electro','''
Normal1 Phys NA n1
Normal2 Phys NA n2
Normal3 Phys NA n3
Normal4 Phys NA n4
Normal5 Phys NA n5
Charged1 Phys CA n6
Plunging1 Phys PA n8
Plunging2 Phys PG n9
Plunging3 Phys PG n10
ENormal1 Elec NA s1
ENormal2 Elec NA s2
ENormal3 Elec NA s3
ENormal4 Elec NA s4
ENormal5 Elec NA s5
ECharged Elec CA s6
E1 Elec E s7
Q1 Elec Q q1
Q2 Elec Q q2 LC
Q3 Elec Q q3 LC
QSymphony Elec Q q6 LC
QSymphonyExtra Elec Q q7 LC
NormalC2 Elec NA k0.5 LC
''')
G = json.load(open(os.path.join(sys.argv[1], 'characters.json')))
# The members the game added later have no entry list in the game data: the catalogue's holds.
G.update(json.load(open(os.path.join(sys.argv[1], 'newcomers', 'characters.json'))))
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '../../../../..'))
NEW = json.load(open(os.path.join(sys.argv[1], 'newcomers', 'characters.json')))
CATALOG = {c['id']: c for c in json.load(open(os.path.join(ROOT, 'engine/data/characters.json')))['characters']}
for name in NEW:
    if name in P:
        G[name] = dict(NEW[name], damageEntries=[e['id'] for e in CATALOG[name]['entries']])
TAL = {'n': ('normal', 'Normal', 'kNormalP'), 's': ('skill', 'Skill', 'kSkillP'), 'q': ('burst', 'Burst', 'kBurstP')}
EL = {'Phys': 'Physical', 'Cryo': 'Cryo', 'Elec': 'Electro'}
SK = {'NA': 'NormalAttack', 'CA': 'ChargedAttack', 'PA': 'PlungingAttackInAction', 'PG': 'PlungingAttackOnGround',
      'E': 'ElementalSkill', 'Q': 'ElementalBurst', 'N': 'NoneType'}
SCALE = {'atk': 'Atk', 'hp': 'Hp', 'def': 'Def', 'em': 'Em', 'flat': 'Flat'}

def snake(n):
    return re.sub(r'(?<!^)(?=[A-Z])', '_', n).lower()

def fmt(x):
    # Halves round up on the decimal digits the data shows (round() works on the
    # binary value and turns 0.58975 into 0.5897).
    r = float(Decimal(repr(x)).quantize(Decimal('0.0001'), rounding=ROUND_HALF_UP))
    s = repr(float(r))
    return s[:-2] if s.endswith('.0') else s

def parse_term(t):
    # [pX][xpY][*F][@scale]  or kF[@scale]
    m = re.fullmatch(r'(?:(k)([\d.]+)|([nsq])(\d+)(?:x([nsq])(\d+))?)(?:@(\w+))?(?:\*([\d.]+))?', t)
    if not m: raise SystemExit('bad term ' + t)
    k, kval, t1, p1, t2, p2, sc, f = m.groups()
    return dict(const=float(kval) if k else None, p=(t1, int(p1)) if t1 else None,
                times=(t2, int(p2)) if t2 else None, scale=sc or 'atk', factor=float(f) if f else 1.0)

def fnum(f):
    s = repr(f)
    return s[:-2] if s.endswith('.0') else s

out_test = {}
for name, c in P.items():
    g = G[name]
    ids = [r[0] for r in c['rows']]
    listed = g['damageEntries'] if 'damageEntries' in g else [e['id'] for e in CATALOG[name]['entries']]
    assert ids == listed, (name, ids, listed)
    used = []
    rows_cpp = []
    test_rows = []
    for r in c['rows']:
        rid, el, sk, terms = r[0], r[1], r[2], r[3]
        kind = {'H': 'HitKind::Heal', 'S': 'HitKind::Shield', 'SC': 'HitKind::StellarConduct',
                'LC': 'HitKind::LunarCharged'}.get(r[4] if len(r) > 4 else '', None)
        tl = [parse_term(t) for t in terms.split('+')]
        assert len(tl) <= 3
        parts = []
        tterms = []
        for t in tl:
            for p in (t['p'], t['times']):
                if p and p not in used: used.append(p)
            if t['const'] is not None:
                assert t['scale'] == 'atk'
                parts.append(f"atk_const({fnum(t['const'])})")
            elif t['times']:
                parts.append(f"atk_times({TAL[t['p'][0]][2]}{t['p'][1]}, {TAL[t['times'][0]][2]}{t['times'][1]})")
            else:
                fn = t['scale']
                a = f"{TAL[t['p'][0]][2]}{t['p'][1]}"
                parts.append(f"{fn}({a}" + (f", {fnum(t['factor'])})" if t['factor'] != 1.0 else ")"))
            tterms.append(dict(scale=t['scale'], factor=t['factor'], const=t['const'],
                               param=[TAL[t['p'][0]][0], t['p'][1]] if t['p'] else None,
                               times=[TAL[t['times'][0]][0], t['times'][1]] if t['times'] else None))
        row = f"    {{Element::{EL[el]}, SkillType::{SK[sk]}, {{{', '.join(parts)}}}" + (f", {kind}}}," if kind else "},")
        rows_cpp.append(row)
        test_rows.append(dict(id=rid, element=EL[el], skill=SK[sk], kind=(r[4] if len(r) > 4 else 'D'), terms=tterms))
    for e in c['extra']:
        p = (e[0], int(e[1:]))
        if p not in used: used.append(p)
    used.sort(key=lambda p: ('nsq'.index(p[0]), p[1]))
    lines = []
    sn = snake(name)
    lines.append(f"// {name}: talent parameters of the game (rounded to 4 decimals) and the damage-entry")
    lines.append(f"// rows, in the catalogue's entry order. Generated from the game data by")
    lines.append(f"// tests/engine/characters/electro_cryo/data/gen_entries.py; edit the behaviour in")
    lines.append(f"// {sn}.cpp, not here.")
    lines.append("#pragma once\n")
    lines.append('#include "core/character/entry_rows.h"\n')
    lines.append(f"namespace zelo::{sn} {{\n")
    lines.append("using namespace zelo::rows;\n")
    for (t, i) in used:
        vals = G[name]['talents'][TAL[t][0]]['params'][f'param{i}']
        assert len(vals) == 15
        body = ', '.join(fmt(v) for v in vals)
        lines.append(f"inline constexpr Param {TAL[t][2]}{i} = {{{{{body}}}, TalentGroup::{TAL[t][1]}}};")
    lines.append("")
    lines.append("enum Entry : int {")
    for i, rid in enumerate(ids):
        lines.append(f"  {rid} = {i},")
    lines.append("};\n")
    lines.append("inline constexpr EntryRow kRows[] = {")
    lines.extend(rows_cpp)
    lines.append("};")
    lines.append(f"static_assert(std::size(kRows) == {len(ids)});\n")
    lines.append(f"}}  // namespace zelo::{sn}")
    path = f"{ROOT}/engine/core/characters/{c['folder']}/{sn}_tables.h"
    open(path, 'w').write('\n'.join(lines) + '\n')
    # fixture: raw params of the game for every referenced param
    raw = {}
    for (t, i) in used:
        raw.setdefault(TAL[t][0], {})[f'param{i}'] = G[name]['talents'][TAL[t][0]]['params'][f'param{i}']
    out_test[name] = dict(params=raw, entries=test_rows)
os.makedirs(f'{ROOT}/tests/engine/characters/electro_cryo/data', exist_ok=True)
json.dump(out_test, open(f'{ROOT}/tests/engine/characters/electro_cryo/data/entries.json', 'w'), ensure_ascii=False, indent=None, separators=(',', ':'))
print('done', len(P))
