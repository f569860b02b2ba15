/*
 * Keeps the optimizer's settings, stop rules, strategy list and trading lists in sections of a
 * profile file. The two fixed records are described by tables of keys, and ReadKeys and WriteKeys
 * walk the same table, so a field added there is both read and written. The lists have numbered
 * keys instead, with a count that tells the reader how far to go. Readers fall back to defaults
 * for missing keys, and writers go on after a failed key but report the failure.
 */
#include "ChartDialogs/OptimizeRunConfig.h"

#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <QFileInfo>

#include <QLocale>

#include <climits>
#include <cstdlib>

namespace optimize_config {

namespace {

const QString kSetup = QStringLiteral("OPT_SETUP");
const QString kStopLoss = QStringLiteral("STOP_LOSS");
const QString kStrategy = QStringLiteral("OPT_STRATEGY");
const QString kTrading = QStringLiteral("OPT_TRADING");

// A key of a record: an int (clamped to its range when read), a double or a text.
template <class Record> struct Key {
    const char* name;
    // Int, Real and Text each set one of these three pointers. ReadKeys and WriteKeys test the
    // integer, then the real, and take the text for granted otherwise, so a key with none set
    // would go through a null member pointer.
    int Record::*integer = nullptr;
    double Record::*real = nullptr;
    QString Record::*text = nullptr;
    int intDefault = 0;
    // Kept as text so that the default takes the same way through DecimalOf as a number from the
    // file.
    const char* realDefault = "0";
    int lower = INT_MIN;
    int upper = INT_MAX;
    // A text or number is read into a buffer of 30 characters, a sound path into one of 300:
    // at most 29 or 299 characters are kept.
    int maxChars = 29;
};

// Without limits the whole int range is accepted, and the clamp in ReadKeys changes nothing.
template <class Record> Key<Record> Int(const char* name, int Record::*field, int fallback, int lower = INT_MIN,
                                        int upper = INT_MAX)
{
    Key<Record> key{name};
    key.integer = field;
    key.intDefault = fallback;
    key.lower = lower;
    key.upper = upper;
    return key;
}

template <class Record> Key<Record> Real(const char* name, double Record::*field, const char* fallback)
{
    Key<Record> key{name};
    key.real = field;
    key.realDefault = fallback;
    return key;
}

// The default length suits short texts; the sound paths in SetupKeys pass 299.
template <class Record> Key<Record> Text(const char* name, QString Record::*field, int maxChars = 29)
{
    Key<Record> key{name};
    key.text = field;
    key.maxChars = maxChars;
    return key;
}

// A text as a value to write: a null text would delete the key.
QString Value(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Without the file the record keeps what the caller put in it. With the file every field in the
// table is overwritten, and a missing key gives its default. An integer outside its range moves to
// the nearest limit: a stored TradeFeeType of 5 is read as 1.
template <class Record> void ReadKeys(const QString& file, const QString& section, const QList<Key<Record>>& keys,
                                      Record& record)
{
    if (!QFileInfo::exists(ResolvePath(file)))
        return;
    // The file read once for all the keys.
    const CProfileFileReader reader(file);
    for (const Key<Record>& key : keys) {
        const QString name = QString::fromLatin1(key.name);
        if (key.integer)
            record.*key.integer = qBound(key.lower, reader.GetInt(section, name, key.intDefault), key.upper);
        else if (key.real)
            record.*key.real =
                DecimalOf(reader.GetString(section, name, QString::fromLatin1(key.realDefault)).left(key.maxChars));
        else
            record.*key.text = reader.GetString(section, name, QString()).left(key.maxChars);
    }
}

// Writes the fields as they are, with no clamp; the ranges apply when the file is read back.
template <class Record> bool WriteKeys(const QString& file, const QString& section, const QList<Key<Record>>& keys,
                                       const Record& record)
{
    bool written = true;
    for (const Key<Record>& key : keys) {
        QString value;
        if (key.integer)
            value = QString::number(record.*key.integer);
        else if (key.real)
            value = NumberText(record.*key.real);
        else
            value = Value(record.*key.text);
        // The write stands before the && so that it happens even after an earlier one failed; with
        // the operands swapped, the first failure would skip the remaining keys.
        written = WritePrivateProfileString(section, QString::fromLatin1(key.name), value, file) && written;
    }
    return written;
}

using SetupKey = Key<tagOptimizeSetup>;
using S = tagOptimizeSetup;

// In the order the section is written. The password has no key here on purpose.
const QList<SetupKey>& SetupKeys()
{
    // Built on the first call and shared from then on. The pairs of numbers after a default are
    // the lowest and highest value accepted; an entry without them takes any int.
    static const QList<SetupKey> keys = {
        Int<S>("TradePosition", &S::TradePosition, 0, 0, 2),
        Int<S>("InvestFundType", &S::InvestFundType, 0, 0, 2),
        Int<S>("InvestFund1", &S::InvestFund1, 10000000),
        Int<S>("InvestFund2", &S::InvestFund2, 10000000),
        Int<S>("InvestFund3", &S::InvestFund3, 10),
        Real<S>("TradeFee1", &S::TradeFee1, "0.00015"),
        Real<S>("TradeFee2", &S::TradeFee2, "0"),
        Int<S>("TradeFeeType", &S::TradeFeeType, 0, 0, 1),
        Real<S>("TradeSlippage1", &S::TradeSlippage1, "0.003"),
        Real<S>("TradeSlippage2", &S::TradeSlippage2, "0"),
        // The tax unit list offers "%" alone.
        Int<S>("TradeSlippageType", &S::TradeSlippageType, 0, 0, 0),
        Int<S>("EnterTime", &S::EnterTime, 2, 0, 2),
        Int<S>("ExitTime", &S::ExitTime, 2, 0, 2),
        Int<S>("AlarmSound", &S::AlarmSound, 1),
        Int<S>("AlarmPopup", &S::AlarmPopup, 1),
        Int<S>("OrderType", &S::OrderType, 0, 0, 2),
        Text<S>("Account", &S::Account),
        Int<S>("OrderVolume", &S::OrderVolume, 1),
        Int<S>("EnterPos", &S::EnterPos, 0, 0, 4),
        Int<S>("ExitPos", &S::ExitPos, 0, 0, 4),
        Int<S>("OrderEvent", &S::OrderEvent, 0, 0, 1),
        Int<S>("OrderTime", &S::OrderTime, 0, 0, 1),
        Text<S>("AlarmBEnter", &S::AlarmBEnter, 299),
        Text<S>("AlarmBExit", &S::AlarmBExit, 299),
        Text<S>("AlarmSEnter", &S::AlarmSEnter, 299),
        Text<S>("AlarmSExit", &S::AlarmSExit, 299),
    };
    return keys;
}

using PayoffKey = Key<tagOptimizePayoff>;
using P = tagOptimizePayoff;

// The Color entries are plain integers without limits and are written in decimal: the default
// 0xff0000 is stored as 16711680. The Type entries are held to 0 or 1 and the Signal entries to 0
// to 8.
const QList<PayoffKey>& PayoffKeys()
{
    static const QList<PayoffKey> keys = {
        Int<P>("MaxStoploss", &P::MaxStoploss, 0),
        Real<P>("MaxStoploss1", &P::MaxStoploss1, "15.0"),
        Real<P>("MaxStoploss2", &P::MaxStoploss2, "0.0"),
        Int<P>("MaxStoplossType", &P::MaxStoplossType, 0, 0, 1),
        Int<P>("MaxStoplossColor", &P::MaxStoplossColor, 0xff0000),
        Int<P>("MaxStoplossSignal", &P::MaxStoplossSignal, 7, 0, 8),
        Int<P>("MaxProfit_Loss", &P::MaxProfit_Loss, 0),
        Real<P>("MaxProfit_Loss11", &P::MaxProfit_Loss11, "15.0"),
        Real<P>("MaxProfit_Loss12", &P::MaxProfit_Loss12, "0.0"),
        Int<P>("MaxProfit_LossType1", &P::MaxProfit_LossType1, 0, 0, 1),
        Real<P>("MaxProfit_Loss21", &P::MaxProfit_Loss21, "5.0"),
        Real<P>("MaxProfit_Loss22", &P::MaxProfit_Loss22, "0.0"),
        Int<P>("MaxProfit_LossType2", &P::MaxProfit_LossType2, 0, 0, 1),
        Int<P>("MaxProfit_LossColor", &P::MaxProfit_LossColor, 0),
        Int<P>("MaxProfit_LossSignal", &P::MaxProfit_LossSignal, 7, 0, 8),
        Int<P>("MaxTargetProfit", &P::MaxTargetProfit, 0),
        Real<P>("MaxTargetProfit1", &P::MaxTargetProfit1, "15.0"),
        Real<P>("MaxTargetProfit2", &P::MaxTargetProfit2, "0.0"),
        Int<P>("MaxTargetProfitType", &P::MaxTargetProfitType, 0, 0, 1),
        Int<P>("MaxTargetProfitColor", &P::MaxTargetProfitColor, 0xff),
        Int<P>("MaxTargetProfitSignal", &P::MaxTargetProfitSignal, 7, 0, 8),
        Int<P>("WithinData", &P::WithinData, 0),
        Int<P>("WithinDataCount", &P::WithinDataCount, 10),
        Real<P>("WithinProfitLoss1", &P::WithinProfitLoss1, "10.0"),
        Real<P>("WithinProfitLoss2", &P::WithinProfitLoss2, "0.0"),
        Int<P>("WithinProfitLossType", &P::WithinProfitLossType, 0, 0, 1),
        Int<P>("WithinProfitLossColor", &P::WithinProfitLossColor, 0x8000),
        Int<P>("WithinProfitLossSignal", &P::WithinProfitLossSignal, 7, 0, 8),
        Int<P>("TodayPayOff", &P::TodayPayOff, 0),
        Int<P>("TodayPayOffHour", &P::TodayPayOffHour, 14, 0, 23),
        Int<P>("TodayPayOffMin", &P::TodayPayOffMin, 30, 0, 59),
        Real<P>("TodayProfitLoss1", &P::TodayProfitLoss1, "5.0"),
        Real<P>("TodayProfitLoss2", &P::TodayProfitLoss2, "0.0"),
        Int<P>("TodayPayOffType", &P::TodayPayOffType, 0, 0, 1),
        Int<P>("TodayPayOffColor", &P::TodayPayOffColor, 0x2a2aa5),
        Int<P>("TodayPayOffSignal", &P::TodayPayOffSignal, 7, 0, 8),
    };
    return keys;
}

// Makes the key of a list entry: ListName and 3 give ListName3.
QString Numbered(const char* key, int n)
{
    return QString::fromLatin1(key) + QString::number(n);
}

// Makes the key of an item within a list: ItemName, 2 and 5 give ItemName2_5. The underscore keeps
// the numbers apart; without it, item 12 of list 1 and item 2 of list 11 would share a key.
QString Numbered(const char* key, int n, int i)
{
    return QStringLiteral("%1%2_%3").arg(QLatin1String(key)).arg(n).arg(i);
}

} // namespace

// The file name is joined on without a separator, so the path from GetPath_Local has to end in
// one.
QString RunConfigFile(const QString& userPath, const QString& trNumber)
{
    return GetPath_Local(userPath, trNumber) + QStringLiteral("OptimizeRunConfig.inf");
}

// Takes the number at the start of the text and ignores the rest: 12abc gives 12, and a text that
// starts with no number gives 0. There is no sign of failure, unlike with TakeNumber.
double DecimalOf(const QString& text)
{
    return std::strtod(text.trimmed().toLatin1().constData(), nullptr);
}

// Changes the value only when the whole text, apart from blanks around it, is a number. For an
// empty text or 12abc the caller keeps the old value.
void TakeNumber(const QString& text, double& value)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (ok)
        value = number;
}

// The same rule for whole numbers: 3.5 or a number too large for an int is refused and leaves the
// value unchanged.
void TakeNumber(const QString& text, int& value)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (ok)
        value = number;
}

