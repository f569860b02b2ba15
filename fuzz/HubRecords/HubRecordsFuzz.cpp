// Every decoder of the hub's fixed-layout records over the input, in a buffer of exactly its
// size. A decoder reads nothing past the end (the sanitizers see it), fills only fields whose
// bytes the record holds in full (decoding the input followed by more bytes gives the same
// fields, and more), and a record reported complete decodes the same with bytes after it.
#include "LiveDataHub/OpenDataRecords.h"

#include "FuzzSupport.h"

#include <cstring>
#include <memory>
#include <vector>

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

    // The same bytes followed by more: zeros, then a pattern that makes every count large.
    std::vector<char> longer(size + 4096, char(0x7F));
    if (size)
        std::memcpy(longer.data(), data, size);
    std::memset(longer.data() + size, 0, 64);
    auto extended = cleared<T>();
    parse(extended.get(), longer.data(), long(longer.size()));

    const auto* mine = reinterpret_cast<const unsigned char*>(decoded.get());
    const auto* theirs = reinterpret_cast<const unsigned char*>(extended.get());
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        if (result == COpenDataRecords::RecordComplete)
            FUZZ_CHECK(mine[i] == theirs[i]);
        else
            FUZZ_CHECK(mine[i] == 0 || mine[i] == theirs[i]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkDecoder(&COpenDataRecords::ParsingSISE17, data, size);
    checkDecoder(&COpenDataRecords::ParsingSISE18, data, size);
    checkDecoder(&COpenDataRecords::ParsingSISE40, data, size);
    checkDecoder(&COpenDataRecords::ParsingSISE41, data, size);
    checkDecoder(&COpenDataRecords::Parsing301010, data, size);
    checkDecoder(&COpenDataRecords::Parsing301011, data, size);
    checkDecoder(&COpenDataRecords::Parsing360010, data, size);
    checkDecoder(&COpenDataRecords::Parsing360012, data, size);
    checkDecoder(&COpenDataRecords::Parsing420001, data, size);
    checkDecoder(&COpenDataRecords::Parsing420004, data, size);
    return 0;
}
