#pragma once

#include "runtime/Application.h"
#include "runtime/Files.h"
#include "support/Failures.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace runtime {

/// A test with an empty folder of its own, which is also the package root.
class ScratchTest : public testing::Test {
protected:
  ScratchTest() { setPackageRoot(folder); }
  ~ScratchTest() override { setPackageRoot(_realRoot); }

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

  const TempFolder temporary;
  const std::filesystem::path& folder = temporary.path;

private:
  const std::filesystem::path _realRoot = packageRoot();
};

} // namespace runtime
