// The formula editor's colouring of a line and its word functions, as pure functions of a
// line (no window).
#include "ChartKernel/CoreFunctionNames.h"
#include "ChartKernel/NameListFile.h"
#include "ChartKernel/ScriptSyntax.h"

#include "TestText.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The colour of every character of the line, one letter each: '.' normal text, k keyword,
// n number, b base function, m math function, d data variable, c core function, f a name of
// the function-name list, / comment, s string, # directive line.
std::string coloursOf(const CScriptSyntax& syntax, const QString& line, DWORD cookie, DWORD* out = nullptr)
{
    // A block holds only its first position and its colour, and it runs until the next block
    // begins.
    QList<TEXTBLOCK> blocks;
    const DWORD result = syntax.ParseLine(cookie, line, &blocks);
    if (out)
        *out = result;
    // A character that no block covers, or whose colour has no letter below, keeps its '?'. No
    // expected string contains one, so a gap in the colouring fails the comparison.
    std::string colours(std::size_t(line.size()), '?');
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        // Two blocks may begin at the same position, and the earlier one then covers nothing. For
        // "if x" the blocks start at 0, 0 and 2, which gives "kk..". The last block runs to the
        // end of the line.
        const int end = b + 1 < blocks.size() ? blocks[b + 1].m_nCharPos : int(line.size());
        char letter = '?';
        switch (blocks[b].m_nColorIndex) {
        case COLORINDEX_NORMALTEXT: letter = '.'; break;
        case COLORINDEX_KEYWORD: letter = 'k'; break;
        case COLORINDEX_NUMBER: letter = 'n'; break;
        case COLORINDEX_BASEFUNCTION: letter = 'b'; break;
        case COLORINDEX_MATHFUNCTION: letter = 'm'; break;
        case COLORINDEX_DATAVARIABLE: letter = 'd'; break;
        case COLORINDEX_COREFUNCTION: letter = 'c'; break;
        case COLORINDEX_LISTFUNCTION: letter = 'f'; break;
        case COLORINDEX_COMMENT: letter = '/'; break;
        case COLORINDEX_STRING: letter = 's'; break;
        case COLORINDEX_PREPROCESSOR: letter = '#'; break;
        }
        // The second condition keeps a block that reaches past the text from writing outside the
        // string.
        for (int i = blocks[b].m_nCharPos; i < end && i < line.size(); ++i)
            colours[std::size_t(i)] = letter;
    }
    return colours;
}

// A list file of these bytes.
void WriteListBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT returns from this helper only, and the calling test goes on. The macro needs
    // a function that returns void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes reach the disk at the latest when the QFile is destroyed on return, so a reader
    // opened after the call sees the whole file.
    file.write(bytes);
}

} // namespace

TEST(ScriptEditHighlight, LinesColourByStateAndWordClass)
{
    CScriptSyntax syntax;
    // The table spells this name "myfunc", so the lookup in the list has to ignore case.
    syntax.SetFunctionNames({QStringLiteral("MyFunc")});
    // Each row gives the state the line before left behind, one colour letter per character, and
    // the state handed to the next line. A dot belongs to a word, so "a.close" is one unknown word
    // while the "close" after it is data. An empty line keeps an open block comment but drops an
    // open string.
    const struct {
        const char16_t* line;
        DWORD cookieIn;
        const char* colours;
        DWORD cookieOut;
    } cases[] = {
        {u"if 만일 IF if1", 0, "kk.kk.kk....", 0},
        {u"x=0x1F+12.5e3", 0, "..nnnn.nnnnnn", 0},
        {u"0x 0xG1 1abc 7", 0, ".............n", 0},
        {u"a.close close", 0, "........ddddd", 0},
        {u"crossup(abs(c),종가)", 0, "bbbbbbb.mmm.d..dd.", 0},
        {u"MACD(9)+myfunc(1)", 0, "cccc.n..ffffff.n.", 0},
        {u"x // if", 0, "../////", 0},
        {u"a /* b", 0, "..////", COOKIE_EXT_COMMENT},
        {u"if close", COOKIE_EXT_COMMENT, "////////", COOKIE_EXT_COMMENT},
        {u"b */ if", COOKIE_EXT_COMMENT, "////.kk", 0},
        {u"s = \"if\\", 0, "....ssss", COOKIE_STRING},
        {u"if\" if", COOKIE_STRING, "sss.kk", 0},
        {u"'a' 1", 0, "sss.n", 0},
        {u"  #if close", 0, "..#########", 0},
        {u"#x /* y", 0, "###////", COOKIE_EXT_COMMENT},
        {u"x # if", 0, "....kk", 0},
        // A directive line that ends in a backslash goes on; any other state ends with its line.
        {u"#x \\", 0, "####", COOKIE_PREPROCESSOR},
        {u"x // c \\", 0, "..//////", COOKIE_COMMENT},
        {u"", COOKIE_EXT_COMMENT | COOKIE_STRING, "", COOKIE_EXT_COMMENT},
        {u"", COOKIE_STRING, "", 0},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        // Receives the closing state from the same call that colours the line, so both checks look
        // at one parse.
        DWORD out = 0;
        EXPECT_EQ(coloursOf(syntax, line, c.cookieIn, &out), c.colours) << s(line);
        EXPECT_EQ(out, c.cookieOut) << s(line);
        // Without blocks only the state is computed, and it is the same.
        EXPECT_EQ(syntax.ParseLine(c.cookieIn, line, nullptr), c.cookieOut) << s(line);
    }
}

