#pragma once

#include "runtime/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

/// The files packaged with the game. A packaged path always lies under the package root, whether
/// it starts with a slash or holds a doubled one. Every reader throws an error that names the file
/// when it is missing or damaged.
namespace runtime {

using Bytes = std::vector<std::uint8_t>;

/// `assets` beside the executable, else `../share/quorvex/assets`, unless it has been replaced.
const std::filesystem::path& packageRoot();
void setPackageRoot(std::filesystem::path folder);

/// Where a packaged path lies on disk.
std::filesystem::path packagedFile(std::string_view path);

bool fileExists(std::string_view path);
Bytes readBytes(std::string_view path);
std::string readText(std::string_view path);
Bitmap readBitmap(std::string_view path);
void readXml(std::string_view path, pugi::xml_document& into);
/// The number in the child of that name of an element of the packaged table at `path`: 0 when
/// there is none, and damage when it is not finite.
double readXmlNumber(const pugi::xml_node& element, const char* child, std::string_view path);

/// Reads a file that is not part of the package.
Bytes readDiskFile(const std::filesystem::path& file);

} // namespace runtime
