// Writer -> reader round trips: every element kind, in 2D and 3D files, reads
// back with the header fields, linkages, payload and components it was
// written with.
#include <gtest/gtest.h>

#include <string>

#include "DgnV7/Examples.h"
#include "DgnV7/PayloadCompare.h"
#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"
#include "TestSupport.h"

namespace DgnV7 {
namespace {

// The described payload with the fields the writer computes: total lengths
// from the span and component counts from the components.
Payload ExpectedPayload(const ElementDescription& d, const Element& read) {
  // Works on a copy: a field the writer does not compute must come back exactly as the description
  // states it.
  Payload expected = d.payload;
  // The length counts the words after its own word, which ends at byte 38, through the last
  // component. A 92-byte cell without components gives (92 - 38) / 2 = 27.
  int total = static_cast<int>((read.spanSize - 38) / 2);
  int components = static_cast<int>(d.components.size());
  // The generic lambda is instantiated for each payload type, and if constexpr drops the branches
  // whose fields that type lacks. Types not named here pass through unchanged.
  std::visit(
      [&](auto& p) {
        using P = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<P, ComplexPayload> ||
                      std::is_same_v<P, SurfacePayload>) {
          p.totalWords = total;
          p.componentCount = components;
        } else if constexpr (std::is_same_v<P, TextNodePayload>) {
          p.totalWords = total;
          p.stringCount = components;
        } else if constexpr (std::is_same_v<P, CellPayload> ||
                             std::is_same_v<P, SharedCellDefinitionPayload>) {
          p.totalWords = total;
        } else if constexpr (std::is_same_v<P, BsplineCurvePayload> ||
                             std::is_same_v<P, BsplineSurfacePayload>) {
          // B-spline headers count from byte 40 instead of 38, so their length must not use the
          // total computed above.
          p.descriptionWords =
              static_cast<std::int32_t>((read.spanSize - 40) / 2);
        }
      },
      expected);
  return expected;
}

// Calls itself for components, passing true for isComponent. An ASSERT that fails ends just the
// current call; the caller goes on with the next sibling.
void ExpectMatches(const ElementDescription& d, const Element& e,
                   bool isComponent, const EncodedFile& encoded) {
  EXPECT_EQ(e.type, d.type);
  EXPECT_EQ(e.level, d.level);
  EXPECT_EQ(e.isComponent, isComponent);
  // Ids are file positions plus one, so an element at offset 0 has id 1 and not 0.
  EXPECT_EQ(e.id, e.offset + 1);
  EXPECT_EQ(e.raw.size % 2, 0u);
  // A named view is the one kind expected to have a display header but no symbology, so its
  // colour, weight and style are not compared.
  bool isNamedView = d.type == ElementType::kGroupData &&
                     d.level == GroupDataLevel::kNamedView;
  EXPECT_TRUE(e.hasDisplayHeader);
  EXPECT_EQ(e.hasSymbology, !isNamedView);
  if (e.hasSymbology) {
    EXPECT_EQ(e.color, d.color);
    EXPECT_EQ(e.weight, d.weight);
    EXPECT_EQ(e.style, d.style);
  }
  EXPECT_EQ(e.ElementClassValue(), d.elementClass);
  EXPECT_EQ(e.graphicGroup, d.graphicGroup);
  // The attributes bit is masked out because it follows from the presence of linkages and not from
  // propertyBits; the next check covers it. The element class shares this word with the property
  // bits.
  EXPECT_EQ(e.properties & ~Property::kAttributes,
            d.propertyBits | d.elementClass);
  EXPECT_EQ(e.HasProperty(Property::kAttributes), !d.linkages.empty());
  // The counts must agree before the loop, which indexes both lists.
  ASSERT_EQ(e.linkages.size(), d.linkages.size());
  for (std::size_t i = 0; i < d.linkages.size(); ++i) {
    EXPECT_EQ(std::vector<std::uint8_t>(e.linkages[i].bytes.begin(),
                                        e.linkages[i].bytes.end()),
              d.linkages[i])
        << "linkage " << i;
  }
  EXPECT_TRUE(ExpectedPayload(d, e) == e.payload)
      << "payload of type " << d.type;
  // Elements without a decoded payload are compared as raw bytes, starting after the 36 bytes of
  // header and symbology.
  if (std::holds_alternative<NoPayload>(d.payload)) {
    std::vector<std::uint8_t> body(e.raw.begin() + 36, e.raw.end());
    // Cuts off whatever follows the described body, such as a pad byte: a 5-byte body cannot fill
    // whole words, so its record needs a sixth byte.
    body.resize(d.body.size());
    EXPECT_EQ(body, d.body);
  }
  // Looks up the writer's own location by offset, for components as well as top-level elements.
  // The flag makes a missing location fail instead of silently skipping the size checks.
  bool found = false;
  for (const ElementLocation& at : encoded.locations) {
    if (at.offset != e.offset)
      continue;
    found = true;
    EXPECT_EQ(at.size, e.raw.size);
    EXPECT_EQ(at.spanSize, e.spanSize);
  }
  EXPECT_TRUE(found);
  ASSERT_EQ(e.components.size(), d.components.size());
  for (std::size_t i = 0; i < d.components.size(); ++i) {
    // Traces nest with the recursion, so a failure deep in a complex element shows the path of
    // component indexes to it.
    SCOPED_TRACE("component " + std::to_string(i));
    ExpectMatches(d.components[i], e.components[i], true, encoded);
  }
}

// The parameter says whether the file is 3D.
class RoundTrip : public testing::TestWithParam<bool> {};

TEST_P(RoundTrip, EveryElementKindReadsBackAsWritten) {
  bool is3d = GetParam();
  // Each kind gets a file of its own, so an element before it cannot influence the result.
  for (const ExampleKind& kind : ExampleElementKinds(is3d)) {
    SCOPED_TRACE(kind.name);
    FileDescription description;
    description.is3d = is3d;
    description.elements = {kind.element};
    EncodedFile encoded = Encode(description);
    ReadResult result = ReadDesignBuffer(encoded.bytes);
    ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
    // The message after << is evaluated only on failure, when damages is not empty, so front() is
    // valid there.
    ASSERT_TRUE(result.file->damages.empty())
        << result.file->damages.front().message;
    std::vector<const Element*> elements = ElementsAfterHeader(*result.file);
    ASSERT_EQ(elements.size(), 1u);
    ExpectMatches(kind.element, *elements[0], false, encoded);
  }
}

// Decoding again reuses the element it decodes into: nothing of the element
// decoded before (its linkages, points, symbology, components) may stay.
TEST_P(RoundTrip, EveryElementKindDecodesAgainIntoOneElementAsWritten) {
  bool is3d = GetParam();
  FileDescription description;
  description.is3d = is3d;
  std::vector<ExampleKind> kinds = ExampleElementKinds(is3d);
  for (const ExampleKind& kind : kinds)
    description.elements.push_back(kind.element);
  EncodedFile encoded = Encode(description);
  ReadResult result = ReadDesignBuffer(encoded.bytes);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  std::vector<const Element*> elements = ElementsAfterHeader(*result.file);
  ASSERT_EQ(elements.size(), kinds.size());
  // Declared outside the lambda so that every decode starts from what the one before it left
  // behind.
  Element again;
  // A failed ASSERT returns from this lambda alone, so the remaining kinds are still decoded.
  auto decodeAgain = [&](std::size_t i) {
    SCOPED_TRACE(kinds[i].name);
    // The span, not the size of the header record, is passed so that the components are decoded
    // too.
    ASSERT_TRUE(DecodeElementAt(*result.file, elements[i]->offset,
                                elements[i]->spanSize, again));
    ExpectMatches(kinds[i].element, again, false, encoded);
  };
  // The forward pass decodes each kind after its predecessor and the backward pass after its
  // successor, so leftovers are tested from both neighbours. The last kind is decoded twice in a
  // row.
  for (std::size_t i = 0; i < kinds.size(); ++i)
    decodeAgain(i);
  // The test comes before the decrement: three kinds give 2, 1, 0. With an unsigned index, a
  // condition i >= 0 would never end the loop.
  for (std::size_t i = kinds.size(); i-- > 0;)
    decodeAgain(i);
}

TEST_P(RoundTrip, FileHeaderReadsBackAsWritten) {
  FileDescription description = ExampleFile(GetParam());
  description.subUnitsPerMaster = 12;
  description.uorPerSubUnit = 8000;
  description.masterUnitName = "ft";
  description.subUnitName = "in";
  description.views[3].flags = 0x0080;
  // Bit 0 of byte 0 is level 1 and bit 7 of byte 7 is level 64 (7 * 8 + 8), the two ends of the
  // mask. The IsLevelShown checks below rely on this.
  description.views[3].levelMask = {0x01, 0, 0, 0, 0, 0, 0, 0x80};
  description.views[3].rotation = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  description.views[3].activeZ = -25;
  description.levelSymbology =
      LevelSymbologyPayload{std::vector<std::uint16_t>(64, 0x0309), true, 5};
  ReadResult result = ReadDesignBuffer(Encode(description).bytes);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  const DesignFile& file = *result.file;
  EXPECT_EQ(file.header.is3d, GetParam());
  EXPECT_EQ(file.header.subUnitsPerMaster, 12);
  EXPECT_EQ(file.header.uorPerSubUnit, 8000);
  // 12 sub-units of 8000 units each give 96000, which a double holds exactly.
  EXPECT_EQ(file.header.UorPerMasterUnit(), 96000.0);
  EXPECT_EQ(file.header.masterUnitName, "ft");
  EXPECT_EQ(file.header.subUnitName, "in");
  EXPECT_EQ(file.header.globalOrigin, description.globalOrigin);
  for (int i = 0; i < kViewCount; ++i)
    EXPECT_TRUE(file.header.views[i] == description.views[i]) << i;
  EXPECT_TRUE(file.header.views[0].IsOn());
  EXPECT_FALSE(file.header.views[1].IsOn());
  EXPECT_TRUE(file.header.views[3].IsLevelShown(1));
  EXPECT_FALSE(file.header.views[3].IsLevelShown(2));
  EXPECT_TRUE(file.header.views[3].IsLevelShown(64));
  ASSERT_TRUE(file.levelSymbology);
  EXPECT_TRUE(*file.levelSymbology == *description.levelSymbology);
  EXPECT_EQ(file.levelSymbology->WordOfLevel(63), 0x0309);
  ASSERT_TRUE(file.colorTable);
  EXPECT_EQ(file.colorTable->byIndex[255],
            (Rgb{255, 0, 249})); // the first stored triple
  // Both expected colours fit the triple i, 255 - i, 7 * i mod 256: for 3 that is 3, 252, 21, and
  // for 255 it is 255, 0, 249.
  EXPECT_EQ(file.colorTable->byIndex[3], (Rgb{3, 252, 21}));
  EXPECT_EQ(ElementsAfterHeader(file).size(), description.elements.size());
}

// testing::Bool() runs each TEST_P for false and true. The lambda's strings become part of the
// test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Dimensions, RoundTrip, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("ThreeD")
                                              : std::string("TwoD");
                         });

