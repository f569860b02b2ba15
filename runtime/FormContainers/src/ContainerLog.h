#pragma once

// Log records of this library that more than one file writes.
// The log sources of the form container and of the container base, shared by their files.
inline constexpr const char* kFormLogSource = "StdFormContainer";
inline constexpr const char* kContainerLogSource = "CtrlContainerBase";

namespace formcontainers {

// Writes once per process, at warning level, that the operation is declared but does not
// work yet; it then answers its failure value.
void LogNotAvailable(const char* source, const char* operation);

} // namespace formcontainers
