#pragma once

#include "scene/Material.h"
#include "ui/Tween.h"

namespace ui {
class Image;
}

namespace game {

class AtfLoadedData;
class SpellFactory;

/// What the four spells have in common: a sound, a picture that bursts over the screen, and a time
/// after which they end. Each spell is made once and played again and again.
class SpellBase : public base::Object {
public:
  scene::Color Color() const { return _traits.color; }

  /// Only the first call loads. A spell that is played before the picture is in does without.
  void loadImage();
  /// For `SpellFactory`. An override starts the spell's own effect and calls this.
  virtual void Play();

protected:
  struct Traits {
    scene::Color color;
    double seconds;
    /// The picture's name in the catalogue.
    const char* explosionImage;
    const char* spellSoundPath;
  };

  SpellBase(SpellFactory& factory, const Traits& traits)
      : spellContainer(factory), _traits(traits) {}

  /// In seconds, with the hammer in use.
  double Duration() const;
  /// When the time is up or the level has been left. An override restores its state and calls this.
  virtual void End();

  /// A see-through material that gets its picture, a file of the device's tree, in a later frame.
  static base::Ref<scene::TextureMaterial> loadMaterial(const char* file);
  /// A ring of dust around the heroine.
  static void raiseDust();

  SpellFactory& spellContainer;

private:
  void imageLoaded(const base::Ref<AtfLoadedData>& texture);
  void Anim2End();

  Traits _traits;
  bool _imageRequested = false;
  base::Ref<ui::Image> _explosionImage;
  ui::TweenSlot _explosion;
};

} // namespace game
