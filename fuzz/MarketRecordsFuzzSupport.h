#pragma once

// What the market record targets share: each runs one decoder of data/MarketRecords over
// any bytes, the input in a buffer of exactly its size behind bytes the caller has already
// read. Checked: no read past the input (the sanitizers report one), the caller's reader
// never moves, the same bytes decode to the same struct twice, a short record reports no
// continuation and leaves the follow-up request empty, board rows are never more than the
// list's row count and their 16-bit texts keep their terminator, and rows placed by code
// slot never change the array's size; the dispatch (every real type and TR code) decodes
// whole or to nothing.
// Seeds (each target has them all): the fixtures of data/MarketRecords/tests/
// record_fixtures.py (Python's struct), one file per layout, written by running that script
// and saving each fixture's bytes.
#include "FuzzSupport.h"

#include "MarketRecords/RecordDecoders.h"
#include "MarketRecords/RecordDispatch.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kLead = 2;

// The input behind kLead bytes that the caller's reader has read already.
class Caller {
public:
    Caller(const std::uint8_t* data, std::size_t size)
        : m_bytes(new char[size + kLead])
    {
        std::memset(m_bytes.get(), 'x', kLead);
        if (size)
            std::memcpy(m_bytes.get() + kLead, data, size);
        reader.SetReadBuffer(m_bytes.get(), long(size + kLead));
        reader.GetString(kLead);
    }
    void checkUnmoved() const { FUZZ_CHECK(reader.GetCursor() == kLead); }

    CPacketData reader;

private:
    std::unique_ptr<char[]> m_bytes;
};

// Decodes twice into zero-filled structs and compares them byte for byte.
template <class Record, class Decode>
void Twice(Caller& caller, Decode decode)
{
    auto first = std::make_unique<Record>();
    auto second = std::make_unique<Record>();
    const bool whole = decode(first.get());
    caller.checkUnmoved();
    FUZZ_CHECK(decode(second.get()) == whole);
    FUZZ_CHECK(std::memcmp(first.get(), second.get(), sizeof(Record)) == 0);
}

template <class Record>
void Single(Caller& caller, bool (*parse)(Record*, const CPacketData&))
{
    Twice<Record>(caller, [&](Record* out) { return parse(out, caller.reader); });
}

template <class Record>
void OrderList(Caller& caller, QString (*parse)(Record*, const CPacketData&, int*, CPacketData*, bool*))
{
    Twice<Record>(caller, [&](Record* out) {
        int more = -1;
        bool whole = false;
        CPacketData next;
        const QString result = parse(out, caller.reader, &more, &next, &whole);
        FUZZ_CHECK(more == 0 || more == 1);
        FUZZ_CHECK(more == 1 ? (whole && result == QLatin1String("Next") && next.GetLength() > 0)
                             : (result.isEmpty() && next.GetLength() == 0));
        FUZZ_CHECK(out->count >= 0 && out->count <= 50);
        return whole;
    });
}

inline void ListA(Caller& caller)
{
    Twice<dso_ListAOutput>(caller, [&](dso_ListAOutput* out) {
        int more = -1;
        CPacketData next;
        const bool whole = ParseListA(out, caller.reader, &more, &next);
        FUZZ_CHECK(more == 1 ? whole && next.GetLength() > 0 : more == 0 && next.GetLength() == 0);
        return whole;
    });
}

inline void ListB(Caller& caller)
{
    Twice<dso_ListBOutput>(caller, [&](dso_ListBOutput* out) {
        int more = -1;
        bool whole = false;
        const QString key = ParseListB(out, caller.reader, &more, &whole);
        FUZZ_CHECK(more == 1 ? whole && !key.isEmpty() : more == 0 && key.isEmpty());
        return whole;
    });
}

inline bool Terminated(const char16_t* text, std::size_t n)
{
    return std::char_traits<char16_t>::find(text, n, u'\0') != nullptr;
}

using BoardParser = QString (*)(std::vector<BOARD_ITEM>*, const CPacketData&, int, const QString&, bool*);

inline void Board(Caller& caller, const std::uint8_t* data, std::size_t size, BoardParser parse)
{
    const std::size_t rows = size >= 2 ? std::size_t(data[0]) << 8 | data[1] : 0;
    for (const int append : {1, 0}) {
        std::vector<BOARD_ITEM> items(append ? 0 : 3);
        bool whole = false;
        const QString key = parse(&items, caller.reader,
                                  append, QStringLiteral("AAA         BBB         C"), &whole);
        caller.checkUnmoved();
        FUZZ_CHECK(whole || key.isEmpty());
        if (append == 0 && parse != ParseBoard1 && parse != ParseBoard4)
            FUZZ_CHECK(items.size() == 3);
        else
            FUZZ_CHECK(items.size() <= rows + (append ? 0 : 3));
        for (const BOARD_ITEM& item : items) {
            FUZZ_CHECK(Terminated(item.code, std::size(item.code)));
            FUZZ_CHECK(Terminated(item.text2, std::size(item.text2)));
            FUZZ_CHECK(Terminated(item.text3, std::size(item.text3)));
            FUZZ_CHECK(Terminated(item.text4, std::size(item.text4)));
        }
    }
}

inline void Dispatch(Caller& caller)
{
    FUZZ_CHECK(ParseNothing(nullptr, caller.reader).isEmpty());
    for (const char* type : {"17", "18", "40", "41", "25"}) {
        const MarketRecord record = DecodeRealRecord(QLatin1String(type), caller.reader);
        FUZZ_CHECK(record.whole || record.data.index() == 0);
    }
    for (const char* code : {"301010", "360010", "602041", "660020", "110011"}) {
        CPacketData next;
        const MarketRecord record = DecodeTrResponse(QLatin1String(code), caller.reader, &next);
        FUZZ_CHECK(record.whole || (record.data.index() == 0 && record.more == 0 && next.GetLength() == 0));
    }
    caller.checkUnmoved();
}

} // namespace

// The target's entry: the input behind the caller's bytes, through the calls given.
#define KAVRA_MARKET_RECORDS_TARGET(calls)                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                      \
    {                                                                                                      \
        Caller caller(data, size);                                                                         \
        calls;                                                                                             \
        return 0;                                                                                          \
    }
