// The account combo's answer readers (TR 690090, the account lookup, and 990090, the
// password answer): every length is checked against the bytes left, a name over 255 bytes is
// refused, a refused answer leaves the caller's record as it was, and an accepted one holds
// only texts that lie inside the record.
#include "FuzzSupport.h"

#include "AcctTrRecords.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray record(reinterpret_cast<const char*>(data), qsizetype(size));

    accttr::LookupAnswer answer;
    answer.acctNo = QStringLiteral("kept");
    QString why;
    if (accttr::ReadLookupAnswer(record, answer, &why)) {
        FUZZ_CHECK(why.isEmpty());
        // No text can hold more characters than the record has bytes.
        FUZZ_CHECK(answer.acctNo.size() <= record.size());
        FUZZ_CHECK(answer.acctNm.toUtf8().size() <= accttr::kMaxNameBytes);
        FUZZ_CHECK(answer.password.size() <= record.size());
    } else {
        FUZZ_CHECK(!why.isEmpty());
        FUZZ_CHECK(answer.acctNo == QStringLiteral("kept"));
    }
    // The same bytes read twice give the same answer.
    accttr::LookupAnswer again;
    FUZZ_CHECK(accttr::ReadLookupAnswer(record, again) == why.isEmpty());
    if (why.isEmpty())
        FUZZ_CHECK(again.acctNo == answer.acctNo && again.acctNm == answer.acctNm);

    QString text;
    if (accttr::ReadPasswordAnswer(record, text))
        FUZZ_CHECK(text.size() <= record.size());
    return 0;
}
