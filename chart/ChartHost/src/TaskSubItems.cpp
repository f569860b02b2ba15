/*
 * Shows stock and futures items in trees and asks the host to load the one the user picks. The
 * base page records each item's code in m_mapCodes under its tree item; a click, an arrow key or a
 * drop ends in RequestItem, which looks the code up and sends it through NotifyHost with the
 * market and event value the derived page chooses. The overseas page fills itself from group files
 * and the ranking page adds fixed category roots, while the watch-list and search pages wait for
 * AddGroup and AddItem calls. Double-clicking a root on the search or ranking page clears it and
 * asks for fresh items.
 */
#include "TaskSubItems.h"

#include "OverseasGroupFile.h"

#include "ChartManager.h"
#include "ChartWnd.h"

#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/CommRequest.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"

#include "platform/Paths.h"
#include "platform/Window.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTreeWidget>

namespace {

constexpr int kOverseasGroups = 10;
// Upper limit on what is read from one group file: the bytes of 1000 records, whatever the file's
// size.
constexpr qint64 kOverseasFileBytes = 1000 * chart_host::kOverseasRecordBytes;

} // namespace

// Built on the first call and shared afterwards. The index is the category number sent with a
// request and compared in AddCodeList, so the order must stay: 0 is "상한가" and 6 is "상승율".
const QStringList& SiseCategoryNames()
{
    static const QStringList names = {
        QStringLiteral("상한가"),          QStringLiteral("하한가"),          QStringLiteral("상한가이탈"),
        QStringLiteral("하한가이탈"),      QStringLiteral("당일시세급등"),    QStringLiteral("당일시세급락"),
        QStringLiteral("상승율"),          QStringLiteral("하락율"),          QStringLiteral("신고가"),
        QStringLiteral("신저가"),          QStringLiteral("거래량상위"),      QStringLiteral("거래량급증"),
        QStringLiteral("거래량급감"),      QStringLiteral("거래량회전율"),    QStringLiteral("5/20MA골든크로스"),
        QStringLiteral("5/20MA데드크로스"), QStringLiteral("거래대금"),        QStringLiteral("최저가대비상승율"),
        QStringLiteral("최고가대비하락율"), QStringLiteral("외국인 매수/매도 상위"), QStringLiteral("보합종목"),
        QStringLiteral("전일상한가"),      QStringLiteral("전일하한가"),      QStringLiteral("시가총액상위"),
        QStringLiteral("외국인 순매수"),   QStringLiteral("외국인 순매도"),   QStringLiteral("외국인 3일 순매수"),
        QStringLiteral("외국인 3일 순매도"), QStringLiteral("시가상승"),       QStringLiteral("시가하락")};
    return names;
}

CTaskSubItemPage::CTaskSubItemPage(QWidget* parent) : CTaskPage(parent)
{
    m_pTree = task_page::MakeTree(this);
    // Key events arrive at the tree itself, not at its viewport, so the page must filter the tree
    // to see the arrow keys in eventFilter.
    m_pTree->installEventFilter(this);
}

void CTaskSubItemPage::PlaceTree() { SetMainControl(m_pTree, QSize(155, 87), QRect(0, 0, 155, 87)); }

CTaskSubItemConc::CTaskSubItemConc(QWidget* parent) : CTaskSubItemPage(parent) { PlaceTree(); }

CTaskSubItemConcF::CTaskSubItemConcF(QWidget* parent) : CTaskSubItemPage(parent) { PlaceTree(); }

CTaskSubItemFind::CTaskSubItemFind(QWidget* parent) : CTaskSubItemPage(parent) { PlaceTree(); }

QTreeWidgetItem* CTaskSubItemPage::AddGroup(const QString& name, int data)
{
    return task_page::AddFolder(m_pTree, name, data);
}

