#pragma once

// Log records of this library that more than one file writes.
namespace formcontainers {

// Writes once per process, at warning level, that the operation is declared but does not
// work yet; it then answers its failure value.
void LogNotAvailable(const char* source, const char* operation);

} // namespace formcontainers
