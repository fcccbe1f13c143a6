/*
 * Lays a second, additive mesh over the hammer and brightens it while the hammer swings back and
 * forward. The hit comes at the end of the front move, and the return then finishes the strike.
 */
#include "game/MlotekPackage/Atacks/GlowingAtack.h"

#include "game/Animation/Animations.h"
#include "game/MlotekPackage/Mlotek.h"
#include "scene/Mesh.h"

namespace game {
namespace {

constexpr double glowWidth = 1.1;

} // namespace

void GlowingAtack::swing(scene::Color glowColor, double height, double returnPower) {
  const auto material = base::make<scene::ColorMaterial>(glowColor, 0);
  material->blendMode = scene::BlendMode::Add;
  const auto glow = base::make<scene::Mesh>(mlotek.mlotMesh->geometry, material);
  mlotek.mlotMesh->addChild(glow);

  // The glow lasts as long as the two swing moves together, so it peaks at the blow and is
  // disposed of before the return.
  const double seconds = Mlotek::AnimMlotAtackBackTime() + Mlotek::AnimMlotAtackFrontTime();
  Animations::Add(ui::animate(material, seconds, ui::Ease::In).alpha(1));
  Animations::Add(ui::animate(glow, seconds, ui::Ease::In)
                      .scaleX(glowWidth)
                      .scaleY(height)
                      .scaleZ(glowWidth)
                      .onComplete({glow, &scene::Mesh::dispose}));

  Mlotek::playMoves({{mlotek.CreateAnimMlotAtackBack()},
                     {mlotek.CreateAnimMlotAtackFront(), {this, &GlowingAtack::BoomFront}},
                     {mlotek.CreateAnimMlotPowrot(returnPower), {this, &GlowingAtack::atakEnded}}});
}

} // namespace game
