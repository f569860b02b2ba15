/*
 * Keeps the lists behind two wizards: the tools a user chose for a tool bar and the items chosen
 * for a scroll bar. Each wizard offers ids, loads the chosen ones from a profile section as a
 * Count with Index0, Index1 and so on, and then edits them by Add and Remove. MoveRows and
 * SaveChosen work on any such list. List order is the order saved, and rows are positions in
 * chosen, not ids.
 */
#include "UserToolLists.h"

#include "ToolStripTables.h"

#include "platform/Profile.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace user_tools {

// Returns the rows to select afterwards, sorted. If the block already touches the edge it would
// move to, nothing moves and the cleaned rows come back. Only the edge row is checked, so step
// must be -1 or 1.
QList<int> MoveRows(QList<int>& chosen, QList<int> rows, int step)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([&](int row) { return row < 0 || row >= chosen.size(); });
    if (rows.isEmpty() || (step < 0 && rows.first() == 0) || (step > 0 && rows.last() == chosen.size() - 1))
        return rows;
    // Up: from the top; down: from the bottom, so that neighbours move as a block.
    if (step > 0)
        std::reverse(rows.begin(), rows.end());
    QList<int> moved;
    for (int row : std::as_const(rows)) {
        // With 10, 11, 12, 13 and rows 1 and 2 moving down, row 2 swaps first, then row 1, giving
        // 10, 13, 11, 12. The other order would carry 11 to the end and leave 12 above 13.
        chosen.swapItemsAt(row, row + step);
        moved.append(row + step);
    }
    std::sort(moved.begin(), moved.end());
    return moved;
}

bool SaveChosen(const QString& file, const QString& section, const QList<int>& chosen)
{
    const int old = GetPrivateProfileInt(section, QStringLiteral("Count"), 0, file);
    bool ok = true;
    if (old > 0) {
        // Goes over the old rows first, because the new list may be shorter: from five to three,
        // Index3 and Index4 would otherwise keep their old ids.
        for (int i = 0; i < old; ++i)
            WritePrivateProfileString(section, QStringLiteral("Index%1").arg(i), QString(), file);
        ok = WritePrivateProfileString(section, QStringLiteral("Count"), QStringLiteral("0"), file);
    }
    if (!chosen.isEmpty()) {
        ok = WritePrivateProfileString(section, QStringLiteral("Count"), QString::number(chosen.size()), file);
        // The first failed write ends the loop and makes the result false.
        for (int i = 0; ok && i < chosen.size(); ++i)
            ok = WritePrivateProfileString(section, QStringLiteral("Index%1").arg(i), QString::number(chosen[i]), file);
    }
    return ok;
}

QList<int> ToolWizardLists::OfferedAnal() const
{
    QList<int> offered;
    // Stops at 68, which leaves out the order line, 69.
    for (int t = 0; t <= 68; ++t)
        if (!IsHidden(t))
            offered.append(t);
    return offered;
}

QList<int> ToolWizardLists::OfferedFunc() const
{
    QList<int> offered;
    for (int f = tool_strip::kFuncFirst; f <= tool_strip::kFuncLast; ++f)
        if (tool_strip::OnFunctionStrip(f) && !IsHidden(f))
            offered.append(f);
    return offered;
}

void ToolWizardLists::Load(const QString& file)
{
    chosen.clear();
    if (!QFileInfo::exists(file))
        return;
    const QString section = QStringLiteral("UserTool");
    const int count = GetPrivateProfileInt(section, QStringLiteral("Count"), 0, file);
    for (int i = 0; i < count; ++i) {
        const int id = GetPrivateProfileInt(section, QStringLiteral("Index%1").arg(i), -1, file);
        // A missing row reads as -1 and ends the list there, even if Count promises more.
        if (id < 0)
            break;
        // Hidden tools and ids without a name are skipped, and the later rows close up.
        if (IsHidden(id) || tool_strip::ToolName(id).isEmpty())
            continue;
        chosen.append(id);
    }
}

// Appends the ids not yet chosen and returns 1 if at least one was already there, else 0. An id
// given twice counts as a duplicate too, since chosen grows during the loop.
int ToolWizardLists::Add(const QList<int>& ids)
{
    bool duplicate = false;
    for (int id : ids) {
        if (chosen.contains(id))
            duplicate = true;
        else
            chosen.append(id);
    }
    return duplicate ? 1 : 0;
}

