#include "ChartDialogs/EventRuleFiles.h"

#include "ChartDialogs/EventRules.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/NameListFile.h"

#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

namespace event_rules {

namespace {

const QString kSection = QStringLiteral("EVENT");
const QString kCount = QStringLiteral("Count");

// The key's name and number in one text made once (a list of ten rules has over a hundred
// keys, read key by key).
QString Key(const char* name, int i)
{
    char text[64];
    const std::size_t length = std::min(std::strlen(name), sizeof text - 12);
    std::memcpy(text, name, length);
    const char* end = std::to_chars(text + length, text + sizeof text, i).ptr;
    return QString::fromLatin1(text, end - text);
}

QString ReadText(const CProfileFileReader& file, const QString& key)
{
    return file.GetString(kSection, key, QString()).left(kMostNameLength);
}

// The numbers n < count of the section's keys "Name<n>" as "%d" spells them, each with the
// value its key reads: only keys that are there can hold a name, however large the count.
std::map<int, QString> NamedKeys(const QString& path, int count)
{
    std::map<int, QString> keys;
    const QString prefix = QStringLiteral("name");
    const CProfileFileReader file(path);
    for (const QString& line : file.GetSection(kSection)) {
        const QString key = line.section(u'=', 0, 0).trimmed().toLower();
        if (!key.startsWith(prefix))
            continue;
        bool ok = false;
        const int n = key.mid(prefix.size()).toInt(&ok);
        if (ok && n >= 0 && n < count && QString::number(n) == key.mid(prefix.size()) && !keys.count(n))
            keys[n] = ReadText(file, Key("Name", n));
    }
    return keys;
}

// A value the profile reader gives back as written: one that starts or ends with a blank or
// is wrapped in quotes goes into one more pair of quotes, which the reader takes off.
QString StoredValue(QString value)
{
    // Only a line feed ends a line for the reader.
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (value.isEmpty())
        return value;
    const QChar front = value.front();
    const QChar back = value.back();
    const bool quoted = value.size() >= 2 && front == back && (front == QLatin1Char('"') || front == QLatin1Char('\''));
    if (front.isSpace() || back.isSpace() || quoted)
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

// Where the first significant digit of a number ("-0.0012e5") stands: the power of ten
// it is worth (3 for 1234, -2 for 0.012), the exponent included.
long long DecimalExponent(const QByteArray& number)
{
    const qsizetype e = number.indexOf('e');
    const QByteArray mantissa = e < 0 ? number : number.left(e);
    long long exponent = 0;
    if (e >= 0) {
        const QByteArray digits = number.mid(e + 1);
        const bool negative = digits.startsWith('-');
        for (const char c : digits) {
            if (c >= '0' && c <= '9')
                exponent = std::min<long long>(exponent * 10 + (c - '0'), 1LL << 40);
        }
        exponent = negative ? -exponent : exponent;
    }
    const qsizetype point = mantissa.indexOf('.');
    const QByteArray whole = point < 0 ? mantissa : mantissa.left(point);
    qsizetype significant = 0;
    bool seen = false;
    for (const char c : whole) {
        seen = seen || (c >= '1' && c <= '9');
        significant += seen && c >= '0' && c <= '9';
    }
    if (significant > 0)
        return exponent + significant;
    long long zeros = 0;
    for (qsizetype i = point + 1; point >= 0 && i < mantissa.size() && mantissa.at(i) == '0'; ++i)
        ++zeros;
    return exponent - zeros;
}

bool FitsAnsi(const QString& text)
{
    return FromAnsi(ToAnsi(text)) == text;
}

QByteArray Utf16Bytes(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// A text the code page cannot hold goes into a file in UTF-16, which the profile writer
// then keeps: a file in the code page is turned into UTF-16 with its lines as they read.
bool MakeUnicodeFile(const QString& path)
{
    const QString real = ResolvePath(path);
    QFile file(real);
    if (!file.exists())
        return WriteFileAtomically(path, Utf16Bytes(QString()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.startsWith(QByteArray("\xFF\xFE", 2)) || bytes.startsWith(QByteArray("\xEF\xBB\xBF", 3)))
        return true;
    return WriteFileAtomically(path, Utf16Bytes(DecodeText(bytes, CP_KOREAN)));
}

} // namespace

bool IsEventListName(const QString& name)
{
    if (!IsLogicFileName(name))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x20; });
}

QString EventCategoryFile(const QString& chartFolder)
{
    return GetPath_Event(chartFolder) + QStringLiteral("EventHistoryCate.inf");
}

QString EventListFile(const QString& chartFolder, const QString& name)
{
    if (!IsEventListName(name))
        return QString();
    return GetPath_Event(chartFolder) + name + QStringLiteral("_EventHistoryList.inf");
}

QStringList ReadEventListNames(const QString& categoryFile)
{
    NameListOptions options;
    options.sections = {kSection};
    options.emptyName = NameListOptions::Skipped;
    options.maxLength = kMostNameLength;
    QStringList names;
    for (const QString& name : ReadNameList(categoryFile, options)) {
        if (IsEventListName(name))
            names << name;
    }
    return names;
}

bool AppendEventListName(const QString& categoryFile, const QString& name)
{
    if (!IsEventListName(name))
        return false;
    const int count = std::max(0, GetPrivateProfileInt(kSection, kCount, 0, categoryFile));
    if (count == INT_MAX)
        return false;
    if (!FitsAnsi(name) && !MakeUnicodeFile(categoryFile))
        return false;
    CProfileFileWriter file(categoryFile);
    return file.Write(kSection, kCount, QString::number(count + 1))
        && file.Write(kSection, Key("Name", count), StoredValue(name)) && file.Commit();
}

bool RemoveEventListName(const QString& categoryFile, const QString& name)
{
    const int count = GetPrivateProfileInt(kSection, kCount, 0, categoryFile);
    if (count < 1 || name.isEmpty())
        return false;
    const std::map<int, QString> keys = NamedKeys(categoryFile, count);
    const auto own = std::find_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.second == name; });
    if (own == keys.end())
        return false;
    // Each key from the name's own on takes the next one's value (a missing next key deletes
    // it); only keys that are there, or come before one that is, change.
    std::set<int> moved;
    for (auto it = own; it != keys.end(); ++it) {
        moved.insert(it->first);
        if (it->first > own->first)
            moved.insert(it->first - 1);
    }
    // Written once for all the keys that move.
    CProfileFileWriter file(categoryFile);
    for (const int n : moved) {
        if (n > count - 2)
            break;
        const auto next = keys.find(n + 1);
        file.Write(kSection, Key("Name", n), next == keys.end() ? QString() : StoredValue(next->second));
    }
    file.Write(kSection, Key("Name", count - 1), QString());
    return file.Write(kSection, kCount, QString::number(count - 1)) && file.Commit();
}

