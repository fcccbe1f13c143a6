/*
 * Reads the command line, then prints the usage or version text or plays the game until it ends.
 * Playing applies the configuration and opens the saves first, then the window, then the screen
 * and the game that run inside it. A normal end of play and a caught exception both go through the
 * same closing steps.
 */
#include "BuildSettings.h"
#include "base/Error.h"
#include "base/Process.h"
#include "game/AssetsPackage/DeviceConfig.h"
#include "game/QuorvexAndroid.h"
#include "gpu/Screen.h"
#include "runtime/Adverts.h"
#include "runtime/Application.h"
#include "runtime/Files.h"
#include "runtime/Mixer.h"
#include "runtime/Store.h"

#include <iostream>

namespace {

[[noreturn]] void leave(int exitCode) {
  // Also reached from the handler in `main`, possibly before any window or saves were opened.
  runtime::Mixer::instance().closeOutput();
  runtime::closeSaves();
  base::endProcess(exitCode);
}

[[noreturn]] void play(const runtime::Options& options) {
  // What can be refused is refused before a window opens.
  game::DeviceConfig::ApplyConfig(options.config);
  runtime::openSaves(options.saves.empty() ? runtime::defaultSavesFolder() : options.saves);

  auto& application = runtime::Application::instance();
  application.openWindow(options.size, options.fullscreen);
  application.setIcon(runtime::readBitmap("packaged/icon.png"));
  runtime::InterstitialService::instance().setPictureFolder(settings::advertsDir);

  // Static locals outlive an exception thrown by `run`: unwinding does not destroy them before the
  // handler in `main` calls `leave`.
  static gpu::Screen screen;
  static game::QuorvexAndroid game(options.config);
  application.run();
  leave(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char** argv) {
  try {
    const auto options =
        runtime::parseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << runtime::usage();
    } else if (options.version) {
      std::cout << "Quorvex " << settings::version << '\n';
    } else {
      play(options);
    }
  } catch (const std::exception& error) {
    base::warn(error.what());
    leave(EXIT_FAILURE);
  }
}
