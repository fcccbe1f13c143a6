/*
 * Parses the command line into `Options` and works out where saves go when no folder is given.
 * `parseOptions` walks the arguments once, and an option that needs a value takes the next
 * argument, so the last of a repeated option wins. `--help` and `--version` only set flags:
 * parsing goes on, and a bad option after them still throws.
 */
#include "runtime/Options.h"

#include "base/Error.h"

#include <charconv>
#include <cstdlib>
#include <optional>

namespace runtime {
namespace {

constexpr int largestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // The number must fill the text: "1280px" stops at the `p` and gives nothing.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && side > 0 && side <= largestSide ? std::optional(side) : std::nullopt;
}

// An unset variable and an empty one both give an empty path.
std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

} // namespace

ScreenSize parseSize(std::string_view text) {
  // Split at the first `x`, so "1280x720x2" leaves "720x2" as the height, which `parseSide`
  // refuses.
  if (const auto cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (width && height) {
      return {*width, *height};
    }
  }
  throw base::Error("bad size '" + std::string(text) + "': expected WxH, such as 1280x720");
}

Options parseOptions(std::span<const std::string_view> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string option(arguments[i]);
    const auto value = [&] {
      // Moving `i` on makes the loop pass over the value. `--saves --fullscreen` is refused here
      // rather than naming a folder `--fullscreen`.
      if (++i == arguments.size() || arguments[i].empty() || arguments[i].starts_with("--")) {
        throw base::Error("option " + option + " needs a value; try --help");
      }
      return arguments[i];
    };
    if (option == "--size") {
      options.size = parseSize(value());
    } else if (option == "--fullscreen") {
      options.fullscreen = true;
    } else if (option == "--saves") {
      options.saves = value();
    } else if (option == "--config") {
      options.config = value();
    } else if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else {
      throw base::Error("unknown option '" + option + "'; try --help");
    }
  }
  return options;
}

std::string_view usage() {
  return "Usage: quorvex [OPTION]...\n"
         "\n"
         "  --size WxH     the window's size in pixels (1280x720)\n"
         "  --fullscreen   fill the screen\n"
         "  --saves DIR    where progress is kept ($XDG_DATA_HOME/quorvex)\n"
         "  --config NAME  android_smartphone_config (the default), or pc_config,\n"
         "                 which adds the strike keys\n"
         "  --help         show this text\n"
         "  --version      show the version\n";
}

std::filesystem::path defaultSavesFolder() {
  // A relative `XDG_DATA_HOME` is passed over like an unset one, and `HOME` is tried next.
  if (const auto data = fromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
    return data / "quorvex";
  }
  if (const auto home = fromEnvironment("HOME"); !home.empty()) {
    return home / ".local/share/quorvex";
  }
  throw base::Error("there is no home folder to keep progress in; give one with --saves");
}

} // namespace runtime
