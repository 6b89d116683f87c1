// Passives shared by several weapons: the game reuses one passive (the
// Blackcliff, Royal, Favonius, ... series) or one shape (a conditional ATK or
// damage bonus) across weapons, so their files register one of these with
// their own refinement table.
#pragma once

#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons::families {

// A passive with no effect on the wearer's attributes or damage (energy,
// cooldown, healing, movement, or a bonus for other party members only).
void none(PassiveBuilder& p);

// Column 0 scaled by the option `rate` (share of time active) or `stack`.
void atk_rate(PassiveBuilder& p);
void atk_stack(PassiveBuilder& p);
void def_rate(PassiveBuilder& p);
void em_rate(PassiveBuilder& p);
void em_stack(PassiveBuilder& p);
void bonus_rate(PassiveBuilder& p);
void atk_def_stack(PassiveBuilder& p);
void skill_bonus(PassiveBuilder& p);

// "金璋皇极": shield strength {0}; ATK {1} per stack, doubled while shielded.
void golden(PassiveBuilder& p);
// "专注": crit rate {0} per stack, up to five, lost on a crit.
void royal(PassiveBuilder& p);
// "霜葬": normal and charged hits may drop an icicle of {1} ATK ({0} chance, 10 s).
void frostbearer(PassiveBuilder& p);
// "驭浪的海祇民": burst bonus {0} per point of the party's energy, at most {1}.
void wavebreaker(PassiveBuilder& p);
// "千岩诀·同心": ATK {0} and crit rate {1} per party member from Liyue.
void lithic(PassiveBuilder& p);
// "石匠号子": ATK {0} and all elemental bonus {1} per symbol consumed.
void unity(PassiveBuilder& p);
// "千年的祷咏歌": the party's Bloom {2}, Hyperbloom and Burgeon {3} and Lunar-Bloom {4}
// damage, for the share of time `share` both of the wearer's verses are on.
void nightweaver_party_bonus(PassiveBuilder& p, double share);

}  // namespace zelo::weapons::families
