// The glyphs of texts: which font the platform draws with, and the outline
// regions of a text's characters (layout in DgnPlatform/TextString.h).
//
// The font: the first font file found in the folders the font administrator
// gave at the platform's last initialisation (standin::GetFontConfiguration:
// the configuration path, then the resource-font paths, then the SHX-font
// paths; each a list of folders separated by ";", "\" read as "/"); the files
// of a folder are tried in name order and the first one FreeType can open is
// the font, for every font number. When none opens, the platform draws with
// its fallback font (TextFallbackFontPath: the font file installed with the
// platform's build). Without either, texts have no glyphs.
//
// Glyph regions: one per character other than the space (U+0020), in the
// string's order: the glyph's outline contours, curves flattened into line
// strings, grouped by nesting into parity regions (an outer contour and the
// contours directly inside it as holes; a contour inside a hole is an
// outer contour again), one parity region or a union region of several. A
// character whose glyph has no outline (a tab, a no-break space) draws the
// font's missing-character glyph, and when that has none either, the box of
// its character cell, so that every such character gives exactly one region.
// Points are in storage units, placed by the text's origin, rotation, size
// and justification. A text whose character height or width is zero or not
// finite, or that has no font, has no glyph regions.
//
// Glyph facets (TextGlyphPolyfaces): one polyface per character other than
// the space, in the string's order, the faceted glyph region as
// IPolyfaceConstruction::AddRegion makes it with the given options; a
// character whose region gives no facets draws the quad of its character
// cell (the box's i-th cell for the i-th character). A glyph is faceted once
// per font, outline and facet layout (normals, edge hiding), in font units,
// and placed by the text's transform; a text whose transform cannot be
// inverted has each glyph faceted where it stands.
//
// Fonts, glyph outlines and glyph facets are loaded once per process and
// kept; the cache is safe to use from several threads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DgnPlatform/TextString.h"
#include "Geom/CurveVector.h"
#include "Geom/FacetOptions.h"
#include "Geom/Polyface.h"

namespace standin {

/// The path of the font file texts are drawn with; empty when there is none.
DGNPLATFORM_EXPORT std::string TextFontPath();
/// The font installed with the platform's build, drawn with when the font
/// administrator's folders hold none.
DGNPLATFORM_EXPORT std::string TextFallbackFontPath();
/// The glyph regions of the text's characters (see the header).
DGNPLATFORM_EXPORT std::vector<Bentley::CurveVectorPtr>
TextGlyphRegions(const Bentley::DgnPlatform::TextString& text);
/// Hands `visit` the glyph facets of the text's characters one by one (see
/// the header), as many as TextGlyphRegions gives regions. The polyface
/// handed over lives only for the call: the next glyph may reuse it.
DGNPLATFORM_EXPORT void ForEachTextGlyphPolyface(
    const Bentley::DgnPlatform::TextString& text,
    const Bentley::IFacetOptions& options,
    const std::function<void(const Bentley::PolyfaceHeader&)>& visit);
/// The glyph facets of the text's characters (see the header), as many as
/// TextGlyphRegions gives regions, each a polyface of its own.
DGNPLATFORM_EXPORT std::vector<Bentley::PolyfaceHeaderPtr>
TextGlyphPolyfaces(const Bentley::DgnPlatform::TextString& text,
                   const Bentley::IFacetOptions& options);

} // namespace standin