TEST(ScriptEditHighlight, BlocksNeverGoBackAndStartAtZero)
{
    CScriptSyntax syntax;
    QList<TEXTBLOCK> blocks;
    EXPECT_EQ(syntax.ParseLine(0, u"if x", &blocks), 0u);
    // The normal colour is due at 0, the keyword starts there too, then the normal colour
    // again at the blank that ended it.
    const QList<TEXTBLOCK> expected{{0, COLORINDEX_NORMALTEXT}, {0, COLORINDEX_KEYWORD}, {2, COLORINDEX_NORMALTEXT}};
    // The empty normal block at 0 is part of the expected result. Whoever draws the blocks must
    // let the later of two blocks at one position win.
    EXPECT_EQ(blocks, expected);

    // The same list is passed again, so it is emptied first and first() is sure to be a block of
    // the new line.
    blocks.clear();
    // The line begins inside a comment, so its first block must already have the comment colour
    // and not start as normal text.
    syntax.ParseLine(COOKIE_EXT_COMMENT, u"a */b", &blocks);
    ASSERT_FALSE(blocks.isEmpty());
    EXPECT_EQ(blocks.first(), (TEXTBLOCK{0, COLORINDEX_COMMENT}));
    for (qsizetype i = 1; i < blocks.size(); ++i)
        EXPECT_LE(blocks[i - 1].m_nCharPos, blocks[i].m_nCharPos);
}

TEST(ScriptEditHighlight, DataKindsWithoutVolumeDropTheVolumeNames)
{
    CScriptSyntax syntax;
    // Holds volume names of two classes, data variables and core functions, beside "close" and
    // "MACD", which no data kind removes.
    const QString line = QStringLiteral("volume OBV close MACD 거래량 Open10TRIN");
    EXPECT_EQ(coloursOf(syntax, line, 0), "dddddd.ccc.ddddd.cccc.ddd.cccccccccc");
    // Under these kinds the volume names fall back to normal text in both classes. The first 11
    // dots cover "volume", "OBV" and the two blanks.
    for (const int kind : {0, 1}) {
        syntax.SetDataKind(kind);
        EXPECT_EQ(coloursOf(syntax, line, 0), "...........ddddd.cccc...............") << kind;
    }
    // Going back to kind 2 brings the names back, so setting a kind must not remove entries from
    // the tables for good.
    syntax.SetDataKind(2);
    EXPECT_EQ(coloursOf(syntax, line, 0), "dddddd.ccc.ddddd.cccc.ddd.cccccccccc");
    // A name of the function-name list still colours as one under kind 1.
    syntax.SetDataKind(1);
    // The kind filters only the built-in names. "OBV" is no core function under kind 1, so the
    // lookup goes on and finds it in this list.
    syntax.SetFunctionNames({QStringLiteral("obv")});
    EXPECT_EQ(coloursOf(syntax, QStringLiteral("OBV"), 0), "fff");
}

