// Where the text of `BeConsole::Printf` goes: the console capture
// (DgnPlatformStandIn/ConsoleCapture.h). Private to the platform's sources.
#pragma once

#include <string>

namespace standin {

/// Appends `text` to the console capture and, when echo is on, writes it to
/// stdout.
void WriteToConsole(const std::string& text);

} // namespace standin
