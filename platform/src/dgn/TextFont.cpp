/*
 * Opens scalable font files through FreeType and turns their glyphs into straight-sided contours
 * in font units. ReadGlyph has FreeType walk an outline and call the four callbacks below, which
 * fill an OutlineSink. Glyph, MissingGlyph and Facets keep their results for the life of the font,
 * and one mutex per font guards those caches as well as the FreeType face. CurrentFont picks the
 * font from the configured folders, or the fallback path, and searches again only when those
 * folders change.
 */
#include "TextFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "DgnPlatform/DgnPlatformLib.h"
#include "DgnPlatformStandIn/FontConfiguration.h"
#include "DgnPlatformStandIn/TextGlyphs.h"

#ifndef VESK_TEXT_FALLBACK_FONT
#define VESK_TEXT_FALLBACK_FONT ""
#endif

namespace standin {
namespace text {

// Both handles start null, so the destructor can clean up after an Open that failed at any step.
struct Font::FreeTypeState {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FreeTypeState() {
    // The face goes first: FT_Done_FreeType destroys the faces of its library, which would leave
    // `face` dangling.
    if (face != nullptr)
      FT_Done_Face(face);
    if (library != nullptr)
      FT_Done_FreeType(library);
  }
};

// Every early return drops `state`, whose destructor releases what was opened so far.
std::shared_ptr<Font> Font::Open(const std::string& path) {
  auto state = std::make_unique<FreeTypeState>();
  if (FT_Init_FreeType(&state->library) != 0)
    return nullptr;
  if (FT_New_Face(state->library, path.c_str(), 0, &state->face) != 0)
    return nullptr;
  // Bitmap-only fonts have no outlines to read, and an em of 0 would make the flattening tolerance
  // 0.
  if (!FT_IS_SCALABLE(state->face) || state->face->units_per_EM == 0)
    return nullptr;
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<Font> font(new Font());
  font->m_path = path;
  font->m_ascender = state->face->ascender;
  // Keeps the descender negative or 0: -200 stays, while a file that stores 200 gets 0.
  font->m_descender = std::min<double>(0, state->face->descender);
  font->m_unitsPerEm = state->face->units_per_EM;
  // Text layout divides the font size by ascender minus descender, so a height of 0 or less is
  // replaced by one em above the baseline.
  if (font->m_ascender - font->m_descender <= 0) {
    font->m_ascender = state->face->units_per_EM;
    font->m_descender = 0;
  }
  font->m_state = std::move(state);
  return font;
}

// Defined here, where FreeTypeState is complete, because the unique_ptr has to delete one.
Font::~Font() = default;

namespace {

/// Collects an outline's contours as FreeType decomposes it.
struct OutlineSink {
  // The last contour is the one being drawn; LineTo needs at least one to exist.
  std::vector<std::vector<Bentley::DPoint2d>> contours;
  // The last point added. FreeType passes a curve without its start point, so the curve callbacks
  // take it from here.
  Bentley::DPoint2d pen{0, 0};
  double tolerance = 0;

