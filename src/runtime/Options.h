#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace runtime {

/// The window's size in pixels.
struct ScreenSize {
  int width = 1280;
  int height = 720;
};

/// What the command line asks for.
struct Options {
  ScreenSize size;
  bool fullscreen = false;
  std::filesystem::path saves; ///< empty for `defaultSavesFolder()`
  std::string config = "android_smartphone_config";
  bool help = false;
  bool version = false;
};

/// `arguments` come without the program's name. Throws a one-line error for a bad option.
Options parseOptions(std::span<const std::string_view> arguments);

/// Reads "1280x720". Throws for anything else.
ScreenSize parseSize(std::string_view text);

/// The text of `--help`.
std::string_view usage();

/// `quorvex` in the user's data folder.
std::filesystem::path defaultSavesFolder();

} // namespace runtime
