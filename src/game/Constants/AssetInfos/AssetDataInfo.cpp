/*
 * Answers lookups of pictures from a map built out of the device's catalogue. The map is filled
 * once, on the first call, and never changes afterwards; each caller gets its own copy of the
 * entry, with the name and path filled in. The path is derived from the entry's key and type, not
 * stored in the XML.
 */
#include "game/Constants/AssetInfos/AssetDataInfo.h"

#include "base/Error.h"
#include "game/AssetsPackage/DeviceConfig.h"
#include "runtime/Files.h"

#include <pugixml.hpp>

#include <unordered_map>

namespace game {
namespace {

using Catalogue = std::unordered_map<std::string, AssetInfo>;

Catalogue readCatalogue() {
  const std::string path = DeviceConfig::GetPath("assets.xml");
  pugi::xml_document document;
  runtime::readXml(path, document);

  Catalogue catalogue;
  for (const pugi::xml_node entry : document.document_element().children()) {
    // Comments and stray text are children too, but carry no asset.
    if (entry.type() != pugi::node_element) {
      continue;
    }
    const auto number = [&](const char* child) {
      return runtime::readXmlNumber(entry, child, path);
    };
    // Of two entries with one name, the first stays.
    catalogue.emplace(entry.attribute("name").value(),
                      AssetInfo{.Size = {number("width"), number("height")},
                                .ScreenHeightPercent = number("screenHeightPercent"),
                                .Type = entry.child_value("type")});
  }
  return catalogue;
}

} // namespace

AssetInfo AssetDataInfo::GetAssetDataInfo(const std::string& name) {
  // If reading throws, the static stays uninitialised and the next lookup tries again.
  static const Catalogue catalogue = readCatalogue();

  // The catalogue lists these names with a leading slash: "MainMenu/a" is looked up, and its path
  // built, as "/MainMenu/a", while Name keeps the caller's spelling.
  const std::string key = name.starts_with("MainMenu/") ? "/" + name : name;
  const auto found = catalogue.find(key);
  if (found == catalogue.end()) {
    throw base::Error("Can't find asset data info for asset with name : " + key);
  }
  AssetInfo info = found->second;
  info.Name = name;
  info.Path = DeviceConfig::GetPath(key + "." + info.Type);
  return info;
}

} // namespace game
