#pragma once

#include "ui/Container.h"

namespace game {

class BananaField;
class GoldField;
class ScoreField;

/// The counters in the top right corner: high score if there is one, score, bananas and gold. Its
/// origin is that corner.
class HudColumn final : public ui::Container {
public:
  HudColumn();

  const base::Ref<ScoreField> scoreField;
  const base::Ref<BananaField> bananasField;
  const base::Ref<GoldField> goldField;

private:
  /// Returns the bottom of its text.
  double addHighScoreLine(unsigned score);
  /// `label` goes to the right edge, and the counter to its left.
  void addRow(double top, const base::Ref<ui::Node>& label, const base::Ref<ui::Node>& counter);
};

} // namespace game
