#pragma once

#include <array>
#include <cstddef>

namespace game {

/// A row for each level of the game's one chapter.
template <class Row> using LevelTable = std::array<Row, 17>;

/// An empty row for any other chapter or level. Both count from 0.
template <class Row> constexpr Row rowOf(const LevelTable<Row>& table, int roz, int nr) {
  const auto index = static_cast<std::size_t>(nr);
  return roz == 0 && index < table.size() ? table[index] : Row{};
}

} // namespace game
