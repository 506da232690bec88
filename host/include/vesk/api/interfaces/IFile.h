//===- vesk/api/interfaces/IFile.h - A file of the exchange ---------------===//
//
// Bases: IAttributeSets (primary; slots 0-10), IObject, IUnit.
// Own slots: 11 ReservedQuery, 12 NumberOfChildren, 13 Child, 14 IsRootFile,
// 15 SetDisplayLengthUnit, 16 FullPath, 17 TimeStamp, 18 RefFileCount,
// 19 RefFileIdAndPath.
//
// Units: IFile answers the IUnit getters itself. A file's length unit and
// display angle unit are not specified; its display length unit is the one
// last given to SetDisplayLengthUnit, and not specified before.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_IFILE_H
#define VESK_API_INTERFACES_IFILE_H

#include "vesk/Export.h"
#include "vesk/api/ChildIds.h"
#include "vesk/api/Time.h"
#include "vesk/api/interfaces/IAttributeSets.h"
#include "vesk/api/interfaces/IObject.h"
#include "vesk/api/interfaces/IUnit.h"

#include <cstddef>
#include <cstdint>

namespace Vesk {

class VESK_API_EXPORT IFile : public IAttributeSets,
                              public IObject,
                              public IUnit {
public:
  IFile() = default;
  ~IFile() override;

  void AcceptVisitor(ObjectVisitor *visitor) const override;

  IsValueSpecifiedEnum LengthUnit(UnitTypeEnum &unit) const override;
  IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum &unit) const override;
  IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum &unit) const override;

  /// Reserved; 0 by default.
  virtual std::int32_t ReservedQuery() const;
  /// 0 by default.
  virtual std::size_t NumberOfChildren() const;
  /// The child at \p index; the default, having no children, throws
  /// std::out_of_range.
  virtual FileChildId Child(std::size_t index) const;
  /// Whether this is the file the exchange started from; false by default.
  virtual bool IsRootFile() const;
  /// Sets the unit DisplayLengthUnit answers.
  virtual void SetDisplayLengthUnit(UnitTypeEnum unit);
  /// The file's full path; not specified by default.
  virtual IsValueSpecifiedEnum FullPath(UTF16String &path) const;
  /// The file's time stamp; not specified by default.
  virtual IsValueSpecifiedEnum TimeStamp(Time &time) const;
  /// Number of files this one refers to; 0 by default.
  virtual std::size_t RefFileCount() const;
  /// The id and path of the referred file at \p index; not specified by
  /// default.
  virtual IsValueSpecifiedEnum
  RefFileIdAndPath(std::size_t index, UTF8String &id, UTF16String &path) const;

private:
  UnitTypeEnum displayLengthUnit = UnitTypeEnum::Unset;
  bool hasDisplayLengthUnit = false;
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_IFILE_H
