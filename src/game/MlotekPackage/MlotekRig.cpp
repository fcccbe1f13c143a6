/*
 * Sorts meshes by name into the parts of the body, then joins them into a tree of joints. The
 * arms' joint hangs from the body's, so the hammer follows both, while the legs stay outside and
 * do not bend with the body.
 */
#include "game/MlotekPackage/MlotekRig.h"

namespace game {

void MlotekRig::take(const base::Ref<scene::Mesh>& mesh) {
  if (mesh->name == "body") {
    body = mesh;
  } else if (mesh->name == "rece") {
    arms = mesh;
  } else if (mesh->name == "ogon") {
    tail = mesh;
  } else if (mesh->name == "nogi") {
    legs = mesh;
  } else if (mesh->name == "mlot") {
    mlot->setPosition(mesh->position());
  } else if (mesh->name == "glowa") {
    // The head must rest at no rotation, and turn about its mount.
    glowaMesh = mesh;
    glowa->setPosition(mesh->position());
    mesh->setPosition(base::Vec3(0));
    // The tilt is moved into the geometry before it is cleared, so the head looks the same at
    // rotation 0.
    mesh->geometry->rotateX(mesh->rotationX());
    mesh->setRotationX(0);
    glowa->addChild(mesh);
  }
}

void MlotekRig::assemble() {
  for (const auto& part : {arms, tail, glowaMesh, legs}) {
    part->material = body->material;
  }
  mlotActor->setPivot(arms->position());
  mlotActor->addChild(arms);
  mlotActor->addChild(mlot);

  bodyActor->setPivot(body->position());
  bodyActor->addChild(body);
  bodyActor->addChild(glowa);
  bodyActor->addChild(tail);
  bodyActor->addChild(mlotActor);

  mlotek->addChild(bodyActor);
  mlotek->addChild(legs);
}

} // namespace game
