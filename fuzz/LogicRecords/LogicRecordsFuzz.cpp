// Saved logic records (indicator, signal, region, fill, strategy, pattern and function
// files) with arbitrary bytes: the input is loaded as a record of every class. A refused
// file leaves the record as it was (it saves to the same bytes as before) with a reason; a
// loaded record is of the current version, saves to bytes that load again completely and
// save to the same bytes, and those bytes without their last one are refused. A password
// read in clear text, as older files hold it, still matches itself. Each loaded record but
// the function's is also laid into a chart-object descriptor: its parameter, base-line and
// pattern counts stay within the descriptor's room, and the lines become its elements.
// Seeds: the record files of the ChartKernel tests' golden files (each version of each
// class, written by the record writers or by hand for the old versions), and a function
// file with a clear-text password and one with a stored hash (made with Python).
#include "FuzzSupport.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubFUNCT.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/DBSubOPTIMIZE.h"
#include "ChartKernel/DBSubPATTERN.h"
#include "ChartKernel/DBSubREGION.h"
#include "ChartKernel/DBSubSIGNAL.h"

#include <QtEndian>

#include <algorithm>
#include <type_traits>

namespace {

QByteArray savedLogic(CObject& record)
{
    CArchive ar;
    record.Serialize(ar);
    FUZZ_CHECK(ar.IsOk());
    return ar.Data();
}

// The stored form of a clear-text password costs 100000 hash rounds, too slow to pay for
// every input: a clear password that was read is checked, then replaced by this hash,
// made once.
const QString& storedPassword()
{
    static const QString stored = [] {
        CDBSubFUNCT record;
        record.SetPassword(QStringLiteral("fuzz"));
        return record.m_password;
    }();
    return stored;
}

bool isStoredHash(const QString& password)
{
    return password.startsWith(QLatin1String("$pbkdf2-sha256$"));
}

// The record laid into a descriptor: every list cut to its room, nothing past it read.
template <class Record> void checkDescriptor(const Record& record)
{
    CObjectIndex object(OBJECT_KIND_INDICATOR, 2, record.m_name);
    FUZZ_CHECK(object.LoadLogicRecord(record) == 1);
    FUZZ_CHECK(object.GetLogicVarCount() == std::min<int>(int(record.m_variables.size()), LOGIC_PARAM_ROOM));
    for (int i = 0; i < object.GetLogicVarCount(); ++i)
        FUZZ_CHECK(object.GetLogicFuncParam(i).strName == record.m_variables.at(i).m_name);
    FUZZ_CHECK(object.GetLogicBaseCount() >= 0 && object.GetLogicBaseCount() <= LOGIC_BASE_ROOM);
    FUZZ_CHECK(object.GetLogicPatternCount() >= 0 && object.GetLogicPatternCount() <= LOGIC_PATTERN_ROOM);
    if constexpr (std::is_same_v<Record, CDBSubINDICA>) {
        FUZZ_CHECK(object.GetObjElementCount() == record.m_lines.size());
        FUZZ_CHECK(object.GetLogicBaseCount() == std::min<int>(int(record.m_baseLines.size()), LOGIC_BASE_ROOM));
    }
    if constexpr (std::is_same_v<Record, CDBSubPATTERN>)
        FUZZ_CHECK(object.GetLogicPatternCount() == std::min<int>(int(record.m_candles.size()), LOGIC_PATTERN_ROOM));
    for (int element = 0; element < object.GetObjElementCount(); ++element)
        FUZZ_CHECK(object.GetObjLogicData(element, -1) == DBL_MAX);
}

template <class Record> void checkLogicRecord(const QByteArray& input)
{
    // A record with values of its own, so that a refused file shows if it changed any.
    Record record;
    record.m_name = QStringLiteral("kept");
    record.m_headFlag = 7;
    record.m_headNumber = 2.5;
    const QByteArray before = savedLogic(record);

    CArchive in(input);
    record.Serialize(in);
    if (!in.IsOk()) {
        FUZZ_CHECK(!in.ErrorString().isEmpty());
        FUZZ_CHECK(savedLogic(record) == before);
        return;
    }
    FUZZ_CHECK(record.m_version == Record::kCurrentVersion);
    if constexpr (!std::is_same_v<Record, CDBSubFUNCT>)
        checkDescriptor(record);
    if (record.HasPassword() && !isStoredHash(record.m_password)) {
        FUZZ_CHECK(record.CheckPassword(record.m_password));
        record.m_password = storedPassword();
    }

    const QByteArray first = savedLogic(record);
    FUZZ_CHECK(first.size() >= 4 && qFromLittleEndian<qint32>(first.constData()) == Record::kCurrentVersion);
    Record again;
    CArchive reread(first);
    again.Serialize(reread);
    FUZZ_CHECK(reread.IsOk());
    FUZZ_CHECK(reread.BytesLeft() == 0);
    FUZZ_CHECK(again.m_password == record.m_password);
    FUZZ_CHECK(savedLogic(again) == first);

    // Cut short by one byte, the saved file is refused and the record stays.
    CArchive cut(first.left(first.size() - 1));
    again.Serialize(cut);
    FUZZ_CHECK(!cut.IsOk());
    FUZZ_CHECK(savedLogic(again) == first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input = FuzzBytes(data, size);
    checkLogicRecord<CDBSubINDICA>(input);
    checkLogicRecord<CDBSubSIGNAL>(input);
    checkLogicRecord<CDBSubREGION>(input);
    checkLogicRecord<CDBSubFILL>(input);
    checkLogicRecord<CDBSubOPTIMIZE>(input);
    checkLogicRecord<CDBSubPATTERN>(input);
    checkLogicRecord<CDBSubFUNCT>(input);
    return 0;
}
