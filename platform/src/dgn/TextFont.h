// One font file opened with FreeType, and the glyph outlines read from it.
//
// Outlines are in font units with the baseline at y = 0; quadratic and
// cubic curve pieces are flattened into as few equal steps as keep every
// step within FlatteningTolerance() of its curve (at most kMaxCurveSteps).
// A glyph is read once and kept for the life of the font, and so are the
// facets drawn from it (Facets).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Geom/DPoint2d.h"
#include "Geom/Polyface.h"

namespace standin {
namespace text {

/// The outline of one glyph: closed contours (no repeated end point) and
/// the glyph's advance width, in font units.
struct GlyphOutline {
  std::vector<std::vector<Bentley::DPoint2d>> contours;
  double advance = 0;
};

class Font {
public:
  /// Most straight steps of one curve piece of an outline.
  static constexpr int kMaxCurveSteps = 16;

  /// The font in `path`, or null when FreeType cannot open it as a font
  /// with outlines.
  static std::shared_ptr<Font> Open(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Path() const { return m_path; }
  /// How far a flattened outline may stray from its curves: a thousandth
  /// of the em, font units.
  double FlatteningTolerance() const { return m_unitsPerEm / 1000.0; }
  /// Ascender (positive) and descender (negative or 0), font units.
  double Ascender() const { return m_ascender; }
  double Descender() const { return m_descender; }

  /// The outline of the character's glyph; a character the font lacks gives
  /// the missing-character glyph. Empty contours when the glyph has none.
  std::shared_ptr<const GlyphOutline> Glyph(char32_t character);
  /// The outline of the missing-character glyph.
  std::shared_ptr<const GlyphOutline> MissingGlyph();
  /// The facets drawn from `outline` (one of this font's) in facet layout
  /// `layout`: made by `make` on the first request, then kept. Null when
  /// `make` made none.
  Bentley::PolyfaceHeaderPtr
  Facets(const GlyphOutline& outline, unsigned layout,
         const std::function<Bentley::PolyfaceHeaderPtr()>& make);

private:
  Font() = default;
  GlyphOutline ReadGlyph(unsigned glyphIndex);

  std::string m_path;
  double m_ascender = 0, m_descender = 0, m_unitsPerEm = 0;
  struct FreeTypeState;
  std::unique_ptr<FreeTypeState> m_state;
  std::mutex m_mutex;
  std::unordered_map<char32_t, std::shared_ptr<const GlyphOutline>> m_glyphs;
  std::shared_ptr<const GlyphOutline> m_missing;
  std::map<std::pair<const GlyphOutline*, unsigned>, Bentley::PolyfaceHeaderPtr>
      m_facets;
};

/// The font texts are drawn with now (see DgnPlatform/TextGlyphs.h), or
/// null when there is none. Resolved again when the font configuration
/// changes.
std::shared_ptr<Font> CurrentFont();

} // namespace text
} // namespace standin