// The level serves as the line's identity in the stream tests, where it shows which elements
// survived and in what order.
ElementDescription SimpleLine(int level) {
  ElementDescription line;
  line.level = level;
  line.payload = LinePayload{{0, 0, 0}, {100, 200, 0}};
  return line;
}

TEST(ElementStream, RangeIsDecodedFromOffsetBinary) {
  FileDescription description;
  ElementDescription line;
  // No range is set, so the writer derives it. The low corner mixes both ends, x from the start
  // and y from the end, which a range copied from the endpoints would get wrong.
  line.payload = LinePayload{{-1000, 2000, 0}, {4000, -2500, 0}};
  description.elements = {line};
  EncodedFile encoded = Encode(description);
  std::size_t at = encoded.TopLevel(0).offset;
  // -1000 + 2^31 is 0x7FFFFC18. Its high word 0x7FFF is stored first as FF 7F, so the 7F is at
  // byte 5 of the element.
  EXPECT_EQ(encoded.bytes[at + 4 + 1],
            0x7F); // low x = -1000: top bit clear, high word first
  ReadResult result = ReadDesignBuffer(encoded.bytes);
  const Element& e = *ElementsAfterHeader(*result.file)[0];
  EXPECT_EQ(e.range.low, (Point3d{-1000, -2500, 0}));
  EXPECT_EQ(e.range.high, (Point3d{4000, 2000, 0}));
}