  void LineTo(Bentley::DPoint2d p) {
    contours.back().push_back(p);
    pen = p;
  }
};

// No 26.6 fixed-point division is needed, as glyphs are loaded unscaled, in whole font units.
Bentley::DPoint2d PointOf(const FT_Vector* v) {
  return Bentley::DPoint2d{static_cast<double>(v->x),
                           static_cast<double>(v->y)};
}

// Starts a new contour at `to`. Like the other callbacks it returns 0, since any other value would
// make FreeType stop the decomposition.
int MoveTo(const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  sink->contours.emplace_back();
  sink->LineTo(PointOf(to));
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  // LineTo uses back(), which is undefined on an empty vector.
  if (sink->contours.empty())
    sink->contours.emplace_back();
  sink->LineTo(PointOf(to));
  return 0;
}

/// Equal steps enough for a curve piece whose control polygon bends by
/// `bend` (the largest second difference, scaled to bound the distance
/// between the curve and its chords) to stay within `tolerance`.
int StepsFor(double bend, double tolerance) {
  // Written as negations so that NaN also ends here; a straight piece has a bend of 0 and takes
  // one step.
  if (!(bend > 0) || !(tolerance > 0))
    return 1;
  // The error falls with the square of the step count, hence the root: bend 9 and tolerance 2 give
  // sqrt(4.5) = 2.12, so 3 steps. The limit is compared as a double, before the cast, so that a
  // huge value cannot overflow the int.
  const double steps = std::ceil(std::sqrt(bend / tolerance));
  return steps >= Font::kMaxCurveSteps ? Font::kMaxCurveSteps
                                       : std::max(1, static_cast<int>(steps));
}

// The size of the second difference a - 2b + c, which is 0 when b is the midpoint of a and c.
double Length(Bentley::DPoint2d a, Bentley::DPoint2d b, Bentley::DPoint2d c) {
  return std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y);
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  if (sink->contours.empty())
    sink->contours.emplace_back();
  // The start is copied before the loop, because each LineTo moves the pen. With p0 (0,0), p1
  // (50,100), p2 (100,0) the second difference is (0,-200), so the bend is 200 / 4 = 50, and a
  // tolerance of 1 gives 8 steps.
  const Bentley::DPoint2d p0 = sink->pen, p1 = PointOf(control),
                          p2 = PointOf(to);
  // A quadratic strays from a chord of parameter length h by |p0 - 2p1 + p2| h^2 / 4.
  const int steps = StepsFor(Length(p0, p1, p2) / 4, sink->tolerance);
  // Begins at 1 because p0 is already in the contour; the last step has t = 1 and lands exactly on
  // p2.
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps, s = 1 - t;
    sink->LineTo({s * s * p0.x + 2 * s * t * p1.x + t * t * p2.x,
                  s * s * p0.y + 2 * s * t * p1.y + t * t * p2.y});
  }
  return 0;
}

int CubicTo(const FT_Vector* control1, const FT_Vector* control2,
            const FT_Vector* to, void* user) {
  auto* sink = static_cast<OutlineSink*>(user);
  if (sink->contours.empty())
    sink->contours.emplace_back();
  const Bentley::DPoint2d p0 = sink->pen, p1 = PointOf(control1),
                          p2 = PointOf(control2), p3 = PointOf(to);
  // A cubic strays from a chord of parameter length h by at most
  // 3/4 max(|p0 - 2p1 + p2|, |p1 - 2p2 + p3|) h^2.
  const int steps = StepsFor(
      0.75 * std::max(Length(p0, p1, p2), Length(p1, p2, p3)), sink->tolerance);
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps, s = 1 - t;
    // The Bernstein weights of the four control points, which add up to 1.
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t,
                 d = t * t * t;
    sink->LineTo({a * p0.x + b * p1.x + c * p2.x + d * p3.x,
                  a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
  return 0;
}

/// A contour without its closing repeat of the first point; none of fewer
/// than three points.
void CloseContours(std::vector<std::vector<Bentley::DPoint2d>>& contours) {
  // The closing repeat goes before points are counted, so a contour A, B, A shrinks to two points
  // and is then removed.
  for (auto& contour : contours)
    if (contour.size() > 1 && contour.front().IsEqual(contour.back()))
      contour.pop_back();
  contours.erase(std::remove_if(contours.begin(), contours.end(),
                                [](const std::vector<Bentley::DPoint2d>& c) {
                                  return c.size() < 3;
                                }),
                 contours.end());
}

} // namespace

// Call with m_mutex held: FreeType loads every glyph into the face's one glyph slot. A glyph that
// fails to load comes back with no contours and an advance of 0.
GlyphOutline Font::ReadGlyph(unsigned glyphIndex) {
  GlyphOutline glyph;
  FT_Face face = m_state->face;
  if (FT_Load_Glyph(face, glyphIndex,
                    FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING |
                        FT_LOAD_NO_BITMAP) != 0)
    return glyph;
  // Set before the outline is examined, so that a glyph without a usable one still moves the pen.
  glyph.advance = static_cast<double>(face->glyph->advance.x);
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return glyph;
  FT_Outline_Funcs funcs{};
  funcs.move_to = MoveTo;
  funcs.line_to = LineTo;
  funcs.conic_to = ConicTo;
  funcs.cubic_to = CubicTo;
  OutlineSink sink;
  sink.tolerance = FlatteningTolerance();
  // A failure part way discards the contours collected so far and keeps just the advance.
  if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink) != 0)
    return glyph;
  CloseContours(sink.contours);
  glyph.contours = std::move(sink.contours);
  return glyph;
}

std::shared_ptr<const GlyphOutline> Font::Glyph(char32_t character) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_glyphs.find(character);
  if (found != m_glyphs.end())
    return found->second;
  // FreeType gives index 0 for a character the font lacks, and that is the missing-character
  // glyph.
  const FT_UInt index =
      FT_Get_Char_Index(m_state->face, static_cast<FT_ULong>(character));
  auto glyph = std::make_shared<const GlyphOutline>(ReadGlyph(index));
  m_glyphs.emplace(character, glyph);
  return glyph;
}

