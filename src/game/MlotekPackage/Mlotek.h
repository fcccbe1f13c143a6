#pragma once

#include "base/Callback.h"
#include "game/MlotekPackage/MlotekRig.h"
#include "scene/Node.h"

namespace scene {
struct Asset;
}

namespace game {

class GameSound;
class HamerAnimationPack;
class HammerBase;
class HammerSettings;
class Inventory;
class Malpa;
class MoodAnimator;

/// The heroine ("mlotek" is her hammer): she stands at the centre, swings, jumps and watches the
/// monkeys. There is one for the whole run.
class Mlotek final : public scene::Node {
public:
  static constexpr const char* modelPath = "/Assets/mlotek/mlotek.awd";

  /// Also makes the `Inventory`.
  Mlotek();
  ~Mlotek() override;

  static Mlotek* instance();

  /// Of the hammer that is hung; an error until the first one is.
  static const HammerSettings& Settings();
  static double SmashDistance();
  static base::Vec3 Position() { return instance()->scenePosition(); }
  static const base::Ref<scene::Mesh>& MlotMesh() { return instance()->mlotMesh; }

  // The hammer that is hung, with its mesh and its two hit markers; null until the first one is.
  base::Ref<HammerBase> activeHammer;
  base::Ref<scene::Mesh> mlotMesh;
  base::Ref<scene::Mesh> frontCenter;
  base::Ref<scene::Mesh> backCenter;

  const MlotekRig& rig() const { return _rig; }

  /// Takes one asset of her model file.
  void parseAsset(const scene::Asset& asset);
  /// The model file is complete. She shows once her texture has arrived too.
  void parsed();
  /// Hangs a loaded hammer.
  void setMlotekFromModel(const base::Ref<HammerBase>& hammer);

  /// Once per rendered frame of a level, paused or not.
  void update();
  /// At the start of each level.
  void Clear();

  /// Where she faces, in degrees. The node's own rotation is left to the moods.
  double RotationY() const { return _rig.mlotek->rotationY(); }
  void setFacing(double degrees) { _rig.mlotek->setRotationY(degrees); }

  /// Holds the hammer drawn back by `share` of the full wind-back; 0 is at rest.
  void drawBack(double share);

  /// In seconds.
  static double AnimMlotAtackBackTime();
  static double AnimMlotAtackFrontTime() { return AnimMlotAtackBackTime(); }

  // These only build a move; the caller plays it.
  base::Ref<HamerAnimationPack> CreateAnimMlotAtackBack() const;
  base::Ref<HamerAnimationPack> CreateAnimMlotAtackFront() const;
  /// The return to rest, which is slower after a stronger strike.
  base::Ref<HamerAnimationPack> CreateAnimMlotPowrot(double sila) const;
  /// `onBackToGround` comes at the first landing, half a second before the jump completes.
  base::Ref<HamerAnimationPack> CreateJump(const base::Callback<>& onBackToGround);

  struct Move {
    base::Ref<HamerAnimationPack> pack;
    base::Callback<> onComplete;
  };
  /// Plays the moves one after another. One without a pack is left out.
  static void playMoves(std::initializer_list<Move> moves);

  /// Shows how she feels about 0 to 3 stars, five times over.
  void PlayMoodAnim(unsigned stars);
  /// Lets the mood run out, and her head follow the monkeys again.
  void StopMoodAnimations();

private:
  void assemble();
  void chooseMonkeyToWatch();
  void turnHead();
  base::Ref<HamerAnimationPack> createSwing(double arms, double body, double seconds) const;
  void playJumpSound();
  void releaseJumpSound();

  MlotekRig _rig;
  bool _canLookAt = true;
  base::Weak<Malpa> _lookAtMonkey;
  base::Ref<GameSound> _jumpSound;
  base::Ref<MoodAnimator> _moods;
  base::Ref<Inventory> _inventory;
};

} // namespace game
