#pragma once

#include "MarketRecords/BoardItem.h"
#include "QuoteBoard/StockData.h"
#include "platform/Export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class CPacketData;

// The board's snapshot requests and what their answers and the real-time records make of
// its records.

inline constexpr const char* kBoardStockTr = "110011";
inline constexpr const char* kBoardFuturesTr = "110020";
// The continuation key of an index-mode request's first page.
inline constexpr const char* kBoardFirstPageKey = "0000000000000";
inline constexpr int kBoardBatchSize = 100;

// TR 110011: board code, index code ("%03d" of its leading number), the codes each padded
// to 12 characters; in index mode an empty code list and the 13-character continuation.
KAVRA_EXPORT QByteArray BuildBoardStockRequest(int boardCode, const QString& indexCode, const QString& codeList,
                                               bool indexMode, const QString& continuation = {});
// TR 110020: board code, market "E", index code.
KAVRA_EXPORT QByteArray BuildBoardFuturesRequest(int boardCode, const QString& indexCode);
// The codes joined in 12-character slots.
KAVRA_EXPORT QString BoardCodeSlots(const QStringList& codes);
// The leading decimal number of a text, 0 when there is none.
KAVRA_EXPORT int BoardLeadingNumber(const QString& text);

// A decoded board row as a board record (row -1).
KAVRA_EXPORT ST_STOCKDATA BoardRecordFromItem(const BOARD_ITEM& item);

// Which decoder reads an answer.
enum class BoardAnswerKind { IndexList, StockList, FuturesList };
// Decodes an answer into the records: appended, or placed in the slot of the code in codes
// (append 0, the stock and futures lists). The continuation key of an index list, else
// empty. False for an answer that ends before its rows do (nothing is added then).
KAVRA_EXPORT bool ReadBoardAnswer(BoardAnswerKind kind, const char* data, int length, bool append,
                                  const QString& codes, std::vector<ST_STOCKDATA>& records, QString* key);

// A real-time record into a board record, setting the changed flags from the old values.
// realType is "17", "18", "40" or "41"; false (record untouched) when the record does not
// decode. code receives the record's code.
KAVRA_EXPORT bool DecodeBoardRealTime(const QString& realType, const char* data, int length, QString* code,
                                      ST_STOCKDATA* update);
KAVRA_EXPORT void ApplyBoardRealTime(const QString& realType, const ST_STOCKDATA& decoded, ST_STOCKDATA& record);