// Gives the fewest digits that read back as the same double, so 0.003 is stored as 0.003 without a
// tail of rounding digits. The text also fits in the 29 characters that ReadKeys keeps.
QString NumberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void ReadSetup(const QString& file, tagOptimizeSetup& setup)
{
    ReadKeys(file, kSetup, SetupKeys(), setup);
}

// Overwrites key by key without emptying the section first. The table is fixed, so no numbered
// keys can be left over as with the lists.
bool WriteSetup(const QString& file, const tagOptimizeSetup& setup)
{
    return WriteKeys(file, kSetup, SetupKeys(), setup);
}

void ReadPayoff(const QString& file, tagOptimizePayoff& payoff)
{
    ReadKeys(file, kStopLoss, PayoffKeys(), payoff);
}

bool WritePayoff(const QString& file, const tagOptimizePayoff& payoff)
{
    return WriteKeys(file, kStopLoss, PayoffKeys(), payoff);
}

// A missing or negative count gives an empty list. Rows with an empty name are kept here, while
// ReadTradingLists drops such items.
QList<ListedStrategy> ReadStrategyList(const QString& file)
{
    QList<ListedStrategy> rows;
    const int count = GetPrivateProfileInt(kStrategy, QStringLiteral("Count"), 0, file);
    // The keys count from 1, and the cap of 10000 bounds the loop when the file holds an absurd
    // count.
    for (int n = 1; n <= count && n <= 10000; ++n) {
        ListedStrategy row;
        row.strName = GetPrivateProfileString(kStrategy, Numbered("ListName", n), QString(), file);
        // A missing check key counts as ticked, and any number other than 0 becomes 1.
        row.nCheck = GetPrivateProfileInt(kStrategy, Numbered("ListCheck", n), 1, file) ? 1 : 0;
        rows.append(row);
    }
    return rows;
}

