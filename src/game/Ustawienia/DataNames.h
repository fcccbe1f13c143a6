#pragma once

/// Names of local stores, and the pieces that numbered stores join with dots.
namespace game::DataNames {

inline constexpr const char* SETTINGS = "Settings";
inline constexpr const char* DATA = "Data";
inline constexpr const char* USER_INVENTORY = "User.Inventory";
inline constexpr const char* MLOTEK_INVENTORY = "Mlotek.Inventory";
inline constexpr const char* MLOTEK_NAME = "Mlotek.Name";
inline constexpr const char* USER_GOLD = "User.Gold";
inline constexpr const char* WORLD1 = "World.1";
inline constexpr const char* STANDARD_HIT = "Standard.Hit";
inline constexpr const char* FORWARD_HIT = "FORWARD.Hit";
inline constexpr const char* COMBO_HIT = "COMBO.Hit";
inline constexpr const char* CENTRAL_HIT = "CENTRAL.Hit";
inline constexpr const char* WHIRL_HIT = "WHIRL.Hit";

} // namespace game::DataNames
