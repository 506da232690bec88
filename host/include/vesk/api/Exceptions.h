//===- vesk/api/Exceptions.h - Exceptions of the host library -------------===//
//
// Failures that stop a data exchange are thrown by value as one of these.
// Each carries a UTF-8 message and, optionally, the role of the component
// that reports it (a reporter that was never set is told apart from every
// role). They derive from std::exception, and what() answers the message.
//
// Clone() gives a heap copy of the most derived class, so that an event can
// keep an exception it was given.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_EXCEPTIONS_H
#define VESK_API_EXCEPTIONS_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"

#include <cstdint>
#include <exception>

namespace Vesk {

class VESK_API_EXPORT Exception : public std::exception {
public:
  Exception() = default;
  explicit Exception(const UTF8String &messageValue) : message(messageValue) {}
  ~Exception() override;

  const char *what() const noexcept override;
  const UTF8String &Message() const { return message; }
  void SetMessage(const UTF8String &text) { message = text; }

  void SetReporter(ComponentRoleEnum role) {
    reporter = role;
    hasReporter = true;
  }
  /// The reporter; ComponentRoleEnum::Unknown while none is set.
  ComponentRoleEnum Reporter() const { return reporter; }
  bool HasReporter() const { return hasReporter; }

  /// A heap copy of this exception, of its most derived class.
  virtual Exception *Clone() const;
  /// The class name: "Exception", "FileException", "GeneralException".
  virtual const char *KindName() const;

private:
  UTF8String message;
  ComponentRoleEnum reporter = ComponentRoleEnum::Unknown;
  bool hasReporter = false;
};

/// A file that could not be opened or read, with the reason as an error
/// code. SetFileName and SetErrorCode set the message to
/// "<file name> (file error <code>)"; SetMessage may replace it afterwards.
class VESK_API_EXPORT FileException : public Exception {
public:
  /// Why a file failed. The numbers are fixed; only the values 1, 4, 5, 7
  /// and 10 have names of the products' own, the other names are this
  /// library's.
  enum class FileErrorCodeEnum : std::int32_t {
    Unknown = 0, ///< no document or no file could be made
    FileNotFound = 1,
    AccessDenied = 2,
    ReadFailed = 3, ///< the file could not be read
    BadFile = 4,
    NoContent = 5,
    MissingModel = 7,
    RightsNotGranted = 10,
    UnsupportedVersion = 13,
    Corrupt = 16, ///< the file's data is damaged
  };

  FileException();
  FileException(const UTF16String &fileName, FileErrorCodeEnum code);
  ~FileException() override;

  void SetFileName(const UTF16String &name);
  const UTF16String &FileName() const { return fileName; }
  void SetErrorCode(FileErrorCodeEnum code);
  FileErrorCodeEnum ErrorCode() const { return errorCode; }

  Exception *Clone() const override;
  const char *KindName() const override;

private:
  void UpdateMessage();

  UTF16String fileName;
  FileErrorCodeEnum errorCode = FileErrorCodeEnum::Unknown;
};

/// The file error codes, also reachable without the class name.
using FileErrorCodeEnum = FileException::FileErrorCodeEnum;

/// Any other failure, described by its message.
class VESK_API_EXPORT GeneralException : public Exception {
public:
  GeneralException() = default;
  explicit GeneralException(const UTF8String &messageText)
      : Exception(messageText) {}
  ~GeneralException() override;

  Exception *Clone() const override;
  const char *KindName() const override;
};

} // namespace Vesk

#endif // VESK_API_EXCEPTIONS_H
