/*
 * Keeps one platform flag and one device flag for the whole program and turns them into the
 * leading folders of asset paths. ApplyConfig, or the two setters, must run before a path or flag
 * is read; the readers throw otherwise. The enum values index the prefix arrays directly, so their
 * order must match.
 */
#include "game/AssetsPackage/DeviceConfig.h"

#include "base/Error.h"
#include "game/AssetsPackage/ConfigName.h"
#include "runtime/Files.h"

#include <algorithm>
#include <array>
#include <optional>

namespace game {
namespace {

using enum PlatformFlag;
using enum DeviceFlag;

struct Config {
  std::string_view name;
  PlatformFlag platform;
  DeviceFlag device;
};

constexpr std::array<Config, 4> configs{{
    {ConfigName::IOS_IPAD_CONFIG, IOS_PLATFORM, IPAD_DEVICE},
    {ConfigName::PC_CONFIG, ALL_PLATFORMS, ALL_DEVICE},
    {ConfigName::IOS_IPHONE_CONFIG, IOS_PLATFORM, IPHONE_DEVICE},
    {ConfigName::ANDROID_SMARTHONE_CONFIG, ANDROID_PLATFORM, SMARTPHONE_DEVICE},
}};

// In the order of the flags.
constexpr std::array platformPrefixes{"IOS/", "GOOGLE/", "ALL/"};
// Indexed by DeviceFlag: ALL_DEVICE has no folder, TABLET_DEVICE takes HIGH/ and SMARTPHONE_DEVICE
// takes NORMAL/. With ANDROID_PLATFORM a smartphone's prefix is GOOGLE/NORMAL/.
constexpr std::array devicePrefixes{"IPHONE/", "IPAD/", "", "HIGH/", "NORMAL/"};

// Empty until set; a plain enum could not tell unset from IOS_PLATFORM, whose value is 0.
std::optional<PlatformFlag> platformFlag;
std::optional<DeviceFlag> deviceFlag;

} // namespace

void DeviceConfig::ApplyConfig(std::string_view name) {
  const auto* config = std::ranges::find(configs, name, &Config::name);
  // The lookup comes before both setters, so an unknown name leaves the flags as they were.
  if (config == configs.end()) {
    throw base::Error("There is no config for name: " + std::string(name));
  }
  setPlatform(config->platform);
  setDevice(config->device);
}

std::string DeviceConfig::GetPath(std::string_view name) {
  if (!platformFlag) {
    throw base::Error("You atempt to get asset path without setting platform flag!");
  }
  if (!deviceFlag) {
    throw base::Error("You atempt to get asset path without setting device flag!");
  }
  std::string path = PathPrefix().append(name);
  // The first dot in the whole path counts, so a dot in a folder name would take the suffix
  // instead. For instance GOOGLE/NORMAL/a.atf becomes GOOGLE/NORMAL/a_s.atf, used only if that
  // file exists.
  if (const auto dot = path.find('.'); IS_SMALL_DEVICE && dot != std::string::npos) {
    if (std::string small = std::string(path).insert(dot, "_s"); runtime::fileExists(small)) {
      return small;
    }
  }
  return path;
}

PlatformFlag DeviceConfig::Platform() {
  if (!platformFlag) {
    throw base::Error("You atempt to get platform value without setting it before!");
  }
  return *platformFlag;
}

void DeviceConfig::setPlatform(PlatformFlag platform) {
  // The cast turns a negative value into a huge one, so this single test covers both ends of the
  // range.
  if (static_cast<std::size_t>(platform) >= platformPrefixes.size()) {
    throw base::Error("You atempt to set unknown platform flag to: " +
                      std::to_string(static_cast<int>(platform)));
  }
  platformFlag = platform;
}

DeviceFlag DeviceConfig::Device() {
  if (!deviceFlag) {
    throw base::Error("You atempt to get device value without setting it before!");
  }
  return *deviceFlag;
}

void DeviceConfig::setDevice(DeviceFlag device) {
  if (static_cast<std::size_t>(device) >= devicePrefixes.size()) {
    throw base::Error("You atempt to set unknown device flag to: " +
                      std::to_string(static_cast<int>(device)));
  }
  deviceFlag = device;
}

bool DeviceConfig::isPhone() {
  return Device() == IPHONE_DEVICE || Device() == SMARTPHONE_DEVICE;
}

std::string DeviceConfig::PathPrefix() {
  return PlatformPrefix() + devicePrefixes[static_cast<std::size_t>(Device())];
}

std::string DeviceConfig::PlatformPrefix() {
  return platformPrefixes[static_cast<std::size_t>(Platform())];
}

} // namespace game