TEST(ElementStream, FullCircleSweepIsStoredAsZero) {
  FileDescription description;
  ElementDescription arc;
  arc.type = ElementType::kArc;
  arc.payload = ArcPayload{0, 360, 100, 100, Orientation{}, {0, 0, 0}};
  description.elements = {arc};
  EncodedFile encoded = Encode(description);
  std::size_t at = encoded.TopLevel(0).offset;
  // Bytes 40 to 43 are the sweep field. Zero there must read back as a full 360 degrees, not as an
  // empty arc.
  for (int i = 40; i < 44; ++i)
    EXPECT_EQ(encoded.bytes[at + i], 0) << i;
  ReadResult result = ReadDesignBuffer(encoded.bytes);
  EXPECT_EQ(std::get<ArcPayload>(ElementsAfterHeader(*result.file)[0]->payload)
                .sweepDegrees,
            360.0);
}

TEST(ElementStream, DeletedElementsAreSkippedAndCounted) {
  FileDescription description;
  ElementDescription deleted = SimpleLine(2);
  deleted.deleted = true;
  ElementDescription cell;
  cell.type = ElementType::kCellHeader;
  cell.payload = CellPayload{};
  ElementDescription deletedComponent = SimpleLine(4);
  deletedComponent.deleted = true;
  // Deletes the middle component, so the reader has to step over it and still find the one behind
  // it inside the cell.
  cell.components = {SimpleLine(3), deletedComponent, SimpleLine(5)};
  description.elements = {SimpleLine(1), deleted, cell};
  ReadResult result = ReadDesignBuffer(Encode(description).bytes);
  ASSERT_EQ(result.status, ReadStatus::Success);
  std::vector<const Element*> elements = ElementsAfterHeader(*result.file);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0]->level, 1);
  ASSERT_EQ(elements[1]->components.size(), 2u);
  EXPECT_EQ(elements[1]->components[0].level, 3);
  EXPECT_EQ(elements[1]->components[1].level, 5);
  // The top-level line and the cell's component each count once.
  EXPECT_EQ(result.file->deletedElementCount, 2u);
}

