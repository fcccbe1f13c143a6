/*
 * Turns one line of text into calls on the driver and a JSON answer. The first word picks a
 * handler: questions return JSON of their own, while actions return nothing and are answered with
 * an empty object. Handlers pull their arguments from the same stream, so the order in which they
 * read is the order in which the words must stand. A Refusal thrown on the way becomes an answer
 * with "ok": false, and other exceptions pass on to the caller.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "drive/Reports.h"
#include "drive/Storm.h"
#include "drive/WayBack.h"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace drive {
namespace {

using nlohmann::json;

/// The words after a command's name.
class Arguments {
public:
  explicit Arguments(std::istream& words) : _words(words) {}

  // The whole word has to be used up: as an int, "12" passes, while "12x" and "1.5" leave
  // characters behind and are refused.
  template <class Number> Number number() {
    std::istringstream text(word());
    Number value{};
    if (!(text >> value) || !text.eof()) {
      throw Refusal("\"" + text.str() + "\" is not the number that is needed here");
    }
    return value;
  }

  // Both ends are allowed: with most = 2, the words 0, 1 and 2 pass, and -1 and 3 are refused.
  int count(int most = std::numeric_limits<int>::max()) {
    const int value = number<int>();
    if (value < 0 || value > most) {
      throw Refusal(std::to_string(value) + " is out of range");
    }
    return value;
  }

  ui::Point point() {
    const auto x = number<double>();
    return {x, number<double>()};
  }

  template <class Value> Value oneOf(const std::map<std::string, Value>& choices) {
    const std::string given = word();
    if (!choices.contains(given)) {
      throw Refusal("\"" + given + "\" is not known here");
    }
    return choices.at(given);
  }

  /// The rest of the line, blanks included.
  std::string rest() {
    // word() skips the leading blanks and refuses an empty remainder; getline then adds the rest
    // untouched, so " my shot.png" gives "my shot.png".
    std::string text = word();
    std::string more;
    std::getline(_words, more);
    return text + more;
  }

private:
  std::string word() {
    std::string text;
    if (!(_words >> text)) {
      throw Refusal("an argument is missing");
    }
    return text;
  }

  std::istream& _words;
};

using Action = void (*)(Driver&, Arguments&);
using Question = json (*)(Driver&, Arguments&);

void touch(Driver& driver, Arguments& arguments) {
  using enum runtime::TouchPhase;
  const auto phase =
      arguments.oneOf<runtime::TouchPhase>({{"down", Began}, {"move", Moved}, {"up", Ended}});
  // Read in a statement of its own, because C++ does not fix the order in which the arguments of
  // one call are evaluated.
  const auto id = arguments.number<int>();
  driver.touch(phase, id, arguments.point());
}

void key(Driver& driver, Arguments& arguments) {
  const bool down = arguments.oneOf<bool>({{"down", true}, {"up", false}});
  driver.key(arguments.number<int>(), down);
}

void focus(Driver& driver, Arguments& arguments) {
  driver.focus(arguments.oneOf<bool>({{"gained", true}, {"lost", false}}));
}

void drag(Driver& driver, Arguments& arguments) {
  const ui::Point from = arguments.point();
  driver.drag(from, arguments.point());
}

void level(Driver& driver, Arguments& arguments) {
  const int nr = arguments.count();
  // The limit is the last index of timesOfDay, so the cast below gets the index of an existing
  // entry.
  const int pora = arguments.count(game::timesOfDay.size() - 1);
  driver.level(nr, static_cast<game::TimeOfDay>(pora));
}

json autoplay(Driver& driver, Arguments& arguments) {
  driver.autoplay(arguments.count());
  return stateReport(driver);
}

json storm(Driver& driver, Arguments& arguments) {
  const StormTally tally = Storm(driver).rage(arguments.count());
  return {{"frame", driver.frame()}, {"inputs", tally.inputs},     {"won", tally.won},
          {"lost", tally.lost},      {"waysBack", tally.waysBack}, {"seen", tally.seen}};
}

const std::map<std::string, Action> actions{
    {"frames", [](Driver& driver, Arguments& arguments) { driver.frames(arguments.count()); }},
    {"touch", touch},
    {"key", key},
    {"back", [](Driver& driver, Arguments&) { driver.back(); }},
    {"focus", focus},
    {"level", level},
    {"shot", [](Driver& driver, Arguments& arguments) { driver.shot(arguments.rest()); }},
    {"boot", [](Driver& driver, Arguments&) { driver.skipSplash(); }},
    {"start", [](Driver& driver, Arguments&) { driver.startLevel(); }},
    {"map", [](Driver& driver, Arguments&) { findWayBack(driver); }},
    {"tap", [](Driver& driver, Arguments& arguments) { driver.tap(arguments.point()); }},
    {"drag", drag},
    {"press", [](Driver& driver, Arguments& arguments) { driver.press(arguments.rest()); }},
    {"wait", [](Driver& driver, Arguments& arguments) { driver.waitFor(arguments.rest()); }},
};

// carryOut looks here first, so a name in both tables would be answered as a question.
const std::map<std::string, Question> questions{
    {"autoplay", autoplay},
    {"storm", storm},
    {"ui", [](Driver& driver, Arguments&) { return uiReport(driver); }},
    {"state", [](Driver& driver, Arguments&) { return stateReport(driver); }},
    {"stats", [](Driver&, Arguments&) { return statsReport(); }},
};

json carryOut(Driver& driver, const std::string& line) {
  std::istringstream words(line);
  std::string name;
  // An empty line leaves the name empty; it matches neither table and is refused like an unknown
  // command.
  words >> name;
  Arguments arguments(words);
  if (questions.contains(name)) {
    return questions.at(name)(driver, arguments);
  }
  if (!actions.contains(name)) {
    throw Refusal("there is no command \"" + name + "\"");
  }
  actions.at(name)(driver, arguments);
  return json::object();
}

} // namespace

json execute(Driver& driver, const std::string& line) {
  json answer;
  try {
    answer = carryOut(driver, line);
    answer["ok"] = true;
  } catch (const Refusal& refusal) {
    answer = {{"ok", false}, {"error", refusal.what()}};
  }
  // Added to successes and refusals alike: "frames 100" stops early when the game exits, and still
  // answers "ok": true along with "exited": true.
  if (driver.exited()) {
    answer["exited"] = true;
  }
  return answer;
}

} // namespace drive
