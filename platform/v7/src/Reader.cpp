/*
 * Reads a V7 design file from a path or a buffer and returns it decoded, or a status and a message
 * saying why not. For a path, Read refuses what is not a regular file, judges the first bytes with
 * Classify and only then loads the rest; both ways meet in Decode. Decode moves the bytes into the
 * DesignFile, decodes the file header and then runs the element stream, which records damage in
 * file.damages. Damage inside the header group makes the whole read fail, while later damage
 * leaves the result a success, with DamageLine to sum it up.
 */
#include "DgnV7/Reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>

#include "DgnV7/Numbers.h"
#include "ElementStream.h"

namespace DgnV7 {

namespace {

// A V7 signature is the file header's first four bytes.
constexpr std::size_t kSignatureSize = 4;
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
  // Takes in at most two elements, and needs four bytes of each to see its type and length. The
  // mask drops the top bit of the type byte, so 0x88 still counts as type 8.
  for (int i = 0; i < 2 && end + 4 <= bytes.size(); ++i) {
    int type = bytes[end + 1] & 0x7F;
    if (type != ElementType::kDigitizerSetup &&
        type != ElementType::kLevelSymbology)
      break;
    // The length field counts the 16-bit words after the first four bytes: a value of 10 makes an
    // element of 4 + 2 * 10 = 24 bytes.
    end += 4 + 2 * std::size_t{ReadUInt16(bytes.data() + end + 2)};
  }
  return end;
}

// Looks at the first damage only, which relies on the list being in order of offset. Damage
// exactly at the end of the header group belongs to the elements and does not count.
bool DamagesFileHeader(const DesignFile& file) {
  return !file.damages.empty() &&
         file.damages.front().offset < EndOfHeaderGroup(file.bytes);
}

} // namespace

// Gives the first damage in full and only counts the others: three damages end in "; 2 more
// damaged elements after it". The last one's offset is added only if it ended the stream. A file
// without damage gives an empty string.
std::string DamageLine(const DesignFile& file) {
  if (file.damages.empty())
    return std::string();
  std::string line = file.damages.front().message;
  std::size_t more = file.damages.size() - 1;
  if (more == 0)
    return line;
  line += "; " + std::to_string(more) +
          (more == 1 ? " more damaged element" : " more damaged elements") +
          " after it";
  const Damage& last = file.damages.back();
  if (last.endsStream)
    line += ", the last at byte " + std::to_string(last.offset) +
            " ending the element stream";
  return line;
}

const char* ToString(ReadStatus status) {
  switch (status) {
  case ReadStatus::Success:
    return "success";
  case ReadStatus::NotFound:
    return "file not found";
  case ReadStatus::IsDirectory:
    return "a directory";
  case ReadStatus::NotRegularFile:
    return "not a regular file";
  case ReadStatus::Unreadable:
    return "file not readable";
  case ReadStatus::TooShort:
    return "too short for a design file";
  case ReadStatus::NotDesignFile:
    return "not a design file";
  case ReadStatus::V8Format:
    return "unknown format (V8 design file)";
  case ReadStatus::DamagedHeader:
    return "damaged design file header";
  }
  // Reached only by a value outside the enumeration. As the switch has no default, compilers that
  // check enumeration switches can warn when a new status is not handled.
  return "unknown status";
}

bool HasDesignFileSignature(const std::uint8_t* data, std::size_t size) {
  if (size < kSignatureSize)
    return false;
  // The first byte has one value for 2D and another for 3D files. The last two bytes hold the
  // length 0x02FE = 766 words, which makes a header element of 4 + 2 * 766 = 1536 bytes.
  return (data[0] == 0x08 || data[0] == 0xC8) && data[1] == 0x09 &&
         data[2] == 0xFE && data[3] == 0x02;
}

bool HasCompoundFileSignature(const std::uint8_t* data, std::size_t size) {
  // The size test must come first, since memcmp reads eight bytes and an empty vector may give a
  // null pointer.
  return size >= sizeof kCompoundFileSignature &&
         std::memcmp(data, kCompoundFileSignature,
                     sizeof kCompoundFileSignature) == 0;
}

