#pragma once

namespace game {

/// The kind of hit that a strike leaves.
enum class BoomType { STANDARD_BOOM = 1, FORWARD_BOOM, WHIRL_BOOM, CENTRAL_BOOM, COMBO_BOOM };

/// The action of a strike ("atak").
class IAtakItem {
public:
  virtual ~IAtakItem() = default;

  /// Uses left. Nothing lowers it.
  unsigned count = 0;

  /// Starts the strike, unless another one is running.
  virtual void atak() = 0;
  virtual BoomType boomType() const = 0;

protected:
  /// Plays the heroine's moves, which make the hits.
  virtual void animateAtak() = 0;
};

} // namespace game
