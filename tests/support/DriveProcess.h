#pragma once

#include "base/Error.h"
#include "support/ChildProcess.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

/// One run of `quorvex-drive`, for tests that restart the game or watch it fail.
class DriveProcess : public ChildProcess {
public:
  explicit DriveProcess(const std::filesystem::path& saves,
                        std::vector<std::string> options = {"--no-draw"})
      : ChildProcess(command(saves, std::move(options))) {}

  /// The answer, whether it is "ok" or not; null when none comes.
  nlohmann::json ask(const std::string& line) {
    writeLine(line);
    return nlohmann::json::parse(readLine().value_or("null"));
  }

  /// The answer, which must be "ok".
  nlohmann::json operator()(const std::string& line) {
    nlohmann::json answer = ask(line);
    if (!answer.is_object() || answer["ok"] != true) {
      throw base::Error(line + " -> " + answer.dump() + "\n" + errors());
    }
    return answer;
  }

  /// The pictures of that name, or the texts that are exactly that, in drawing order.
  std::vector<nlohmann::json> all(const std::string& content) {
    const nlohmann::json items = (*this)("ui")["items"];
    std::vector<nlohmann::json> found;
    std::ranges::copy_if(items, std::back_inserter(found), [&](const nlohmann::json& item) {
      return item.value("picture", item.value("text", "")) == content;
    });
    return found;
  }

  /// The topmost of `all`; null when it is not on the screen.
  nlohmann::json find(const std::string& content) {
    auto found = all(content);
    return found.empty() ? nlohmann::json() : std::move(found.back());
  }

  bool shows(const std::string& content) { return !find(content).is_null(); }

private:
  static std::vector<std::string> command(const std::filesystem::path& saves,
                                          std::vector<std::string> options) {
    options.insert(options.begin(), {built("quorvex-drive"), "--saves", saves});
    return options;
  }
};
