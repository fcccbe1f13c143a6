/*
 * Shows windows over the menu and checks who gets taps and back keys, what is drawn over what and
 * how long entrances and exits last. The fixture builds a question window, lets its entrance
 * finish and counts each Yes in one shared counter. Windows share a dim band, which is recognised
 * by its width alone. Screen items come in drawing order, so an item's index tells what lies over
 * it.
 */
#include "game/MainMenu/PopUps/popUp.h"
#include "drive/Pictures.h"
#include "game/MainMenu/KeyboardHandler.h"
#include "game/MainMenu/PopUps/AtackInfo.h"
#include "game/MainMenu/PopUps/InfoPopUp.h"
#include "game/MainMenu/PopUps/LoadingPage.h"
#include "game/MainMenu/PopUps/YesNoPopUp.h"
#include "support/Frames.h"
#include "support/WidgetTest.h"

namespace picture = drive::picture;

namespace game {
namespace {

// At 20 ms a frame these are 0.6 s and 0.12 s, a little over the half second of an entrance and
// the tenth of a second of an exit at normal speed.
constexpr int entranceFrames = 30;
constexpr int exitFrames = 6;

class PopUpTest : public WidgetTest {
protected:
  base::Ref<YesNoPopUp> ask(std::string question) {
    auto window = base::make<YesNoPopUp>();
    window->Load();
    window->setText(std::move(question));
    // The handler refers to the window without a Ref of its own and only begins its exit, so after
    // a Yes the window is closing, not gone.
    window->setOnYes({window.get(), [this, &asked = *window] {
                        answers.count();
                        asked.remove();
                      }});
    window->addToStage();
    game().frames(entranceFrames);
    return window;
  }

  void back() {
    game().back();
    game().frames(exitFrames);
  }

  /// The dim band that the windows share reaches far beyond the stage.
  static bool isBand(const ui::ScreenItem& item) {
    return item.area.width > 4 * Menu::StageWidth();
  }

  std::optional<ui::ScreenItem> band() {
    for (const ui::ScreenItem& item : game().items()) {
      if (isBand(item)) {
        return item;
      }
    }
    return std::nullopt;
  }

  CallCounter answers;
};

TEST_F(PopUpTest, AClosingWindowTakesNoAnswerUntilItIsShownAgain) {
  const auto window = ask("Buy?");
  // Read once at rest: the later taps must hit the same spot even while the window is leaving.
  const ui::Point onYes = game().waitFor(picture::yes).area.centre();
  game().tap(onYes);
  game().tap(onYes);
  EXPECT_EQ(answers.calls, 1);

  window->addToStage();
  game().frames(entranceFrames);
  // The finger goes down on Yes before the back key and comes up after it. A press begun on an
  // open window must not count once the window is closing.
  down(1, onYes);
  game().back();
  up(1, onYes);
  EXPECT_EQ(answers.calls, 1);

  window->addToStage();
  game().press(picture::yes);
  EXPECT_EQ(answers.calls, 2);
}

TEST_F(PopUpTest, TheBackKeyGoesToTheNewestWindowAloneAndNotUnderTheLoadingOverlay) {
  const auto older = ask("Older?");
  const auto newer = ask("Newer?");
  // A window that refuses the key still keeps it from the older one beneath.
  newer->BackBtnEnabled = false;
  back();
  newer->BackBtnEnabled = true;
  Menu::Instance()->loadingInfo->show();
  back();
  game().tap(game().waitFor(picture::yes).area.centre());
  EXPECT_TRUE(newer->onStage() && older->onStage());

  Menu::Instance()->loadingInfo->hide();
  back();
  EXPECT_FALSE(newer->onStage());
  EXPECT_TRUE(older->onStage());
  EXPECT_EQ(answers.calls, 0);
  EXPECT_FALSE(game().exited());
}

TEST_F(PopUpTest, TheLoadingOverlayCountsNoShowingsAndItsHideAlwaysGivesBackTheBackKey) {
  LoadingPage& loading = *Menu::Instance()->loadingInfo;
  loading.show();
  loading.show();
  EXPECT_EQ(all("loading...").size(), 1U);
  loading.hide();
  EXPECT_FALSE(shows("loading..."));
  back();
  EXPECT_TRUE(shows("Do you want to exit?"));

  KeyboardHandler::Instance().BackBtnEnabled = false;
  // No overlay is up here, yet hide must switch the key on, so it may not return early.
  loading.hide();
  EXPECT_TRUE(KeyboardHandler::Instance().BackBtnEnabled);
}

TEST_F(PopUpTest, TheNewerOfTwoWindowsTakesTheBandAndTheGradientAndEitherOnesExitFadesIt) {
  const auto older = ask("Older?");
  const auto newer = ask("Newer?");
  // Indices of the matching items in drawing order, a smaller one lying further back; empty when
  // nothing matches.
  const auto drawnAt = [this](const std::function<bool(const ui::ScreenItem&)>& match) {
    const std::vector<ui::ScreenItem> items = game().items();
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (match(items[i])) {
        places.push_back(i);
      }
    }
    return places;
  };
  const auto gradient = [](const ui::ScreenItem& item) {
    return item.content.find("gradient") != std::string::npos;
  };
  const auto text = [](const char* words) {
    return [words](const ui::ScreenItem& item) { return item.content == words; };
  };
  // The older window's words, then the gradient and the band, then the newer window's words.
  ASSERT_EQ(drawnAt(gradient).size(), 1U);
  ASSERT_EQ(drawnAt(isBand).size(), 1U);
  ASSERT_EQ(drawnAt(text("Older?")).size(), 1U);
  EXPECT_LT(drawnAt(text("Older?"))[0], drawnAt(gradient)[0]);
  EXPECT_LT(drawnAt(gradient)[0], drawnAt(isBand)[0]);
  EXPECT_LT(drawnAt(isBand)[0], drawnAt(text("Newer?"))[0]);

