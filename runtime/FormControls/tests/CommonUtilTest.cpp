/*
 * Checks the shared CCommonUtil instance in four areas: splitting text, price steps by market,
 * conversion between character encodings, and making the folders of a path. Splitting and prices
 * are driven by tables of input and expected result, and a failure prints the case it came from.
 * The encodings are compared with the output of a Python process, so that test needs a working
 * interpreter. The folder test works on real files inside a temporary directory.
 */
#include "FormControls/CommonUtil.h"

#include "ExternalTool.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The reference is const, so whatever is tested through it must be callable on a const object.
const CCommonUtil& util()
{
    return CCommonUtil::GetInstance();
}

// The texts are kept narrow, and the QString and wide versions are derived from them, so one row
// serves every overload.
struct SplitCase {
    const char* text;
    const char* delimiters;
    std::vector<std::string> items;
};

// The expected items differ from what QString::split gives, so that is no drop-in replacement. In
// these rows one leading delimiter yields an empty first item, but two or three before text yield
// none. A trailing run yields one empty item fewer than its length: "a,,," gives "a" and two
// empties. A text of delimiters alone yields one more than its length: ",," gives three.
const SplitCase kSplitCases[] = {
    {"a,b", ",", {"a", "b"}},
    {"a,,b", ",", {"a", "", "b"}},
    {",a", ",", {"", "a"}},
    {",,a", ",", {"a"}},
    {",,,a", ",", {"a"}},
    {"a,", ",", {"a"}},
    {"a,,", ",", {"a", ""}},
    {"a,,,", ",", {"a", "", ""}},
    {",", ",", {"", ""}},
    {",,", ",", {"", "", ""}},
    {"", ",", {}},
    {"abc", ",", {"abc"}},
    {"abc", "", {"abc"}},
    {"CODE,ACCT", ",", {"CODE", "ACCT"}},
    // Every character of the delimiter text is a delimiter by itself.
    {"10, 20 30,40", ", ", {"10", "", "20", "30", "40"}},
    {" 1 2", " ", {"", "1", "2"}},
};

std::string describe(const SplitCase& c)
{
    return std::string("\"") + c.text + "\" at \"" + c.delimiters + "\"";
}

std::wstring wide(const std::string& text)
{
    // Going through QString decodes the bytes as UTF-8.
    return QString::fromStdString(text).toStdWString();
}

std::vector<std::wstring> wide(const std::vector<std::string>& items)
{
    std::vector<std::wstring> out;
    for (const auto& item : items)
        out.push_back(wide(item));
    return out;
}

} // namespace

TEST(CommonUtil, OneInstance)
{
    // Compares addresses, so a copy with equal contents would not pass.
    EXPECT_EQ(&CCommonUtil::GetInstance(), &CCommonUtil::GetInstance());
}

TEST(CommonUtil, SplitKeepsTheEmptyItemsOfLeadingRepeatedAndTrailingDelimiters)
{
    for (const SplitCase& c : kSplitCases) {
        QStringList expected;
        for (const auto& item : c.items)
            expected << QString::fromStdString(item);
        // The stale item would show up in the comparison if Split appended to the list.
        QStringList list{QStringLiteral("left over")};
        util().Split(QString::fromUtf8(c.text), QString::fromUtf8(c.delimiters), list);
        EXPECT_EQ(list, expected) << describe(c);

        // Every overload shares the algorithm and empties its output first.
        std::vector<std::string> narrow{"left over"};
        util().Split(c.text, c.delimiters, narrow);
        EXPECT_EQ(narrow, c.items) << describe(c);
        // The vector still holds the previous result, so for non-empty cases this call also proves
        // that the output is replaced.
        util().Split(std::string(c.text), c.delimiters, narrow);
        EXPECT_EQ(narrow, c.items) << describe(c);
        EXPECT_EQ(util().Split(std::string(c.text), std::string(c.delimiters)), c.items) << describe(c);

        const std::wstring text = wide(c.text);
        const std::wstring delimiters = wide(c.delimiters);
        std::vector<std::wstring> wideItems{L"left over"};
        util().Split(text.c_str(), delimiters.c_str(), wideItems);
        EXPECT_EQ(wideItems, wide(c.items)) << describe(c);
        util().Split(text, delimiters.c_str(), wideItems);
        EXPECT_EQ(wideItems, wide(c.items)) << describe(c);
        EXPECT_EQ(util().Split(text, delimiters), wide(c.items)) << describe(c);
    }

    // Korean text splits like any other; null texts give nothing.
    QStringList list;
    util().Split(QStringLiteral("삼성전자,현대차"), QStringLiteral(","), list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("삼성전자"), QStringLiteral("현대차")}));
    std::vector<std::string> none{"x"};
    // The cast names the char pointer overload outright. The "x" must be gone afterwards, so a
    // null text still empties the output.
    util().Split(static_cast<const char*>(nullptr), ",", none);
    EXPECT_TRUE(none.empty());
}

