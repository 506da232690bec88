/*
 * Collects console text in one process-wide buffer, with an optional echo to stdout; writer and
 * readers share a state guarded by its mutex.
 */
#include "DgnPlatformStandIn/ConsoleCapture.h"

#include <cstdio>
#include <mutex>

#include "bentley/ConsoleSink.h"

namespace {

struct ConsoleState {
  std::mutex mutex;
  std::string text;
  bool echo = false;
};

ConsoleState& State() {
  // Built on first use, so text written during another file's static initialisation finds it
  // ready.
  static ConsoleState state;
  return state;
}

} // namespace

namespace standin {

void WriteToConsole(const std::string& text) {
  ConsoleState& state = State();
  // Held through the echo as well, so stdout gets concurrent texts in the order they were
  // captured.
  std::lock_guard<std::mutex> lock(state.mutex);
  state.text += text;
  if (state.echo) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

std::string Console::CapturedText() {
  ConsoleState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.text;
}

std::vector<std::string> Console::CapturedLines() {
  // Splits a copy, so the lock is not held while the lines are built.
  std::string text = CapturedText();
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    // The newline stays with its line: "a\nb" gives "a\n" and "b", and a final newline adds no
    // empty line.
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

} // namespace standin
