#pragma once

#include <QString>

#include <cstdint>

#include <sys/stat.h>

// Drops the settings files the open ProfileFilesReadings of every thread keep that a write
// of this file may change: those of its path (ignoring case), those of the same file under
// another name (a link: `file` is the file the path names before the write, null for none),
// and every file kept as missing (one made may be any of them). Returns the number of drops
// made so far, this one counted (0 when no reading is open).
std::uint64_t DropKeptProfileReadings(const QString& resolvedPath, const struct stat* file);
// The same, looking at the file the path names first.
void DropKeptProfileReadings(const QString& resolvedPath);