struct StreamEndCase {
  const char* name;
  bool endMarker;
  bool pad;
  std::vector<std::uint8_t> trailer; // bytes added after what the writer wrote
};

TEST(ElementStream, EndsAtTheMarkerPaddingOrEndOfFile) {
  // Bytes after a marker must be ignored, even when they are not zero. Without a marker, the end
  // of the data or a run of zeros ends the stream, and none of these endings counts as damage.
  const StreamEndCase cases[] = {
      {"marker", true, false, {}},
      {"marker and block padding", true, true, {}},
      {"marker then garbage", true, false, {0x12, 0x34, 0x56}},
      {"physical end", false, false, {}},
      {"zero padding without marker", false, false,
       std::vector<std::uint8_t>(300, 0)},
  };
  for (const StreamEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    FileDescription description;
    description.elements = {SimpleLine(1), SimpleLine(2)};
    description.writeEndMarker = c.endMarker;
    description.padToBlock = c.pad;
    EncodedFile encoded = Encode(description);
    encoded.bytes.insert(encoded.bytes.end(), c.trailer.begin(),
                         c.trailer.end());
    ReadResult result = ReadDesignBuffer(encoded.bytes);
    ASSERT_EQ(result.status, ReadStatus::Success);
    EXPECT_TRUE(result.file->damages.empty());
    EXPECT_EQ(ElementsAfterHeader(*result.file).size(), 2u);
    // Holds for the cases without a marker too: both values then give the position right after the
    // last element.
    EXPECT_EQ(result.file->endOffset, encoded.endMarkerOffset);
    if (c.pad) {
      EXPECT_EQ(encoded.bytes.size() % 512, 0u);
    }
  }
}

TEST(ElementStream, ComponentsAreFoundByLengthNotByTheComplexBit) {
  // A complex chain header that sets the complex bit on itself and carries
  // its four attribute words as an all-zero database linkage, as some
  // writers do; and a stray component after it.
  FileDescription description;
  ElementDescription chain;
  chain.type = ElementType::kComplexChain;
  chain.payload = ComplexPayload{};
  chain.components = {SimpleLine(1), SimpleLine(2)};
  description.elements = {chain, SimpleLine(3)};
  EncodedFile encoded = Encode(description);
  const ElementLocation& header = encoded.TopLevel(0);
  // Points into encoded.bytes, so the buffer must not grow while h is in use.
  std::uint8_t* h = encoded.bytes.data() + header.offset;
  h[0] |= 0x80;
  // The index counts words from byte 32: 32 + 4 * 2 = 40. The linkage found there is the 8 bytes
  // checked below.
  h[30] = 4; // attribute index: linkages at byte 40
  // Byte 33 is the high half of the little-endian properties word at 32, so this sets 0x0800,
  // which announces the linkages.
  h[33] |= 0x08;
  // The line after the chain now looks like a component. It still must not join the chain, whose
  // length ends before it, and it is reported at top level with isComponent set.
  encoded.bytes[encoded.TopLevel(1).offset] |= 0x80;
  ReadResult result = ReadDesignBuffer(encoded.bytes);
  ASSERT_EQ(result.status, ReadStatus::Success);
  ASSERT_TRUE(result.file->damages.empty());
  std::vector<const Element*> elements = ElementsAfterHeader(*result.file);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0]->components.size(), 2u);
  ASSERT_EQ(elements[0]->linkages.size(), 1u);
  EXPECT_FALSE(elements[0]->linkages[0].isUserData);
  EXPECT_EQ(elements[0]->linkages[0].bytes.size, 8u);
  EXPECT_EQ(elements[1]->level, 3);
  EXPECT_TRUE(elements[1]->isComponent);
}

