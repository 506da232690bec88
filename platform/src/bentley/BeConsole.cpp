#include "Bentley/BeConsole.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

struct ConsoleState {
  std::mutex mutex;
  std::string text;
  bool echo = false;
};

ConsoleState& State() {
  static ConsoleState state;
  return state;
}

std::string FormatV(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0)
    return std::string();
  std::string out(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<size_t>(length));
  return out;
}

}  // namespace

namespace Bentley {

void BeConsole::Printf(const char* format, ...) {
  if (format == nullptr)
    return;
  va_list args;
  va_start(args, format);
  std::string text = FormatV(format, args);
  va_end(args);

  ConsoleState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.text += text;
  if (state.echo) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

}  // namespace Bentley

namespace standin {

std::string Console::CapturedText() {
  ConsoleState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.text;
}

std::vector<std::string> Console::CapturedLines() {
  std::string text = CapturedText();
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

void Console::Clear() {
  ConsoleState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.text.clear();
}

void Console::SetEcho(bool on) {
  ConsoleState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.echo = on;
}

bool Console::IsEchoOn() {
  ConsoleState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.echo;
}

}  // namespace standin
