// Real-time records as the tickers read them: order records decoded and filed under any
// configuration, message records made into the main window's notice, headline ids and a
// news configuration. The input: one byte for the record type, then texts separated by
// 0x1F (the record's field values, then the line definition and the configuration).
// The seeds in corpus/ were written by a Python script from the sample's records.
#include "FuzzSupport.h"

#include "../../shell/ScreenShell/src/OrderTickerNotices.h"
#include "../../shell/ScreenShell/src/TickerNoticeTexts.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    static const char* const kTypes[] = {"A", "R", "M", "X"};
    const QString type = QString::fromLatin1(kTypes[input.below(4)]);
    const QStringList texts = QString::fromUtf8(input.rest()).split(QChar(0x1F));

    // Order records: ten columns for every decoded record, never more than 201 held.
    QStringList notice;
    orderticker::COrderNoticeBook book;
    const QString line = texts.value(texts.size() - 2);
    const QString config = texts.value(texts.size() - 1);
    book.ApplyColumnConfig(config);
    for (int i = 0; i < 3; ++i) {
        if (orderticker::DecodeOrderNotice(type, texts, notice)) {
            FUZZ_CHECK(notice.size() == orderticker::kNoticeEntries);
            FUZZ_CHECK(orderticker::NoticeColumns(notice).size() == orderticker::kColumnCount);
            book.FileNotice(notice, line, config);
        }
    }
    FUZZ_CHECK(book.Count() <= 3);
    for (int i = -1; i <= book.Count(); ++i) {
        const QString text = book.GetNoticeText(i);
        FUZZ_CHECK(i >= 0 && i < book.Count() ? true : text.isEmpty());
        FUZZ_CHECK((book.GetNoticeSide(i) == -1) == !(i >= 0 && i < book.Count()));
    }

    // Grouping only adds separators to what it keeps of the integer part.
    for (const QString& text : texts) {
        const QString grouped = GroupThousands(text, 3);
        FUZZ_CHECK(text.isEmpty() == grouped.isEmpty());
        if (!text.contains(QLatin1Char(',')))
            FUZZ_CHECK(QString(grouped).remove(QLatin1Char(',')) == GroupThousands(text, 0));
    }

    // A message notice keeps its eleven fields whatever the values hold.
    tickernotice::MessageRecord message;
    message.sndtime = texts.value(0);
    message.rcvrid = texts.value(1);
    message.sndrid = texts.value(2);
    message.title = texts.value(3);
    message.content = texts.value(4);
    const QStringList fields = tickernotice::MessageNoticeText(message, int(texts.size())).split(QLatin1Char('|'));
    FUZZ_CHECK(fields.size() == 11);
    FUZZ_CHECK(fields.value(10).startsWith(QLatin1String("titletext=")));

    const int row = tickernotice::SelectNewsRow(texts, config);
    FUZZ_CHECK(row >= -1 && row < texts.size());
    FUZZ_CHECK(!tickernotice::OneLine(config).contains(QLatin1Char('\n')));
    return 0;
}