TEST(CommonUtil, TickSizesPerMarket)
{
    // For market '1' the prices stand on both sides of each change of tick: 999 has 1 and 1000
    // already has 5, so a band includes its lower bound. Market '2' stays at 100 from 50000 up,
    // where '1' goes on to 500 and 1000. Other market codes give -1, which callers must not use as
    // a step.
    const struct {
        int price;
        char market;
        int tick;
    } cases[] = {
        {0, '1', 1},          {999, '1', 1},       {1000, '1', 5},      {4999, '1', 5},     {5000, '1', 10},
        {9999, '1', 10},      {10000, '1', 50},    {49999, '1', 50},    {50000, '1', 100},  {99999, '1', 100},
        {100000, '1', 500},   {499999, '1', 500},  {500000, '1', 1000}, {2000000, '1', 1000},
        {999, '2', 1},        {4999, '2', 5},      {9999, '2', 10},     {10000, '2', 50},   {50000, '2', 100},
        {100000, '2', 100},   {500000, '2', 100},  {800, '3', -1},      {10000, 'K', -1},   {10000, '\0', -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(util().GetTickSize(c.price, c.market), c.tick) << c.price << " '" << c.market << "'";
}

TEST(CommonUtil, MoveTicksTakesTheTickAtThePriceBeforeEachStep)
{
    // The tick is looked up again after each step, which matters across a band edge. From 10000
    // down two steps, the first takes 50 to 9950 and the second only 10 to 9940; from 9990 up, 10
    // and then 50 lead to 10050. Here 's' raises the price, while 'b' and the unknown 'x' lower
    // it. A count of zero or less leaves the price alone.
    const struct {
        int price;
        char direction;
        int count;
        char market;
        int result;
    } cases[] = {
        {10000, 's', 2, '1', 10100}, {10000, 'b', 1, '1', 9950},  {10000, 'b', 2, '1', 9940},
        {9990, 's', 2, '1', 10050},  {10000, 's', 0, '1', 10000}, {10000, 's', -3, '1', 10000},
        {100000, 's', 1, '2', 100100}, {100000, 's', 1, '1', 100500}, {1000, 'x', 1, '1', 995},
    };
    for (const auto& c : cases)
        EXPECT_EQ(util().MoveTicks(c.price, c.direction, c.count, c.market), c.result)
            << c.price << " " << c.direction << " " << c.count;
}

TEST(CommonUtil, PriceByRateStopsOnTheGridWithoutPassingTheTarget)
{
    // The result is reached by whole ticks and may fall short of the target. For 4990 at 0.1 the
    // target is 5489: steps of 5 lead to 5000, steps of 10 to 5480, and 5490 would be too far. For
    // 10000 at 0.001 the target 10010 is nearer than one tick of 50, so the price does not move.
    const struct {
        int price;
        float rate;
        char market;
        int result;
    } cases[] = {
        {10000, 0.3f, '1', 13000},
        // The target 7001 lies between two ticks; the step to 7000 would pass it.
        {10000, -0.3f, '1', 7010},
        {10000, 0.0f, '1', 10000},
        {10000, 0.001f, '1', 10000},
        {10000, 0.005f, '1', 10050},
        {4990, 0.1f, '1', 5480},
        {120000, 0.15f, '2', 138000},
        {120000, 0.15f, '1', 138000},
        {120000, -0.15f, '1', 102500},
        {1000, -0.5f, '1', 501},
    };
    for (const auto& c : cases)
        EXPECT_EQ(util().PriceByRate(c.price, c.rate, c.market), c.result) << c.price << " " << c.rate;
}

TEST(CommonUtil, AMarketWithoutTickSizesLeavesThePriceAndLogs)
{
    // The capture has to exist before the calls whose messages it counts.
    LogCapture log;
    // Before, a tick of -1 walked a rising price downwards for ever.
    EXPECT_EQ(util().PriceByRate(10000, 0.3f, '3'), 10000);
    EXPECT_EQ(util().PriceByRate(10000, -0.3f, '9'), 10000);
    EXPECT_EQ(util().MoveTicks(10000, 's', 5, '3'), 10000);
    EXPECT_EQ(util().MoveTicks(10000, 'b', 1, 'Z'), 10000);
    const QStringList texts = log.Texts(QStringLiteral("CommonUtil"));
    // Four calls leave four messages, so moving by five ticks logs once and not once per tick. The
    // size is asserted because first() needs a non-empty list.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_TRUE(texts.first().contains(QStringLiteral("'3'"))) << texts.first().toStdString();
}

TEST(CommonUtil, ConversionsAgreeWithPythonsCp949Codec)
{
    // The samples mix Hangul, Hanja, ASCII and an empty text. The syllable 똠 exists in cp949 but
    // not in plain EUC-KR, so a converter for the smaller set would fail here. The Vietnamese
    // letter is in neither.
    const QStringList samples{
        QStringLiteral("삼성전자 005930"), QStringLiteral("가나다ABC"), QStringLiteral("漢字 똠방각하"),
        QStringLiteral("매수 1,000주 @ 72,300원"), QStringLiteral("Việt Nam 30"), QString(),
    };
    QJsonArray input;
    for (const QString& sample : samples)
        input.append(sample);
    // For each text: its cp949 bytes (unknown characters as '?'), UTF-8 and UTF-16BE.
    const ToolRun run = runExternalTool(
        QStringLiteral(KAVRA_PYTHON3),
        {QStringLiteral("-c"),
         QStringLiteral("import json,sys\n"
                        "out=[{'cp949':s.encode('cp949','replace').hex(),'utf8':s.encode('utf-8').hex(),"
                        "'utf16be':s.encode('utf-16-be').hex()} for s in json.load(sys.stdin)]\n"
                        "print(json.dumps(out))")},
        QJsonDocument(input).toJson());
    // Without the reference output there is nothing to compare, so the test stops here.
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    const QJsonArray expected = QJsonDocument::fromJson(run.out).array();
    ASSERT_EQ(expected.size(), samples.size());

    for (qsizetype i = 0; i < samples.size(); ++i) {
        const QString& sample = samples.at(i);
        const QJsonObject codec = expected.at(i).toObject();
        // The bytes travel as hex digits because JSON strings cannot carry arbitrary bytes.
        const std::string cp949 = QByteArray::fromHex(codec.value("cp949").toString().toLatin1()).toStdString();
        const std::string utf8 = QByteArray::fromHex(codec.value("utf8").toString().toLatin1()).toStdString();
        const std::string utf16be = QByteArray::fromHex(codec.value("utf16be").toString().toLatin1()).toStdString();
        const std::wstring text = sample.toStdWString();
        // A letter outside cp949 has become '?' in the reference bytes and cannot be recovered, so
        // only the conversions that start from cp949 are skipped for that sample.
        const bool inCp949 = !sample.contains(QStringLiteral("ệ"));
        SCOPED_TRACE(sample.toStdString());

        // These three count one terminating zero in their length.
        EXPECT_EQ(util().Utf8ToAnsi(utf8.c_str()), cp949 + '\0');
        EXPECT_EQ(util().Utf8ToWide(utf8), text + L'\0');
        if (inCp949) {
            EXPECT_EQ(util().AnsiToUtf8(cp949.c_str()), utf8 + '\0');
            EXPECT_EQ(util().AnsiToWide(cp949), text);
        }
        EXPECT_EQ(util().WideToUtf16Bytes(text), utf16be);
        EXPECT_EQ(util().Utf16BytesToWide(utf16be), text);

        char buffer[64];
        // The size goes in as the room in the buffer and comes back as the bytes written, without
        // the terminating zero.
        int size = int(sizeof buffer);
        ASSERT_EQ(util().WideToOem(text.c_str(), int(text.size()), buffer, &size), buffer);
        EXPECT_EQ(std::string(buffer, std::size_t(size)), cp949);
        EXPECT_EQ(buffer[size], '\0');
    }
}

TEST(CommonUtil, ConversionEdges)
{
    // A lone surrogate does not convert: the replacement character.
    EXPECT_EQ(util().Utf16BytesToWide(std::string("\xD8\x3D\x00\x41", 4)), std::wstring(L"\xFFFD" L"A"));
    // A character beyond the basic plane crosses as a surrogate pair.
    EXPECT_EQ(util().WideToUtf16Bytes(std::wstring(1, wchar_t(0x1F600))), std::string("\xD8\x3D\xDE\x00", 4));
    // One wchar_t holds the whole character, so these checks need a 32-bit wchar_t. The pair
    // follows from 0x1F600 - 0x10000 = 0xF600: the upper ten bits, 0x3D, give D83D and the lower
    // ten, 0x200, give DE00. The explicit length 4 keeps the zero byte in the string.
    EXPECT_EQ(util().Utf16BytesToWide(std::string("\xD8\x3D\xDE\x00", 4)), std::wstring(1, wchar_t(0x1F600)));
    // A byte-order mark is a character like any other.
    EXPECT_EQ(util().Utf16BytesToWide(std::string("\xFE\xFF\x00\x41", 4)), std::wstring(L"\xFEFF" L"A"));

    EXPECT_EQ(util().AnsiToWide(std::string()), std::wstring());
    // Empty and null differ: an empty text still yields its counted terminating zero, a null
    // pointer yields a string of length zero.
    EXPECT_EQ(util().AnsiToUtf8(""), std::string(1, '\0'));
    EXPECT_EQ(util().AnsiToUtf8(nullptr), std::string());
    EXPECT_EQ(util().Utf8ToAnsi(nullptr), std::string());

    EXPECT_EQ(util().WideToNarrow(L"Abc 1,2"), "Abc 1,2");
    // Each character outside ASCII becomes a single '?', even U+00E9, whose value would fit in one
    // byte.
    EXPECT_EQ(util().WideToNarrow(L"가A\x00E9"), "?A?");
}

TEST(CommonUtil, WideToOemNeedsRoomForTheTerminatingZero)
{
    const std::wstring text = L"가나A"; // five bytes in the OEM page
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    // Room for the five text bytes but not for the zero after them, so the call must fail; six is
    // the smallest size that works.
    int size = 5;
    EXPECT_EQ(util().WideToOem(text.c_str(), int(text.size()), buffer, &size), nullptr);
    EXPECT_EQ(size, 5) << "left alone on failure";
    size = 6;
    ASSERT_EQ(util().WideToOem(text.c_str(), int(text.size()), buffer, &size), buffer);
    EXPECT_EQ(size, 5);
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \xAA escape.
    EXPECT_EQ(std::string(buffer), "\xB0\xA1\xB3\xAA" "A");

    // A negative length converts up to the terminating zero; a length converts that many.
    size = 8;
    ASSERT_EQ(util().WideToOem(text.c_str(), -1, buffer, &size), buffer);
    EXPECT_EQ(size, 5);
    size = 8;
    // One character is converted, not one byte: the first syllable takes two bytes.
    ASSERT_EQ(util().WideToOem(text.c_str(), 1, buffer, &size), buffer);
    EXPECT_EQ(size, 2);
    // An empty text still needs one byte, for its terminating zero.
    size = 1;
    ASSERT_EQ(util().WideToOem(L"", 0, buffer, &size), buffer);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(buffer[0], '\0');

    size = 8;
    // A null text, buffer or size each makes the call return null.
    EXPECT_EQ(util().WideToOem(nullptr, 1, buffer, &size), nullptr);
    EXPECT_EQ(util().WideToOem(text.c_str(), -1, nullptr, &size), nullptr);
    EXPECT_EQ(util().WideToOem(text.c_str(), -1, buffer, nullptr), nullptr);
}

TEST(CommonUtil, CreateDirectoriesMakesEveryFolderOfTheFilePath)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The same root with backslashes, so both kinds of separator are tried on one directory tree.
    QString windows = root.path();
    windows.replace(QLatin1Char('/'), QLatin1Char('\\'));

    // Forward slashes and a file name at the end.
    EXPECT_EQ(util().CreateDirectories(root.path() + QStringLiteral("/Data/User/x.xml")), 1);
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("Data/User"))).isDir());
    // What follows the last separator counts as a file name and is not created.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Data/User/x.xml"))));

    // Backslashes and a final separator; folders that exist count as made.
    EXPECT_EQ(util().CreateDirectories(windows + QStringLiteral("\\Data\\User\\Settings\\")), 1);
    // The final separator makes Settings a folder as well; without it, the name would have been
    // taken for a file.
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("Data/User/Settings"))).isDir());

    // Doubled separators are skipped.
    EXPECT_EQ(util().CreateDirectories(windows + QStringLiteral("\\\\Logs\\\\2024\\day.log")), 1);
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("Logs/2024"))).isDir());

    // A file where a folder should be: the folders below it are not attempted.
    QFile blocker(root.filePath(QStringLiteral("Blocked")));
    // The file must really exist, or the path below would simply be created and the failure case
    // would not be tested.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(util().CreateDirectories(windows + QStringLiteral("\\Blocked\\Inner\\Deeper\\x.xml")), 0);
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("Blocked/Inner"))));

    // Nothing to make.
    EXPECT_EQ(util().CreateDirectories(QStringLiteral("x.xml")), 1);
    EXPECT_EQ(util().CreateDirectories(QString()), 1);
}
