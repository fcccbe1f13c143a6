#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bench {

/// A measured figure and the bar that it is held to.
struct Figure {
  enum class Bar { AtMost, AtLeast };

  std::string name;
  double value;
  int decimals;
  std::string unit;
  Bar kind;
  double bar;
  /// What the value was worked out from.
  std::string detail;

  bool meetsBar() const { return kind == Bar::AtMost ? value <= bar : value >= bar; }
};

/// In Markdown.
void printTable(std::ostream& out, const std::vector<Figure>& figures);

std::string fixed(double value, int decimals);

} // namespace bench
