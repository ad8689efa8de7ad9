#pragma once

#include <cstddef>
#include <cstdint>

// Feeds bytes to what reads from the network, and aborts if that misbehaves. The first byte picks a message
// type; those beyond the last pick the frame readers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
