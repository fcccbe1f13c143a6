/*
 * Text keys that are compared exactly: each matches one row of the table in DeviceConfig.cpp, and
 * other names make ApplyConfig throw.
 */
#pragma once

#include <string_view>

/// The names that `DeviceConfig::ApplyConfig` knows.
namespace game::ConfigName {

inline constexpr std::string_view IOS_IPAD_CONFIG = "ios_ipad_config";
inline constexpr std::string_view PC_CONFIG = "pc_config";
inline constexpr std::string_view IOS_IPHONE_CONFIG = "ios_iphone_config";
inline constexpr std::string_view ANDROID_SMARTHONE_CONFIG = "android_smartphone_config";

} // namespace game::ConfigName
