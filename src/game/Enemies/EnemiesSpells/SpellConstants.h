#pragma once

#include "scene/Material.h"

/// The colour of each spell, which the head of the rocket that brings it shows.
namespace game::SpellColors {

inline constexpr scene::Color DIRECTION_COLOR = 0xFF0000;
inline constexpr scene::Color FREEZE_COLOR = 0x00FFDE;
inline constexpr scene::Color SLOW_DOWN_COLOR = 0x1EFF00;
inline constexpr scene::Color WHIRL_COLOR = 0xFFFFFF;

} // namespace game::SpellColors

/// In seconds of unpaused play.
namespace game::SpellDurations {

inline constexpr double DirectionChangeDuration = 6;
inline constexpr double FreezeSpellDuration = 5;
inline constexpr double SlowDownSpellDuration = 5;
inline constexpr double WhirlSpellDuration = 6;
/// How long a spell's effect takes to fade.
inline constexpr double SpellAlphaOutDuration = 0.5;

} // namespace game::SpellDurations
