//===- DGNPropertyUtilXml.cpp - An element's XML fragments as properties --===//

#include "properties/DGNPropertyUtilXml.h"

#include "properties/DGNPropertyUtilIds.h"
#include "properties/XmlAttributeSplit.h"

#include "vesk/api/Property.h"
#include "vesk/api/PropertyValues.h"

#include <memory>

namespace Vesk {

using namespace Bentley::DgnPlatform;

namespace {

// Each call draws from the shared counter, so the order of calls decides the ids: with the counter
// at 0 and prefix P, the first fragment's AppID gets P_1, its AppType P_2 and its table P_3.
PropertySingle *NumberProperty(const UTF8String &prefix, const char *name,
                               std::uint32_t value) {
  const UTF16String label(name);
  auto *property =
      new PropertySingle(DGNPropertyUtil::MakeUniquePropertyId(prefix), label,
                         new ValueUInt(value));
  property->SetLabel(label);
  return property;
}

// Adds the column of one piece of the text, when it names an attribute.
void AddAttribute(std::u16string piece, PropertyTable &table, ValueSet &row) {
  // Traced for the piece Pipe size="2: the quote is put back, the text before the equals sign is
  // Pipe size, the cut at the last blank leaves size, and the value is "2".
  piece += u'"';
  const std::size_t equals = piece.find(u'=');
  if (equals == std::u16string::npos)
    return;
  std::u16string name = piece.substr(0, equals);
  if (name.empty())
    return;
  const std::size_t blank = name.rfind(u' ');
  if (blank != std::u16string::npos)
    name = name.substr(blank + 1);
  // Name and value are added as a pair, after all the early returns, so the row keeps one value
  // per column in the same order.
  table.AddColumnName(UTF16String(name));
  row.AddValue(new ValueWString(UTF16String(piece.substr(equals + 1))));
}

} // namespace

std::vector<IProperty *>
DGNPropertyUtil::CollectXmlFragments(const UTF8String &prefix,
                                     const ElementHandle &element) {
  std::vector<IProperty *> out;
  if (!element.IsValid())
    return out;
  XmlFragmentListPtr list =
      XmlFragmentList::ExtractFromElement(element, nullptr, nullptr);
  if (list == nullptr)
    return out;
  for (const XmlFragmentPtr &fragment : *list) {
    if (fragment == nullptr)
      continue;
    out.push_back(NumberProperty(prefix, "AppID", fragment->GetAppID()));
    out.push_back(NumberProperty(prefix, "AppType", fragment->GetAppType()));
    if (PropertyTable *table = ReadXmlFragment(prefix, fragment))
      out.push_back(table);
  }
  return out;
}

PropertyTable *DGNPropertyUtil::ReadXmlFragment(const UTF8String &prefix,
                                                XmlFragmentPtr fragment) {
  const wchar_t *urn = fragment != nullptr ? fragment->GetSchemaURN() : nullptr;
  // This return and the one for empty text come before an id is made, so they draw no number.
  if (urn == nullptr)
    return nullptr;
  UTF16String text(fragment->GetText());
  // The slash stands in front of the closing bracket, so the bracket has to go first; in the other
  // order the slash would stay.
  text.LTrim(u'<').RTrim(u'>').RTrim(u'/');
  if (text.IsEmpty())
    return nullptr;
  const UTF16String label(urn);
  // Table and row stay in unique_ptr until the end, so the return without columns frees both.
  auto table =
      std::make_unique<PropertyTable>(MakeUniquePropertyId(prefix), label);
  table->SetLabel(label);
  auto row = std::make_unique<ValueSet>();
  for (const UTF16String &piece : SplitAfterQuotedValues(text))
    AddAttribute(piece.Str(), *table, *row);
  if (table->ColumnCount() == 0)
    return nullptr;
  table->AddRow(row.release());
  return table.release();
}

} // namespace Vesk
