#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A new, empty folder that is removed with this object.
struct TempFolder {
  TempFolder() = default;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path); }

  const std::filesystem::path path = [] {
    std::string pattern = std::filesystem::temp_directory_path() / "quorvex-test-XXXXXX";
    return std::string(mkdtemp(pattern.data()));
  }();
};
