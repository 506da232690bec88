//===- ProducerInterfaces.cpp - Producer, universe and file interfaces ----===//

#include "vesk/api/interfaces/FileProperties.h"
#include "vesk/api/interfaces/FileQueryResult.h"
#include "vesk/api/interfaces/IProducer.h"
#include "vesk/api/interfaces/IUniverse.h"

namespace Vesk {
namespace {
constexpr IsValueSpecifiedEnum kNotSpecified =
    IsValueSpecifiedEnum::NotSpecified;
} // namespace

IProducer::~IProducer() = default;
const FileQueryResult *IProducer::QueryFile() { return nullptr; }
RootId IProducer::RootObjectId() const { return RootId(); }
const IUniverse *IProducer::LoadUniverse() { return nullptr; }
void IProducer::LoadParameterUtility(const UTF8String &) {}
const ProducerWorkdata *IProducer::WorkdataForAnalytics() { return nullptr; }
IObject *IProducer::Load(const UTF8String &) { return nullptr; }
void IProducer::Unload(const UTF8String &) {}
void IProducer::Dispose(const UTF8String &) {}
void IProducer::BeginProcess(const IdSet &, const FilterOptions *,
                             const EventManager *) {}
void IProducer::EndProcess() {}
void IProducer::WorkflowId(const UTF8String &) {}
UTF8String IProducer::SerializedJournalString() const { return UTF8String(); }
IsValueSpecifiedEnum
IProducer::ParseSerializedJournalString(const UTF8String &) {
  return kNotSpecified;
}

IUniverse::~IUniverse() = default;
IsValueSpecifiedEnum IUniverse::DefaultCurveColor(Color &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IUniverse::DefaultSurfaceColor(Color &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IUniverse::ViewingData(::Vesk::ViewingData &) const {
  return kNotSpecified;
}
unsigned IUniverse::NumberOfUniverseProperties() const { return 0; }
IsValueSpecifiedEnum IUniverse::UniversePropertyAt(unsigned, UTF8String &,
                                                   Variant &) const {
  return kNotSpecified;
}
::Vesk::PropertyDatabase *IUniverse::PropertyDatabase() const {
  return nullptr;
}
std::int32_t IUniverse::TextureUVOriginType() const { return 0; }
IsValueSpecifiedEnum IUniverse::DomainProjectContext(UTF8String &) const {
  return kNotSpecified;
}

FileQueryResult::~FileQueryResult() = default;
IsValueSpecifiedEnum FileQueryResult::IsReadable(bool &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileQueryResult::IsAssembly(bool &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileQueryResult::FileVersion(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileQueryResult::FutureFileVersion(UTF16String &) const {
  return kNotSpecified;
}

FileProperties::~FileProperties() = default;
IsValueSpecifiedEnum FileProperties::TextField1(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::TextField2(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::TextField3(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::Description(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::TextField4(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::TextField5(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::TextField6(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::Preprocessor(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::TimeStamp(Time &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::Authorisation(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::MassUnit(UnitTypeEnum &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum FileProperties::TimeUnit(UnitTypeEnum &) const {
  return kNotSpecified;
}
unsigned long FileProperties::CustomPropertyCount() const { return 0; }
IsValueSpecifiedEnum FileProperties::CustomPropertyAt(unsigned,
                                                      CustomProperty &) const {
  return kNotSpecified;
}

} // namespace Vesk
