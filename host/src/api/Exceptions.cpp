//===- Exceptions.cpp - Exceptions of the host library --------------------===//

#include "vesk/api/Exceptions.h"

#include "vesk/api/StringUtil.h"

namespace Vesk {

Exception::~Exception() = default;

const char *Exception::what() const noexcept { return message.c_str(); }

Exception *Exception::Clone() const { return new Exception(*this); }

const char *Exception::KindName() const { return "Exception"; }

FileException::FileException() { UpdateMessage(); }

FileException::FileException(const UTF16String &name, FileErrorCodeEnum code)
    : fileName(name), errorCode(code) {
  UpdateMessage();
}

FileException::~FileException() = default;

void FileException::SetFileName(const UTF16String &name) {
  fileName = name;
  UpdateMessage();
}

void FileException::SetErrorCode(FileErrorCodeEnum code) {
  errorCode = code;
  UpdateMessage();
}

void FileException::UpdateMessage() {
  SetMessage(fileName.ToUTF8() + " (file error " +
             StringUtil::FromInt(EnumValue(errorCode)) + ")");
}

Exception *FileException::Clone() const { return new FileException(*this); }

const char *FileException::KindName() const { return "FileException"; }

GeneralException::~GeneralException() = default;

Exception *GeneralException::Clone() const {
  return new GeneralException(*this);
}

const char *GeneralException::KindName() const { return "GeneralException"; }

} // namespace Vesk
