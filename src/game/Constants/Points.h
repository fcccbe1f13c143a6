#pragma once

/// What things add to the score.
namespace game::Points {

inline constexpr unsigned Smash = 300;
inline constexpr unsigned SmashGorilla = 800;
/// For each banana left at the end.
inline constexpr unsigned BananaScore = 1000;
inline constexpr unsigned SuperSmash = 300;
inline constexpr unsigned Boom = 500;

} // namespace game::Points