TEST(ScriptEditHighlight, TablesHoldTheLanguagesNames)
{
    // The sizes are fixed here, so adding or removing a name means changing the number too. The 88
    // base functions are also counted in the completion tests, where the editor's list holds them
    // plus the three names of the fixture.
    EXPECT_EQ(CScriptSyntax::Keywords().size(), 14);
    EXPECT_EQ(CScriptSyntax::MathFunctions().size(), 19);
    EXPECT_EQ(CScriptSyntax::DataVariables().size(), 38);
    EXPECT_EQ(CScriptSyntax::BaseFunctions().size(), 88);
    EXPECT_EQ(s(CScriptSyntax::BaseFunctions().first()), "accum");
    EXPECT_EQ(s(CScriptSyntax::BaseFunctions().last()), "WeekOfYear");
    EXPECT_EQ(std::u16string(kCoreFunctionNames[0]), u"ABI");
    EXPECT_EQ(std::u16string(kCoreFunctionNames[kCoreFunctionNameCount - 1]), u"ZigZag");
    EXPECT_EQ(std::u16string(kCoreFunctionNames[kCoreFunctionNameCount]), u"");
    CScriptSyntax syntax;
    // Every core name is one, whatever its case; the tables' first class wins.
    for (int i = 0; i < kCoreFunctionNameCount; ++i) {
        const QString name = QString::fromUtf16(kCoreFunctionNames[i]);
        // The names are looked up in upper case although the table has them in mixed case. A core
        // name that an earlier class also held would fail here, because that class would win.
        EXPECT_EQ(syntax.ClassOf(name.toUpper()), COLORINDEX_COREFUNCTION) << s(name);
    }
    EXPECT_EQ(syntax.ClassOf(u"NULL"), COLORINDEX_KEYWORD);
    EXPECT_EQ(syntax.ClassOf(u"최대값"), COLORINDEX_MATHFUNCTION);
    EXPECT_EQ(syntax.ClassOf(u"적합이평"), COLORINDEX_DATAVARIABLE);
    EXPECT_EQ(syntax.ClassOf(u"ref"), COLORINDEX_BASEFUNCTION);
    // A word of no class gives -1, which is not a colour, so a caller has to test for it before
    // using the result as one.
    EXPECT_EQ(syntax.ClassOf(u"unknown"), -1);
}

TEST(ScriptEditWords, WordsAroundAPosition)
{
    CScriptSyntax syntax;
    syntax.SetFunctionNames({QStringLiteral("MyFunc")});
    // The values pick the function under test in the switch below. They are unscoped, so a failure
    // message shows them as the numbers 0 for Next to 3 for Prev2.
    enum Kind { Next, Prev, Prev1, Prev2 };
    // On success the position moves to the far side of the word: its end for Next, its start for
    // the others. Prev takes "MA(close)" whole, while Prev1 steps back over a closing "(" or
    // blanks and takes the bare word. Prev2 finds the whole word even from its middle and returns
    // it in lower case. For the unknown "foo" it returns nothing but still moves to 0.
    const struct {
        Kind kind;
        const char16_t* line;
        int pos;
        const char16_t* word;
        int posAfter;
    } cases[] = {
        {Next, u"abc def", 4, u"def", 7},
        {Next, u"abc def", 3, u"abc def", 3},
        {Next, u"abc def", 0, u"abc", 3},
        {Next, u"abc", 3, u"", 3},
        {Next, u"abc", -1, u"", -1},
        {Next, u"가b", 0, u"", 0},
        {Prev1, u"MA(", 3, u"MA", 0},
        {Prev1, u"x  ", 3, u"x", 0},
        {Prev1, u"a+bc", 4, u"bc", 2},
        {Prev1, u"a+bc", 2, u"", 2},
        {Prev1, u"(", 1, u"", 1},
        {Prev1, u"  ", 2, u"", 2},
        {Prev1, u"x가", 2, u"", 2},
        {Prev1, u"x", 0, u"", 0},
        {Prev, u"x=MA(close)", 11, u"MA(close)", 2},
        {Prev, u"a.b c", 5, u"a.b c", 0},
        {Prev, u"", 0, u"", 0},
        {Prev2, u"MACD(", 5, u"macd", 0},
        {Prev2, u"x=MACD", 6, u"macd", 2},
        {Prev2, u"MACD", 2, u"macd", 0},
        {Prev2, u"x+myfunc(", 9, u"myfunc", 2},
        {Prev2, u"foo(", 4, u"", 0},
        {Prev2, u"MACD", 9, u"", 9},
        {Prev2, u"MACD", 0, u"", 0},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        // The functions change the position through their argument, so each row works on a copy.
        int pos = c.pos;
        QString word;
        switch (c.kind) {
        case Next: word = CScriptSyntax::GetNextWord(line, pos); break;
        case Prev: word = CScriptSyntax::GetPrevWord(line, pos); break;
        case Prev1: word = CScriptSyntax::GetPrevWord1(line, pos); break;
        // The only one of the four that needs an object, since it accepts just the names the
        // syntax knows. "myfunc" is found because it was put in the list above.
        case Prev2: word = syntax.GetPrevWord2(line, pos); break;
        }
        EXPECT_EQ(s(word), s(QString::fromUtf16(c.word))) << c.kind << " " << s(line) << " @" << c.pos;
        EXPECT_EQ(pos, c.posAfter) << c.kind << " " << s(line) << " @" << c.pos;
    }
}