// Replaces the whole section. The result covers the writes of the count and the rows; whether the
// removal of the old section succeeded does not enter into it.
bool WriteStrategyList(const QString& file, const QList<ListedStrategy>& rows)
{
    // The old rows' keys go first, so that a shorter list leaves none behind.
    WritePrivateProfileString(kStrategy, QString(), QString(), file);
    bool written = WritePrivateProfileString(kStrategy, QStringLiteral("Count"), QString::number(rows.size()), file);
    for (int i = 0; i < rows.size(); ++i) {
        // Row 0 of the list goes to ListName1, to match the reader's count from 1. The null check
        // in Value matters here, because a null name would delete the key and not store an empty
        // text.
        written = WritePrivateProfileString(kStrategy, Numbered("ListName", i + 1), Value(rows[i].strName), file) && written;
        written = WritePrivateProfileString(kStrategy, Numbered("ListCheck", i + 1), QString::number(rows[i].nCheck),
                                            file)
                  && written;
    }
    return written;
}

// Reads two levels: Count gives the number of lists, and ListCount with the list's number gives
// its items. A list without a name or without items is still returned, so the lists keep their
// positions.
QList<TradingList> ReadTradingLists(const QString& file)
{
    QList<TradingList> lists;
    const int count = GetPrivateProfileInt(kTrading, QStringLiteral("Count"), 0, file);
    for (int n = 1; n <= count && n <= 10000; ++n) {
        TradingList list;
        list.strName = GetPrivateProfileString(kTrading, Numbered("ListName", n), QString(), file);
        const int items = GetPrivateProfileInt(kTrading, Numbered("ListCount", n), 0, file);
        // Dropped items close the gap. With a ListCount1 of 3 and an empty ItemName1_2 the list
        // gets two items, and the next write stores them as ItemName1_1 and ItemName1_2 with a
        // count of 2.
        for (int i = 1; i <= items && i <= 10000; ++i) {
            ListedStrategy item;
            item.strName = GetPrivateProfileString(kTrading, Numbered("ItemName", n, i), QString(), file);
            item.nCheck = GetPrivateProfileInt(kTrading, Numbered("ItemCheck", n, i), 1, file) ? 1 : 0;
            // An empty name is no strategy.
            if (!item.strName.isEmpty())
                list.items.append(item);
        }
        lists.append(list);
    }
    return lists;
}

