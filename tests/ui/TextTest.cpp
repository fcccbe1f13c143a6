/*
 * Follows text from markup through line layout to the label's cached picture, and checks that a
 * broken font file is reported. The layout tests measure a word first and derive box sizes from
 * it, so they don't depend on the font's exact widths.
 */
#include "base/Error.h"
#include "runtime/Files.h"
#include "ui/Label.h"
#include "ui/text/Font.h"

#include <gmock/gmock.h>

namespace ui {
namespace {

using testing::ElementsAre;

TEST(Markup, FontTagsNestAndTakeEitherQuoteAndDecimalSizes) {
  const TextFormat format{.size = 10, .color = 1, .html = true};
  // The inner tag sets only a size, so b keeps the outer green. Closing it restores size 10, and
  // closing the outer one restores colour 1.
  EXPECT_THAT(
      styledChars("<font color='#00ff00'>a<FONT size=\"28.8\">b</font>c</font></font>é", format),
      ElementsAre(StyledChar{'a', 0x00FF00, 10}, StyledChar{'b', 0x00FF00, 28.8},
                  StyledChar{'c', 0x00FF00, 10}, StyledChar{U'é', 1, 10}));
  // A negative size and an empty colour are ignored in favour of the format's values.
  EXPECT_THAT(styledChars("<font size='-3' color=>a", format), ElementsAre(StyledChar{'a', 1, 10}));
  // An unknown entity and a lone < stay as text, while the i tag vanishes.
  EXPECT_EQ(plainText("a<br/>b<br>c<br />&lt;&x <i>1 < 2", format), "a\nb\nc\n<&x 1 < 2");
  EXPECT_EQ(plainText("a<br/>", TextFormat{}), "a<br/>");
}

TEST(TextLayout, WrapsAtSpacesAndAlignsEachLine) {
  TextFormat format{.size = 20, .hAlign = HAlign::Right, .vAlign = VAlign::Bottom};
  const double wordWidth = layOutText("banana", format, {500, 100}).bounds.width;

  const TextLayout two = layOutText("banana  banana", format, {1.5 * wordWidth, 100});
  EXPECT_EQ(two.lineCount, 2);
  EXPECT_NEAR(two.bounds.width, wordWidth, 1e-9);
  // The text keeps 2 pixels clear of the box's edges, so in a height of 100 the bottom is at 98.
  EXPECT_NEAR(two.bounds.right(), 1.5 * wordWidth - 2, 1e-9);
  EXPECT_NEAR(two.bounds.bottom(), 98, 1e-9);
  // Index 8 is the second word's first letter, after six letters and two spaces. Equal positions
  // show that the spaces at the break don't shift a right-aligned line.
  EXPECT_NEAR(two.chars[0].pen.x, two.chars[8].pen.x, 1e-9);

  // A word wider than the box breaks between letters, one per line here.
  EXPECT_EQ(layOutText("banana", format, {1, 100}).lineCount, 6);
  EXPECT_EQ(layOutText("", format, {1, 100}).lineCount, 0);
}

TEST(Label, ResizesItsBoxAndKnowsWhenItIsCutOff) {
  Label label(200, 30, "one two three", {.size = 20});
  EXPECT_FALSE(label.isCutOff());
  label.setWidth(60);
  EXPECT_EQ(label.scaleX(), 1);
  EXPECT_TRUE(label.isCutOff());
  label.setHeight(-5);
  EXPECT_EQ(label.height(), 1);
}

TEST(Label, IsRedrawnOnlyForANewTextOrOnceItsScaleRests) {
  Label label(200, 50, "12", {.size = 20});
  const auto first = label.picture({1, 1}).texture;
  label.setText("12");
  // No scale is asked for twice in a row, so the old texture stays in use. The second request for
  // 2, after the loop, redraws it.
  for (const double scale : {1.0, 1.5, 1.2, 2.0}) {
    EXPECT_EQ(label.picture({scale, scale}).texture, first);
  }
  EXPECT_NEAR(label.picture({2, 2}).texture->height(), 2 * first->height(), 3);

  label.setText("13");
  // New text is drawn at once, but at the last settled scale, since 3 has been asked for only
  // once.
  EXPECT_EQ(label.picture({3, 3}).scale, Point(2, 2));
}

TEST(Font, ADamagedFileIsAnErrorThatNamesIt) {
  auto file = runtime::readBytes("fonts/sans.ttf");
  file.resize(100);
  EXPECT_THAT([&] { Font(file, "cut.ttf"); },
              testing::ThrowsMessage<base::Error>(testing::HasSubstr("cut.ttf")));
}

} // namespace
} // namespace ui
