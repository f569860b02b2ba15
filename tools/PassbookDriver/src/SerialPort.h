#pragma once

#include <string>

// The process's one serial port: open with the printer's line settings, purge, and reads
// and writes bounded by the design's time-outs.
namespace serial {

// "COMn" names the n-th serial port, /dev/ttyS<n-1>; any other name is a device path.
std::string DevicePath(const std::string& port);

bool Open(const std::string& port);
bool Close();
// Discards the bytes received and not read yet.
void Purge();
// Writes all bytes within 5 ms a byte plus 1 s: true when all went out.
bool Write(const unsigned char* data, int length);
// Reads up to length bytes within 5 ms a byte plus 3 s: the count read.
int Read(unsigned char* buffer, int length);

} // namespace serial
