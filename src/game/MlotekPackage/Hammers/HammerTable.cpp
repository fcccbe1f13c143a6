/*
 * Builds the full list of hammers from one table of rows. Each row picks a hammer class and, where
 * it differs from the plain one, an extra; the hammer template then adds the extra object and the
 * store text before it constructs the hammer. The number in a row selects the text, while the
 * model folder is given separately.
 */
#include "game/MlotekPackage/Hammers/HammerTable.h"

#include "game/MlotekPackage/Extras/LightExtra.h"
#include "game/MlotekPackage/Extras/LightiningExtra.h"
#include "game/MlotekPackage/Hammers/TrackingHammer.h"

#include <array>

namespace game {
namespace {

// Ordered by hammer number, with entry 0 for hammer 1. Each entry must be filled: one left out
// would be a null pointer, which cannot be assigned to a std::string.
constexpr std::array<const char*, hammerCount> infoTexts{
    "Some says that it's the first hammer that was made in the banana land!",

    "Very fast and tall hammer made from 100 percent banana gold.",

    "It's the hammer that was used to judge bad monkeys gang which stolen 10.000 bananas in 1989."
    "<br/> <font color='#00ff00'>It double coins from monkeys that were smashed!</font>",

    "This hammer was used to build banana land!",

    "Unhide bad monkeys from darkness!"
    "<br/> <font color='#00ff00'>This mistic hammer generates light every time it hits the ground!"
    "</font><br/> The light power depends on hit strength. Works only outside at night.",

    "One day this hammer fell from the sky."
    "<br/> Nobody knows anything more about it."
    "<br/> <font color='#00ff00'>Sometimes it calls down powerful lightning when it smashes a "
    "monkey!</font>",

    "This it the first monkey's hammer ever!."
    "<br/> It was a present for 1st birthday and was always with her."
    "<br/> Wierd thing is that it grow with her all the time."
    "<br/> <font color='#00ff00'>This hammer shows from which way enemies are comming!</font>",
};

// Extra defaults to the plain HammerExtra, so that code reaching through settings.Extra needs no
// null check.
template <class Kind, class Extra = HammerExtra>
base::Ref<HammerBase> hammer(unsigned number, unsigned modelFolder, HammerSettings settings) {
  settings.Extra = base::make<Extra>();
  // Numbers start at 1. With 0 the subtraction wraps to a huge index, and at throws instead of
  // reading outside the array.
  settings.InfoText = infoTexts.at(number - 1);
  return base::make<Kind>(number,
                          "/Assets/mlotek/mlotki/" + std::to_string(modelFolder) + "/mlotek.awd",
                          std::move(settings));
}

} // namespace

// The braces fill HammerSettings in the order its members are declared, so reordering them there
// would change what each value means. Hammer 4, for example, has speed 2 and strength 2, which
// take 0.1 seconds off a swing and add 20 power.
std::vector<base::Ref<HammerBase>> makeHammers() {
  const auto& thud = HammerSettings::Sound1();
  const auto& chime = HammerSettings::Sound2();
  const auto& squeak = HammerSettings::ToySound();
  // Number, model folder (5 and 6 use each other's),
  // {smash distance, speed, strength, cost, {arms back, impact, body back, impact}, sound}.
  // clang-format off
  return {
      hammer<PrimaryHammer>              (1, 1, {60, 1, 1,    0, {-40, 30, -45, 45}, thud}),
      hammer<HammerBase>                 (2, 2, {60, 2, 1, 1000, {-40, 35, -45, 45}, thud}),
      hammer<HammerBase, DoubleGoldExtra>(3, 3, {60, 1, 1, 2000, {-45, 32, -45, 45}, thud}),
      hammer<HammerBase>                 (4, 4, {60, 2, 2, 3000, {-50, 32, -45, 45}, thud}),
      hammer<HammerBase, LightExtra>     (5, 6, {60, 3, 3, 4000, {-46, 35, -45, 37}, chime}),
      hammer<HammerBase, LightiningExtra>(6, 5, {90, 1, 3, 5000, {-45, 45, -35, 35}, thud}),
      hammer<ToyHammer>                  (7, 7, {90, 1, 1,  500, {-45, 45, -35, 35}, squeak}),
  };
  // clang-format on
}

} // namespace game