TEST(ElementStream, IdsAreStableFilePositions) {
  EncodedFile encoded = Encode(ExampleFile(false));
  ReadResult first = ReadDesignBuffer(encoded.bytes);
  ReadResult second = ReadDesignBuffer(encoded.bytes);
  ASSERT_EQ(first.file->elements.size(), second.file->elements.size());
  for (std::size_t i = 0; i < first.file->elements.size(); ++i) {
    EXPECT_EQ(first.file->elements[i].id, second.file->elements[i].id);
    // Agrees with the id rule in ExpectMatches, offset + 1, as long as the first location is at
    // offset 0.
    EXPECT_EQ(first.file->elements[i].id,
              encoded.locations[0].offset + 1 + first.file->elements[i].offset);
  }
}

TEST(ElementStream, GraphicAndFileLevelElementsAreTold) {
  ReadResult result = ReadDesignBuffer(Encode(ExampleFile(false)).bytes);
  // Counts over every element of the file and not through ElementsAfterHeader, because the header
  // group belongs to the file-level total.
  int graphic = 0, fileLevel = 0;
  for (const Element& e : result.file->elements)
    (IsGraphic(e) ? graphic : fileLevel)++;
  // File level: TCB, digitizer, level symbology, shared cell definition, tag
  // set, two references, named view, colour table.
  EXPECT_EQ(fileLevel, 9);
  EXPECT_GT(graphic, 15);
}

TEST(Linkages, KnownLinkagesDecode) {
  // Copies the kind out of the temporary vector; a reference to its first entry would dangle after
  // this statement. The next line guards against a changed order of the examples.
  ExampleKind line = ExampleElementKinds(false)[0];
  ASSERT_EQ(line.name, "line");
  FileDescription description;
  description.elements = {line.element, ExampleElementKinds(false)[2].element};
  ReadResult result = ReadDesignBuffer(Encode(description).bytes);
  std::vector<const Element*> elements = ElementsAfterHeader(*result.file);
  const std::vector<Linkage>& links = elements[0]->linkages;
  ASSERT_EQ(links.size(), 3u);
  EXPECT_TRUE(links[0].isUserData);
  EXPECT_EQ(links[0].userId, 0x1234);
  EXPECT_EQ(links[0].headerWord, 0x1004);
  // A user linkage with an id that is not a database's must give no link, rather than one filled
  // from unrelated bytes.
  EXPECT_FALSE(DecodeDatabaseLink(links[0]));
  std::optional<DatabaseLink> odbc = DecodeDatabaseLink(links[1]);
  ASSERT_TRUE(odbc);
  EXPECT_EQ(odbc->databaseId, kLinkageIdOdbc);
  EXPECT_EQ(odbc->entityNumber, 7);
  EXPECT_EQ(odbc->mslink, 4711u);
  std::optional<DatabaseLink> dmrs = DecodeDatabaseLink(links[2]);
  ASSERT_TRUE(dmrs);
  // This link has no vendor id and reports 0. Its number 0x123456 uses all three bytes of a 24-bit
  // field, so a dropped or swapped byte would show.
  EXPECT_EQ(dmrs->databaseId, 0);
  EXPECT_EQ(dmrs->entityNumber, 3);
  EXPECT_EQ(dmrs->mslink, 0x123456u);
  ASSERT_EQ(elements[1]->linkages.size(), 1u);
  EXPECT_EQ(DecodeFillColor(elements[1]->linkages[0]), 83);
}

} // namespace
} // namespace DgnV7
