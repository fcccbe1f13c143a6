#pragma once

namespace game {

class PoziomyVector;

/// The builder of chapter 1: its levels, their enemies and the graph by which they unlock.
class Rozdzial1 {
public:
  static constexpr int levels = 17;

  /// Fills the empty list `poziomy` with the linked levels of chapter number `nr`. Their records
  /// are not yet in world units. Throws when a level's file is missing or damaged.
  Rozdzial1(int nr, PoziomyVector& poziomy);
};

} // namespace game
