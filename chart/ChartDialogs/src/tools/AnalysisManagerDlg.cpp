/*
 * Lists the saved analysis tool sets of the chart's screen and lets the user filter, search,
 * apply, delete or add to them. LoadAnalysisFileList scans the save folder and fills the view
 * along with two parallel lists, m_arrFileTitles and m_arrSearchKeys, which OnChangeSearch filters
 * later. A row carries its file title as item data, so actions find the file by title and not by
 * row number. Applying and saving are messages to the chart control; deleting removes the files
 * directly.
 */
#include "ChartDialogs/AnalysisManagerDlg.h"

#include "ChartDialogs/AnalysisManagerIds.h"
#include "ChartDialogs/DialogResources.h"
#include "framework/DialogKeys.h"
#include "ChartDialogs/ToolSetFiles.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/MarketCodes.h"

#include "ChartWidgets/OddColorListCtrl.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Window.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>


using namespace analysis_manager;

namespace {

struct MarketEntry {
    const char* name;
    int market;
};

constexpr MarketEntry kGlobalMarkets[] = {{"해외선물", 111}, {"해외옵션", 112}};
constexpr MarketEntry kCmeMarkets[] = {{"CME선물", 13}, {"CME USD선물", 9}};
constexpr MarketEntry kDomesticMarkets[] = {{"KOSPI선물", 14}, {"KOSPI옵션", 34}, {"주식선물", 15},
                                            {"개별옵션", 25},  {"KOSPI선물인덱스", 4}, {"상품선물", 16},
                                            {"상품옵션", 26},  {"미니선물", 124}, {"미니옵션", 134}};

// Filter value for the first entry of the market list; it lets titles of every market through.
constexpr int kAllMarkets = -1;
constexpr int kTitleRole = Qt::UserRole;

} // namespace

CAnalysisManagerDlg::CAnalysisManagerDlg(QWidget* parent) : CKDialog(IDD_ANALYSIS_MANAGER_DLG, parent) {}

CAnalysisManagerDlg::~CAnalysisManagerDlg() = default;

int CAnalysisManagerDlg::DoModal()
{
    // Lives until the modal run has ended, because the return expression is evaluated before it
    // goes out of scope.
    chart_dialogs::DllInstanceSwitcher switcher;
    return CKDialog::DoModal();
}

QString CAnalysisManagerDlg::SaveFolder() const
{
    return GetPath_Local_Save(m_strPathChtInfo, m_strChtTRNumber);
}

BOOL CAnalysisManagerDlg::OnInitDialog()
{
    setWindowTitle(QStringLiteral("추세선 관리 마법사"));
    CKDialog::OnInitDialog();

    m_pList = BindDlgItem<COddColorListCtrl>(IDC_MANAGER_LIST);
    if (m_pList) {
        const int w = m_pList->width() - 2 * m_pList->frameWidth();
        // Shares of the inner width with small corrections that add up to -5. An inner width of
        // 600 gives 85, 100, 145, 65, 95 and 105, in total 595, just inside the frame.
        const struct {
            const char* heading;
            int width;
        } columns[] = {{"시장", w / 6 - 15},    {"종목코드", w / 6},      {"종목명", w / 6 + 45},
                       {"주기", w / 6 - 35},    {"분석도구수", w / 6 - 5}, {"작성일", w / 6 + 5}};
        int column = 0;
        for (const auto& c : columns)
            m_pList->InsertColumn(column++, QString::fromUtf8(c.heading), 0, c.width);
        m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
        m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_pList->setAllColumnsShowFocus(true);
        // Mouse events of an item view arrive at its viewport, so the filter for double clicks has
        // to sit there and not on the list itself.
        m_pList->viewport()->installEventFilter(this);
    }
    if (auto* markets = BindDlgItem<QComboBox>(IDC_MANAGER_MARKET)) {
        markets->addItem(QStringLiteral("전체"), kAllMarkets);
        // The screen number decides which markets are offered. Text that is not a number gives 0
        // here.
        const int screen = m_strChtTRNumber.toInt();
        const auto add = [markets](const auto& entries) {
            for (const MarketEntry& entry : entries)
                markets->addItem(QString::fromUtf8(entry.name), entry.market);
        };
        if (IsGlobalDUVScreen(screen))
            add(kGlobalMarkets);
        else if (IsCMEDUVScreen(screen))
            add(kCmeMarkets);
        else
            add(kDomesticMarkets);
        markets->setCurrentIndex(0);
        // activated reports user choices only, so filling the list does not trigger a load; the
        // first load is made explicitly at the end.
        connect(markets, &QComboBox::activated, this, [this] { OnSelchangeMarket(); });
    }
    if (auto* search = qobject_cast<QLineEdit*>(GetDlgItem(IDC_MANAGER_SEARCH)))
        connect(search, &QLineEdit::textChanged, this, [this] { OnChangeSearch(); });

    chart_dialogs::KeepDialogKeys(this, [this] { OnDelete(); });
    LoadAnalysisFileList(kAllMarkets);
    return TRUE;
}