std::shared_ptr<const GlyphOutline> Font::MissingGlyph() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A separate object from the outline Glyph keeps for a lacking character, though both are read
  // from index 0.
  if (!m_missing)
    m_missing = std::make_shared<const GlyphOutline>(ReadGlyph(0));
  return m_missing;
}

Bentley::PolyfaceHeaderPtr
Font::Facets(const GlyphOutline& outline, unsigned layout,
             const std::function<Bentley::PolyfaceHeaderPtr()>& make) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The address can serve as key because this font's outlines are never dropped while it lives; a
  // temporary outline's address could be reused by another.
  const auto key = std::make_pair(&outline, layout);
  auto found = m_facets.find(key);
  // `make` runs with the mutex held, so it must not call Glyph, MissingGlyph or Facets of this
  // font, which would lock it again. A null result is kept too and not tried again.
  if (found == m_facets.end())
    found = m_facets.emplace(key, make()).first;
  return found->second;
}

namespace {

/// The folders of a ";"-separated list, "\" read as "/", empty entries
/// left out.
std::vector<std::filesystem::path> FoldersOf(const std::wstring& list) {
  std::vector<std::filesystem::path> folders;
  std::wstring folder;
  // Ends the current entry, so "a\b;;c" gives a/b and c.
  auto flush = [&] {
    if (!folder.empty())
      folders.emplace_back(Bentley::WString(folder).ToUtf8());
    folder.clear();
  };
  for (wchar_t c : list) {
    if (c == L';')
      flush();
    else
      folder += c == L'\\' ? L'/' : c;
  }
  // The last entry has no ";" after it.
  flush();
  return folders;
}

/// The regular files of a folder, in name order; none when it cannot be
/// read.
std::vector<std::filesystem::path>
FilesOf(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  // A failure to open or advance ends the walk and keeps the files found so far. A failed
  // is_regular_file skips just its entry, as the increment resets `error` before the next test.
  for (; !error && it != std::filesystem::directory_iterator();
       it.increment(error))
    if (it->is_regular_file(error))
      files.push_back(it->path());
  // Directory order is unspecified; sorting makes the choice of font repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::shared_ptr<Font> ResolveFont(const FontConfiguration& configuration) {
  std::vector<std::filesystem::path> folders;
  for (const Bentley::WString* list :
       {&configuration.configurationFilePath, &configuration.rscFontPaths,
        &configuration.shxFontPaths})
    for (std::filesystem::path& folder : FoldersOf(*list))
      folders.push_back(std::move(folder));
  // The first file that FreeType opens wins, so folder order is priority; other files in the
  // folders are passed over.
  for (const std::filesystem::path& folder : folders)
    for (const std::filesystem::path& file : FilesOf(folder))
      if (std::shared_ptr<Font> font = Font::Open(file.string()))
        return font;
  return Font::Open(TextFallbackFontPath());
}

} // namespace

namespace {

/// Whether the font of `a` is the font of `b`: the same folders to search.
bool SameFontFolders(const FontConfiguration& a, const FontConfiguration& b) {
  return a.configurationFilePath == b.configurationFilePath &&
         a.rscFontPaths == b.rscFontPaths && a.shxFontPaths == b.shxFontPaths;
}

} // namespace

std::shared_ptr<Font> CurrentFont() {
  static std::mutex mutex;
  static FontConfiguration resolvedFor;
  static bool resolved = false;
  static std::uint64_t checkedVersion = 0;
  static std::shared_ptr<Font> font;
  // The version is read before the configuration: a reading in between
  // leaves a newer version behind, and the next text checks again.
  const std::uint64_t version = FontConfigurationVersion();
  {
    std::lock_guard<std::mutex> lock(mutex);
    // The usual path, which spares reading and comparing the configuration.
    if (resolved && version == checkedVersion)
      return font;
  }
  const FontConfiguration configuration = GetFontConfiguration();
  std::lock_guard<std::mutex> lock(mutex);
  // Tested under the second lock, since another thread may have resolved the font in between. A
  // null result counts as resolved, so a failed search is not repeated for every text.
  if (!resolved || !SameFontFolders(configuration, resolvedFor)) {
    font = ResolveFont(configuration);
    resolvedFor = configuration;
    resolved = true;
  }
  // Stored even when the folders are unchanged, so the next call takes the short path.
  checkedVersion = version;
  // Callers share ownership, so a font replaced later lives on until they let go.
  return font;
}

} // namespace text

std::string TextFallbackFontPath() { return VESK_TEXT_FALLBACK_FONT; }

std::string TextFontPath() {
  std::shared_ptr<text::Font> font = text::CurrentFont();
  return font ? font->Path() : std::string();
}

} // namespace standin