TEST(ScriptEditNameList, SkippingReadersTakeTheKeysSpelledAsTheCountNumbersThem)
{
    struct Case {
        const char* line;
        const char* name; // the name read, or nullptr
    };
    // The rows share one section, so they affect each other: "NAME7=Again" gives nothing because
    // number 7 was already taken by "Name7=Seven", and the first line wins.
    const Case cases[] = {
        {"Name0=Plain", "Plain"},     {"  NAME1 = Spaced", "Spaced"}, {"name2=Lower", "Lower"},
        {"Name03=Padded", nullptr},   {"Name+4=Signed", nullptr},     {"Name 4=Gap", nullptr},
        {"Name5", nullptr},           {"Name9=Beyond", nullptr},      {"Names6=Other", nullptr},
        {"Name7=Seven", "Seven"},     {"NAME7=Again", nullptr},       {"Name2147483648=Huge", nullptr},
        {"Name-0=Minus", nullptr},    {"Name=None", nullptr},         {"Name8x=Tail", nullptr},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("New_Function.dat"));
    // A count of 9 admits the numbers 0 to 8, which is why Name9 is left out although it is
    // spelled correctly.
    QByteArray text("[User]\r\nCount=9\r\n");
    QStringList expected;
    for (const Case& c : cases) {
        text += QByteArray(c.line) + "\r\n";
        if (c.name)
            expected << QString::fromLatin1(c.name);
    }
    WriteListBytes(path, text);
    NameListOptions skipping;
    skipping.sections = {QStringLiteral("User")};
    // Numbers 3 to 6 have no usable key. With this setting the reader passes over them and still
    // reaches Name7.
    skipping.emptyName = NameListOptions::Skipped;
    EXPECT_EQ(ReadNameList(path, skipping), expected);
}

TEST(ScriptEditNameList, AKeysNumberIsTheOneItsPrefixAndDigitsSpell)
{
    // 2147483647 is the largest int and still counts, while one more gives -1 instead of wrapping
    // round. The key with U+0663 ends in a digit that is not ASCII, so a test for any Unicode
    // digit would wrongly take it.
    const std::pair<const char16_t*, int> cases[] = {
        {u"Name0", 0},      {u"Name7", 7},       {u"NAME12", 12},         {u"scale3", -1},
        {u"Name07", -1},    {u"Name+7", -1},     {u"Name 7", -1},         {u"Name-1", -1},
        {u"Name", -1},      {u"Names7", -1},     {u"Name7x", -1},         {u"Name2147483647", 2147483647},
        {u"Name2147483648", -1}, {u"Name99999999999", -1}, {u"Name\u0663", -1}, {u"Nam7", -1},
    };
    for (const auto& [key, number] : cases)
        EXPECT_EQ(NumberedKeyIndex(QStringView(key), u"Name"), number) << s(QString::fromUtf16(key));
    // The prefix is an argument, compared without regard to case: the key that gave -1 for "Name"
    // gives 3 for "Scale".
    EXPECT_EQ(NumberedKeyIndex(u"scale3", u"Scale"), 3);
}

