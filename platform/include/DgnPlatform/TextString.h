// TextString: one line of text as the platform lays it out and draws it.
//
// A text string has its characters, its origin, its rotation and its run
// properties (font number, character size, justification, background).
// Coordinates are storage units. The string's own axes are the rotation's
// columns: x along the baseline, y up the characters.
//
// The box: the origin is the lower-left corner of the text's box, whatever
// the justification (as a design file stores it). The box is the
// character count times the character width long and one character height
// high: from the origin to origin + R (count * width, height). A negative
// width (mirrored text) runs the box the other way along x.
//
// Glyphs: each
// character is drawn from the outline of its glyph in the text's font. The
// font's full height (ascender to descender) fills the character height;
// horizontal sizes are scaled so that the font's full height would be one
// character width wide, and characters advance by their own glyph widths,
// so a run of glyphs is never longer than the box. The justification
// places the run in the box along x: left (0 to 5: left and left-margin)
// at the box's start, centre (6 to 8) in its middle, right (9 to 14: right
// margin and right) at its end; any other value counts as left.
#pragma once

#include "Bentley/WString.h"
#include "DgnPlatform/DgnPlatform.h"
#include "Geom/DPoint2d.h"
#include "Geom/DPoint3d.h"
#include "Geom/RotMatrix.h"

#include <array>

namespace Bentley {
namespace DgnPlatform {

/// The justifications a design file stores (0 to 14).
enum class TextElementJustification : UInt32 {
  LeftTop = 0,
  LeftMiddle = 1,
  LeftBaseline = 2,
  LeftMarginTop = 3,
  LeftMarginMiddle = 4,
  LeftMarginBaseline = 5,
  CenterTop = 6,
  CenterMiddle = 7,
  CenterBaseline = 8,
  RightMarginTop = 9,
  RightMarginMiddle = 10,
  RightMarginBaseline = 11,
  RightTop = 12,
  RightMiddle = 13,
  RightBaseline = 14,
};

/// The run properties of a text.
class DGNPLATFORM_EXPORT RunPropertiesBase {
public:
  explicit RunPropertiesBase(bool background = false)
      : m_background(background) {}
  RunPropertiesBase(UInt32 font, DPoint2d fontSize,
                    TextElementJustification justification, bool background)
      : m_font(font), m_fontSize(fontSize), m_justification(justification),
        m_background(background) {}

  /// The font number the element names.
  UInt32 GetFontNumber() const { return m_font; }
  /// x: character width, y: character height (storage units).
  DPoint2d GetFontSize() const { return m_fontSize; }
  TextElementJustification GetJustification() const { return m_justification; }
  /// Whether the text draws a background box.
  bool ShouldUseBackground() const { return m_background; }

private:
  UInt32 m_font = 0;
  DPoint2d m_fontSize{0, 0};
  TextElementJustification m_justification =
      TextElementJustification::LeftBaseline;
  bool m_background = false;
};

/// One text as graphics output delivers it.
class DGNPLATFORM_EXPORT TextString {
public:
  TextString(WString text, DPoint3d origin, RunPropertiesBase properties)
      : m_text(std::move(text)), m_origin(origin), m_properties(properties) {}
  TextString(WString text, DPoint3d origin, RotMatrix rotation,
             RunPropertiesBase properties)
      : m_text(std::move(text)), m_origin(origin), m_rotation(rotation),
        m_properties(properties) {}

  const WString& GetString() const { return m_text; }
  /// The lower-left corner of the box.
  const DPoint3d& GetOrigin() const { return m_origin; }
  const RotMatrix& GetRotMatrix() const { return m_rotation; }
  const RunPropertiesBase& GetProperties() const { return m_properties; }

  /// The box's length along the string's x axis: characters * width.
  double GetBoxLength() const;
  /// The box's corners, counter-clockwise from the origin: origin, end of
  /// the baseline, top of the end, top of the origin.
  std::array<DPoint3d, 4> GetBoxCorners() const;
  /// A point given in the string's own axes (x along the baseline from the
  /// origin, y up), in storage units.
  DPoint3d ToWorld(double x, double y) const;

private:
  WString m_text;
  DPoint3d m_origin;
  RotMatrix m_rotation = RotMatrix::FromIdentity();
  RunPropertiesBase m_properties;
};

} // namespace DgnPlatform
} // namespace Bentley
