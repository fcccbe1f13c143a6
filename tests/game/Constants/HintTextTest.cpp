/*
 * Draws ten hints at each of four levels and checks that they repeat in rounds of five. The fourth
 * hint varies, and the fifth tells of extra bananas only where the level offered them; elsewhere
 * it repeats the fourth.
 */
#include "game/Constants/HintText.h"
#include "game/PoziomyPackage/Poziom.h"
#include "support/GameTest.h"

namespace {

using namespace game;
using enum TimeOfDay;

const std::string label = "<font color='#00ff00'>hint : </font>";
const std::string extraBananas = label + "Don't forget to buy an extra bananas at level beggining.";
const std::string upgrade = label + "Upgrade hammer attacks to make you faster and stronger!";
const std::string equip = label + "Equip stronger hammer to hit the monkeys easier!";
const std::string lookAround = label + "Always look around! :)";

using HintTextTest = GameTest;

TEST_F(HintTextTest, ComeInTurnsOfFiveAndTellOfExtraBananasOnlyWhereTheLevelOffersThem) {
  drive::saves::returningPlayer();
  // The third level offers them at night alone, the first never.
  const struct {
    int nr;
    TimeOfDay pora;
    bool offered;
  } levels[]{{2, MORNING, false}, {2, NIGHT, true}, {0, NIGHT, false}, {3, EVENING, true}};
  for (const auto& [nr, pora, offered] : levels) {
    SCOPED_TRACE(testing::Message() << "level " << nr + 1 << " at " << indexOf(pora));
    game().level(nr, pora);
    game().frames(50);
    // As if every one on offer had been bought: the hint goes by what the level offered.
    Poziom::ileExtraBananow = 0;

    std::vector<std::string> hints(10);
    std::ranges::generate(hints, HintText::GetHintText);
    const auto first = std::ranges::find(hints, upgrade);
    // The turn carries on from earlier calls, so the round may start anywhere. If upgrade is found
    // at index 3, rotating by 3 brings it to the front, and the order stays whole because ten
    // hints are exactly two rounds.
    ASSERT_LT(first - hints.begin(), 5);
    std::ranges::rotate(hints, first);
    // A reference into the list, so it has to be taken after the rotation.
    const std::string& usual = hints[3];
    EXPECT_THAT(usual, testing::AllOf(testing::StartsWith(label), testing::Ne(extraBananas)));
    const std::string& fifth = offered ? extraBananas : usual;
    EXPECT_EQ(hints, (std::vector{upgrade, equip, lookAround, usual, fifth, upgrade, equip,
                                  lookAround, usual, fifth}));
  }
}

} // namespace
