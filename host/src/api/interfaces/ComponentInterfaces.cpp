//===- ComponentInterfaces.cpp - Components, files and instances ----------===//

#include "vesk/api/interfaces/IAssembly.h"
#include "vesk/api/interfaces/IComponent.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IInstance.h"
#include "vesk/api/interfaces/IPart.h"
#include "vesk/api/interfaces/ObjectVisitor.h"

#include <stdexcept>
#include <string>

namespace Vesk {
namespace {
constexpr IsValueSpecifiedEnum kNotSpecified =
    IsValueSpecifiedEnum::NotSpecified;

[[noreturn]] void ThrowNoChild(const char *kind) {
  throw std::out_of_range(std::string(kind) + ": no child at this index");
}
} // namespace

IComponent::~IComponent() = default;
const ::Vesk::FileProperties *IComponent::FileProperties() const {
  return nullptr;
}
IdSet IComponent::Styles() const { return IdSet(); }
bool IComponent::IsSingleUnderRoot_ex() const { return false; }
IdSet IComponent::ConfigSet() const { return IdSet(); }
IsValueSpecifiedEnum IComponent::DefaultConfigId(UTF8String &) const {
  return kNotSpecified;
}
IdSet IComponent::Materials() const { return IdSet(); }

IAssembly::~IAssembly() = default;

void IAssembly::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitAssembly(*this);
}

std::size_t IAssembly::NumberOfChildren() const { return 0; }
AssemblyChildId IAssembly::Child(std::size_t) const {
  ThrowNoChild("IAssembly");
}
std::size_t IAssembly::NumberOfOverridingVisibilities() const { return 0; }
void IAssembly::OverridingVisibility(std::size_t, IdSet &, bool &) const {}
std::size_t IAssembly::NumberOfOverridingStyles() const { return 0; }
void IAssembly::OverridingStyles(std::size_t, IdSet &, IdSet &) const {}
std::size_t IAssembly::NumberOfOverridingTransformation() const { return 0; }
void IAssembly::OverridingTransformation(std::size_t, IdSet &,
                                         Matrix3d &) const {}

IPart::~IPart() = default;

void IPart::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitPart(*this);
}

std::size_t IPart::NumberOfChildren() const { return 0; }
PartChildId IPart::Child(std::size_t) const { ThrowNoChild("IPart"); }

IFile::~IFile() = default;

void IFile::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitFile(*this);
}

IsValueSpecifiedEnum IFile::LengthUnit(UnitTypeEnum &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IFile::DisplayAngleUnit(UnitTypeEnum &) const {
  return kNotSpecified;
}

IsValueSpecifiedEnum IFile::DisplayLengthUnit(UnitTypeEnum &unit) const {
  if (!hasDisplayLengthUnit)
    return kNotSpecified;
  unit = displayLengthUnit;
  return IsValueSpecifiedEnum::Specified;
}

std::int32_t IFile::ReservedQuery() const { return 0; }
std::size_t IFile::NumberOfChildren() const { return 0; }
FileChildId IFile::Child(std::size_t) const { ThrowNoChild("IFile"); }
bool IFile::IsRootFile() const { return false; }

void IFile::SetDisplayLengthUnit(UnitTypeEnum unit) {
  displayLengthUnit = unit;
  hasDisplayLengthUnit = true;
}

IsValueSpecifiedEnum IFile::FullPath(UTF16String &) const {
  return kNotSpecified;
}
IsValueSpecifiedEnum IFile::TimeStamp(Time &) const { return kNotSpecified; }
std::size_t IFile::RefFileCount() const { return 0; }

IsValueSpecifiedEnum IFile::RefFileIdAndPath(std::size_t, UTF8String &,
                                             UTF16String &) const {
  return kNotSpecified;
}

IInstance::~IInstance() = default;

void IInstance::AcceptVisitor(ObjectVisitor *visitor) const {
  if (visitor)
    visitor->VisitInstance(*this);
}

InstanceChildId IInstance::InstanceChild() const { return InstanceChildId(); }
IsValueSpecifiedEnum IInstance::ConfigId(UTF8String &) const {
  return kNotSpecified;
}
IdSet IInstance::Materials() const { return IdSet(); }
IdSet IInstance::Styles() const { return IdSet(); }

} // namespace Vesk
