/*
 * Gives each test a temporary folder and makes it the package root for the test's lifetime, with
 * helpers to write files there and to read stored test data from beside the real root.
 */
#pragma once

#include "runtime/Files.h"
#include "support/Failures.h"
#include "support/Frames.h"
#include "support/TempFolder.h"

#include <fstream>

namespace runtime {

/// A test with an empty folder of its own, which is also the package root.
class ScratchTest : public testing::Test {
private:
  const TempFolder _scratch;
  // Member initialisers run before the constructor body, so this holds the old root before
  // setPackageRoot replaces it.
  const std::filesystem::path _realRoot = packageRoot();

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

  const std::filesystem::path folder = _scratch.path;
};

} // namespace runtime
