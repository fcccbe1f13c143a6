/*
 * Loads fonts through FreeType and turns characters into cached coverage bitmaps. Metrics are
 * given in ems, so callers multiply them by their font size. A glyph is loaded as an outline at
 * one large size, then emboldened, grown, scaled, slanted and shifted, and rendered last, so that
 * all the changes act on smooth shapes. The cache is keyed by the whole request.
 */
#include "ui/text/Font.h"

#include "base/Error.h"
#include "runtime/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

/// Shapes are loaded with this many pixels to the em and scaled down from there.
constexpr int masterEm = 256;
// FreeType counts outlines in 64ths of a pixel.
constexpr double masterUnitsPerEm = masterEm * 64.0;
// Hinting would fit the shape to the pixel grid of the master size, which means nothing after
// scaling; embedded bitmaps have no outline to change.
constexpr FT_Int32 loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

constexpr double boldWeight = 0.03;
/// The condensed face's own space is so narrow that outlines close it.
constexpr double narrowestSpace = 0.23;
constexpr double italicSlant = 0.2;
constexpr std::size_t glyphCacheBytes = std::size_t{2} << 20;

using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;
using Stroker = std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)>;

void check(FT_Error error) {
  if (error != 0) {
    throw base::Error("Cannot draw a glyph: FreeType error " + std::to_string(error));
  }
}

FT_Fixed toFixed(double value) {
  return std::lround(value * 0x10000);
}

/// Runs one of the FreeType operations that make a new glyph out of another.
template <class Operation> void replace(Glyph& glyph, Operation operation) {
  // The operation swaps the pointer for a new glyph and leaves the old one alone, which reset then
  // frees. If it fails, check throws first and the old glyph keeps its owner.
  FT_Glyph result = glyph.get();
  check(operation(&result));
  glyph.reset(result);
}

void grow(Glyph& glyph, double ems) {
  FT_Stroker handle = nullptr;
  check(FT_Stroker_New(glyph->library, &handle));
  const Stroker stroker(handle, FT_Stroker_Done);
  FT_Stroker_Set(handle, std::lround(ems * masterUnitsPerEm), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  replace(glyph, [handle](FT_Glyph* g) { return FT_Glyph_StrokeBorder(g, handle, 0, 0); });
}

Coverage coverageOf(Glyph glyph) {
  replace(glyph,
          [](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, 0); });
  const auto* drawn = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph.get());
  const FT_Bitmap& bitmap = drawn->bitmap;

  // FreeType measures top upwards from the baseline, while y runs downwards here, hence the minus.
  Coverage coverage{
      drawn->left, -drawn->top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
  for (std::ptrdiff_t row = 0; row < coverage.height; ++row) {
    // Rows are pitch bytes apart, which can be more than the width, so they are copied one by one
    // without padding.
    const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
    coverage.values.insert(coverage.values.end(), start, start + coverage.width);
  }
  return coverage;
}

Font packagedFont(const std::string& path) {
  return {runtime::readBytes(path), path};
}

} // namespace

Font& Font::named(std::string_view name) {
  if (name == "CALVINN") {
    static Font condensed = packagedFont("fonts/condensed-bold.otf");
    return condensed;
  }
  static Font sans = packagedFont("fonts/sans.ttf");
  return sans;
}

// FreeType reads from the given memory without copying it, so the file's bytes must be kept as
// long as the face.
Font::Font(std::vector<std::uint8_t> file, const std::string& name) : _file(std::move(file)) {
  FT_Library library = nullptr;
  check(FT_Init_FreeType(&library));
  _library.reset(library);

  FT_Face face = nullptr;
  FT_New_Memory_Face(library, _file.data(), static_cast<FT_Long>(_file.size()), 0, &face);
  _face.reset(face);
  // The result of opening the face is not needed: after a failure face is still null.
  if (face == nullptr || !FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, masterEm) != 0) {
    throw base::FileError(name, "not a usable font");
  }
}

void Font::Closer::operator()(FT_LibraryRec_* library) const {
  FT_Done_FreeType(library);
}

void Font::Closer::operator()(FT_FaceRec_* face) const {
  FT_Done_Face(face);
}

double Font::ascent() const {
  return static_cast<double>(_face->ascender) / _face->units_per_EM;
}

double Font::descent() const {
  // FreeType's descender is negative below the baseline: -200 of 1000 units gives 0.2.
  return -static_cast<double>(_face->descender) / _face->units_per_EM;
}

// Artificial bold widens the advance as it widens the shape: 600 of 1000 units gives 0.6 ems, or
// 0.63 in bold if the face is not bold itself.
double Font::advance(char32_t code, bool bold) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(_face.get(), FT_Get_Char_Index(_face.get(), code), FT_LOAD_NO_SCALE, &advance);
  const double ems = static_cast<double>(advance) / _face->units_per_EM + extraWeight(bold);
  return code == ' ' ? std::max(ems, narrowestSpace) : ems;
}

double Font::kerning(char32_t left, char32_t right) const {
  FT_Face face = _face.get();
  FT_Vector distance{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                 FT_KERNING_UNSCALED, &distance);
  return static_cast<double>(distance.x) / face->units_per_EM;
}

// The cache is emptied as a whole once it has passed its limit, so a returned reference is good
// only until the next call.
const Coverage& Font::glyph(const GlyphRequest& request) {
  if (const auto found = _glyphs.find(request); found != _glyphs.end()) {
    return found->second;
  }
  if (_glyphBytes > glyphCacheBytes) {
    _glyphs.clear();
    _glyphBytes = 0;
  }
  const Coverage& coverage = _glyphs.emplace(request, rasterise(request)).first->second;
  _glyphBytes += sizeof(GlyphRequest) + sizeof(Coverage) + coverage.values.size();
  return coverage;
}

double Font::extraWeight(bool bold) const {
  return bold && (_face->style_flags & FT_STYLE_FLAG_BOLD) == 0 ? boldWeight : 0;
}

Coverage Font::rasterise(const GlyphRequest& request) const {
  check(FT_Load_Char(_face.get(), request.code, loadFlags));
  FT_Outline& shape = _face->glyph->outline;
  // A character without contours, such as a space, has nothing to draw and gives an empty
  // coverage.
  if (shape.n_contours == 0) {
    return {};
  }
  // Adds weight sideways only, so the letters keep their height.
  check(
      FT_Outline_EmboldenXY(&shape, std::lround(extraWeight(request.bold) * masterUnitsPerEm), 0));

  FT_Glyph handle = nullptr;
  // Copies the outline out of the face's slot, which the next load overwrites.
  check(FT_Get_Glyph(_face->glyph, &handle));
  Glyph glyph(handle, FT_Done_Glyph);
  if (request.growth > 0) {
    // Growing before scaling keeps the border in proportion to the em.
    grow(glyph, request.growth);
  }

  const double across = request.emWidth / masterEm;
  // The second entry moves points right by their height. With emWidth 32, across is 0.125 and the
  // italic entry 0.025. The shift is applied after the matrix, so it is in final pixels: 0.5
  // becomes 32.
  FT_Matrix scale{toFixed(across), toFixed(request.italic ? across * italicSlant : 0), 0,
                  toFixed(request.emHeight / masterEm)};
  FT_Vector shift{std::lround(request.shift * 64), 0};
  check(FT_Glyph_Transform(glyph.get(), &scale, &shift));
  return coverageOf(std::move(glyph));
}

} // namespace ui
