#pragma once

#include <string>
#include <string_view>

namespace game {

enum class PlatformFlag { IOS_PLATFORM, ANDROID_PLATFORM, ALL_PLATFORMS };
enum class DeviceFlag { IPHONE_DEVICE, IPAD_DEVICE, ALL_DEVICE, TABLET_DEVICE, SMARTPHONE_DEVICE };

/// The platform and the class of device, which together choose a tree of packaged files.
///
/// Reading a flag or asking for a path before the flags are set is an error.
class DeviceConfig {
public:
  DeviceConfig() = delete;

  /// Makes `GetPath` prefer the "_s." variant of a file where there is one.
  static inline bool IS_SMALL_DEVICE = false;

  /// Sets both flags from one of the names in `ConfigName`.
  static void ApplyConfig(std::string_view name);

  /// The packaged path of a file in the device's tree.
  static std::string GetPath(std::string_view name);

  static PlatformFlag Platform();
  static void setPlatform(PlatformFlag platform);
  static DeviceFlag Device();
  static void setDevice(DeviceFlag device);
  /// Phones get larger texts and comic strips.
  static bool isPhone();

  static std::string PathPrefix();
  static std::string PlatformPrefix();
  static std::string GetPrefix() { return PlatformPrefix(); }
};

} // namespace game
