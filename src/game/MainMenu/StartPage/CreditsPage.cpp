/*
 * Shows the credits as a strip that holds a picture and a column of text fields built from a
 * table. `Show` creates the page, covers the menu with the loading overlay and adds the page once
 * its images are there. From then on each frame scrolls the strip unless the player is moving it.
 * `HideCredits` drops the page, so the next `Show` builds a new one.
 */
#include "game/MainMenu/StartPage/CreditsPage.h"

#include "game/EventCenter/EventCenterEngine.h"
#include "game/MainMenu/Buttons/MenuButtons.h"
#include "game/MainMenu/KeyboardHandler.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/LoadingPage.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/DisplayObjectUtils.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MainMenu/Widgets/DragableSprite.h"
#include "game/MainMenu/Widgets/SmTextField.h"

namespace game {
namespace {

struct Line {
  enum Kind { Heading, Entry, SpacedEntry };

  Kind kind;
  const char* text;
  // Must match the lines in `text`, one more than its "<br/>" marks, because the height of the
  // field comes from it. Two breaks need 3.
  int rows = 1;
};

constexpr Line lines[] = {
    {Line::Heading, "Game by:"},
    {Line::Entry, "The Quorvex team"},
    {Line::Heading, "monkey 3d models:"},
    {Line::Entry, "Modelled and painted for Quorvex"},
    {Line::Heading, "special thanks:"},
    {Line::Entry,
     "To the makers of the free libraries under this game:<br/>"
     "SDL, SQLite, FreeType, mpg123, GLM, stb_image, zlib, pugixml,<br/>"
     "libsquish, tinygltf, tinyobjloader and JSON for Modern C++.",
     3},
    {Line::Entry, "To the Debian and Mesa projects, on which it is built and drawn."},
    {Line::SpacedEntry, "And to you, for keeping the bananas safe!"},
    {Line::Heading, "engines used:"},
    {Line::Entry, "Quorvex Scene (our own 3D layer)"},
    {Line::Entry, "Quorvex UI (our own 2D layer)"},
    {Line::Heading, "tools used:"},
    {Line::Entry, "Blender, librsvg, FluidSynth and LAME"},
    {Line::Entry, "Python with Pillow, NumPy, SciPy, ModernGL, fontTools, Mido and Matplotlib"},
    {Line::Heading, "3rd party resources:"},
    {Line::Entry,
     "The Fluid R3 sound font<br/>The fonts Yanone Kaffeesatz, Cherry Bomb and DejaVu Sans", 2},
};

constexpr double groupGap = 50;
constexpr double scrollStep = 0.5;

// Keeps the page alive while it loads, when it has no parent yet.
base::Ref<CreditsPage> instance;

} // namespace

void CreditsPage::Show() {
  if (instance && (instance->isLoading() || instance->onStage())) {
    return;
  }
  instance = base::make<CreditsPage>();
  Menu::Instance()->loadingInfo->show();
  // Set before `Load`, so the listener is in place whenever loading ends.
  instance->onLoaded([] {
    Menu::Instance()->loadingInfo->hide();
    Menu::Instance()->addChild(instance);
  });
  instance->Load();
}

// The exit button is added after the strip and so lies above it.
CreditsPage::CreditsPage() : _strip(addNew<DragableSprite>()), _exit(addNew<ExitBtn>()) {
  _strip->XAxis = false;
  // The strip's origin is the middle of the stage, which is why its children start at minus half
  // the stage width.
  _strip->setX(Menu::StageWidthM2());
  _exit->triggerFun = {this, &CreditsPage::HideCredits};
  KeyboardHandler::handleWhileOnStage(*this, _exit->triggerFun);
  enterFrame.add({this, &CreditsPage::scroll});
}

void CreditsPage::startLoading() {
  LoaderEngine loader({this, &CreditsPage::layOut});
  loader.registerImage("MainMenu/credits page/credits", _picture, registered);
  loader.registerComponent(_exit, registered);
  loader.Load();
}

void CreditsPage::layOut() {
  const auto backdrop = DisplayObjectUtils::stageCover();
  backdrop->setX(-Menu::StageWidthM2());
  _strip->addBackground(backdrop);
  _exit->setX(Menu::StageWidth() - _exit->width());

  // An empty marker, so that the scrolling starts at the very top.
  _strip->addNew<ui::Container>();
  _picture->centreOn(0, Menu::StageWidthM2());
  _strip->addChild(_picture);
  addTexts(_picture->bounds().bottom() + 100);
  finishLoading();
}

void CreditsPage::addTexts(double top) {
  // A screen 900 high gives 1.5, so a one-row field is 60 high and a three-row one 180. Below 600
  // it stays 1.
  const double ratio = std::max(1.0, DisplayObjectUtils::screenHeight() / 600);
  for (const Line& line : lines) {
    // Headings and spaced entries get a gap above them, except the very first line. The address
    // test works only because `line` is a reference into the table.
    if (line.kind != Line::Entry && &line != lines) {
      top += groupGap;
    }
    const auto field =
        base::make<SmTextField>(Menu::StageWidth(), 40 * ratio * line.rows, 30 * ratio);
    field->setVAlign(ui::VAlign::Top);
    field->setUseAsHtml(true);
    field->setText(line.text);
    if (line.kind != Line::Heading) {
      field->setColor(SmTextField::White);
      field->setFontName("Verdana");
      field->setFontSize(15 * ratio);
    }
    field->setPosition(-Menu::StageWidthM2(), top);
    // At ratio 1 and a start of 500, the first heading is at 500, its entry at 540 and the next
    // heading at 580 + 50 = 630.
    top += field->height();
    _strip->addChild(field);
  }
}

void CreditsPage::scroll() {
  // A scroll clamps at once, so it would cut the spring back short.
  if (!_strip->IsTouched() && !_strip->IsSpringingBack()) {
    _strip->scrollBy(-scrollStep * EventCenterEngine::FpsFactor());
  }
}

void CreditsPage::HideCredits() {
  Menu::Instance()->removeChild(instance);
  dispose();
  // Comes last: it may release the final reference to this page, so no member may be used after
  // it.
  instance = nullptr;
}

} // namespace game