bool ReadEventRuleList(const QString& path, int chartIndex, QList<tagEventHistoryInfo>* rules)
{
    if (path.isEmpty() || !QFileInfo(ResolvePath(path)).isFile())
        return false;
    // The file is read once for all its keys (a list of ten rules has over a hundred).
    const CProfileFileReader file(path);
    const auto number = [&file](const QString& key, int defaultValue) { return file.GetInt(kSection, key, defaultValue); };
    const int count = std::clamp(number(kCount, 0), 0, kMostRulesPerChart);
    for (int i = 0; i < count; ++i) {
        tagEventHistoryInfo rule;
        rule.nChartIndex = chartIndex;
        rule.nOrderCheck = number(Key("OrderCheck", i), 0);
        rule.nEventKind = number(Key("EventKind", i), -1);
        rule.nObjectKind = number(Key("ObjectKind", i), -1);
        rule.strObjectName = ReadText(file, Key("ObjectName", i));
        rule.nElmIndex1 = number(Key("ElmIndex1", i), 0);
        rule.strElmName1 = ReadText(file, Key("ElmName1", i));
        rule.nElmIndex2 = number(Key("ElmIndex2", i), -1);
        rule.strElmName2 = ReadText(file, Key("ElmName2", i));
        rule.nLogicValueType = number(Key("LogicValueType", i), 6);
        rule.dLogicValue = RuleNumberValue(file.GetString(kSection, Key("LogicValue", i), QString()));
        rule.dCommonValue1 = RuleNumberValue(file.GetString(kSection, Key("CommonValue1", i), QString()));
        rule.dCommonValue2 = RuleNumberValue(file.GetString(kSection, Key("CommonValue2", i), QString()));
        if (rules)
            rules->append(rule);
    }
    return true;
}

