#pragma once

// What the data hub's record targets share: each runs one decoder of the hub's fixed-layout
// records over the input, in a buffer of exactly its size. A decoder reads nothing past the
// end (the sanitizers see it), fills only fields whose bytes the record holds in full
// (decoding the input followed by more bytes gives the same fields, and more), and a record
// reported complete decodes the same with bytes after it. Seeds (each target has them all):
// one record of each layout, whole, cut or followed by more bytes.
#include "LiveDataHub/OpenDataRecords.h"

#include "FuzzSupport.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

template <class T>
std::unique_ptr<T> cleared()
{
    auto out = std::make_unique<T>();
    std::memset(static_cast<void*>(out.get()), 0, sizeof(T));
    return out;
}

template <class T>
void checkDecoder(COpenDataRecords::RecordResult (*parse)(T*, const char*, long), const std::uint8_t* data,
                  std::size_t size)
{
    std::unique_ptr<char[]> alone(new char[size ? size : 1]);
    if (size)
        std::memcpy(alone.get(), data, size);
    auto decoded = cleared<T>();
    const COpenDataRecords::RecordResult result = parse(decoded.get(), alone.get(), long(size));

    // The same bytes followed by more: zeros, then a pattern that makes every count large;
    // as many more as the input has (at least 128, at most 4 kB), so that an input's work
    // stays in proportion to its size and every field cut at the input's end is whole.
    const std::size_t more = std::clamp<std::size_t>(size, 128, 4096);
    std::unique_ptr<char[]> longer(new char[size + more]);
    if (size)
        std::memcpy(longer.get(), data, size);
    std::memset(longer.get() + size, 0, 64);
    std::memset(longer.get() + size + 64, 0x7F, more - 64);
    auto extended = cleared<T>();
    parse(extended.get(), longer.get(), long(size + more));

    if (result == COpenDataRecords::RecordComplete)
        FUZZ_CHECK(std::memcmp(decoded.get(), extended.get(), sizeof(T)) == 0);
    else
        FUZZ_CHECK(FuzzZeroOrSame(decoded.get(), extended.get(), sizeof(T)));
}

} // namespace

// The target's entry: the input through one decoder.
#define KAVRA_HUB_RECORDS_TARGET(parse)                                                                      \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                      \
    {                                                                                                      \
        checkDecoder(&COpenDataRecords::parse, data, size);                                                \
        return 0;                                                                                          \
    }
