/*
 * Maps the path a caller asks for to a packaged sound file. The constructor indexes a fixed table
 * by a flattened form of each path, and `getSound` flattens the request in the same way before
 * looking it up. The map is filled once and only read afterwards.
 */
#include "game/Music/AndroidMusicLibrary.h"

#include "base/Error.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// A sound must be listed here to be playable once this library is in use, since `getSound` throws
// for a path outside the table. The order of the entries does not matter.
constexpr std::array sounds{
    "/music/cave/cave.mp3",
    "/music/comics/1.mp3",
    "/music/comics/2.mp3",
    "/music/comics/3.mp3",
    "/music/inne/banan/1.mp3",
    "/music/inne/banan/2.mp3",
    "/music/inne/banan/3.mp3",
    "/music/inne/banan/4.mp3",
    "/music/inne/bike/crash.mp3",
    "/music/inne/bike/fallen.mp3",
    "/music/inne/btn.mp3",
    "/music/inne/coins/3.mp3",
    "/music/inne/coins/4.mp3",
    "/music/inne/coins/buy.mp3",
    "/music/inne/coins/get.mp3",
    "/music/inne/extra/3.mp3",
    "/music/inne/extra/4.mp3",
    "/music/inne/extra/5.mp3",
    "/music/inne/fly/down.mp3",
    "/music/inne/fly/fly.mp3",
    "/music/inne/fly/up.mp3",
    "/music/inne/hammer.mp3",
    "/music/inne/hammer2.mp3",
    "/music/inne/hammer3.mp3",
    "/music/inne/highScore.mp3",
    "/music/inne/hits/forward.mp3",
    "/music/inne/hits/twirl.mp3",
    "/music/inne/klucze/1.mp3",
    "/music/inne/lightining.mp3",
    "/music/inne/mood/w0.mp3",
    "/music/inne/mood/w1.mp3",
    "/music/inne/mood/w2.mp3",
    "/music/inne/mood/w3.mp3",
    "/music/inne/motor.mp3",
    "/music/inne/points/1.mp3",
    "/music/inne/points/2.mp3",
    "/music/inne/points/3.mp3",
    "/music/inne/rocket/1.mp3",
    "/music/inne/score.mp3",
    "/music/inne/spell/dir.mp3",
    "/music/inne/spell/freeze.mp3",
    "/music/inne/spell/slow.mp3",
    "/music/inne/spell/twirl.mp3",
    "/music/inne/wave/1.mp3",
    "/music/inne/wybuch.mp3",
    "/music/jungle/1.mp3",
    "/music/jungle/2.mp3",
    "/music/jungle/3.mp3",
    "/music/jungle/4.mp3",
    "/music/m1.mp3",
    "/music/m2.mp3",
    "/music/m3.mp3",
    "/music/menu/level.mp3",
    "/music/menu/levelAfterNoon.mp3",
    "/music/menu/levelNight.mp3",
    "/music/menu/menu.mp3",
    "/music/monkey/hit1.mp3",
    "/music/monkey/hit2.mp3",
    "/music/monkey/hit3.mp3",
    "/music/monkey/hit4.mp3",
    "/music/monkey/jump1.mp3",
    "/music/monkey/jump2.mp3",
    "/music/monkey/mFallen.mp3",
    "/music/twinlight/1.mp3",
    "/music/twinlight/2.mp3",
    "/music/twinlight/3.mp3",
    "/music/twinlight/4.mp3",
    "/music/twinlight/5.mp3",
};

/// "/music/m1.mp3" has the key "_music_m1_mp3".
std::string keyOf(std::string path) {
  // Only the first dot is replaced, so "/music/a.b.mp3" would become "_music_a_b.mp3". Letter case
  // is kept, which makes lookups case-sensitive.
  std::ranges::replace(path, '/', '_');
  if (const auto dot = path.find('.'); dot != std::string::npos) {
    path[dot] = '_';
  }
  return path;
}

} // namespace

AndroidMusicLibrary::AndroidMusicLibrary() {
  for (const char* path : sounds) {
    // `emplace` keeps the earlier entry when two keys are equal, so paths that differ only in '/'
    // against '_' cannot both be listed.
    _filesByKey.emplace(keyOf(path), path);
  }
}

std::string AndroidMusicLibrary::getSound(const std::string& path) const {
  // A request already written as a key, such as "_music_m1_mp3", is found too. The leading slash
  // counts: "music/m1.mp3" gives "music_m1_mp3", which matches nothing.
  const auto found = _filesByKey.find(keyOf(path));
  if (found == _filesByKey.end()) {
    throw base::Error("There is no sound for path: " + path);
  }
  // Returns the path as the table spells it, not as the caller did.
  return found->second;
}

} // namespace game
