/*
 * Turns the names that chart event rules refer to into displayable or loadable forms.
 * ReadIndicaLines finds an indicator's file, loads its record and passes each line name through
 * ExpandLineName, which swaps %variable% tokens for values formatted by VariableText.
 * GetObjFileNameFromDBName is separate: it looks a display name up in the library list of an
 * object kind. The functions keep no state between calls. Failed lookups of tokens or library
 * names fall back to the text given, while an unreadable indicator is reported as -1.
 */
#include "ChartDialogs/EventRuleObjects.h"

#include "ChartDialogs/ItemFiles.h"

#include "ChartKernel/ChartEventTexts.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/ItemFileNames.h"
#include "ChartKernel/NameListFile.h"
#include "ChartKernel/TextUtil.h"

#include "FormulaCalc/NameLists.h"

#include "platform/Paths.h"
#include "platform/Sound.h"

#include <QFileInfo>

#include <climits>
#include <cmath>

namespace event_rules {

namespace {

bool IsFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(ResolvePath(path)).isFile();
}

// The text a variable's value puts in its token; empty when its kind has none.
QString VariableText(const CDBSubINDICA_VAR& variable)
{
    const double value = variable.m_value;
    switch (variable.m_type) {
    case 0: {
        const double whole = std::trunc(value);
        // The range is tested before the cast because converting an out-of-range double to int is
        // undefined. Larger whole numbers are printed as doubles, and infinities and NaN give an
        // empty text. A value of -2.7 becomes "-2".
        if (whole >= double(INT_MIN) && whole <= double(INT_MAX))
            return QString::number(int(whole));
        return std::isfinite(whole) ? QString::asprintf("%.0f", whole) : QString();
    }
    case 1: return std::isfinite(value) ? QString::asprintf("%.2f", value) : QString();
    case 2:
    case 3: {
        // Written as a negated range so that NaN fails it too; the cast below then sees 0 to 99 at
        // most.
        if (!(value >= 0.0 && value < 100.0))
            return QString();
        const int index = int(value);
        if (variable.m_type == 3)
            return GetLogicValueTypeName(index);
        const QStringList& names = formula::MovingAverageKindNames();
        return index < names.size() ? names.at(index) : QString();
    }
    default: return QString();
    }
}

} // namespace

QString ExpandLineName(const QString& name, const QList<CDBSubINDICA_VAR>& variables)
{
    const int marks = GetCharCount(name, QStringLiteral("%"));
    // An odd number of marks leaves one unpaired, so the name is returned as it is. With an even
    // number, every opening mark found below has a closing one.
    if (name.size() < 2 || marks == 0 || marks % 2 != 0)
        return name;
    QString result;
    qsizetype at = 0;
    while (at < name.size()) {
        const qsizetype open = name.indexOf(QLatin1Char('%'), at);
        if (open < 0)
            break;
        const qsizetype close = name.indexOf(QLatin1Char('%'), open + 1);
        result += name.mid(at, open - at);
        const QString token = name.mid(open + 1, close - open - 1);
        at = close + 1;
        // Two marks in a row stand for one literal percent sign.
        if (token.isEmpty()) {
            result += QLatin1Char('%');
            continue;
        }
        QString text;
        for (const CDBSubINDICA_VAR& variable : variables) {
            // The first variable with this name decides, ignoring case, even when its text turns
            // out empty.
            if (variable.m_name.compare(token, Qt::CaseInsensitive) == 0) {
                text = VariableText(variable);
                break;
            }
        }
        // A token with no usable text stays in the name, marks included. With a type 0 variable
        // Period of 20, "MA %Period%" becomes "MA 20".
        result += text.isEmpty() ? name.mid(open, close - open + 1) : text;
    }
    return result + name.mid(at);
}

// Returns the number of lines, or -1 after a beep when no file loads. Both output pointers may be
// null; names are appended to the list without clearing it, and neither output is touched on
// failure.
int ReadIndicaLines(const QString& systemFolder, const QString& userFolder, const QString& name, QStringList* lines,
                    int* priceCompare)
{
    QString path;
    if (IsLogicFileName(name)) {
        // The candidates are tried in this order and the first existing file wins. All three paths
        // are built before the loop starts, so DefaultCopyFile runs even when a later candidate is
        // the one used.
        for (const QString& candidate :
             {DefaultCopyFile(&GetPath_Logic_Indica, userFolder, name, QStringLiteral(".ind")),
              GetPath_Logic_Indica(systemFolder) + name + QStringLiteral(".ind"),
              GetPath_Logic_Indica(userFolder) + name + QStringLiteral(".ind")}) {
            if (IsFile(candidate)) {
                path = candidate;
                break;
            }
        }
    }
    CDBSubINDICA indicator;
    if (path.isEmpty() || LoadItemRecord(path, indicator) != ItemFileStatus::Ok) {
        MessageBeep(0xFFFFFFFF);
        return -1;
    }
    if (priceCompare)
        *priceCompare = indicator.m_category == 0 ? 1 : 0;
    for (const CDBSubINDICA_ELM& line : indicator.m_lines) {
        if (lines)
            *lines << ExpandLineName(line.m_lineName, indicator.m_variables).left(kMostLineNameLength);
    }
    return int(indicator.m_lines.size());
}

QString GetObjFileNameFromDBName(const QString& systemFolder, int objectKind, const QString& name)
{
    const ItemKindFiles* files = FindItemKindFiles(objectKind);
    if (!files)
        return name;
    NameListOptions options;
    options.sections = {QStringLiteral("System")};
    options.furtherKeys = {QStringLiteral("FName%d")};
    const QString library = files->folder(systemFolder) + QString::fromLatin1(files->library);
    for (const NameListEntry& entry : ReadNameListFile(library, options)) {
        // The first entry matching without regard to case settles the answer; if its file name is
        // missing or empty, the display name is returned instead.
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry.values.value(0).isEmpty() ? name : entry.values.value(0);
    }
    return name;
}

} // namespace event_rules
