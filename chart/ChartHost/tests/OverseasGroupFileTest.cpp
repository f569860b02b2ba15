// The overseas futures group files of the task bar's watch list: fixed records of 40 bytes of
// key text, 40 of code and 100 of name.
#include "OverseasGroupFile.h"

#include <gtest/gtest.h>

namespace {

// Cuts longer text to the width and fills shorter text with zero bytes: "CME" in 40 gives 3
// letters and 37 zeros. Text of exactly 40 bytes gets no closing zero.
QByteArray Field(const QByteArray& text, int width)
{
    return text.left(width) + QByteArray(std::max(0, width - int(text.size())), '\0');
}

// Always 180 bytes, so records can simply be joined to make a file.
QByteArray Record(const QByteArray& key, const QByteArray& code, const QByteArray& name)
{
    return Field(key, 40) + Field(code, 40) + Field(name, 100);
}

TEST(OverseasGroupFile, RecordsBecomeItemsInFileOrder)
{
    const struct {
        const char* what;
        // Widths count bytes and not characters, so a Korean letter takes three of them in UTF-8.
        QByteArray bytes;
        QStringList expected; // code=name
    } rows[] = {
        {"two records", Record("CME", "ESH5", "E-mini S&P 500") + Record("CME", "NQM5", "E-mini Nasdaq"),
         {"ESH5=E-mini S&P 500", "NQM5=E-mini Nasdaq"}},
        {"an empty key skips its record", Record("", "ESH5", "skipped") + Record("CME", "ESM5", "kept"), {"ESM5=kept"}},
        {"no code, no item", Record("CME", "", "nothing"), {}},
        {"a name missing shows the code", Record("CME", "CLN5", ""), {"CLN5=CLN5"}},
        {"blank padding and UTF-8 names", Record("CME", "  GCQ5  ", "금 선물   "), {"GCQ5=금 선물"}},
        {"a short last record is left out", Record("CME", "ESH5", "S&P") + QByteArray("CME\0ES", 6), {"ESH5=S&P"}},
        {"a field filling its width without a zero", Record(QByteArray(40, 'K'), QByteArray(40, 'C'), "N"),
         {QString(40, u'C') + "=N"}},
        {"nothing", QByteArray(), {}},
    };
    // The short record is built with its length, 6, because a plain C string would end at the zero
    // after "CME". Blanks are trimmed at the ends only: "금 선물   " keeps its inner one.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QStringList got;
        for (const chart_host::OverseasGroupItem& item : chart_host::ReadOverseasGroupItems(row.bytes))
            got << item.code + u'=' + item.name;
        EXPECT_EQ(got, row.expected);
    }
}

} // namespace
