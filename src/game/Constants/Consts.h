#pragma once

/// Scales, steps and thresholds that several parts of the game share.
namespace game::Consts {

/// World units in one unit of a scenery file: for its props, and for its ground's extent.
inline constexpr double DODATKI_SCALE = 400;
inline constexpr double TEREN_SCALE = 400;
/// World units in one unit of a character's model.
inline constexpr double HARACTER_SCALE = 10;
/// How far a bike lifts its rider.
inline constexpr double ROWER_HEIGH = 15;

/// The alpha that a dead enemy or a destroyed extra loses in a frame.
inline constexpr double MonkeyAlphaOutStep = 0.07;
inline constexpr double SmashCoinsRadius = 50;
inline constexpr unsigned SmashCoinMin = 1;
/// The power at which a smash becomes a super smash.
inline constexpr unsigned SuperSmashPower = 95;

} // namespace game::Consts
