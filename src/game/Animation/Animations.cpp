/*
 * Forwards tweens and the pause, resume and end calls to the level's and the heroine's shared
 * animation groups. Two flags are kept alongside: one records the game's pause, the other a pause
 * asked for the heroine only, which Resume consults.
 */
#include "game/Animation/Animations.h"

namespace game {

base::Ref<ui::Tween> Animations::Add(const base::Ref<ui::Tween>& tween) {
  ui::gameAnimations().add(tween);
  return tween;
}

void Animations::Remove(const base::Ref<ui::Tween>& tween) {
  ui::gameAnimations().remove(tween);
}

base::Ref<ui::Tween> Animations::AddToMlotek(const base::Ref<ui::Tween>& tween) {
  ui::hammerAnimations().add(tween);
  return tween;
}

void Animations::RemoveFromMlotek(const base::Ref<ui::Tween>& tween) {
  ui::hammerAnimations().remove(tween);
}

void Animations::Pause() {
  ui::gameAnimations().pause();
  ui::hammerAnimations().pause();
  _paused = true;
}

void Animations::Resume() {
  ui::gameAnimations().resume();
  _paused = false;
  // Pause does not touch _mlotekPausedAlone, so after PauseMlotek, Pause, Resume the heroine's
  // group stays paused until ResumeMlotek.
  if (!_mlotekPausedAlone) {
    ResumeMlotek();
  }
}

void Animations::PauseMlotek() {
  ui::hammerAnimations().pause();
  _mlotekPausedAlone = true;
}

void Animations::ResumeMlotek() {
  ui::hammerAnimations().resume();
  _mlotekPausedAlone = false;
}

void Animations::End() {
  ui::gameAnimations().end();
  EndMlotek();
}

void Animations::EndMlotek() {
  ui::hammerAnimations().end();
}

void Animations::RemoveAllAnimations() {
  ui::menuAnimations().end();
  End();
}

} // namespace game
