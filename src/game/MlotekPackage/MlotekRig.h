#pragma once

#include "scene/Mesh.h"

namespace game {

/// The heroine's jointed parts:
///
///     mlotek                 faces the way she looks, and leaves the ground in a jump
///       legs
///       bodyActor            bends at the hip
///         body, tail
///         glowa              the head's mount
///           glowaMesh
///         mlotActor          swings at the shoulders
///           arms
///           mlot             the hammer's slot
struct MlotekRig {
  base::Ref<scene::Node> mlotek = base::make<scene::Node>();
  base::Ref<scene::Node> bodyActor = base::make<scene::Node>();
  base::Ref<scene::Node> mlotActor = base::make<scene::Node>();
  base::Ref<scene::Node> glowa = base::make<scene::Node>();
  base::Ref<scene::Node> mlot = base::make<scene::Node>();
  base::Ref<scene::Mesh> body;
  base::Ref<scene::Mesh> glowaMesh;
  base::Ref<scene::Mesh> arms;
  base::Ref<scene::Mesh> tail;
  base::Ref<scene::Mesh> legs;

  /// Keeps a mesh of the model file if its name is one of the parts'.
  void take(const base::Ref<scene::Mesh>& mesh);
  bool isComplete() const { return body && glowaMesh && arms && tail && legs; }
  /// Joins the parts, and dresses them all in the body's material.
  void assemble();
};

} // namespace game