TEST(ScriptEditNameList, FurtherKeysAreSpelledByTheirFormatsForEveryNumber)
{
    // Names numbered 0, 7, 10 and the last a count allows; each with the keys of formats of
    // one "%d" anywhere, of two, and of none.
    const QStringList numbers{QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("10"),
                              QStringLiteral("2147483646")};
    // The count is the largest int although only four names exist. A reader that tried every
    // number up to it would make over two billion lookups, so the work has to follow the keys that
    // are present. The highest number allowed is the count less one, 2147483646.
    QByteArray text("[User]\r\nCount=2147483647\r\nPlain=same\r\n");
    for (const QString& n : numbers) {
        const QByteArray number = n.toLatin1();
        // For 7 this writes Cate7=name7, FName7=f7, 7Scale=s7 and A7B7=ab7.
        text += "Cate" + number + "=name" + number + "\r\nFName" + number + "=f" + number + "\r\n" + number +
                "Scale=s" + number + "\r\nA" + number + "B" + number + "=ab" + number + "\r\n";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("New_Market.dat"));
    WriteListBytes(path, text);
    NameListOptions options;
    options.sections = {QStringLiteral("User")};
    options.nameKey = QStringLiteral("Cate%d");
    // Every "%d" in a format gets the entry's number, so the third format asks for A10B10 at
    // number 10. The last has none and gives each entry the same value.
    options.furtherKeys = {QStringLiteral("FName%d"), QStringLiteral("%dScale"), QStringLiteral("A%dB%d"),
                           QStringLiteral("Plain")};
    options.emptyName = NameListOptions::Skipped;
    const QList<NameListEntry> entries = ReadNameListFile(path, options);
    // Stops the test on a mismatch, because the loop below uses the entries' positions to index
    // the list of numbers.
    ASSERT_EQ(entries.size(), numbers.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& n = numbers[i];
        // The index is the number in the key and not the place in the result: the third entry has
        // index 10.
        EXPECT_EQ(entries[i].index, n.toInt());
        EXPECT_EQ(entries[i].name, QStringLiteral("name") + n);
        // The values stand in the order of furtherKeys, whatever the order of the lines in the
        // file.
        EXPECT_EQ(entries[i].values, (QStringList{QStringLiteral("f") + n, QStringLiteral("s") + n,
                                                  QStringLiteral("ab") + n, QStringLiteral("same")}));
    }
}

TEST(ScriptEditNameList, FunctionNamesEndAtTheFirstEmptyName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("New_Function.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Longer than a name may be: the reader cuts it to 99 characters and goes on with the next
    // name.
    const QByteArray longName(120, 'L');
    file.write("[System]\r\nCount=3\r\nName0=Alpha\r\nName1=" + longName + "\r\nName2=Beta\r\n"
               "[User]\r\nCount=4\r\nName0=Gamma\r\nName1=\r\nName2=Delta\r\nName3=Eps\r\n");
    // Writes out what QFile still holds in its buffer, since the reader opens the file while this
    // object is alive.
    file.close();

    // Without options an empty name ends its section. System gives three names and User stops at
    // its empty Name1, so only Gamma is added and Delta and Eps are not reached.
    const QStringList names = ReadNameList(path);
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(s(names[0]), "Alpha");
    EXPECT_EQ(names[1].size(), 99);
    EXPECT_EQ(s(names[3]), "Gamma");

    NameListOptions skipping;
    // Now the empty name is passed over, so User gives Gamma, Delta and Eps, and the total is 3 +
    // 3 = 6.
    skipping.emptyName = NameListOptions::Skipped;
    EXPECT_EQ(ReadNameList(path, skipping).size(), 6);
    // A missing file reads as an empty list, so the result alone can't tell it from a file without
    // names.
    EXPECT_TRUE(ReadNameList(dir.filePath(QStringLiteral("Missing.dat"))).isEmpty());
    // The file is found whatever the case of its name.
    EXPECT_EQ(ReadNameList(dir.filePath(QStringLiteral("new_function.DAT"))), names);
}
