/*
 * Turns a text and its format into runs of one style, and these into styled characters or plain
 * text. Both public functions go through runsOf, so they agree on what counts as markup. In HTML
 * mode the reader eats the text from its front, trying a tag, then an entity, then ordinary text,
 * while a stack holds the styles of the open font tags. Runs are views into the caller's text or
 * into constants, so they must be used up while that text lives.
 */
#include "ui/text/Markup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>

namespace ui {
namespace {

constexpr std::string_view blanks = " \t\r\n";
constexpr double largestSize = 1000;

struct Style {
  std::uint32_t color;
  double size;
};

/// A stretch of text in one style.
struct Run {
  std::string_view text;
  Style style;
};

struct Entity {
  std::string_view name;
  std::string_view text;
};

constexpr std::array<Entity, 5> entities{
    {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}}};

std::string lowerCase(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
  return result;
}

/// The tag from the start of the attribute's value on, or nothing. Numbers end by themselves.
std::string_view fromValueOf(std::string_view attribute, std::string_view tag) {
  const auto name = tag.find(attribute);
  if (name == std::string_view::npos) {
    return {};
  }
  // For `size='28.8'` the view starts at `28.8'`, and the number's parser stops at the closing
  // quote.
  const auto value = tag.find_first_not_of(" =\"'#", name + attribute.size());
  return value == std::string_view::npos ? std::string_view{} : tag.substr(value);
}

// from_chars leaves its target alone when it finds no number, so a missing or senseless attribute
// keeps the enclosing style's value.
Style restyled(Style style, std::string_view fontTag) {
  const auto color = fromValueOf("color", fontTag);
  std::from_chars(color.data(), color.data() + color.size(), style.color, 16);

  const auto sizeText = fromValueOf("size", fontTag);
  double size = 0;
  std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (size > 0 && size <= largestSize) {
    style.size = size;
  }
  return style;
}

class MarkupReader {
public:
  MarkupReader(std::string_view text, Style base) : _rest(text), _styles{base} {}

  std::vector<Run> read() && {
    while (!_rest.empty()) {
      if (!readTag() && !readEntity()) {
        // The search starts at 1 because the front may be a '<' or '&' that neither reader took;
        // it then counts as text, and each pass still consumes something.
        const auto length = std::min(_rest.find_first_of("<&", 1), _rest.size());
        emit(_rest.substr(0, length));
        _rest.remove_prefix(length);
      }
    }
    return std::move(_runs);
  }

private:
  bool readTag() {
    const auto end = _rest.find('>');
    if (_rest.front() != '<' || end == std::string_view::npos) {
      return false;
    }
    // The copy may die with this call, since restyled keeps numbers and no views into it.
    const std::string tag = lowerCase(_rest.substr(1, end - 1));
    _rest.remove_prefix(end + 1);

    const std::string name = tag.substr(0, tag.find_first_of(blanks));
    if (name == "br" || name == "br/") {
      emit("\n");
    } else if (name == "font") {
      // Pushed even when nothing changes, so that the matching `</font>` has a style to pop.
      _styles.push_back(restyled(_styles.back(), tag));
    } else if (name == "/font" && _styles.size() > 1) {
      // The base style stays at the bottom, because emit needs one; a surplus `</font>` is
      // ignored.
      _styles.pop_back();
    }
    return true;
  }

  bool readEntity() {
    const auto* entity = std::ranges::find_if(
        entities, [this](const Entity& e) { return _rest.starts_with(e.name); });
    if (entity == entities.end()) {
      return false;
    }
    // The replacement is not read again: `&amp;lt;` comes out as `&lt;`.
    emit(entity->text);
    _rest.remove_prefix(entity->name.size());
    return true;
  }

  void emit(std::string_view text) { _runs.push_back({text, _styles.back()}); }

  std::string_view _rest;
  std::vector<Style> _styles;
  std::vector<Run> _runs;
};

std::vector<Run> runsOf(std::string_view text, const TextFormat& format) {
  const Style base{format.color, format.size};
  return format.html ? MarkupReader(text, base).read() : std::vector<Run>{{text, base}};
}

/// Takes one UTF-8 character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading ones give the length, 0 for ASCII. C3 A9 has two, so the lead keeps 3, and 3 << 6
  // | 0x29 is 0xE9. A sequence cut off by the end of the text yields what was there.
  const int length = std::countl_one(lead);
  char32_t code = lead & (0x7FU >> length);
  text.remove_prefix(1);
  for (int i = 1; i < length && !text.empty(); ++i) {
    code = code << 6 | (static_cast<unsigned char>(text.front()) & 0x3FU);
    text.remove_prefix(1);
  }
  return code;
}

} // namespace

std::vector<StyledChar> styledChars(std::string_view text, const TextFormat& format) {
  std::vector<StyledChar> chars;
  for (Run run : runsOf(text, format)) {
    while (!run.text.empty()) {
      chars.push_back({takeCharacter(run.text), run.style.color, run.style.size});
    }
  }
  return chars;
}

std::string plainText(std::string_view text, const TextFormat& format) {
  std::string plain;
  for (const Run& run : runsOf(text, format)) {
    plain += run.text;
  }
  return plain;
}

} // namespace ui
