/*
 * Turns the levels table into terrain descriptions, grouped by chapter in the order of the XML.
 * Each call parses the table again and builds new objects. One helper reads a level's paths,
 * flags, numbers and music names, and the outer loop then stamps the terrain with its position in
 * the table. That position is the level's identity, so reordering the XML renumbers the levels.
 */
#include "game/AssetsPackage/TerenyMaterials.h"

#include "game/AssetsPackage/DeviceConfig.h"
#include "game/Teren.h"
#include "runtime/Files.h"

#include <pugixml.hpp>

namespace game::TerenyMaterials {
namespace {

bool strToBool(std::string_view text) {
  return text == "true" || text == "TRUE" || text == "True";
}

// For blank text the first search finds nothing and returns npos; adding 1 wraps it to 0, so the
// whole string is erased and the result is empty.
std::string trimmed(std::string text) {
  constexpr const char* blanks = " \t\r\n";
  text.erase(text.find_last_not_of(blanks) + 1);
  return text.erase(0, text.find_first_not_of(blanks));
}

base::Ref<Teren> readLevel(const pugi::xml_node& level) {
  const auto text = [&](const char* name) { return trimmed(level.child_value(name)); };
  const auto path = [&](const char* name) { return DeviceConfig::GetPath(text(name)); };
  const auto number = [&](const char* name) {
    return runtime::readXmlNumber(level, name, tablePath);
  };
  // Flags come from the "bool" attribute, not from the element's text. A missing element or
  // attribute reads as an empty string, hence false.
  const auto flag = [&](const char* name) {
    return strToBool(level.child(name).attribute("bool").value());
  };

  auto teren = base::make<Teren>();
  teren->material = path("material");
  teren->nightMaterial = path("night_material");
  teren->heightMap = path("height_map");
  teren->skyBox = path("sky_box");
  teren->snieg = flag("snow");
  teren->flyies = flag("flyies");
  teren->cave = flag("cave");
  teren->setHeightFixNumber(number("heightFixNumber"));
  teren->setCamDistance(number("camDistance"));
  teren->setFogDistance(number("fogDistance"));
  teren->setCamHeightFixNumber(number("camHeightFixNumber"));
  teren->dayMusicPath = text("daySound");
  teren->nightMusicPath = text("nightSound");
  return teren;
}

} // namespace

std::vector<std::vector<base::Ref<Teren>>> doMaterials() {
  pugi::xml_document table;
  runtime::readXml(tablePath, table);

  std::vector<std::vector<base::Ref<Teren>>> chapters;
  for (const pugi::xml_node chapter : table.document_element().children("rozdzial")) {
    auto& levels = chapters.emplace_back();
    for (const pugi::xml_node level : chapter.children("level")) {
      auto teren = readLevel(level);
      // The chapter is already in its list but the level is not, so only the chapter's count needs
      // the minus one. The third level of the first chapter gets roz 0 and nr 2.
      teren->roz = static_cast<int>(chapters.size()) - 1;
      teren->nr = static_cast<int>(levels.size());
      levels.push_back(std::move(teren));
    }
  }
  return chapters;
}

} // namespace game::TerenyMaterials