bool CAnalysisManagerDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pList && watched == m_pList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int row = m_pList->HitTest(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && row >= 0) {
            // The clicked row is made current first, because OnApply works from the selection.
            // Double clicks with another button or beside the rows go on to the base class.
            m_pList->setCurrentItem(m_pList->Row(row));
            OnApply();
            return true;
        }
    }
    return CKDialog::eventFilter(watched, event);
}

void CAnalysisManagerDlg::OnDestroy()
{
    // Undoes the KeepDialogKeys call of OnInitDialog, whose callback holds a pointer to this
    // window.
    chart_dialogs::ReleaseDialogKeys(this);
    CKDialog::OnDestroy();
}

LRESULT CAnalysisManagerDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        EndDialog(IDCANCEL);
        return 0;
    }
    return CKDialog::WindowProc(message, wParam, lParam);
}

void CAnalysisManagerDlg::OnCommand(UINT id)
{
    switch (id) {
    case IDC_MANAGER_DELETE_ALL: OnDeleteAll(); break;
    case IDC_MANAGER_SAVE: OnSaveCurrent(); break;
    case IDC_MANAGER_DELETE: OnDelete(); break;
    case IDC_MANAGER_APPLY: OnApply(); break;
    case IDC_MANAGER_OK: OnOkApply(); break;
    case IDC_MANAGER_CLOSE: EndDialog(IDCANCEL); break;
    default: CKDialog::OnCommand(id); break;
    }
}

void CAnalysisManagerDlg::tellUser(const QString& text) const
{
    // The pointer is into the caller's string and holds only for the length of the call, so a
    // receiver that needs the text later must copy it. Without a control nothing is sent.
    if (const HWND control = WindowFromObject(m_pParentCtrl))
        SendMessage(control, WM_CHART_USER_MESSAGE, 1, reinterpret_cast<LPARAM>(text.utf16()));
}

int CAnalysisManagerDlg::GetAnalysisToolInfo(const QString& path, QString* date)
{
    const tool_sets::ToolSetInfo info = tool_sets::ReadToolSetFile(path);
    // A damaged file brings a notice, but its count is still returned; the callers decide by that
    // count whether it gets a row.
    if (info.damaged)
        tellUser(tool_sets::DamagedToolSetNotice(path));
    if (date)
        *date = info.date;
    return info.count;
}

void CAnalysisManagerDlg::addRow(const QString& title, const QString& market, const QString& code,
                                 const QString& name, const QString& period, int count, const QString& date)
{
    if (!m_pList)
        return;
    const int row = m_pList->InsertItem(m_pList->GetItemCount(), market);
    m_pList->SetItemText(row, 1, code);
    m_pList->SetItemText(row, 2, name);
    m_pList->SetItemText(row, 3, period);
    m_pList->SetItemText(row, 4, QString::asprintf("%d", count));
    m_pList->SetItemText(row, 5, date);
    // The title is stored on the first column's item, out of the user's sight. RowTitle reads it
    // back from there, which keeps working when a search shows fewer rows than the lists have
    // entries.
    if (QTreeWidgetItem* item = m_pList->Row(row))
        item->setData(0, kTitleRole, title);
}

void CAnalysisManagerDlg::LoadAnalysisFileList(int market)
{
    if (m_pList)
        m_pList->DeleteAllItems();
    // Both lists are emptied and refilled together, so one index means the same file in each.
    m_arrFileTitles.clear();
    m_arrSearchKeys.clear();
    const QString folder = SaveFolder();
    for (const QString& title : tool_sets::ListToolSetTitles(folder)) {
        tool_sets::ToolSetTitle fields;
        if (!tool_sets::ParseToolSetTitle(title, &fields))
            continue;
        if (market != kAllMarkets && fields.market != market)
            continue;
        QString date;
        const int count = GetAnalysisToolInfo(tool_sets::ToolSetFile(folder, title), &date);
        // A file without tools gets no row and no list entry, so neither a search nor OnDeleteAll
        // reaches it.
        if (count <= 0)
            continue;
        addRow(title, tool_sets::ListingMarketName(fields.market), fields.code, fields.name,
               tool_sets::PeriodText(fields), count, date);
        m_arrFileTitles << title;
        // Code and name are joined without a gap: "A01" and "Gold" become "A01Gold", so a search
        // for "01G" matches too.
        m_arrSearchKeys << fields.code + fields.name;
    }
}

void CAnalysisManagerDlg::OnSelchangeMarket()
{
    const auto* markets = qobject_cast<QComboBox*>(GetDlgItem(IDC_MANAGER_MARKET));
    LoadAnalysisFileList(markets && markets->currentIndex() >= 0 ? markets->currentData().toInt() : kAllMarkets);
}

