/*
 * Runs the driver as a line-based service: each line from standard input is executed as one
 * command and answered with one line of JSON on standard output. It goes on until the input ends
 * or an exception gets out of a command, which ends the process with a failure code.
 */
#include "base/Process.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "runtime/Store.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iostream>

namespace {

constexpr const char* usage = "usage: quorvex-drive --saves DIR [--size WxH] [--seed N] "
                              "[--config NAME] [--arm] [--no-draw] [--adverts DIR]";

std::uint64_t parseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
  // Comparing `end` refuses trailing characters: "12x" parses as 12 but stops at the "x". An empty
  // text, "-1" or a number beyond 64 bits already sets `error`.
  if (error != std::errc() || end != text.end()) {
    throw base::Error("the seed must be a whole number, not " + std::string(text));
  }
  return seed;
}

drive::Setup parseSetup(const std::vector<std::string_view>& arguments) {
  drive::Setup setup;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Moves the loop's own `i`, so the value is not read as an option afterwards. What follows is
    // taken as it is: `--saves --arm` names the directory "--arm".
    const auto value = [&] {
      if (++i == arguments.size()) {
        throw base::Error(std::string(option) + " needs a value");
      }
      return arguments[i];
    };
    if (option == "--saves") {
      setup.saves = value();
    } else if (option == "--size") {
      setup.size = runtime::parseSize(value());
    } else if (option == "--seed") {
      setup.seed = parseSeed(value());
    } else if (option == "--config") {
      setup.config = value();
    } else if (option == "--adverts") {
      setup.adverts = value();
    } else if (option == "--arm") {
      setup.arm = true;
    } else if (option == "--no-draw") {
      setup.drawing = drive::Drawing::OnDemand;
    } else {
      throw base::Error("unknown option " + std::string(option) + "; " + usage);
    }
  }
  if (setup.saves.empty()) {
    throw base::Error(usage);
  }
  return setup;
}

void print(const nlohmann::json& answer) {
  // Invalid UTF-8 is replaced, where the default would throw. `std::endl` flushes, so a program
  // waiting on a pipe gets each answer at once.
  std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

} // namespace

int main(int argc, char** argv) {
  int exitCode = EXIT_SUCCESS;
  // Lives outside the `try` so that the handler can tell a failed start, which gets only a
  // warning, from a failed command, which also gets an answer.
  std::optional<drive::Driver> driver;
  try {
    driver.emplace(parseSetup({argv + 1, argv + argc}));
    for (std::string line; std::getline(std::cin, line);) {
      print(drive::execute(*driver, line));
    }
  } catch (const std::exception& error) {
    base::warn(error.what());
    if (driver) {
      print({{"ok", false}, {"error", error.what()}, {"exited", true}});
    }
    exitCode = EXIT_FAILURE;
  }
  runtime::closeSaves();
  base::endProcess(exitCode);
}