  // The gradient goes although the newer window stays, while the band, which that window still
  // uses, remains.
  older->remove();
  game().frames(60);
  EXPECT_TRUE(drawnAt(gradient).empty());
  EXPECT_TRUE(shows("Newer?"));
  EXPECT_EQ(drawnAt(isBand).size(), 1U);
}

TEST_F(PopUpTest, TheGoldBarStandsOverAWindowAndTheLoadingOverlayOverBoth) {
  Menu::Instance()->GoldPageOn();
  ask("Buy?");
  Menu::Instance()->loadingInfo->show();
  std::vector<std::string> order;
  for (const ui::ScreenItem& item : game().items()) {
    if (isBand(item)) {
      order.emplace_back("band");
    } else if (item.content == "Buy?" || item.content == picture::goldBar ||
               item.content == "loading...") {
      order.push_back(item.content);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"band", "Buy?", picture::goldBar, "loading..."}));
}

TEST_F(PopUpTest, AFadingWindowAtTwiceTheTimeKeepsItsSizeAndTakesASecondInAndAFifthOut) {
  const auto window = base::make<popUp>(popUp::AnimType::AlphaAnim, 2);
  window->showTlo = false;
  window->showGradiendBackground = false;
  window->addNew<ui::Quad>(200, 100, 0xFFFFFF)->setPosition(-100, -50);
  // Nothing is drawn over the window.
  const auto card = [this] { return game().items().back(); };
  const ui::Rect centred{Menu::StageWidthM2() - 100, Menu::StageHeightM2() - 50, 200, 100};
  window->addToStage();
  // After this one frame a linear fade would stand at 0.02; the 0.09 expected below means that it
  // starts fast.
  game().frames(1);
  // A fiftieth of the way through its fade; a fade of half a second would be twice as far.
  EXPECT_NEAR(card().alpha, 0.09, 0.01);
  for (int frame = 1; frame < entranceFrames; ++frame) {
    game().frames(1);
    ASSERT_EQ(card().area, centred) << frame;
  }

  window->remove();
  // The exit takes ten frames, 0.2 s, so at the ninth the window must still be there.
  game().frames(9);
  EXPECT_TRUE(window->onStage());
  game().frames(1);
  EXPECT_FALSE(window->onStage());
}

TEST_F(PopUpTest, AMessageReplacesTheOneThatIsUpAndKeepsTheBand) {
  InfoPopUp::ShowInfo("first");
  game().frames(entranceFrames);
  const double oneLine = band().value().area.height;
  InfoPopUp::ShowInfo("two<br/>lines", true, 0xFFFFFF, 0.5, answers.callback());
  EXPECT_FALSE(shows("first"));
  EXPECT_DOUBLE_EQ(band().value().area.height, 2 * oneLine);
  EXPECT_EQ(band().value().alpha, 0.5);

  // A tap far from the text closes the message and runs its callback. The next message, shown
  // while this one leaves, must neither be lost nor run that callback again.
  game().tap({5, 5});
  InfoPopUp::ShowInfo("while closing");
  game().frames(entranceFrames);
  EXPECT_TRUE(shows("while closing"));
  EXPECT_EQ(answers.calls, 1);
}

TEST_F(PopUpTest, OnlyATapCompletesAMessage) {
  const auto window = InfoPopUp::ShowInfo("hello", false, 0, 1, answers.callback());
  back();
  EXPECT_FALSE(window->onStage());
  InfoPopUp::ShowInfo("hello", false, 0, 1, answers.callback());
  // The back key above and a child put at index 0 while a message is up both leave the callback
  // unrun.
  Menu::Instance()->addChildAt0(base::make<ui::Container>());
  EXPECT_FALSE(window->onStage());
  EXPECT_EQ(answers.calls, 0);
}

TEST_F(PopUpTest, AStrikesComicIsOneStripToDragAndIsLoadedAnewEachTime) {
  const std::string comic = "MainMenu/comic/atacks/twirl";
  // The second round has to load again and find the strip at its first position, not where the
  // last drag left it.
  for (int opening = 0; opening < 2; ++opening) {
    const auto window = base::make<AtackInfo>(nullptr, comic, "Spin!");
    window->Load();
    ASSERT_TRUE(game().runUntil([&] { return window->isLoaded(); }));
    Menu::STAGE().addChild(window);
    game().frames(entranceFrames);
    EXPECT_EQ(game().find(comic).value().area, (ui::Rect{768, 168, 768, 384}));

    // The finger travels 900 pixels left, which would bring the strip's right edge from 1536 to
    // 636; it stops where that edge meets the stage's.
    game().drag({1000, 300}, {100, 300});
    game().frames(entranceFrames);
    EXPECT_DOUBLE_EQ(game().find(comic).value().area.right(), Menu::StageWidth());
    game().back();
    back();
    EXPECT_FALSE(window->onStage());
  }
}

} // namespace
} // namespace game
