#pragma once

#include "ui/Container.h"
#include "ui/Image.h"

#include <optional>

namespace ui {

/// A picture that changes its size while it is pressed and fires when it is released. One finger
/// presses it at a time, and one that strays too far lets it go.
class Button : public Container {
public:
  explicit Button(const base::Ref<Texture>& upState);

  /// Sent before the release reaches the other listeners of `touched`.
  base::Signal<> triggered;
  /// The scale of the contents while pressed, about the middle of the background.
  double scaleWhenDown = 0.9;

  const base::Ref<Texture>& upState() const { return _background->texture(); }
  const base::Ref<Image>& background() const { return _background; }

  /// Holds the background and whatever is added to the button.
  const base::Ref<Container>& contents() const { return _contents; }
  /// The old contents are taken off, not disposed.
  void setContents(base::Ref<Container> contents);

  void addChild(const base::Ref<Node>& child) override { _contents->addChild(child); }
  void removeChild(const base::Ref<Node>& child) override { _contents->removeChild(child); }

  /// A disabled button is dimmed, does not react and never fires, but still takes touches.
  bool enabled() const { return _enabled; }
  void setEnabled(bool enabled);

  bool isDown() const { return _finger.has_value(); }

protected:
  /// Ends the press without firing.
  void letGo();

private:
  void onTouch(TouchEvent& event);
  void press(int finger);

  /// Carries the pressed and disabled looks, so that the contents' own scale and alpha stay free.
  base::Ref<Container> _face = base::make<Container>();
  base::Ref<Container> _contents = base::make<Container>();
  base::Ref<Image> _background;
  std::optional<int> _finger;
  bool _enabled = true;
};

} // namespace ui
