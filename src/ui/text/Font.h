#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace ui {

/// How much of each pixel a shape covers. The corner is relative to the pen, on the baseline; y is
/// down.
struct Coverage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;
};

/// Everything that decides the pixels of one glyph.
struct GlyphRequest {
  char32_t code = 0;
  /// The em square in pixels; the two differ on a stretched stage.
  double emWidth = 0;
  double emHeight = 0;
  /// How far the shape is grown on every side, in ems. An outline is the grown glyph under the
  /// plain one.
  double growth = 0;
  /// The pen's distance from the pixel boundary on its left, in pixels.
  double shift = 0;
  bool bold = false;
  bool italic = false;

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the comparison's 0 for a pointer.
  auto operator<=>(const GlyphRequest&) const = default;
};

/// A typeface. Its measures are in ems and unhinted, so a text wraps alike at every resolution.
class Font {
public:
  /// The condensed bold face for "CALVINN" and the plain sans for every other name. It is read from
  /// the package at its first use.
  static Font& named(std::string_view name);

  /// Throws an error naming `name` if `file` holds no font.
  Font(std::vector<std::uint8_t> file, const std::string& name);

  double ascent() const;
  double descent() const;
  double advance(char32_t code, bool bold) const;
  double kerning(char32_t left, char32_t right) const;

  /// The reference is good until the next call.
  const Coverage& glyph(const GlyphRequest& request);

private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
    void operator()(FT_FaceRec_* face) const;
  };

  /// What boldness adds to the width of a stem, in ems.
  double extraWeight(bool bold) const;
  Coverage rasterise(const GlyphRequest& request) const;

  std::vector<std::uint8_t> _file;
  std::unique_ptr<FT_LibraryRec_, Closer> _library;
  std::unique_ptr<FT_FaceRec_, Closer> _face;
  std::map<GlyphRequest, Coverage> _glyphs;
  std::size_t _glyphBytes = 0;
};

} // namespace ui
