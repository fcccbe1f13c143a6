/*
 * Builds the column once, in its constructor, from counter fields that follow the level's numbers
 * by themselves. Everything is laid out at negative x and growing y, so the column hangs from its
 * top right corner. That corner is then put at the right edge of the stage, and the whole is
 * enlarged if it would take up too little of the stage's height.
 */
#include "game/MainMenu/Hud/HudColumn.h"

#include "game/AssetsPackage/DeviceConfig.h"
#include "game/AssetsPackage/GoldAssets.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/MainMenu/Hud/Counters.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/MenuConsts.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/PoziomyPackage/Poziom.h"

namespace game {
namespace {

constexpr double rowHeight = MenuConsts::ScoreFieldHeight;
constexpr double iconSize = 50;
constexpr double minStageShare = 0.25;

base::Ref<ui::Node> scoreCaption() {
  auto caption = base::make<SmTextField>(100, rowHeight, MenuConsts::ScoreFieldTextSize);
  caption->setColor(SmTextField::White);
  caption->setText("SCORE");
  return caption;
}

base::Ref<ui::Node> icon(const runtime::Bitmap& picture, std::string name) {
  auto image = base::make<ImageW>(ui::Texture::fromBitmap(picture, std::move(name)));
  image->setSize(iconSize, iconSize);
  return image;
}

} // namespace

HudColumn::HudColumn()
    : scoreField(base::make<ScoreField>()), bananasField(base::make<BananaField>()),
      goldField(base::make<GoldField>()) {
  touchable = false;
  const unsigned highScore = Poziom::HighScoreNumber.Value();
  const double top = highScore > 0 ? addHighScoreLine(highScore) : 0;
  addRow(top, scoreCaption(), scoreField);
  addRow(top + rowHeight, icon(Grafika::BananaBitmapData(), "Assets/textury/banany/banana.png"),
         bananasField);
  addRow(top + 2 * rowHeight, icon(GoldAssets::CoinBitMapData(), "Assets/coin/coin.png"),
         goldField);

  setX(Menu::StageWidth());
  // The rows must be in place by now, because `height()` measures them. On a stage 1200 high, a
  // column 200 high gets 0.25 * 1200 / 200 = 1.5, while one 400 high would get 0.75 and stays at
  // 1.
  setScale(std::max(1.0, minStageShare * Menu::StageHeight() / height()));
}

double HudColumn::addHighScoreLine(unsigned score) {
  const double size = DeviceConfig::isPhone() ? 1.5 : 1;
  const auto line = addNew<SmTextField>(1000, 25 * size, MenuConsts::ScoreFieldTextSize / 2 * size);
  line->setColor(SmTextField::White);
  line->setHAlign(ui::HAlign::Right);
  line->setTextStroke(5);
  line->setText("high score : " + std::to_string(score));
  line->setPosition(-line->width(), 5);
  return line->y() + line->textBounds().bottom();
}

void HudColumn::addRow(double top, const base::Ref<ui::Node>& label,
                       const base::Ref<ui::Node>& counter) {
  label->setPosition(-label->width(), top);
  // The counter's origin is its bottom right corner, so it takes the label's left edge and the
  // bottom of the row.
  counter->setPosition(label->x(), top + rowHeight);
  addChild(label);
  addChild(counter);
}

} // namespace game