namespace {

// Why the first bytes of a file (all of it, or at least its first
// kFileHeaderSize bytes) are not those of a V7 design file; Success when
// they are.
ReadResult Classify(const std::vector<std::uint8_t>& bytes) {
  // The order of the tests decides the message. A compound file is named as V8 before the V7
  // signature can reject it, and a foreign file of 10 bytes is "not a design file" rather than too
  // short, because the signature is tested before the full header size.
  const std::size_t size = bytes.size();
  if (HasCompoundFileSignature(bytes.data(), size)) {
    return Failure(
        ReadStatus::V8Format,
        "a V8 design file (an OLE compound file), which is not read");
  }
  if (size < kSignatureSize) {
    return Failure(ReadStatus::TooShort,
                   size == 0 ? std::string("an empty file")
                             : "too short for a design file: " +
                                   std::to_string(size) + " bytes");
  }
  if (!HasDesignFileSignature(bytes.data(), size)) {
    return Failure(
        ReadStatus::NotDesignFile,
        "not a design file: it does not start with a V7 design file header");
  }
  if (size < kFileHeaderSize) {
    return Failure(
        ReadStatus::TooShort,
        "too short for a design file: it ends inside its file header, after " +
            std::to_string(size) + " of " + std::to_string(kFileHeaderSize) +
            " bytes");
  }
  ReadResult result;
  result.status = ReadStatus::Success;
  return result;
}

ReadResult Decode(std::vector<std::uint8_t> bytes, const ElementSink* sink,
                  GraphicDetail detail) {
  // Read has already classified the first bytes, but a caller's buffer comes here unexamined, so
  // the test is needed for that path.
  ReadResult classified = Classify(bytes);
  if (classified.status != ReadStatus::Success)
    return classified;
  auto file = std::make_unique<DesignFile>();
  file->bytes = std::move(bytes);
  DecodeFileHeader(*file);
  // Works on file->bytes because `bytes` has been moved from. The element stream comes after
  // DecodeFileHeader and must be finished before the damages can be judged below.
  DecodeElementStream(*file, sink, EndOfHeaderGroup(file->bytes), detail);
  if (DamagesFileHeader(*file)) {
    return Failure(ReadStatus::DamagedHeader,
                   "the design file header is damaged: " +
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

// Appends up to `wanted` bytes of `stream` to `bytes` (all that is left when
// `wanted` is 0); false on a read error.
bool ReadInto(std::FILE* stream, std::vector<std::uint8_t>& bytes,
              std::size_t wanted) {
  std::uint8_t chunk[1 << 16];
  std::size_t got = 0;
  do {
    std::size_t ask = sizeof chunk;
    // With 100000 bytes wanted, the first round asks for 65536 and the second for 34464. The
    // difference cannot reach zero here, as the loop ends once `got` equals `wanted`.
    if (wanted != 0)
      ask = std::min(ask, wanted - got);
    std::size_t read = std::fread(chunk, 1, ask, stream);
    if (read == 0)
      break;
    bytes.insert(bytes.end(), chunk, chunk + read);
    got += read;
  } while (wanted == 0 || got < wanted);
  // fread returns 0 both at the end of the file and on an error, and only ferror tells them apart.
  // A file shorter than `wanted` is therefore a success with fewer bytes.
  return std::ferror(stream) == 0;
}

// What the path names, when it is not a regular file that may be read.
std::optional<ReadResult> RefusedPath(const std::filesystem::path& path) {
  // This overload of status reports through `error` instead of throwing, and it follows symbolic
  // links, so a link to a regular file is accepted. The check comes before opening because opening
  // a pipe could block.
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(path, error);
  switch (status.type()) {
  case std::filesystem::file_type::not_found:
    return Failure(ReadStatus::NotFound, "no such file");
  case std::filesystem::file_type::regular:
    return std::nullopt;
  case std::filesystem::file_type::directory:
    return Failure(ReadStatus::IsDirectory, "a directory, not a design file");
  case std::filesystem::file_type::none:
  case std::filesystem::file_type::unknown:
    return Failure(ReadStatus::Unreadable,
                   "cannot be examined: " + error.message());
  default:
    return Failure(
        ReadStatus::NotRegularFile,
        "not a regular file (a device, pipe or socket), which is never read");
  }
}

// Reads the file whole once its first bytes show a design file, into one
// vector reserved for the file's size.
ReadResult Read(const std::filesystem::path& path, const ElementSink* sink,
                GraphicDetail detail) {
  if (std::optional<ReadResult> refused = RefusedPath(path))
    return std::move(*refused);
  std::FILE* stream = OpenForReading(path);
  if (!stream)
    return Failure(ReadStatus::Unreadable,
                   std::string("cannot be opened: ") + std::strerror(errno));
  // Closes the stream on every way out below, including the early returns and exceptions.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(stream, &std::fclose);

  std::vector<std::uint8_t> bytes;
  if (!ReadInto(stream, bytes, kFileHeaderSize)) {
    return Failure(ReadStatus::Unreadable,
                   std::string("cannot be read: ") + std::strerror(errno));
  }
  // Judging the header bytes alone spares loading a large file that is no design file.
  ReadResult classified = Classify(bytes);
  if (classified.status != ReadStatus::Success)
    return classified;

  try {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    // The size serves only to reserve memory. If it cannot be found or the file grows meanwhile,
    // the next ReadInto still continues from the current position to the end and the vector grows
    // as needed.
    if (!error && size > bytes.size())
      bytes.reserve(static_cast<std::size_t>(size));
    if (!ReadInto(stream, bytes, 0)) {
      return Failure(ReadStatus::Unreadable,
                     std::string("cannot be read: ") + std::strerror(errno));
    }
  } catch (const std::bad_alloc&) {
    return Failure(ReadStatus::Unreadable, "too large to be read into memory");
  } catch (const std::length_error&) {
    return Failure(ReadStatus::Unreadable, "too large to be read into memory");
  }
  bytes.shrink_to_fit();
  return Decode(std::move(bytes), sink, detail);
}

} // namespace

// Without a sink, Decode gets a null pointer and the detail is kWhole.
ReadResult ReadDesignBuffer(std::vector<std::uint8_t> bytes) {
  return Decode(std::move(bytes), nullptr, GraphicDetail::kWhole);
}

ReadResult ReadDesignBuffer(std::vector<std::uint8_t> bytes,
                            const ElementSink& sink, GraphicDetail detail) {
  return Decode(std::move(bytes), &sink, detail);
}

ReadResult ReadDesignFile(const std::filesystem::path& path) {
  return Read(path, nullptr, GraphicDetail::kWhole);
}

ReadResult ReadDesignFile(const std::filesystem::path& path,
                          const ElementSink& sink, GraphicDetail detail) {
  return Read(path, &sink, detail);
}

} // namespace DgnV7
