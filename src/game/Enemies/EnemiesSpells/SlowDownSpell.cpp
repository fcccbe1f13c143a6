/*
 * Halves the factory's slow-down factor for the length of the spell and spreads a patch over the
 * ground meanwhile. Play sets the factor, lays the patch down small and lets it grow until the
 * spell's time is up. End puts the factor back to 1 at once, while the patch takes another half
 * second to fade and leaves the scene after that.
 */
#include "game/Enemies/EnemiesSpells/SlowDownSpell.h"

#include "game/Animation/Animations.h"
#include "game/Enemies/EnemiesSpells/SpellConstants.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/Main.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/World.h"

namespace game {
namespace {

constexpr double slowDown = 0.5;
constexpr double patchSize = 300;
constexpr double patchStartScale = 0.1;
/// Above the ground, which would otherwise flicker through it.
constexpr double patchLift = 1;

} // namespace

SlowDownSpell::SlowDownSpell(SpellFactory& factory)
    : SpellBase(factory, {SpellColors::SLOW_DOWN_COLOR, SpellDurations::SlowDownSpellDuration,
                          "MainMenu/spels/explosion/slow", "/music/inne/spell/slow.mp3"}),
      _patch(base::make<scene::Mesh>(scene::Geometry::plane(patchSize, patchSize))) {
  Main::onContextCreated({this, &SlowDownSpell::loadResources});
}

void SlowDownSpell::loadResources() {
  _patch->material = loadMaterial("MainMenu/spels/slow/slow-down.png");
  _patch->material->drawOrder = scene::DrawOrder::Early;
}

void SlowDownSpell::Play() {
  spellContainer.slowDownNumber = slowDown;
  World::ForceMouseDown();

  // The factory allows a new spell from End on, while the last patch may still be fading. Left
  // running, that fade would go on dimming the new patch and then remove it from the scene.
  _fade.stop();
  _patch->material->setAlpha(1);
  _patch->setY(Poziom::getY(0, 0) + patchLift);
  // The plane is 300 wide, so it starts at 30 and springs out to its full size; y needs no
  // scaling, as the patch is flat.
  _patch->setScaleX(patchStartScale);
  _patch->setScaleZ(patchStartScale);
  World::scene->addChild(_patch);
  _spread =
      Animations::Add(ui::animate(_patch, Duration(), ui::Ease::OutElastic).scaleX(1).scaleZ(1));
  SpellBase::Play();
}

void SlowDownSpell::End() {
  World::ForceMouseDown();
  _fade = Animations::Add(ui::animate(_patch->material, SpellDurations::SpellAlphaOutDuration)
                              .alpha(0)
                              .onComplete({_patch, &scene::Node::removeFromParent}));
  // Back to 1, the factor that changes nothing, rather than to a remembered value: only one spell
  // runs at a time.
  spellContainer.slowDownNumber = 1;
  SpellBase::End();
}

} // namespace game
