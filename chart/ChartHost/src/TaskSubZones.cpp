/*
 * Runs two single-selection list pages, one for time zones and one for FX items. Each fills its
 * list once and refills it through ReloadTaskPage. A zone row carries its offset as item data,
 * which a click or drop passes to the chart window along with the row number. An FX row is just
 * its code, which RequestFXItem sends to the host.
 */
#include "TaskSubZones.h"

#include "GMTTimeList.h"

#include "ChartHost/ChartFrame.h"
#include "ChartHost/ChartHostTypes.h"
#include "ChartHost/CommRequest.h"

#include "ChartKernel/ChartMessages.h"

#include "platform/Window.h"

#include <QListWidget>

namespace {

constexpr int kFxCodeLength = 7;
constexpr int kFxMarket = 1193;

QListWidget* MakeList(QWidget* page)
{
    auto* list = new QListWidget(page);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace

// A text of 16 characters gives pieces of 7, 7 and 2; an empty text gives an empty list.
QStringList SplitFxItemList(const QString& list)
{
    QStringList codes;
    for (qsizetype at = 0; at < list.size(); at += kFxCodeLength)
        codes.append(list.mid(at, kFxCodeLength));
    return codes;
}

CTaskSubGMT::CTaskSubGMT(QWidget* parent) : CTaskPage(parent)
{
    m_pList = MakeList(this);
    SetMainControl(m_pList, QSize(116, 87), QRect(0, 0, 116, 87));
}

void CTaskSubGMT::InitTaskPage()
{
    if (m_pList->count() > 0)
        return;
    int row = 0;
    for (const GMTTimeEntry& entry : ReadGMTTimeList(GMTTimeFile(m_strSysPath)))
        SetListItem(row++, entry.name, entry.offset);
    // After the loop, row equals the number of zones read, so this entry lands last, and it is
    // there even when the file gave no zones.
    SetListItem(row, QStringLiteral("거래소 GMT 시간대"), kGMTExchangeZone);
}

void CTaskSubGMT::ReloadTaskPage()
{
    m_pList->clear();
    InitTaskPage();
}

void CTaskSubGMT::SetListItem(int row, const QString& name, int offset)
{
    auto* item = new QListWidgetItem(name);
    item->setData(Qt::UserRole, offset);
    // The list takes ownership of the item here, so clear() in ReloadTaskPage deletes it.
    m_pList->insertItem(row, item);
}

int CTaskSubGMT::RowOffset(int row) const
{
    const QListWidgetItem* item = m_pList->item(row);
    // A row outside the list falls back to the exchange's own zone.
    return item ? item->data(Qt::UserRole).toInt() : kGMTExchangeZone;
}

void CTaskSubGMT::OnClickRow(int)
{
    if (!m_pChartWnd)
        return;
    for (const QListWidgetItem* item : m_pList->selectedItems()) {
        const int row = m_pList->row(item);
        m_pChartWnd->SetMainGMTTime(row, RowOffset(row));
    }
}

void CTaskSubGMT::OnDropRow(int row, ChartFrameWindow* target) { target->SetMainGMTTime(row, RowOffset(row)); }

CTaskSubFX::CTaskSubFX(QWidget* parent) : CTaskPage(parent)
{
    m_pList = MakeList(this);
    SetMainControl(m_pList, QSize(116, 87), QRect(0, 0, 116, 87));
}

void CTaskSubFX::InitTaskPage()
{
    // A new m_strFXItemList has no effect while rows exist; ReloadTaskPage has to clear them
    // first.
    if (m_pList->count() > 0)
        return;
    int row = 0;
    for (const QString& code : SplitFxItemList(m_strFXItemList))
        SetListItem(row++, code);
}

void CTaskSubFX::SetListItem(int row, const QString& text) { m_pList->insertItem(row, text); }

void CTaskSubFX::ReloadTaskPage()
{
    m_pList->clear();
    InitTaskPage();
}

void CTaskSubFX::RequestFXItem(const QString& code)
{
    // Without a control or a host window the request is dropped silently.
    if (!m_pChartCtrl)
        return;
    HWND host = m_pChartCtrl->HostHwnd();
    if (!host)
        return;
    tagCommRequest request;
    request.strCode = code;
    // The list holds nothing but codes, so the code also serves as the name.
    request.strName = code;
    request.nMarket = kFxMarket;
    // The record lives for the call only.
    ::SendMessage(host, WM_CHART_HOST_NOTIFY, ChartHostWParam(m_pChartCtrl->GetCurrentChartID(), CHART_HOST_LOAD_ITEM),
                  reinterpret_cast<LPARAM>(&request));
}

void CTaskSubFX::OnClickRow(int)
{
    for (const QListWidgetItem* item : m_pList->selectedItems())
        RequestFXItem(item->text());
}

void CTaskSubFX::OnDropRow(int row, ChartFrameWindow*)
{
    // The request names the control's current frame, whichever window took the drop.
    if (const QListWidgetItem* item = m_pList->item(row))
        RequestFXItem(item->text());
}
