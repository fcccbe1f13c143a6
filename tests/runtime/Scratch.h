#pragma once

#include "base/Error.h"
#include "runtime/Application.h"
#include "runtime/Files.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace runtime {

/// A test with an empty folder of its own, which is also the package root.
class ScratchTest : public testing::Test {
protected:
  ScratchTest() { setPackageRoot(folder); }
  ~ScratchTest() override {
    setPackageRoot(_realRoot);
    std::filesystem::remove_all(folder);
  }

  void writeFile(const std::string& name, std::span<const std::uint8_t> bytes) const {
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  }
  void writeFile(const std::string& name, std::string_view text) const {
    writeFile(name, Bytes(text.begin(), text.end()));
  }
  Bytes testData(const std::string& name) const {
    return readDiskFile(_realRoot.parent_path() / "test-data" / name);
  }

  static void frames(int count) {
    for (int i = 0; i < count; ++i) {
      Application::instance().step();
    }
  }

  const std::filesystem::path folder = makeFolder();

private:
  static std::filesystem::path makeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quorvex-test-XXXXXX";
    return mkdtemp(pattern.data());
  }

  const std::filesystem::path _realRoot = packageRoot();
};

inline auto failsWith(const std::string& text) {
  return testing::ThrowsMessage<base::Error>(testing::HasSubstr(text));
}

/// The lines that `action` writes on standard error.
template <class Action> std::vector<std::string> warningsOf(Action action) {
  testing::internal::CaptureStderr();
  action();
  std::istringstream text(testing::internal::GetCapturedStderr());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    lines.push_back(line);
  }
  return lines;
}

} // namespace runtime
