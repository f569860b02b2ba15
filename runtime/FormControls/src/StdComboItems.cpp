// The combo box's items: the item sources, the script methods on items and the menu-search
// history of the local database.
#include "FormControls/StdComboCtrl.h"

#include "CommonKit/ParserIni.h"
#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "IniFolder.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"
#include "RuntimeInterfaces/MasterResult.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QFile>

#include <algorithm>
#include <numeric>

namespace {

// The end of a list file's text: DEL.
constexpr QChar kTextEnd = QChar(0x7F);
// A list file is read in pieces of this many bytes at most (the last one ends a line).
constexpr int kLineBuffer = 511;

// The primary key on findstring is what INSERT OR REPLACE in fnSetMenuHistory works against: it
// keeps one row per find text. IF NOT EXISTS lets the statement run without effect when the table
// is already there.
const QString kHistoryCreate = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS HISTORY_MENU2 (findstring VARCHAR(32), cur_time TIMESTAMP DEFAULT CURRENT_TIMESTAMP, "
    "PRIMARY KEY(findstring))");
// Rows written in the same second keep the order they were written in.
const QString kHistoryQuery =
    QStringLiteral("SELECT findstring FROM HISTORY_MENU2 ORDER BY cur_time DESC, rowid DESC");

// SetInfo sets line, source and level for the Log call that follows, so the two stay together and
// in this order. Callers pass their own __LINE__, which makes the entry point at the place that
// failed.
void comboLog(int line, int level, const QString& text)
{
    CLog::SetInfo(line, kComboLogSource, level);
    CLog::Log("%s", text);
}

} // namespace

// ---- rows

void CStdComboCtrl::ClearItems()
{
    // The three lists and the window's rows are emptied together, because the other methods rely
    // on entry i of each list matching row i. Without a window the lists are still cleared.
    m_arrTexts.clear();
    m_arrKeys.clear();
    m_arrDisplay.clear();
    if (QComboBox* window = GetComboWindow())
        window->clear();
}

// Puts one row into the window and returns where it landed, or -1 without a window; the lists are
// left to the caller. A position of 0 or more is taken as given even in a sorted combo, and a
// negative one means "sorted place" or "at the end".
int CStdComboCtrl::AddRow(const QString& display, const QString& key, int position)
{
    QComboBox* window = GetComboWindow();
    if (!window)
        return -1;
    if (position < 0 && m_bSort) {
        // A sorted combo puts a new row at its place by ordinal comparison.
        position = 0;
        // The <= puts a new row behind rows with the same text. With rows "a", "b", "b", "c",
        // another "b" stops at position 3, in front of "c".
        while (position < window->count() && window->itemText(position) <= display)
            ++position;
    }
    // This catches both the unsorted append (-1) and a position past the last row, so insertItem
    // gets an index from 0 to count.
    if (position < 0 || position > window->count())
        position = window->count();
    window->insertItem(position, display, key);
    return position;
}

// Fills the lists only. The caller has to add the window row itself, as LoadData does after
// sorting and FillFromHistory does row by row.
void CStdComboCtrl::AddItem(const QString& text, const QString& display, const QString& key)
{
    m_arrTexts << text;
    m_arrDisplay << display;
    m_arrKeys << key;
}

// Splits "key=text" at the first "=" and ends the text at the DEL character; what follows DEL is
// dropped. "01=Red", DEL, "x" gives key "01" and text "Red", stored as "01:Red" unless only texts
// are shown. Without "=" the key is empty and the text starts at 0; without DEL the text is empty,
// but the item is still added.
void CStdComboCtrl::AddFileLine(const QString& line)
{
    const int equal = line.indexOf(QLatin1Char('='));
    const QString key = equal < 0 ? QString() : line.left(equal);
    const int start = equal < 0 ? 0 : equal + 1;
    const int end = line.indexOf(kTextEnd, start);
    const QString text = end < 0 ? QString() : line.mid(start, end - start);
    const QString shown = I18NScreen(text);
    if (m_bShowTextOnly)
        AddItem(text, shown, key);
    else
        AddItem(key + QLatin1Char(':') + text, key + QLatin1Char(':') + shown, key);
}

