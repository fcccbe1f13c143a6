#pragma once

#include "base/Callback.h"

#include <optional>
#include <string>

namespace runtime {
class Voice;
}
namespace scene {
class Node;
}

namespace game {

class Fader;

/// One sound or piece of music, which can fade, pause and follow a 3D object's distance.
///
/// Make it with `base::make`. `GameMusic` holds it while it plays, and it disposes itself at its
/// end; it can be played again afterwards.
class GameSound final : public base::Object {
public:
  /// A pausable sound stops and goes on with the game's pause.
  explicit GameSound(std::string stream = {}, bool pausable = false);

  /// A new sound, playing once from its start.
  static base::Ref<GameSound> playOnce(std::string path, double volume = 1, bool pausable = false);

  const bool Pausable;
  /// Whoever started a shared sound; only callers read it.
  base::Weak<const base::Object> owner;
  /// The volume before distance is counted.
  double originVolume = 1;

  /// `startTime` is in milliseconds; `loops` of 0 and 1 both play once. `onCompleted` runs only
  /// when the sound reaches its end, never when it is disposed.
  void play(double startTime = 0, int loops = 0, double vol = 1, base::Callback<> onCompleted = {});
  /// Moves the volume to `volume` over `time` seconds, in place of any running fade.
  void Fade(double time, double volume, const base::Callback<>& onEnd = {});
  void pause();
  void resume();
  void dispose() override;

  /// Makes the volume fall with the node's distance from the centre, to silence at 2000 units.
  /// Null stops that. Ignored unless the sound is playing.
  void setTarget3d(const scene::Node* target);

  double Volume() const;
  /// Also ends a running fade.
  void setVolume(double volume);

  const std::string& Name() const { return _path; }
  /// Playing or paused.
  bool IsPlaying() const { return _soundChannel != nullptr; }

private:
  void playbackEnded();
  void attenuate();
  void stopChannel();

  std::string _path;
  base::Ref<runtime::Voice> _soundChannel;
  base::Ref<Fader> _fade;
  int _loops = 0;
  std::optional<double> _pausedAt;
  base::Callback<> _onCompleted;
  base::Weak<const scene::Node> _target3d;
};

} // namespace game
