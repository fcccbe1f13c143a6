/*
 * Writes the figures as a Markdown table, one row each, with the verdict of meetsBar beside the
 * bar.
 */
#include "Table.h"

#include <iomanip>
#include <sstream>

namespace bench {

void printTable(std::ostream& out, const std::vector<Figure>& figures) {
  out << "| figure | measured | bar | met | detail |\n|---|---|---|---|---|\n";
  for (const Figure& figure : figures) {
    // The unit brings its own space, so a figure without one leaves no stray blank.
    const std::string unit = figure.unit.empty() ? "" : " " + figure.unit;
    out << "| " << figure.name << " | " << fixed(figure.value, figure.decimals) << unit << " | "
        << (figure.kind == Figure::Bar::AtMost ? "at most " : "at least ") << figure.bar << unit
        << " | " << (figure.meetsBar() ? "yes" : "NO") << " | " << figure.detail << " |\n";
  }
  out.flush();
}

std::string fixed(double value, int decimals) {
  std::ostringstream text;
  // The bare name would mean this function, hence std::fixed. With 1 decimal, 12.34 gives "12.3".
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

} // namespace bench
