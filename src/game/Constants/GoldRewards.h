#pragma once

/// Gold that is earned other than by picking up coins.
namespace game::GoldRewards {

/// For the first win with every banana, at each level and time of day.
inline constexpr unsigned AllBananasReward = 50;

} // namespace game::GoldRewards
