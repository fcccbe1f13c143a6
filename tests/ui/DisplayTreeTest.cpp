/*
 * Checks the display tree: bounds, stage notices, disposal and the list of visible items. The
 * fixture's stage is the root, and nodes send their added and removed notices as they join or
 * leave it. Tests record these in one shared log, so both their order and their number can be
 * compared.
 */
#include "base/Error.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ScreenItems.h"
#include "ui/Stage.h"

#include <gmock/gmock.h>

#include <numbers>

namespace ui {
namespace {

using testing::ElementsAre;

class DisplayTree : public testing::Test {
protected:
  // The log belongs to the fixture, so entries stay readable after the node itself is gone.
  void watch(Node& node, const std::string& name) {
    node.addedToStage.add({&node, [this, name] { log.push_back("+" + name); }});
    node.removedFromStage.add({&node, [this, name] { log.push_back("-" + name); }});
  }

  Stage stage;
  std::vector<std::string> log;
};

TEST_F(DisplayTree, BoundsFollowPivotScaleAndRotation) {
  const auto group = stage.addNew<Container>();
  const auto quad = group->addNew<Quad>(40, 20);
  quad->setPivot(40, 0);
  quad->setPosition(100, 100);
  quad->setRotation(std::numbers::pi / 2);
  group->setScale(2);
  // The quad hangs from its top right corner at (100, 100). Turned by 90 degrees it covers x 80 to
  // 100 and y 60 to 100, which the group doubles to 160 to 200 and 120 to 200.
  EXPECT_NEAR(group->bounds().x, 160, 1e-9);
  EXPECT_NEAR(group->bounds().y, 120, 1e-9);
  EXPECT_NEAR(group->height(), 80, 1e-9);

  group->setWidth(10);
  // The width was 40 at scale 2, so a width of 10 needs 2 * 10 / 40 = 0.5.
  EXPECT_NEAR(group->scaleX(), 0.5, 1e-9);

  const auto empty = stage.addNew<Container>();
  // With no content there is no width to scale from, so the scale must stay as it was.
  empty->setSize(10, 10);
  EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayTree, StageNoticesComeOnceAndReorderingSendsNone) {
  const auto page = base::make<Container>();
  const auto early = page->addNew<Container>();
  const auto late = base::make<Container>();
  watch(*page, "page");
  watch(*early, "early");
  watch(*late, "late");
  // Added after watch, so "+page" is logged first. `late` joins while the page's notice is still
  // running and must not be told twice.
  page->addedToStage.add({page.get(), [&] { page->addChild(late); }});

  stage.addChild(page);
  // Adding a present child again moves it to the end without a notice.
  page->addChild(early);
  EXPECT_THAT(page->children(), ElementsAre(late, early));
  page->removeFromParent();
  EXPECT_THAT(log, ElementsAre("+page", "+late", "+early", "-page", "-late", "-early"));
  // The page already holds `early`, so this would close a loop.
  EXPECT_THROW(early->addChild(page), base::Error);
}

TEST_F(DisplayTree, ANodeMayDisposeOfItselfWhileItLeaves) {
  const std::size_t before = Node::liveCount();
  // A plain pointer, so that the test does not keep the page alive and the live count can fall
  // back.
  Container* page = stage.addNew<Container>().get();
  watch(*page->addNew<Container>(), "child");
  page->removedFromStage.add({page, [page] { page->dispose(); }});
  stage.removeChildren();
  EXPECT_THAT(log, ElementsAre("-child"));
  EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(DisplayTree, DisposalSparesBorrowedChildren) {
  const auto page = stage.addNew<Container>();
  const auto owned = page->addNew<Container>();
  const auto lent = page->addNew<Container>();
  lent->borrowed = true;
  int frames = 0;
  // Counts in hundreds, so that the total tells which of the two listeners ran.
  owned->enterFrame.add({owned.get(), [&] { frames += 100; }});
  lent->enterFrame.add({lent.get(), [&] { ++frames; }});

  page->dispose();
  stage.advance(0.02);
  EXPECT_EQ(frames, 0);
  stage.addChild(owned);
  stage.addChild(lent);
  stage.advance(0.02);
  // The owned child lost its listener with the page's disposal; the borrowed one kept it.
  EXPECT_EQ(frames, 1);
}

TEST_F(DisplayTree, ScreenItemsListWhatCanBeSeenInPixels) {
  // Half the screen's size makes one stage unit two pixels, so the star at (10, 20) of size 8 is
  // listed at (20, 40) with size 16.
  stage.setStageSize(stage.screen().width / 2, stage.screen().height / 2);
  const auto star = Texture::fromBitmap(runtime::Bitmap(8, 8), "/menu/star");
  const auto page = stage.addNew<Container>();
  page->setAlpha(0.5);
  page->addNew<Image>(star)->setPosition(10, 20);
  page->addNew<Image>(star)->visible = false;
  page->addNew<Image>(star)->setAlpha(0);
  // Its right edge is at -8 + 8 = 0, so it lies just outside the stage.
  page->addNew<Image>(star)->setX(-8);
  page->addNew<Label>(200, 50, "a<br/><font size='9'>b</font>", TextFormat{.html = true});

  const auto items = screenItems(stage);
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0].content, "menu/star");
  EXPECT_EQ(items[0].area, (Rect{20, 40, 16, 16}));
  // The image is opaque itself; the 0.5 comes from the page.
  EXPECT_EQ(items[0].alpha, 0.5);
  EXPECT_EQ(items[1].content, "a\nb");
}

} // namespace
} // namespace ui
