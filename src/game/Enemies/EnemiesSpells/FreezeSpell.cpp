/*
 * Stops the hammer's animations and sets the factory's freeze flag until End undoes both. The look
 * runs beside that on tweens: ice in the hammer's shape, hung on its mesh, and a frost picture
 * over the whole stage. The base class's timer leads to End, while the ice's own tween leads to
 * melted, which clears both pictures away.
 */
#include "game/Enemies/EnemiesSpells/FreezeSpell.h"

#include "game/Animation/Animations.h"
#include "game/Enemies/EnemiesSpells/SpellConstants.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/Main.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/World.h"

namespace game {
namespace {

constexpr double iceAlpha = 0.7;
constexpr double iceGirth = 1.1;
constexpr double frostRiseSeconds = 0.2;

} // namespace

FreezeSpell::FreezeSpell(SpellFactory& factory)
    : SpellBase(factory, {SpellColors::FREEZE_COLOR, SpellDurations::FreezeSpellDuration,
                          "MainMenu/spels/explosion/freeze", "/music/inne/spell/freeze.mp3"}) {
  // Only x and z grow, which makes the ice thicker than the hammer but no longer along y.
  _ice->setScaleX(iceGirth);
  _ice->setScaleZ(iceGirth);
  Main::onContextCreated({this, &FreezeSpell::loadResources});
}

void FreezeSpell::loadResources() {
  Menu::assetColection().LoadTexture("MainMenu/spels/ice", {this, &FreezeSpell::frostLoaded},
                                     /*registered=*/false);
  _ice->material = loadMaterial("MainMenu/spels/ice-tex.png");
  _ice->material->blendMode = scene::BlendMode::Add;
}

void FreezeSpell::frostLoaded(const base::Ref<AtfLoadedData>& texture) {
  _frost = texture->CreateImageFromTexture();
  _frost->setSize(Menu::StageWidth(), Menu::StageHeight());
  _frost->touchable = false;
  _frost->borrowed = true;
}

void FreezeSpell::Play() {
  Animations::PauseMlotek();
  // End makes the same call, so it marks both the start and the end of the freeze.
  World::ForceMouseDown();
  spellContainer.freeze = true;
  SpellBase::Play();
  raiseDust();
  animateAtak();
}

void FreezeSpell::animateAtak() {
  // Taken anew at each cast, so the ice fits the mesh that is in use at that moment. The pivot
  // below depends on this shape and has to follow it.
  _ice->geometry = Mlotek::MlotMesh()->geometry;
  // A hammer leans away from its own origin, and would stick out of ice that grew from there.
  _ice->setPivot(_ice->geometry->bounds().centre());
  _ice->material->setAlpha(iceAlpha);
  Mlotek::MlotMesh()->addChild(_ice);
  _iceFade = Animations::Add(ui::animate(_ice->material, Duration(), ui::Ease::In)
                                 .alpha(0)
                                 .onComplete({this, &FreezeSpell::melted}));

  _frost->setAlpha(0);
  // The two parts add up to Duration(): at 5 seconds, 0.2 up and 4.8 down. The frost is therefore
  // gone just as the ice's tween calls melted.
  _frostFade = Animations::Add(
      ui::animate(_frost, frostRiseSeconds)
          .alpha(1)
          .then(ui::animate(_frost, Duration() - frostRiseSeconds, ui::Ease::InBack).alpha(0)));
  levelPage::addFreezeSprite(_frost);
}

void FreezeSpell::melted() {
  _frost->removeFromParent();
  _ice->removeFromParent();
  // Lets go of the hammer's geometry, which the next cast sets again.
  _ice->geometry = nullptr;
}

// Leaves the ice and the frost alone, as their removal belongs to melted.
void FreezeSpell::End() {
  Animations::ResumeMlotek();
  World::ForceMouseDown();
  spellContainer.freeze = false;
  SpellBase::End();
}

} // namespace game