int CTaskSubItemPage::AddItem(QTreeWidgetItem* group, const QString& code, const QString& name)
{
    if (code.isEmpty() || !group)
        return -1;
    // The code is kept under the item's address, so two rows with the same code are two records
    // and both count in GetItemCount.
    m_mapCodes.insert(task_page::AddEntry(group, name, 0), code);
    return 1;
}

void CTaskSubItemPage::ResetPage()
{
    // Clearing the tree deletes its items, which leaves the map's keys pointing at nothing, so
    // both are emptied together.
    m_pTree->clear();
    m_mapCodes.clear();
}

void CTaskSubItemPage::DeleteChildren(QTreeWidgetItem* root)
{
    // takeChildren detaches the items and hands their ownership to the caller, so they must be
    // deleted here.
    qDeleteAll(root->takeChildren());
}

int CTaskSubItemPage::CurrentFrameId() const { return m_pChartCtrl ? m_pChartCtrl->GetCurrentChartID() : -1; }

// SendMessage returns after the host has handled the notice, which is why callers may pass the
// address of a local record or string.
LRESULT CTaskSubItemPage::NotifyHost(int frameId, WORD code, LPARAM lParam) const
{
    HWND host = m_pChartCtrl ? m_pChartCtrl->HostHwnd() : 0;
    return host ? ::SendMessage(host, WM_CHART_HOST_NOTIFY, ChartHostWParam(frameId, code), lParam) : 0;
}

void CTaskSubItemPage::RequestItem(QTreeWidgetItem* item, Choice how, int frameId)
{
    // Group roots have no parent and carry no code, so choosing one requests nothing.
    if (!item || !item->parent())
        return;
    tagCommRequest request;
    request.strCode = m_mapCodes.value(item);
    request.strName = item->text(0);
    // A negative market or event value leaves the field as tagCommRequest sets it up.
    if (const int market = RequestMarket(how); market >= 0)
        request.nMarket = market;
    if (const int value = RequestEventValue(how); value >= 0)
        request.nEventValue = value;
    // The record lives for the call only.
    NotifyHost(frameId, CHART_HOST_LOAD_ITEM, reinterpret_cast<LPARAM>(&request));
}

void CTaskSubItemPage::OnClickItem(QTreeWidgetItem* item) { RequestItem(item, Choice::Click, CurrentFrameId()); }

void CTaskSubItemPage::OnDropItem(QTreeWidgetItem* item, ChartFrameWindow* target)
{
    // A drop counts only on a CChartWnd that belongs to a frame; the frame's control id then
    // serves as the frame id of the request.
    auto* chart = dynamic_cast<CChartWnd*>(target);
    CChartManager* frame = chart ? chart->GetParentMger() : nullptr;
    if (!frame)
        return;
    const int frameId = frame->GetDlgCtrlID();
    // Another frame takes the focus first, so that the host loads into the frame it shows.
    if (target != m_pChartWnd && m_pChartCtrl)
        m_pChartCtrl->ChangeFrameFocus(frameId);
    RequestItem(item, Choice::Drop, frameId);
}

bool CTaskSubItemPage::eventFilter(QObject* watched, QEvent* event)
{
    // The request waits for the key's release because the tree moves its current item on the
    // press, so currentItem is already the new row.
    if (watched == m_pTree && event->type() == QEvent::KeyRelease && KeysRequest()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            RequestItem(m_pTree->currentItem(), Choice::Key, CurrentFrameId());
    }
    return CTaskPage::eventFilter(watched, event);
}

void CTaskSubItemConc::InitTaskPage(bool bFirst)
{
    // No groups are made here, and groups already present stay as they are.
    if (m_pTree->topLevelItemCount() == 0 && bFirst)
        m_pTree->setFrameShape(QFrame::StyledPanel);
}

