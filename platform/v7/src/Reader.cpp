#include "DgnV7/Reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "DgnV7/Numbers.h"
#include "ElementStream.h"

namespace DgnV7 {

namespace {

constexpr std::uint8_t kCompoundFileSignature[8] = {0xD0, 0xCF, 0x11, 0xE0,
                                                    0xA1, 0xB1, 0x1A, 0xE1};

ReadResult Failure(ReadStatus status, std::string message) {
  ReadResult result;
  result.status = status;
  result.message = std::move(message);
  return result;
}

// Offset where the elements after the design file header start: past the
// file header and the digitizer setup and level symbology elements that
// directly follow it. Damage before this offset is damage of the file header.
std::size_t EndOfHeaderGroup(const std::vector<std::uint8_t>& bytes) {
  std::size_t end = kFileHeaderSize;
  for (int i = 0; i < 2 && end + 4 <= bytes.size(); ++i) {
    int type = bytes[end + 1] & 0x7F;
    if (type != ElementType::kDigitizerSetup && type != ElementType::kLevelSymbology) break;
    end += 4 + 2 * std::size_t{ReadUInt16(bytes.data() + end + 2)};
  }
  return end;
}

bool DamagesFileHeader(const DesignFile& file) {
  return !file.damages.empty() && file.damages.front().offset < EndOfHeaderGroup(file.bytes);
}

}  // namespace

std::string DamageLine(const DesignFile& file) {
  if (file.damages.empty()) return std::string();
  std::string line = file.damages.front().message;
  std::size_t more = file.damages.size() - 1;
  if (more == 0) return line;
  line += "; " + std::to_string(more) + (more == 1 ? " more damaged element" : " more damaged elements") + " after it";
  const Damage& last = file.damages.back();
  if (last.endsStream) line += ", the last at byte " + std::to_string(last.offset) + " ending the element stream";
  return line;
}

const char* ToString(ReadStatus status) {
  switch (status) {
    case ReadStatus::Success: return "success";
    case ReadStatus::NotFound: return "file not found";
    case ReadStatus::Unreadable: return "file not readable";
    case ReadStatus::NotDesignFile: return "not a design file";
    case ReadStatus::V8Format: return "unknown format (V8 design file)";
  }
  return "unknown status";
}

bool HasDesignFileSignature(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return false;
  return (data[0] == 0x08 || data[0] == 0xC8) && data[1] == 0x09 && data[2] == 0xFE &&
         data[3] == 0x02;
}

bool HasCompoundFileSignature(const std::uint8_t* data, std::size_t size) {
  return size >= sizeof kCompoundFileSignature &&
         std::memcmp(data, kCompoundFileSignature, sizeof kCompoundFileSignature) == 0;
}

namespace {

ReadResult Decode(std::vector<std::uint8_t> bytes, const ElementSink* sink) {
  if (HasCompoundFileSignature(bytes.data(), bytes.size())) {
    return Failure(ReadStatus::V8Format, "the file is an OLE compound file (a V8 design file)");
  }
  if (!HasDesignFileSignature(bytes.data(), bytes.size())) {
    return Failure(ReadStatus::NotDesignFile, "the file does not start with a V7 design file header");
  }
  if (bytes.size() < kFileHeaderSize) {
    return Failure(ReadStatus::NotDesignFile, "the design file header is cut off");
  }
  auto file = std::make_unique<DesignFile>();
  file->bytes = std::move(bytes);
  DecodeFileHeader(*file);
  DecodeElementStream(*file, sink, EndOfHeaderGroup(file->bytes));
  if (DamagesFileHeader(*file)) {
    return Failure(ReadStatus::NotDesignFile, "the design file header is damaged: " +
                                                  file->damages.front().message);
  }
  ReadResult result;
  result.status = ReadStatus::Success;
  result.file = std::move(file);
  return result;
}

std::FILE* OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
  return _wfopen(path.c_str(), L"rb");
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

ReadResult Read(const std::filesystem::path& path, const ElementSink* sink) {
  const std::string name = path.u8string();
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return Failure(ReadStatus::NotFound, "no file at " + name);
  }
  if (error) return Failure(ReadStatus::Unreadable, "cannot examine " + name + ": " + error.message());
  if (status.type() == std::filesystem::file_type::directory) {
    return Failure(ReadStatus::NotFound, name + " is a directory");
  }
  std::FILE* stream = OpenForReading(path);
  if (!stream) {
    return Failure(ReadStatus::Unreadable, "cannot open " + name + ": " + std::strerror(errno));
  }
  std::vector<std::uint8_t> bytes;
  std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error) bytes.reserve(static_cast<std::size_t>(size));
  std::uint8_t chunk[1 << 16];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  bool failed = std::ferror(stream) != 0;
  std::fclose(stream);
  if (failed) return Failure(ReadStatus::Unreadable, "cannot read " + name);
  bytes.shrink_to_fit();
  return Decode(std::move(bytes), sink);
}

}  // namespace

ReadResult ReadDesignBuffer(std::vector<std::uint8_t> bytes) { return Decode(std::move(bytes), nullptr); }

ReadResult ReadDesignBuffer(std::vector<std::uint8_t> bytes, const ElementSink& sink) {
  return Decode(std::move(bytes), &sink);
}

ReadResult ReadDesignFile(const std::filesystem::path& path) { return Read(path, nullptr); }

ReadResult ReadDesignFile(const std::filesystem::path& path, const ElementSink& sink) {
  return Read(path, &sink);
}

}  // namespace DgnV7
