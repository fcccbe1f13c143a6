#include "game/Music/GameSound.h"

#include "game/EventCenter/EventCenterEngine.h"
#include "game/Music/Fader.h"
#include "game/Music/GameMusic.h"
#include "runtime/Mixer.h"
#include "scene/Node.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double silentDistance = 2000;

} // namespace

GameSound::GameSound(std::string stream, bool pausable)
    : Pausable(pausable), _path(std::move(stream)) {}

base::Ref<GameSound> GameSound::playOnce(std::string path, double volume, bool pausable) {
  auto sound = base::make<GameSound>(std::move(path), pausable);
  sound->play(0, 1, volume);
  return sound;
}

void GameSound::play(double startTime, int loops, double vol, base::Callback<> onCompleted) {
  const auto& library = GameMusic::EmbededSoundLibrary;
  auto channel = runtime::Mixer::instance().play(library ? library->getSound(_path) : _path,
                                                 startTime, loops, vol);

  stopChannel();
  _soundChannel = std::move(channel);
  _soundChannel->completed.add({this, &GameSound::playbackEnded});
  _loops = loops;
  _onCompleted = std::move(onCompleted);
  setVolume(vol);
  // A followed sound, played again or resumed, starts at its distance's volume rather than at
  // full volume until the next frame's step.
  attenuate();
  GameMusic::registerSound(base::share(this));
}

void GameSound::Fade(double time, double volume, const base::Callback<>& onEnd) {
  if (_soundChannel) {
    _fade = base::make<Fader>(_soundChannel, time, volume, onEnd);
    _fade->play();
  }
}

void GameSound::pause() {
  if (_soundChannel) {
    _pausedAt = _soundChannel->position();
    _soundChannel->stop();
  }
}

void GameSound::resume() {
  if (_pausedAt) {
    play(*_pausedAt, _loops, originVolume, _onCompleted);
  }
}

void GameSound::dispose() {
  const auto self = base::hold(this);
  Object::dispose();
  stopChannel();
  _target3d = nullptr;
  GameMusic::unRegisterSound(this);
}

void GameSound::setTarget3d(const scene::Node* target) {
  if (!_soundChannel) {
    return;
  }
  _target3d = target;
  auto& gameEnterFrame = EventCenterEngine::instance().gameEnterFrame;
  if (target) {
    gameEnterFrame.add({this, &GameSound::attenuate});
    // A listener added while the frame's signal runs is first called on the next frame, and the
    // mixer would meanwhile start a far sound's attack at full volume.
    attenuate();
  } else {
    gameEnterFrame.remove({this, &GameSound::attenuate});
  }
}

double GameSound::Volume() const {
  return _soundChannel ? _soundChannel->volume() : 0;
}

void GameSound::setVolume(double volume) {
  _fade = nullptr;
  originVolume = volume;
  if (_soundChannel) {
    _soundChannel->setVolume(volume);
  }
}

void GameSound::playbackEnded() {
  stopChannel();
  _onCompleted();
  // The callback may have started this sound again.
  if (!IsPlaying()) {
    dispose();
  }
}

void GameSound::attenuate() {
  if (_target3d) {
    const double distance = glm::length(_target3d->scenePosition());
    _soundChannel->setVolume(originVolume * std::clamp(1 - distance / silentDistance, 0.0, 1.0));
  }
}

void GameSound::stopChannel() {
  _fade = nullptr;
  _pausedAt.reset();
  if (const auto channel = std::exchange(_soundChannel, nullptr)) {
    channel->stop();
  }
}

} // namespace game
