#pragma once
// The warnings pages show after a successful Generate: what a memory
// controller ("DDR3", "DDR2", ...) still needs, and what the transceivers of
// the named interfaces need.
#include <string>

std::string MemoryIpWarning(const std::string& Memory);
std::string TransceiverIpWarning(const std::string& Interfaces);
