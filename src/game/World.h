#pragma once

#include "base/Math.h"
#include "base/Object.h"
#include "game/Constants/TimeOfDay.h"

#include <vector>

namespace scene {
class Camera;
class Node;
class View;
} // namespace scene

namespace game {

class CameraTouchControl;
class EfektyFactory;
class Grafika;
class Mlotek;
class Poziom;
class Teren;
class WHoverController;

/// Everything 3D that a level shows, the course of a play, and the render step.
class World final : public base::Object {
public:
  enum class Phase {
    Idle,    ///< between levels
    Loading, ///< from `Play` until the terrain is ready
    Ready,   ///< behind the start menu
    Playing,
    Ending, ///< the camera flight, and the end menu after it
  };

  /// An enemy's weight, before what it wears: a hop's impulse and a hit's lift are divided by it.
  static constexpr double gravity = 3;

  /// The level scene, which hits, labels, effects and spells join. From `init3DView` on.
  static inline base::Ref<scene::Node> scene;
  static inline base::Ref<WHoverController> HoverCam;
  /// The terrain of the last level; null before the first.
  static inline base::Ref<Teren> teren;

  /// Builds a `Poziom` for every level of the chapter table.
  explicit World(base::Ref<Grafika> grafika);
  ~World() override;
  static World* instance();

  void init3DView();

  /// Prepares a level, which then waits behind its start menu. Chapters and levels count from 0.
  void Play(int roz, int nr, TimeOfDay pora);
  void Start();
  /// Ends the camera control, the enemies' steps and the effects' steps.
  void Stop();
  /// The camera flight, the banana fountain and then the end menu; once in a play.
  void ShowEndLevelMenu();
  /// Tears the play down, in whatever phase. Nothing of it is left running or sounding.
  void EndLevel();
  /// The level's next time of day, or else the next level if that is unlocked.
  void NextLevel();
  bool IsNextLevelAvaiable() const;
  void RepeatLevel();
  /// Announces a wave, counted from 0.
  void AnimWave(int wave) const;

  /// The render step of every frame, paused or not: draws, then moves the props, the heroine's
  /// head, the camera and all animations.
  void petla();
  /// Draws the scene and the interface as they are, and moves nothing.
  void redraw() const;

  /// A point of the scene on the screen, in device pixels; z is negative behind the camera.
  static base::Vec3 Project(const base::Vec3& pos);
  /// Lets a drag go on from where it is, so that a change of its rules makes no jump.
  static void ForceMouseDown();

  Phase phase() const { return _phase; }
  /// The level of the last `Play`; null before the first.
  Poziom* AktywnyPoziom() const { return _aktywnyPoziom.get(); }
  int AktywnyPoziomNr() const;
  int AktywnyPoziomRozdzial() const;
  TimeOfDay AktywnyPoziomPora() const;

private:
  void terenLoaded(Teren& loaded);
  void UpdateCam();
  void turnHeroineWithCamera();

  base::Ref<Grafika> _grafika;
  /// By chapter, then level.
  std::vector<std::vector<base::Ref<Poziom>>> _poziomy;
  base::Ref<Poziom> _aktywnyPoziom;
  Phase _phase = Phase::Idle;

  /// The empty scene that is shown between levels.
  base::Ref<scene::Node> _stopScene;
  base::Ref<scene::Camera> _camera;
  std::unique_ptr<scene::View> _view;
  base::Ref<EfektyFactory> _efekty;
  base::Ref<Mlotek> _mlotek;
  base::Ref<CameraTouchControl> _touchControl;
};

} // namespace game
