/*
 * Parses a format text such as "DFMT(%.2f),COMMA(3)" into a list of codes and runs them on a
 * value. SetFormat keeps the text and rebuilds the list; Format then passes the value through the
 * items from left to right, each working on the result of the one before. Arguments are checked
 * while parsing, so a piece that fails is left out and the others still run. The list holds raw
 * pointers that this class owns and frees in RemoveAll.
 */
#include "FieldTypes/FieldFormat.h"

#include "CrtNumbers.h"
#include "DecodeTable.h"
#include "FieldFormatItem.h"
#include "LogService/Log.h"

#include <memory>

using namespace kavra::fieldtypes;

namespace {

// How AddItem reads the text between the brackets, and so which members of the item it fills.
enum class Argument { Number, Text, Picture, Trim, Decode, Unused };

struct CodeName {
    const char* name;
    int code;
    Argument argument;
};

// ABS, DIV and MUL are known by their first three letters; every other name must match in
// full.
constexpr CodeName kCodes[] = {
    {"COMMA", FMT_COMMA, Argument::Number},         {"DATELONG", FMT_DATELONG, Argument::Text},
    {"DATESHORT", FMT_DATESHORT, Argument::Text},   {"TIMELONG", FMT_TIMELONG, Argument::Text},
    {"TIMESHORT", FMT_TIMESHORT, Argument::Text},   {"MUL", FMT_MUL, Argument::Number},
    {"DIV", FMT_DIV, Argument::Number},             {"ABS", FMT_ABS, Argument::Unused},
    {"DFMT", FMT_DFMT, Argument::Picture},          {"LFMT", FMT_LFMT, Argument::Picture},
    {"TRIM", FMT_TRIM, Argument::Trim},             {"LEGO", FMT_LEGO, Argument::Text},
    {"CURRENCY", FMT_CURRENCY, Argument::Unused},   {"ZERO", FMT_ZERO, Argument::Text},
    {"NUMBER", FMT_NUMBER, Argument::Unused},       {"SCALE", FMT_SCALE, Argument::Number},
    {"RPAD", FMT_RPAD, Argument::Text},             {"LPAD", FMT_LPAD, Argument::Text},
    {"DECODE", FMT_DECODE, Argument::Decode},
};

// These codes accept a longer name, so "ABSOLUTE()" runs ABS, while "COMMAS(3)" is unknown. No
// other name in the table begins with one of the three, so the order of the table does not matter.
bool isPrefixCode(int code)
{
    return code == FMT_ABS || code == FMT_DIV || code == FMT_MUL;
}

// The first two characters of a name are told apart by the low byte of their code only;
// the rest is compared as written.
bool nameMatches(const QString& name, const CodeName& code)
{
    const QLatin1String expected(code.name);
    const bool prefix = isPrefixCode(code.code);
    if (prefix ? name.size() < expected.size() : name.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const char16_t got = name.at(i).unicode();
        // Upper and lower case differ here. With the low byte alone, U+0141 counts as "A" (0x41)
        // in the first two places.
        if ((i < 2 ? (got & 0xFF) : got) != char16_t(uchar(expected.at(i).toLatin1())))
            return false;
    }
    return true;
}

// Null means an unknown name, which AddItem drops without a warning.
const CodeName* findCode(const QString& name)
{
    for (const CodeName& code : kCodes) {
        if (nameMatches(name, code))
            return &code;
    }
    return nullptr;
}

// The caller passes its own __LINE__, because one taken here would give the same line for every
// warning.
void warn(int line, const char* text, const QString& piece)
{
    CLog::SetInfo(line, "FieldFormat", CLog::LOG_WARNING);
    CLog::Log(text, piece);
}

} // namespace

CFieldFormat::CFieldFormat() = default;

CFieldFormat::~CFieldFormat()
{
    RemoveAll();
}

void CFieldFormat::SetFormat(const QString& text)
{
    // ParseOption reads m_strFormat, so the text must be stored first.
    m_strFormat = text;
    ParseOption();
}

