/*
 * Cycles through a fixed list of hints, with the position kept in a variable that lasts as long as
 * the program runs.
 */
#include "game/Constants/HintText.h"

#include "game/PoziomyPackage/Poziom.h"

#include <array>

namespace game::HintText {
namespace {

constexpr std::array hints{
    "Buy new hammer attacks to beat the banana thieves more easily!",
    "Don't forget to buy an extra bananas at level beggining.",
    "Upgrade hammer attacks to make you faster and stronger!",
    "Equip stronger hammer to hit the monkeys easier!",
    "Always look around! :)",
};
constexpr std::size_t extraBananasHint = 1;

std::size_t turn = 0;

} // namespace

std::string GetHintText() {
  // With no extra bananas available, turn 1 shows hint 0 in place of its own, and the turn still
  // moves on to 2.
  const bool applies = turn != extraBananasHint || Poziom::IleExtraBananowDostepnych() > 0;
  const char* hint = hints.at(applies ? turn : 0);
  turn = (turn + 1) % hints.size();
  return std::string("<font color='#00ff00'>hint : </font>") + hint;
}

} // namespace game::HintText
