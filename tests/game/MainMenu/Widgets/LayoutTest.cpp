/*
 * Checks the size, text and touch behaviour of the small building blocks of the menu pages. The
 * plain tests call an object directly and read its numbers. The fixture tests put widgets on a
 * common sheet and run at least a frame before they look for drawn text, while a drag shows in the
 * stage bounds without one.
 */
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Widgets/CountInfo.h"
#include "game/MainMenu/Widgets/DragableSprite.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "support/Frames.h"
#include "support/WidgetTest.h"
#include "ui/Texture.h"

namespace game {
namespace {

using DisplayObjectUtils::FitObjectByHeight;
using BadgeTest = WidgetTest;
using DragStripTest = WidgetTest;
using TextWidgetTest = WidgetTest;

TEST(FitObjectByHeight, EnlargingTwiceNeverUndoesTheFirstFit) {
  // A tenth comes to 72 here, so each height in the loop needs enlarging. The second call meets a
  // picture whose height may miss 72 by a rounding error, and must leave it there. The many
  // heights give many different scales, such as 72 / 7 for a height of 7.
  for (int height = 1; height < 70; ++height) {
    ui::Quad picture(10, height, 0);
    FitObjectByHeight(picture, 0.1, false);
    FitObjectByHeight(picture, 0.1, false);
    EXPECT_NEAR(picture.height(), 72, 1e-9) << height;
  }
}

TEST(FitObjectByHeight, ShrinksOnlyWhenAllowedAndLeavesTheEmptyAlone) {
  ui::Quad picture(10, 144, 0);
  FitObjectByHeight(picture, 0.1, false);
  EXPECT_EQ(picture.height(), 144);
  // Shrinking is allowed by default: 72 / 144 halves the height, and the width follows from 10 to
  // 5.
  FitObjectByHeight(picture, 0.1);
  EXPECT_DOUBLE_EQ(picture.width(), 5);

  // An empty container has no height to divide by, so its scale has to stay at 1.
  ui::Container empty;
  FitObjectByHeight(empty, 0.1);
  EXPECT_EQ(empty.scaleY(), 1);
}

TEST_F(TextWidgetTest, OnAPhoneGrowsByATenthUnlessToldNotToAndIsAsWideAsItsBox) {
  const auto scaled = sheet->addNew<SmTextField>(400, 100, 20);
  const auto exact = sheet->addNew<SmTextField>(400, 100, 20, false);
  scaled->setText("Hi");
  exact->setText("Ho");
  game().frames(1);
  EXPECT_NEAR(game().find("Hi")->area.height / game().find("Ho")->area.height, 1.1, 0.05);
  EXPECT_EQ(exact->fontSize(), 20);
  EXPECT_EQ(scaled->width(), 400);
  // The reported width is that of the box, 400, while the drawn letters take up far less.
  EXPECT_LT(game().find("Hi")->area.width, 100);
}

TEST_F(TextWidgetTest, ANarrowerBoxWrapsTheSameLettersOnMoreLines) {
  const std::string words = "Smash two monkeys by one hit.";
  const auto text = sheet->addNew<SmTextField>(600, 300, 20);
  text->setText(words);
  game().frames(1);
  const ui::ScreenItem wide = game().find(words).value();
  EXPECT_EQ(wide.lines, 1);

  text->setWidth(150);
  game().frames(1);
  const ui::ScreenItem narrow = game().find(words).value();
  EXPECT_GT(narrow.lines, 1);
  EXPECT_LE(narrow.area.width, 150);
  // The height per line must match the single wide line, which shows that the text was wrapped and
  // not made smaller. The size of 22 is the 20 asked for plus a tenth.
  EXPECT_NEAR(narrow.area.height / narrow.lines, wide.area.height, 1);
  EXPECT_EQ(text->fontSize(), 22);
}

TEST(ImageW, LeavesItsParentAndTellsEachListenerOnceNewestFirstWhenDisposed) {
  std::vector<std::string> disposals;
  Listener first(disposals, "first");
  Listener second(disposals, "second");
  Listener withdrawn(disposals, "withdrawn");
  ui::Container parent;
  const auto image = base::make<ImageW>(ui::Texture::solid(4, 4, 0));
  parent.addChild(image);
  image->AddOnDisposeFun(first.callback());
  image->AddOnDisposeFun(second.callback());
  // Adding the same callback again neither doubles it nor makes it the newest. Had it moved to the
  // end, "first" would be told before "second".
  image->AddOnDisposeFun(first.callback());
  image->AddOnDisposeFun(withdrawn.callback());
  image->RemoveOnDisposeFun(withdrawn.callback());

  image->dispose();
  EXPECT_EQ(disposals, (std::vector<std::string>{"second", "first"}));
  EXPECT_TRUE(parent.children().empty());
  image->dispose();
  EXPECT_EQ(disposals.size(), 2U) << "told again";

  const auto alone = base::make<ImageW>(ui::Texture::solid(4, 4, 0));
  alone->AddOnDisposeFun(first.callback());
  alone->dispose();
  EXPECT_EQ(disposals.back(), "first");
}

TEST_F(BadgeTest, ShowsACountGivenBeforeItsPictureArrivedAndZeroAsADigit) {
  const auto early = sheet->addNew<CountInfo>();
  early->setCount(7);
  early->Load();
  // This one is never given a count, so it has to show its starting value as "0".
  const auto zero = sheet->addNew<CountInfo>();
  zero->setX(300);
  zero->Load();
  ASSERT_TRUE(game().runUntil([&] { return early->isLoaded() && zero->isLoaded(); }));
  game().frames(1);
  EXPECT_TRUE(shows("7"));
  EXPECT_TRUE(shows("0"));

  early->setCount(12);
  game().frames(1);
  EXPECT_TRUE(shows("12"));
  EXPECT_FALSE(shows("7"));
}

TEST_F(DragStripTest, FollowsOneFingerResistsPastItsEndAndSpringsBack) {
  const auto strip = sheet->addNew<DragableSprite>();
  strip->XAxis = false;
  const auto list = strip->addNew<ui::Quad>(500, Menu::StageHeight() + 100);
  const auto top = [&] { return list->stageBounds().y; };

  // The list is 100 taller than the stage, so its top may rest between -100 and 0. The first
  // finger's 100 upwards reaches that end, and its next 200 count half: -100 - 200 / 2 = -200. The
  // second finger's 500 count for nothing.
  down(1, {50, 600});
  down(2, {90, 600});
  move(2, {90, 100});
  move(1, {70, 500});
  EXPECT_EQ(top(), -100);
  move(1, {70, 300});
  EXPECT_EQ(top(), -200);
  up(2, {90, 100});
  EXPECT_TRUE(strip->IsTouched());

  up(1, {70, 300});
  // Touching again before a frame has run stops the spring, so the strip holds its place for 30
  // frames and goes back only after the release.
  down(1, {70, 300});
  const double caught = top();
  game().frames(30);
  EXPECT_EQ(top(), caught);
  up(1, {70, 300});
  game().frames(25);
  EXPECT_EQ(top(), -100);

  // scrollBy stops at the end of the range: -100 + 500 is cut to 0.
  strip->scrollBy(500);
  EXPECT_EQ(top(), 0);
}

TEST_F(DragStripTest, DragsContentSmallerThanTheStageAtHalfSpeedAndOnlyUnderAFingerThatBeganOnIt) {
  const auto strip = sheet->addNew<DragableSprite>();
  strip->setPosition(100, 100);
  const auto card = strip->addNew<ui::Quad>(300, 200);
  const auto left = [&] { return card->stageBounds().x; };
  const double rest = left();

  down(1, {700, 600});
  move(1, {200, 150});
  move(1, {150, 150});
  EXPECT_EQ(left(), rest) << "moved by a finger that began beside it";
  up(1, {150, 150});

  down(1, {200, 150});
  move(1, {300, 150});
  // The shift is half the distance from where the finger went down, at 200: 300 gives +50, and 100
  // gives -50.
  EXPECT_EQ(left(), rest + 50);
  move(1, {100, 150});
  EXPECT_EQ(left(), rest - 50);
  up(1, {100, 150});
  game().frames(30);
  EXPECT_EQ(left(), rest);
}

} // namespace
} // namespace game