QString CFieldFormat::Format(const QString& value) const
{
    // Cuts the value to the work area before any code runs. An empty value returns at once, so
    // codes that add text, such as RPAD or ZERO, never fill it.
    QString work = value.left(kMaxValueChars);
    if (work.isEmpty())
        return QString();
    // With "DFMT(%.2f),COMMA(3)", 1234.5 becomes "1234.50" and then "1,234.50"; the order of the
    // codes matters.
    for (const CFieldFormatItem* item : m_arrItems)
        ApplyFormatItem(*item, work);
    return work;
}

void CFieldFormat::ParseOption()
{
    // The previous items go first, so an empty text leaves a format that changes nothing but the
    // length limit.
    RemoveAll();
    const QString text = m_strFormat.left(kMaxValueChars);
    if (text.isEmpty())
        return;
    // Every comma splits, even one between brackets, so no argument can hold a comma. "RPAD(,)"
    // gives "RPAD(" and ")", and both are dropped for lack of a full pair of brackets.
    const QStringList pieces = text.split(QLatin1Char(','));
    for (const QString& piece : pieces)
        AddItem(piece);
}

void CFieldFormat::AddItem(const QString& piece)
{
    qsizetype start = 0;
    while (start < piece.size() && piece.at(start) == QLatin1Char(' '))
        ++start;
    const qsizetype open = piece.indexOf(QLatin1Char('('), start);
    // The last closing bracket ends the argument, so it may hold brackets itself: "RPAD( (x))" has
    // the argument " (x)". Anything after that bracket is ignored.
    const qsizetype close = piece.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return;
    // Spaces are skipped only before the name; "COMMA (3)" has the name "COMMA " and is unknown.
    const CodeName* code = findCode(piece.mid(start, open - start));
    if (!code)
        return;
    const QString argument = piece.mid(open + 1, close - open - 1);

    // Held by a smart pointer until it joins the list, so the early returns below free it.
    auto item = std::make_unique<CFieldFormatItem>();
    item->m_nCode = code->code;
    switch (code->argument) {
    case Argument::Number:
        // COMMA takes a remainder by this number, so 0 must not get into the list. DIV does accept
        // 0 and answers it when it runs.
        item->m_nArg = ReadLeadingInt(argument);
        // A group size below 1 and a negative scale have no meaning: such a piece is
        // left out rather than run.
        if ((code->code == FMT_COMMA && item->m_nArg < 1) || (code->code == FMT_SCALE && item->m_nArg < 0)) {
            warn(__LINE__, "Format code '%s' is ignored: its number is out of range.", piece);
            return;
        }
        break;
    case Argument::Text:
        item->m_strArg = argument;
        break;
    case Argument::Picture: {
        const auto kind = code->code == FMT_DFMT ? CPrintfPicture::Kind::Double : CPrintfPicture::Kind::Integer;
        // The picture is checked against the kind of number it will print, and printing uses the
        // parsed m_picture, not the text.
        if (!item->m_picture.Parse(argument, kind)) {
            warn(__LINE__, "Format code '%s' is ignored: the picture must hold exactly one number conversion.",
                 piece);
            return;
        }
        item->m_strArg = argument;
        break;
    }
    case Argument::Trim:
        // The words must match exactly; other arguments, an empty one included, trim both ends.
        item->m_nArg = argument == QLatin1String("RIGHT") ? TRIM_START
            : argument == QLatin1String("LEFT")           ? TRIM_END
                                                          : TRIM_BOTH;
        break;
    case Argument::Decode:
        if (IsDecodeFileArgument(argument)) {
            // The path is worked out while parsing and m_nArg = 1 marks it as a file. For an
            // inline list m_nArg stays 0 and the list text itself is handed to ApplyDecode as the
            // key.
            item->m_strArg = DecodeFilePath(argument);
            item->m_nArg = 1;
            if (item->m_strArg.isEmpty()) {
                warn(__LINE__, "Format code '%s' is ignored: a decode file must lie in the user's ini folder.",
                     piece);
                return;
            }
        } else {
            item->m_strArg = argument;
        }
        break;
    case Argument::Unused:
        item->m_strArg = argument;
        break;
    }
    m_arrItems.append(item.release());
}

void CFieldFormat::RemoveAll()
{
    // Clearing the list drops only the pointers, so the items must be deleted before it.
    qDeleteAll(m_arrItems);
    m_arrItems.clear();
}