bool WriteEventRuleList(const QString& path, const QList<tagEventHistoryInfo>& rules)
{
    if (path.isEmpty())
        return false;
    QString text = QStringLiteral("[EVENT]\r\n");
    // (A rule's twelve lines are about 300 characters: the text grows in place, a part at a time.)
    text.reserve(16 + rules.size() * 320);
    const auto line = [&text](const QString& key, const QString& value) {
        text += key;
        text += QLatin1Char('=');
        text += StoredValue(value);
        text += QLatin1String("\r\n");
    };
    line(kCount, QString::number(rules.size()));
    for (int i = 0; i < int(rules.size()); ++i) {
        const tagEventHistoryInfo& rule = rules.at(i);
        line(Key("OrderCheck", i), QString::number(rule.nOrderCheck));
        line(Key("EventKind", i), QString::number(rule.nEventKind));
        line(Key("ObjectKind", i), QString::number(rule.nObjectKind));
        line(Key("ObjectName", i), rule.strObjectName);
        line(Key("ElmIndex1", i), QString::number(rule.nElmIndex1));
        line(Key("ElmName1", i), rule.strElmName1);
        line(Key("ElmIndex2", i), QString::number(rule.nElmIndex2));
        line(Key("ElmName2", i), rule.strElmName2);
        line(Key("LogicValueType", i), QString::number(rule.nLogicValueType));
        line(Key("LogicValue", i), RuleNumberText(rule.dLogicValue));
        line(Key("CommonValue1", i), RuleNumberText(rule.dCommonValue1));
        line(Key("CommonValue2", i), RuleNumberText(rule.dCommonValue2));
    }
    // Code page 949 as the profile functions make a file; UTF-16 when a text needs it.
    const QByteArray ansi = ToAnsi(text);
    return WriteFileAtomically(path, FromAnsi(ansi) == text ? ansi : Utf16Bytes(text));
}

QString RuleNumberText(double value)
{
    return value == DBL_MAX ? QString() : QString::asprintf("%f", value);
}

double RuleNumberValue(const QString& text)
{
    if (text.isEmpty())
        return DBL_MAX;
    // The number the text starts with: blanks, a sign, digits with one point, an exponent.
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    QByteArray number;
    const auto digit = [&](qsizetype at) { return at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9'; };
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        number += char(text.at(i++).unicode());
    int digits = 0;
    for (; digit(i); ++i, ++digits)
        number += char(text.at(i).unicode());
    if (i < text.size() && text.at(i) == u'.') {
        number += '.';
        for (++i; digit(i); ++i, ++digits)
            number += char(text.at(i).unicode());
    }
    if (digits == 0)
        return 0.0;
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < text.size() && (text.at(j) == u'+' || text.at(j) == u'-'))
            exponent += char(text.at(j++).unicode());
        if (digit(j)) {
            for (; digit(j); ++j)
                exponent += char(text.at(j).unicode());
            number += exponent;
        }
    }
    double value = 0.0;
    // The conversion takes no "+" sign.
    const QByteArray digitsOnly = number.startsWith('+') ? number.mid(1) : number;
    const std::errc error =
        std::from_chars(digitsOnly.constData(), digitsOnly.constData() + digitsOnly.size(), value).ec;
    if (error == std::errc::result_out_of_range) {
        // Too large for a double: no value; too small: 0.
        return DecimalExponent(number) > 0 ? DBL_MAX : 0.0;
    }
    return error == std::errc() && std::isfinite(value) ? value : 0.0;
}

} // namespace event_rules
