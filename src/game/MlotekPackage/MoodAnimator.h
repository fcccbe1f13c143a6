#pragma once

#include "base/Callback.h"
#include "game/Music/SoundSlot.h"

namespace game {

class Mlotek;

/// The heroine's dance, or sulk, at the end of a level: one variant, run five times.
class MoodAnimator final : public base::Object {
public:
  explicit MoodAnimator(Mlotek& mlotek) : _mlotek(mlotek) {}

  void play(unsigned stars);
  /// A run that is already due still comes, and ends at rest.
  void stop() { _moodAnimLoopCount = idle; }

  /// From `play` to `stop`, even after the last run.
  bool isActive() const { return _moodAnimLoopCount >= 0; }

private:
  using Variant = void (MoodAnimator::*)();
  static constexpr int idle = -1;

  /// Counts a run. Returns what must follow its last step: nothing after the last run.
  base::Callback<> beginRun(Variant variant);
  void faceForward() const;
  void starBurst() const;

  void Sad1();   ///< the head droops and shakes
  void Happy1(); ///< the hammer rocks
  void Happy2(); ///< a jump
  void Happy3(); ///< the head goes up and shakes
  void Happy4(); ///< the head bobs sideways
  void Happy5(); ///< four swings
  void Happy6(); ///< three jumps while turning

  Mlotek& _mlotek;
  int _moodAnimLoopCount = idle;
  SoundSlot _moodSound;
};

} // namespace game