// Rebuilds all items from the source chosen by m_nItemType: 0 is a list written in m_strDataFile,
// 1 is a file, 2 is a pair of fields. Each source fills the lists first; sorting and filling the
// window come after the switch, so they are the same for every source. An unknown type leaves the
// combo empty.
void CStdComboCtrl::LoadData()
{
    QComboBox* window = GetComboWindow();
    if (!window)
        return;
    ClearItems();
    switch (m_nItemType) {
    case 0: {
        // In run mode the whole list is translated before it is split, so the stored text and the
        // shown text are the same here. The other sources keep the untranslated text in
        // m_arrTexts.
        const QString source = IsRunMode() ? I18NScreen(m_strDataFile) : m_strDataFile;
        QStringList entries;
        CUtilFunc::GetArgs(source, &entries, QLatin1Char(';'));
        // A trailing ";" ends the list; it makes no entry.
        if (source.endsWith(QLatin1Char(';')))
            entries.removeLast();
        for (const QString& entry : entries) {
            QStringList parts;
            CUtilFunc::GetArgs(entry, &parts, QLatin1Char(':'));
            // With keys shown, "1:One" becomes the item "1:One" with key "1", and parts after the
            // second are ignored. With texts only, "1:One" shows "One" and keeps key "1", while a
            // plain "One" serves as both text and key.
            if (!m_bShowTextOnly) {
                if (parts.size() < 2) {
                    // A broken list loads nothing at all.
                    ClearItems();
                    return;
                }
                const QString joined = parts[0] + QLatin1Char(':') + parts[1];
                AddItem(joined, joined, parts[0]);
            } else if (parts.size() >= 2) {
                AddItem(parts[1], parts[1], parts[0]);
            } else if (!parts.isEmpty()) {
                AddItem(parts[0], parts[0], parts[0]);
            }
            // An empty entry shows nothing when only texts are shown.
        }
        break;
    }
    case 1: {
        const QString path = ResolvePath(QStringLiteral("%1\\%2").arg(formcontrols::IniFolder(), m_strDataFile));
        // The last three characters of the name choose the reader, whatever their case. Any other
        // ending loads nothing.
        const QString tail = m_strDataFile.right(3);
        if (tail.compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0)
            LoadIniFile(path);
        else if (tail.compare(QLatin1String("cmb"), Qt::CaseInsensitive) == 0)
            LoadCmbFile(path);
        break;
    }
    case 2: {
        // Both fields are needed, one for the texts and one for the keys; entry i of one is paired
        // with entry i of the other. The number of items comes from the text field.
        if (!m_pTextsField || !m_pValuesField)
            break;
        const int count = int(m_pTextsField->GetCount());
        int width = 0;
        for (int i = 0; i < count; ++i) {
            QString text = m_pTextsField->GetFmtAt(i);
            const QString key = m_pValuesField->GetFmtAt(i);
            width = std::max(width, int(key.size()));
            // The case change comes before the translation, so I18NScreen gets the changed text,
            // and it leaves the key as it is.
            if (m_nTextCase == 1)
                text = text.toUpper();
            else if (m_nTextCase == 2)
                text = text.toLower();
            const QString shown = I18NScreen(text);
            if (m_bShowTextOnly) {
                AddItem(text, shown, key);
            } else {
                const QString padded = key.leftJustified(width, QLatin1Char(' '));
                AddItem(padded + QStringLiteral(" :") + text, padded + QStringLiteral(" :") + shown, key);
            }
        }
        break;
    }
    default:
        break;
    }

    // Sorting goes by the shown, translated text, in ordinal order, so "B" comes before "a".
    if (m_bSort && m_arrDisplay.size() >= 2) {
        // The three lists move together, so that entry i of each stays row i of the window.
        std::vector<int> order(size_t(m_arrDisplay.size()));
        std::iota(order.begin(), order.end(), 0);
        // Row numbers are sorted instead of the texts, so one order can be applied to all three
        // lists. Shown texts "c", "a", "b" give the order 1, 2, 0. The stable sort keeps equal
        // texts in the order they were loaded.
        std::stable_sort(order.begin(), order.end(),
                         [this](int a, int b) { return m_arrDisplay[a].compare(m_arrDisplay[b]) < 0; });
        QStringList texts, keys, display;
        for (int i : order) {
            texts << m_arrTexts[i];
            keys << m_arrKeys[i];
            display << m_arrDisplay[i];
        }
        m_arrTexts = texts;
        m_arrKeys = keys;
        m_arrDisplay = display;
    }
    for (int i = 0; i < m_arrDisplay.size(); ++i)
        window->addItem(m_arrDisplay[i], m_arrKeys[i]);
    // QComboBox makes the first item added to an empty box the current one, so the selection is
    // taken back here: a freshly loaded combo has none.
    window->setCurrentIndex(-1);
}

