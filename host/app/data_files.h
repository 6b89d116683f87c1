#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zelo::host {

// The contents of `path` when it is a regular file of at most `maxBytes`
// bytes; nullopt for anything else (missing, a FIFO, a device, a directory,
// too large), which callers treat like a damaged file. Never blocks.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes);

// Whether files can be created in `dir`, tried by creating and removing one;
// `error` then says why not.
bool canWriteIn(const std::string& dir, std::string& error);

}  // namespace zelo::host