void ToolWizardLists::Remove(const QList<int>& rows)
{
    QList<int> sorted = rows;
    // Removing from the bottom up keeps the remaining row numbers valid. A repeated row must go
    // first, or its second removal would hit the item that moved into its place.
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (int row : std::as_const(sorted))
        if (row >= 0 && row < chosen.size())
            chosen.removeAt(row);
}

void ToolWizardLists::Defaults()
{
    static constexpr int kDefaults[] = {100, 101, 104, 106, 107, 110, 4, 38, 55, 120, 122, 124, 126, 127};
    chosen.clear();
    for (int id : kDefaults)
        if (!IsHidden(id))
            chosen.append(id);
}

namespace {
// A scroll bar item's name and bitmap, -1 for none; its position in kScrollItems is the item
// number that gets saved.
struct ScrollItem {
    const char16_t* name;
    int bitmap;
};
constexpr ScrollItem kScrollItems[] = {
    {u"스크롤", 28598},        {u"데이터슬라이더", 28599}, {u"데이터편집", -1},      {u"확대", 28603},
    {u"축소", 28602},          {u"전체보기", 28600},       {u"[추세선]직선", 28613}, {u"[추세선]수직", 28609},
    {u"[추세선]수평", 28608},  {u"[추세선]삭제", 28605},   {u"[추세선]전체삭제", 28606}, {u"엑셀저장", 28614},
    {u"이미지저장", 28615},    {u"환경설정", 28604},       {u"추가데이터", -1},
};
constexpr int kDataEdit = 2;
// The last item, and so also the upper bound in the range checks and loops below; a row added to
// the table must move it.
constexpr int kMoreData = 14;
} // namespace

QString ScrollWizardLists::ItemName(int item)
{
    return item >= 0 && item <= kMoreData ? QString::fromUtf16(kScrollItems[item].name) : QString();
}

int ScrollWizardLists::ItemBmp(int item)
{
    return item >= 0 && item <= kMoreData ? kScrollItems[item].bitmap : -1;
}

QList<int> ScrollWizardLists::Offered() const
{
    QList<int> offered;
    // Data edit is never offered, and the last item only in design mode.
    for (int item = 0; item <= kMoreData; ++item)
        if (item != kDataEdit && (item != kMoreData || designMode))
            offered.append(item);
    return offered;
}

void ScrollWizardLists::Load(const QString& file)
{
    const QString section = QStringLiteral("UserScroll");
    const int count = QFileInfo::exists(file) ? GetPrivateProfileInt(section, QStringLiteral("Count"), 0, file) : 0;
    // A missing file counts as 0 and so also leads to the defaults.
    if (count < 2) {
        Defaults();
        return;
    }
    chosen.clear();
    for (int i = 0; i < count; ++i) {
        const int item = GetPrivateProfileInt(section, QStringLiteral("Index%1").arg(i), -1, file);
        if (item < 0)
            break;
        if (item > kMoreData || item == kDataEdit)
            continue;
        chosen.append(item);
    }
    // A list of fewer than two items (a damaged file: the wizard always keeps the scroll bar
    // and the settings button) is the default set, as a file that says so: saved as read, it
    // would read back as the defaults.
    if (chosen.size() < 2)
        Defaults();
}

// Stops at the first item already chosen and returns its name; the items before it stay added,
// those after it are not. An empty string means all were added.
QString ScrollWizardLists::Add(const QList<int>& items)
{
    for (int item : items) {
        if (chosen.contains(item))
            return ItemName(item);
        chosen.append(item);
    }
    return QString();
}

QStringList ScrollWizardLists::Remove(const QList<int>& rows)
{
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList messages;
    // Messages are collected before anything is removed, while the row numbers still fit the list,
    // so they come in top to bottom order.
    for (int row : std::as_const(sorted)) {
        if (row < 0 || row >= chosen.size())
            continue;
        if (chosen[row] == kScroll)
            messages.append(QStringLiteral("스크롤바는 제거될수 없습니다"));
        else if (chosen[row] == kSettings)
            messages.append(QStringLiteral("환경설정 버튼은 제거될수 없습니다"));
    }
    // Runs backwards for the same reason as in the tool wizard; the scroll bar and settings rows
    // are passed over while the other rows still go.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it)
        if (*it >= 0 && *it < chosen.size() && chosen[*it] != kScroll && chosen[*it] != kSettings)
            chosen.removeAt(*it);
    return messages;
}

} // namespace user_tools
