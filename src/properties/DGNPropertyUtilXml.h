//===- DGNPropertyUtilXml.h - An element's XML fragments as properties ----===//
//
// Each fragment of the element (null entries passed over) gives, under the
// owner's prefix P:
//   - the single "AppID" (its application id, unsigned) and the single
//     "AppType" (its application type), each with the id MakeUniquePropertyId(P);
//   - when it has a schema URN and text, a table labelled with the URN, with
//     the id MakeUniquePropertyId(P) and one column per attribute of the
//     text.
// The text loses its leading "<", trailing ">" and trailing "/"; it is cut
// into pieces after each quoted value (XmlAttributeSplit.h); every piece
// gets one closing quote appended (so the last, which kept its own, ends in
// two) and becomes a column when it holds "=": the column is the text before
// the first "=" (after its last blank, which drops the element's name in
// front of the first attribute), its value all the text after it, quotes
// included. A piece without "=" or with nothing before it gives no column. A
// table without columns is not made, but its number stays drawn.
//
//   <Pipe size="2" kind="steel"/>   columns size, kind; values "2", "steel""
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PROPERTIES_DGNPROPERTYUTILXML_H
#define VESK_DGN_PROPERTIES_DGNPROPERTYUTILXML_H

#include "vesk/api/Strings.h"

#include "DgnPlatform/ElementHandle.h"
#include "DgnPlatform/XmlFragment.h"

#include <vector>

namespace Vesk {

class IProperty;
class PropertyTable;

namespace DGNPropertyUtil {

std::vector<IProperty *>
CollectXmlFragments(const UTF8String &prefix,
                    const Bentley::DgnPlatform::ElementHandle &element);

/// The attribute table of one fragment, or null.
PropertyTable *ReadXmlFragment(const UTF8String &prefix,
                               Bentley::DgnPlatform::XmlFragmentPtr fragment);

} // namespace DGNPropertyUtil

} // namespace Vesk

#endif // VESK_DGN_PROPERTIES_DGNPROPERTYUTILXML_H