// Group 3 gives "OvsFIntr.003". The path comes back unresolved, so callers pass it through
// ResolvePath before opening it.
QString CTaskSubItemConcF::MakeGroupFileName(int group) const
{
    const QString name = QStringLiteral("OvsFIntr.%1").arg(group, 3, 10, QLatin1Char('0'));
    const QString above = GetPath(m_strUserPath) + QStringLiteral("..\\..\\") + name;
    if (QFileInfo(ResolvePath(above)).isFile())
        return above;
    return m_strMainExePath + QStringLiteral("\\Sys\\") + name;
}

bool CTaskSubItemConcF::OpenGroupFile(int group) const
{
    QFile file(ResolvePath(MakeGroupFileName(group)));
    return file.open(QIODevice::ReadOnly);
}

void CTaskSubItemConcF::InitTaskPage(bool bFirst)
{
    if (m_pTree->topLevelItemCount() > 0)
        return;
    if (bFirst)
        m_pTree->setFrameShape(QFrame::StyledPanel);
    // A group whose file does not open gets no root, but the others keep their numbers: files 0
    // and 3 alone give "00" and "03". With no file at all the tree stays empty and the next call
    // tries again.
    for (int group = 0; group < kOverseasGroups; ++group) {
        if (!OpenGroupFile(group))
            continue;
        QTreeWidgetItem* root = AddGroup(QStringLiteral("%1").arg(group, 2, 10, QLatin1Char('0')), group);
        // A group file is small: a few hundred records at most are read (none when the file
        // went away since it opened).
        QFile file(ResolvePath(MakeGroupFileName(group)));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(kOverseasFileBytes) : QByteArray();
        for (const chart_host::OverseasGroupItem& item : chart_host::ReadOverseasGroupItems(bytes))
            AddItem(root, item.code, item.name);
    }
}

void CTaskSubItemFind::InitTaskPage(bool bFirst)
{
    // The recorded codes stay: the host's next answer adds its items anew.
    m_pTree->clear();
    if (bFirst)
        m_pTree->setFrameShape(QFrame::StyledPanel);
}

void CTaskSubItemFind::OnDblClickItem(QTreeWidgetItem* item)
{
    if (!item || item->parent())
        return;
    DeleteChildren(item);
    // The local string must outlive the call, since the host receives a pointer into its text.
    const QString condition = item->text(0);
    NotifyHost(CurrentFrameId(), CHART_HOST_ITEM_SEARCH, reinterpret_cast<LPARAM>(condition.utf16()));
}

CTaskSubItemSise::CTaskSubItemSise(QWidget* parent) : CTaskSubItemPage(parent)
{
    PlaceTree();
    InitTaskPage(true);
}

void CTaskSubItemSise::InitTaskPage(bool bFirst)
{
    // The roots are rebuilt on each call, so items listed under them go away too.
    m_pTree->clear();
    if (bFirst)
        m_pTree->setFrameShape(QFrame::StyledPanel);
    for (int i = 0; i < SiseCategoryNames().size(); ++i)
        AddGroup(SiseCategoryNames().at(i), i);
}

// An answer is added only while its own category root is selected. If the user asks for category 4
// and then selects root 6, the answer for 4 adds no rows, though root 6 is still expanded.
int CTaskSubItemSise::AddCodeList(int category, const QString& code, const QString& name)
{
    QTreeWidgetItem* selected = m_pTree->currentItem();
    if (selected && !selected->parent() && task_page::ItemData(selected) == category)
        m_mapCodes.insert(task_page::AddEntry(selected, name, 0), code);
    if (selected)
        selected->setExpanded(true);
    return GetItemCount();
}

void CTaskSubItemSise::OnDblClickItem(QTreeWidgetItem* item)
{
    // The control is checked before anything is deleted, so without one the old items stay in
    // place.
    if (!item || item->parent() || !m_pChartCtrl)
        return;
    DeleteChildren(item);
    // The control asks the host for the category; the answer lands under the selected root.
    ::SendMessage(m_pChartCtrl->ControlHwnd(), WM_CHART_DATA_EVENT, MAKEWPARAM(36, 34),
                  LPARAM(task_page::ItemData(item)));
}
