#pragma once

#include <functional>

#include "data/messages/frames.h"

namespace velmo::MessageParse {

// The request's frame; nothing, and a line in the log, if it cannot be written.
std::optional<std::string> Write(const Identity& sender, UserCmd::Cmd cmd,
                                 const std::function<std::string()>& writeBody);

// All of a frame but its length.
void Scramble(std::string& frame);
void Unscramble(std::string& frame);

}  // namespace velmo::MessageParse