// Reads the file as bytes and cuts it into lines before converting from the ANSI code page. A file
// that can't be opened adds nothing, so the combo stays as empty as LoadData left it.
void CStdComboCtrl::LoadCmbFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        // The line end belongs to the line, and a last line without one runs to the end of the
        // file. Either way "end" lies beyond "from", so the outer loop moves on.
        end = end < 0 ? bytes.size() : end + 1;
        // A long line comes in pieces, each handled as a line of its own.
        for (qsizetype piece = from; piece < end; piece += kLineBuffer) {
            // A line of 600 bytes is handled as one piece of 511 and one of 89. The second piece
            // is parsed on its own, so it normally has no key of its own.
            QByteArray raw = bytes.mid(piece, std::min<qsizetype>(kLineBuffer, end - piece));
            while (raw.endsWith('\n') || raw.endsWith('\r'))
                raw.chop(1);
            const QString line = FromAnsi(raw);
            // A line that converts to a negative number is left out of the list.
            if (CUtilFunc::ToInt(line) < 0)
                continue;
            AddFileLine(line);
        }
        from = end;
    }
}

// Takes the lines of the first section that isn't named exactly "MINOR" and then returns, so later
// sections are not read, even when the first one has no lines.
void CStdComboCtrl::LoadIniFile(const QString& path)
{
    CParserIni ini;
    if (!ini.Load(path))
        return;
    QStringList sections;
    ini.GetSectionNames(&sections);
    for (const QString& section : sections) {
        if (section == QLatin1String("MINOR"))
            continue;
        QStringList lines;
        ini.GetKeyLines(section, &lines);
        for (const QString& line : lines)
            AddFileLine(line);
        return;
    }
}

// ---- script methods

bool CStdComboCtrl::UnpackArgs(void* args, const QString& format, QVariantList& values)
{
    return ParseArgs(args, format, values, kComboLogSource) != 0;
}

// Adds one item to the window and to all three lists. The window row goes first, because in a
// sorted combo only AddRow knows the final place, and the lists have to use the same one. Without
// a window, the requested position or the end of the lists is used.
void CStdComboCtrl::InsertItem(const QString& key, const QString& value, int position)
{
    const QString shown = I18NScreen(value);
    const QString text = m_bShowTextOnly ? value : key + QLatin1Char(':') + value;
    const QString display = m_bShowTextOnly ? shown : key + QLatin1Char(':') + shown;
    const int row = AddRow(display, key, position);
    // The lists follow the rows, so that entry i of each belongs to row i.
    const int at = row >= 0 ? row : position >= 0 ? position : int(m_arrKeys.size());
    m_arrTexts.insert(at, text);
    m_arrDisplay.insert(at, display);
    m_arrKeys.insert(at, key);
}

int CStdComboCtrl::fnAppend(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!UnpackArgs(args, format, v))
        return 0;
    // Position -1 leaves the place to AddRow: the sorted place in a sorted combo, otherwise the
    // end.
    InsertItem(v.value(0).toString(), v.value(1).toString(), -1);
    return 1;
}

int CStdComboCtrl::fnInsertAt(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!UnpackArgs(args, format, v))
        return 0;
    const int index = v.value(0).toInt();
    // Inserting is possible before every row and after the last.
    if (index < 0 || index > m_arrKeys.size())
        return 0;
    InsertItem(v.value(1).toString(), v.value(2).toString(), index);
    return 1;
}

int CStdComboCtrl::fnRemoveAt(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!UnpackArgs(args, format, v))
        return 0;
    const int index = v.value(0).toInt();
    // Unlike in fnInsertAt, the index has to name an existing entry: with 3 items, 0 to 2 are
    // accepted here and 0 to 3 there.
    if (index < 0 || index >= m_arrKeys.size())
        return 0;
    m_arrTexts.removeAt(index);
    m_arrDisplay.removeAt(index);
    m_arrKeys.removeAt(index);
    if (QComboBox* window = GetComboWindow(); window && index < window->count())
        window->removeItem(index);
    return 1;
}

int CStdComboCtrl::fnRemoveAll(void*, const QString&, void*&)
{
    ClearItems();
    return 1;
}

// Looks the key up in the window's rows and returns the row number, or -1. The second and third
// arguments count as set when they are missing. The second selects the row found; the third also
// runs OnSelendok, but has no effect when the second is 0.
int CStdComboCtrl::fnFindKey(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!UnpackArgs(args, format, v))
        return 0;
    const QString key = v.value(0).toString();
    const bool change = v.size() < 2 || v.value(1).toInt() != 0;
    const bool event = v.size() < 3 || v.value(2).toInt() != 0;
    QComboBox* window = GetComboWindow();
    const int count = window ? window->count() : 0;
    int found = -1;
    for (int row = 0; row < count; ++row) {
        if (KeyOfRow(row) != key)
            continue;
        // The loop goes on after a hit, so with duplicate keys the last matching row is the
        // result.
        found = row;
        if (change) {
            SelectRow(row);
            if (event)
                OnSelendok();
        }
    }
    // A key that isn't found clears the selection, even when the script asked for no change of
    // row.
    if (found < 0)
        SelectRow(-1);
    if (window)
        window->update();
    if (IScript* script = GetScript())
        script->SetInt(found, result);
    return 1;
}

