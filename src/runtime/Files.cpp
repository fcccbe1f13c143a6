/*
 * Turns packaged paths into places on disk under one replaceable root, and reads what lies there
 * as bytes, text, a bitmap or XML. The packaged readers go through `packagedFile` and then
 * `readDiskFile`, so a missing file fails there, under its full path, before any parsing. The root
 * is worked out on first use and kept in a static that `setPackageRoot` overwrites.
 */
#include "runtime/Files.h"

#include "BuildSettings.h"
#include "base/Error.h"

#include <pugixml.hpp>

#include <cmath>
#include <fstream>

namespace fs = std::filesystem;

namespace runtime {
namespace {

fs::path findPackageRoot() {
  std::error_code ignored;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path installed = folder / settings::installedAssets;
  const fs::path beside = folder / "assets";
  // When neither folder exists this still gives `beside`, so later errors name a path next to the
  // executable.
  return !fs::exists(beside, ignored) && fs::exists(installed, ignored) ? installed : beside;
}

fs::path& root() {
  static fs::path root = findPackageRoot();
  return root;
}

} // namespace

const fs::path& packageRoot() {
  return root();
}

void setPackageRoot(fs::path folder) {
  root() = std::move(folder);
}

// `a/../../b` becomes `/a/../../b`, then `/b`, and ends as `b` under the root. The last
// `relative_path` is needed because joining an absolute path would replace the root.
fs::path packagedFile(std::string_view path) {
  // Seen from a root of its own, no run of ".." can lead out of the package.
  return root() /
         (fs::path("/") / fs::path(path).relative_path()).lexically_normal().relative_path();
}

bool fileExists(std::string_view path) {
  std::error_code ignored;
  return fs::is_regular_file(packagedFile(path), ignored);
}

Bytes readDiskFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) {
    throw base::FileError(file.string(), error.message());
  }
  Bytes bytes(size);
  std::ifstream stream(file, std::ios::binary);
  // A file that shrank since it was measured fails here too, as a short read sets the stream's
  // fail state.
  if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    throw base::FileError(file.string(), "cannot be read");
  }
  return bytes;
}

Bytes readBytes(std::string_view path) {
  return readDiskFile(packagedFile(path));
}

std::string readText(std::string_view path) {
  const Bytes bytes = readBytes(path);
  return {bytes.begin(), bytes.end()};
}

Bitmap readBitmap(std::string_view path) {
  return Bitmap::decode(readBytes(path), packagedFile(path).string());
}

void readXml(std::string_view path, pugi::xml_document& into) {
  const Bytes bytes = readBytes(path);
  // `load_buffer` parses a copy of its own, so the document may outlive `bytes`.
  if (const auto result = into.load_buffer(bytes.data(), bytes.size()); !result) {
    throw base::FileError(packagedFile(path).string(), result.description());
  }
}

double readXmlNumber(const pugi::xml_node& element, const char* child, std::string_view path) {
  const double number = element.child(child).text().as_double();
  if (!std::isfinite(number)) {
    throw base::FileError(packagedFile(path).string(),
                          std::string("its ") + child + " is not a finite number");
  }
  return number;
}

} // namespace runtime