// Removes the section first, as otherwise the items of a deleted or shortened list would stay in
// the file. The key numbers follow the order of the lists, so moving a list renumbers its items
// too.
bool WriteTradingLists(const QString& file, const QList<TradingList>& lists)
{
    WritePrivateProfileString(kTrading, QString(), QString(), file);
    bool written = WritePrivateProfileString(kTrading, QStringLiteral("Count"), QString::number(lists.size()), file);
    // Counts from 1 so that n serves directly as the key number; the index into the list is
    // therefore n - 1, and the items below do the same with i.
    for (int n = 1; n <= lists.size(); ++n) {
        const TradingList& list = lists[n - 1];
        written = WritePrivateProfileString(kTrading, Numbered("ListName", n), Value(list.strName), file) && written;
        written = WritePrivateProfileString(kTrading, Numbered("ListCount", n), QString::number(list.items.size()),
                                            file)
                  && written;
        for (int i = 1; i <= list.items.size(); ++i) {
            const ListedStrategy& item = list.items[i - 1];
            written = WritePrivateProfileString(kTrading, Numbered("ItemName", n, i), Value(item.strName), file) && written;
            written = WritePrivateProfileString(kTrading, Numbered("ItemCheck", n, i), QString::number(item.nCheck),
                                                file)
                      && written;
        }
    }
    return written;
}

} // namespace optimize_config
