#pragma once

#include "MarketRecords/BoardItem.h"
#include "MarketRecords/ListRecords.h"
#include "MarketRecords/QuoteRecords.h"
#include "MarketRecords/RecordRules.h"
#include "MarketRecords/SnapshotRecords.h"
#include "MarketRecords/TradeRecords.h"

#include "CommonKit/PacketData.h"
#include "platform/Export.h"

#include <QString>

#include <vector>

// The record decoders. Each reads the record from where the caller's reader stands, through a
// reader of its own, so the caller's reader does not move; it reads no further than the
// caller's reader knows bytes. A record that ends before its layout does is short: the
// decoder stops at the first item that does not fit, leaves every member from there on as
// it was (zero in a zero-filled record) and reports it, by a false result or *whole set to
// false. Callers drop short records.
//
// Lists keep at most their capacity of rows; further rows, and the part of a text beyond its
// member, are read and dropped, so that what follows is read where the record places it.

KAVRA_EXPORT bool ParseSise17(SISE_17* out, const CPacketData& reader);
KAVRA_EXPORT bool ParseSise40(SISE_40* out, const CPacketData& reader);
KAVRA_EXPORT bool ParseSise25(SISE_25* out, const CPacketData& reader);
KAVRA_EXPORT bool ParseSise18(SISE_18* out, const CPacketData& reader);
// The three-level quote record into the ten-level struct: levels 0 to 2 only.
KAVRA_EXPORT bool ParseSise18Short(SISE_18* out, const CPacketData& reader);
KAVRA_EXPORT bool ParseSise41F(SISE_41F* out, const CPacketData& reader);
KAVRA_EXPORT bool ParseSnap(SISE_SNAP* out, const CPacketData& reader);
KAVRA_EXPORT bool Parse301010(dso_301010Output* out, const CPacketData& reader);
KAVRA_EXPORT bool Parse360010(dso_360010Output* out, const CPacketData& reader);

// Open-order lists: "Next" with *more 1 when further rows exist, and then the continuation
// key (length, text, number) appended to next, the follow-up request; else an empty text and
// *more 0.
KAVRA_EXPORT QString Parse602041(dso_602041Output* out, const CPacketData& reader, int* more, CPacketData* next,
                                 bool* whole = nullptr);
KAVRA_EXPORT QString Parse660020(dso_660020Output* out, const CPacketData& reader, int* more, CPacketData* next,
                                 bool* whole = nullptr);
// Any continuation byte but 0 means more rows; the key's two texts and number go to next.
KAVRA_EXPORT bool ParseListA(dso_ListAOutput* out, const CPacketData& reader, int* more, CPacketData* next);
// Only the character '1' means more rows; the result is then the key: both key texts and the
// number in decimal.
KAVRA_EXPORT QString ParseListB(dso_ListBOutput* out, const CPacketData& reader, int* more,
                                bool* whole = nullptr);

// Board lists: rows decoded into zero-filled items. ParseBoard1 and ParseBoard4 append each
// row; ParseBoard2 and ParseBoard3 append it when append is non-zero, else put it in place of
// the item whose code holds the same slot of codes (12 characters a code), dropping rows whose
// code has no slot or whose slot lies past the array. The result is the continuation key, or
// an empty text when the list has none.
KAVRA_EXPORT QString ParseBoard1(std::vector<BOARD_ITEM>* items, const CPacketData& reader, int append,
                                 const QString& codes, bool* whole = nullptr);
KAVRA_EXPORT QString ParseBoard2(std::vector<BOARD_ITEM>* items, const CPacketData& reader, int append,
                                 const QString& codes, bool* whole = nullptr);
KAVRA_EXPORT QString ParseBoard3(std::vector<BOARD_ITEM>* items, const CPacketData& reader, int append,
                                 const QString& codes, bool* whole = nullptr);
KAVRA_EXPORT QString ParseBoard4(std::vector<BOARD_ITEM>* items, const CPacketData& reader, int append,
                                 const QString& codes, bool* whole = nullptr);
// ParseBoard2 with its continuation key dropped: always an empty text.
KAVRA_EXPORT QString ParseBoard2Quiet(std::vector<BOARD_ITEM>* items, const CPacketData& reader, int append,
                                      const QString& codes, bool* whole = nullptr);
// For records that carry nothing to decode: reads nothing, returns an empty text.
KAVRA_EXPORT QString ParseNothing(void* out, const CPacketData& reader);