void CAnalysisManagerDlg::OnChangeSearch()
{
    // Only the view is emptied. The two lists stay as the last load left them, so each new search
    // starts from the full set of that market and not from the previous result.
    if (m_pList)
        m_pList->DeleteAllItems();
    const auto* search = qobject_cast<QLineEdit*>(GetDlgItem(IDC_MANAGER_SEARCH));
    const QString text = search ? search->text() : QString();
    if (text.isEmpty()) {
        // An empty search reloads the chosen market from the folder instead of filtering.
        OnSelchangeMarket();
        return;
    }
    const QString folder = SaveFolder();
    for (qsizetype i = 0; i < m_arrSearchKeys.size() && i < m_arrFileTitles.size(); ++i) {
        // Case counts here: "Gold" finds "A01Gold" but "gold" does not.
        if (!m_arrSearchKeys.at(i).contains(text))
            continue;
        const QString title = m_arrFileTitles.at(i);
        tool_sets::ToolSetTitle fields;
        if (!tool_sets::ParseToolSetTitle(title, &fields))
            continue;
        QString date;
        // The file is read again for its count and date, so one deleted or emptied since the load
        // drops out of the result.
        const int count = GetAnalysisToolInfo(tool_sets::ToolSetFile(folder, title), &date);
        if (count <= 0)
            continue;
        addRow(title, tool_sets::SearchMarketName(fields.market), fields.code, fields.name,
               tool_sets::PeriodText(fields), count, date);
    }
}

int CAnalysisManagerDlg::selectedRow() const
{
    if (!m_pList)
        return -1;
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? -1 : m_pList->RowOf(selected.first());
}

QString CAnalysisManagerDlg::RowTitle(int row) const
{
    const QTreeWidgetItem* item = m_pList && row >= 0 ? m_pList->Row(row) : nullptr;
    // Empty when there is no list, no such row or no stored title; OnApply takes that as nothing
    // to send.
    return item ? item->data(0, kTitleRole).toString() : QString();
}

bool CAnalysisManagerDlg::OnApply()
{
    const int row = selectedRow();
    if (row < 0) {
        MessageBox(this, QStringLiteral("선택된 추세선 정보가 없습니다"), QString(), MB_OK);
        return false;
    }
    const QString title = RowTitle(row);
    const HWND control = WindowFromObject(m_pParentCtrl);
    if (title.isEmpty() || !control)
        return false;
    // The title goes as a pointer to its UTF-16 text, valid while the local string lives, that is,
    // until SendMessage returns. An lParam of 0 marks applying a set; OnSaveCurrent sends 1.
    SendMessage(control, WM_CHART_ANAL_SET_APPLY, reinterpret_cast<WPARAM>(title.utf16()), 0);
    return true;
}

void CAnalysisManagerDlg::OnOkApply()
{
    // Without a selection, a title or a control, OnApply returns false and the window stays open.
    if (OnApply())
        EndDialog(IDOK);
}

// Takes a title out of both lists at the same index, so the search keys stay lined up with the
// titles.
void CAnalysisManagerDlg::removeEntry(const QString& title)
{
    const qsizetype at = m_arrFileTitles.indexOf(title);
    if (at < 0)
        return;
    m_arrFileTitles.removeAt(at);
    if (at < m_arrSearchKeys.size())
        m_arrSearchKeys.removeAt(at);
}

void CAnalysisManagerDlg::OnDelete()
{
    const int row = selectedRow();
    if (row < 0) {
        MessageBox(this, QStringLiteral("먼저 삭제할 추세선 정보를 선택하세요"), QString(), MB_OK);
        return;
    }
    // The title must be read before DeleteItem, which takes the row and its stored title away.
    const QString title = RowTitle(row);
    QFile::remove(ResolvePath(tool_sets::ToolSetFile(SaveFolder(), title)));
    // No null check is needed: selectedRow returns a row of 0 or more only when the list exists.
    m_pList->DeleteItem(row);
    removeEntry(title);
}

void CAnalysisManagerDlg::OnDeleteAll()
{
    const QString folder = SaveFolder();
    // Goes by the loaded titles, not the visible rows: with ten files loaded and a search showing
    // two, all ten are removed. Files of a market that is filtered out are not in the list and
    // stay.
    for (qsizetype i = m_arrFileTitles.size() - 1; i >= 0; --i)
        QFile::remove(ResolvePath(tool_sets::ToolSetFile(folder, m_arrFileTitles.at(i))));
    if (m_pList)
        m_pList->DeleteAllItems();
    m_arrFileTitles.clear();
    m_arrSearchKeys.clear();
}

void CAnalysisManagerDlg::OnSaveCurrent()
{
    const int row = selectedRow();
    // Confirming removes the selected file before the control is told to save. Cancelling keeps
    // that file, and the save message below still goes out.
    if (row >= 0
        && MessageBox(this, QStringLiteral("기존 파일을 변경 하시겠습니까?"), QStringLiteral("경고"),
                      MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
        QFile::remove(ResolvePath(tool_sets::ToolSetFile(SaveFolder(), RowTitle(row))));
    if (const HWND control = WindowFromObject(m_pParentCtrl))
        SendMessage(control, WM_CHART_ANAL_SET_APPLY, 0, 1);
    // SendMessage returns once the control has handled the message, so this scan shows the folder
    // as the control left it.
    LoadAnalysisFileList(kAllMarkets);
}