int CStdComboCtrl::fnGetKey(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!UnpackArgs(args, format, v))
        return 0;
    int index = v.isEmpty() ? -1 : v.value(0).toInt();
    // A missing or negative index means the current row. With nothing selected the call returns 0
    // and leaves the result unset.
    if (index < 0)
        index = CurrentRow();
    if (index < 0)
        return 0;
    QComboBox* window = GetComboWindow();
    if (!window || index >= window->count()) {
        comboLog(__LINE__, CLog::LOG_ERROR, QStringLiteral("combobox fnGetKey index error [up limit]"));
        return 0;
    }
    return SetResultText(KeyOfRow(index), result);
}

int CStdComboCtrl::fnGetValue(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!UnpackArgs(args, format, v))
        return 0;
    int index = v.isEmpty() ? -1 : v.value(0).toInt();
    if (index < 0)
        index = CurrentRow();
    // Still negative here means that no row was named and none is selected. Unlike fnGetKey, this
    // case is logged.
    if (index < 0) {
        comboLog(__LINE__, CLog::LOG_ERROR, QStringLiteral("combobox fnGetValue index error [low limit]"));
        return 0;
    }
    QComboBox* window = GetComboWindow();
    if (!window || index >= window->count()) {
        comboLog(__LINE__, CLog::LOG_ERROR, QStringLiteral("combobox fnGetValue index error [up limit]"));
        return 0;
    }
    // The result is the row's shown text, so it is translated and includes the "key:" part when
    // keys are shown.
    return SetResultText(window->itemText(index), result);
}

int CStdComboCtrl::fnGetOldCurItem(void*, const QString&, void*& result)
{
    // The row number goes back as text, unlike the counts and positions that the other methods
    // return through SetInt.
    return SetResultText(QString::number(m_nOldCurItem), result);
}

int CStdComboCtrl::fnGetCount(void*, const QString&, void*& result)
{
    QComboBox* window = GetComboWindow();
    if (IScript* script = GetScript())
        script->SetInt(window ? window->count() : 0, result);
    return 1;
}

// ---- menu-search history

bool CStdComboCtrl::FillFromHistory(bool select)
{
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    QComboBox* window = GetComboWindow();
    if (!app || !window)
        return false;
    MASTER_RESULT rows;
    QString error;
    // The query runs before the items are cleared, so a failed query leaves the combo as it was. A
    // query that finds no rows does empty it, and also returns false.
    if (!app->ExecSql16(kHistoryQuery, &error, &rows))
        return false;
    ClearItems();
    for (const QStringList& row : rows) {
        for (const QString& value : row) {
            // A find text is its own key. The rows are appended directly instead of through
            // AddRow, so a sorted combo also keeps the newest entry on top.
            AddItem(value, value, value);
            window->addItem(value, value);
        }
    }
    if (rows.isEmpty())
        return false;
    // Row 0 is the newest entry, which after fnSetMenuHistory's insert is the text just searched
    // for.
    if (select)
        SelectRow(0);
    return true;
}

int CStdComboCtrl::fnSetMenuHistory(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!UnpackArgs(args, format, v))
        return 0;
    IApplication* app = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    if (!app)
        return 0;
    QString error;
    MASTER_RESULT probe;
    // A failed SELECT is taken to mean that the table doesn't exist yet, and it is created before
    // the insert.
    if (!app->ExecSql16(QStringLiteral("SELECT findstring FROM HISTORY_MENU2"), &error, &probe))
        app->ExecSql16(kHistoryCreate, &error, nullptr);
    // The find text is a bound value: quotes and anything else in it stay text.
    const bool stored = app->ExecSqlBound(
        QStringLiteral("INSERT OR REPLACE INTO HISTORY_MENU2 (findstring, cur_time) VALUES (?, CURRENT_TIMESTAMP)"),
        {v.value(0).toString()}, &error, nullptr);
    // The list is read again only if the insert worked. The script learns of a failure from the
    // bool result; the return value is still 1.
    const bool ok = stored && FillFromHistory(true);
    if (IScript* script = GetScript())
        script->SetBool(ok, result);
    return 1;
}

int CStdComboCtrl::fnGetMenuHistory(void*, const QString&, void*& result)
{
    // In design mode the && stops before FillFromHistory, so the database isn't queried, the items
    // stay and the result is false.
    const bool ok = IsRunMode() && FillFromHistory(false);
    if (IScript* script = GetScript())
        script->SetBool(ok, result);
    return 1;
}
