// The order ticker: order controls on the order data source, notices filed by the ticker's
// configuration, the newest one drawn in the cell and every one in the list window.
#include "ScreenShell/OrderTicker.h"

#include "OrderTickerNotices.h"
#include "TickerContent.h"

#include "ScreenShell/NewsWnd.h"
#include "ScreenShell/TickerBar.h"
#include "ScreenShell/TickerCells.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "platform/GdiColor.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"
#include "platform/MessageBox.h"

#include <QPainter>

namespace {

constexpr int kBuyColor = 432;
constexpr int kSellColor = 433;
constexpr int kOrderTitleColor = 296;
const char* const kOrderLetters[] = {"M", "A", "R"};

} // namespace

COrderTicker::COrderTicker(CTBDataTicker* owner)
    : m_pBook(std::make_unique<orderticker::COrderNoticeBook>())
{
    m_nKind = KindOrder;
    m_clrBuy.FromID(kBuyColor);
    m_clrSell.FromID(kSellColor);
    ApplyThemeColors();
    m_pOwner = owner;
}

// Defined in this file because deleting the book needs COrderNoticeBook as a complete type, which
// OrderTickerNotices.h supplies.
COrderTicker::~COrderTicker() = default;

void COrderTicker::ApplyThemeColors()
{
    m_clrTitle.FromID(kOrderTitleColor);
    CTickerBase::ApplyThemeColors();
}

// Builds the data source and the three order controls as one unit: the result is 1 with all of
// them made, or 0. The source takes firstId and the controls the three numbers after it, so 1080
// gives 1080 for the source and 1081 to 1083 for the controls.
int COrderTicker::CreateOrderSources(const QString& recordName, const QString& routing, const QString& defFile,
                                     int firstId)
{
    ITypeImpl** orders[] = {&m_pOrder1, &m_pOrder2, &m_pOrder3};
    // Controls of an earlier load go first, since their pointers are overwritten below.
    for (ITypeImpl** order : orders)
        DestroyOrderControl(*order);
    // The data source alone: no update control, no request code.
    if (!CreateDataSource(recordName, m_pSource1, nullptr, 'U', 1, QString(), defFile, firstId))
        return 0;
    // The pointer borrows the text held by routing, so it is good only while that string lives
    // unchanged, which covers this call.
    if (IDataSource* source = DataSourceOf(m_pSource1))
        source->SetDSData(QStringLiteral("routing"),
                          const_cast<char16_t*>(reinterpret_cast<const char16_t*>(routing.utf16())));
    for (int i = 0; i < 3; ++i) {
        *orders[i] = CreateOrderControl(firstId + 1 + i);
        if (!*orders[i]) {
            AfxMessageBox(QStringLiteral("LiveOrders.dll Module creation failed."));
            // All or nothing: when the second control fails, the first one and the data source are
            // taken down too, so no half-built set stays behind.
            for (ITypeImpl** order : orders)
                DestroyOrderControl(*order);
            // The source was made without an update control, so an empty pointer fills that place
            // in the pair.
            ITypeImpl* noUpdate = nullptr;
            DestroySourcePair(m_pSource1, noUpdate);
            return 0;
        }
    }
    return 1;
}

void COrderTicker::LoadConfig(const QString& config)
{
    CTickerBase::LoadConfig(config);
    // On failure the book keeps the column settings it had, because they are applied only at the
    // end.
    if (!CreateOrderSources(QStringLiteral("dsquorixnet5"), QStringLiteral("99000900"), QStringLiteral("OrderReal.xml"),
                            1080))
        return;
    IDataSource* source = DataSourceOf(m_pSource1);
    if (source)
        source->SetEventReal(this);
    const QString path = tickercontent::DataFile(QStringLiteral("liveordersinfo.xml"));
    ITypeImpl* orders[] = {m_pOrder1, m_pOrder2, m_pOrder3};
    // Control and letter go by the same index: m_pOrder1 receives "M", m_pOrder2 "A" and m_pOrder3
    // "R". DecodeOrderNotice reads a different field layout for "M" than for the other two, so the
    // pairing must hold.
    for (int i = 0; i < 3; ++i) {
        if (!orders[i])
            continue;
        SinkRealControl(orders[i]);
        const QString letter = QString::fromLatin1(kOrderLetters[i]);
        LoadFormFileAlt(path, orders[i]);
        tickercontent::SetUpRealControl(orders[i], letter, QString(), QStringLiteral("10"), source);
        tickercontent::RegisterEveryKey(orders[i], letter);
    }
    m_clrTitle.FromID(kOrderTitleColor);
    // Only the column order and the shown flags are taken here; the filters are read again from
    // the configuration for each notice in AddOrderNotice.
    m_pBook->ApplyColumnConfig(config);
}

// Decodes the control's first record by its type letter. A record too short for its type is
// dropped here; the filters come later, in AddOrderNotice, and the redraw follows whether or not
// they let the notice in.
void COrderTicker::OnAfterRealtimeOrder(ITypeImpl* control, QString type, QString)
{
    QStringList notice;
    if (!orderticker::DecodeOrderNotice(type, tickercontent::FirstRecordValues(control), notice))
        return;
    AddOrderNotice(&notice, 0);
    tickercontent::Redraw(*this);
}

void COrderTicker::AddOrderNotice(QStringList* notice, int)
{
    if (!notice)
        return;
    const QString line = TickerConfig(QStringLiteral("Line%1").arg(m_nLine + 1));
    const QString config = TickerConfig(CTBDataTicker::TickerKey(m_nLine, m_nPos - 1, QLatin1Char(u'3')));
    if (!m_pBook->FileNotice(*notice, line, config))
        return;
    UpdateListRows();
    // Without this flag DrawFrame returns early and the new notice stays undrawn.
    m_bDirty = 1;
    Invalidate();
    StartStep();
}

QString COrderTicker::GetNoticeText(int index) const
{
    return m_pBook->GetNoticeText(index);
}

int COrderTicker::GetNoticeSide(int index) const
{
    return m_pBook->GetNoticeSide(index);
}

int COrderTicker::GetNoticeCount() const
{
    return m_pBook->Count();
}

// A reference into the book, not a copy: its content shifts with the next notice filed.
const QList<QStringList>& COrderTicker::GetNotices() const
{
    return m_pBook->Notices();
}

const QList<int>& COrderTicker::GetSides() const
{
    return m_pBook->Sides();
}

// Works in two layers: the "Order" label and the arrow go straight to dc, the newest notice into
// the content bitmap. With no notice held the text is empty and the bitmap is only filled with the
// background.
void COrderTicker::DrawFrame(QPainter* dc)
{
    const int height = ItemHeight();
    const int width = tickercontent::LineContentWidth(dc, *this, GetNoticeText(0).trimmed(), Scaled(30));
    tickercontent::RenewContent(*this, width, height);
    if (!m_bDirty)
        return;
    m_bDirty = 0;
    if (!m_bmpContent.isNull())
        m_bmpContent.fill(ColorFromRef(m_clrBack));
    tickercontent::DrawLabel(dc, *this, m_clrTitle, QStringLiteral("Order"), 23);
    if (!m_bmpContent.isNull() && GetNoticeCount() > 0) {
        QPainter memory(&m_bmpContent);
        memory.setFont(m_fontContent.GetFont());
        // Sides other than 1 (buy) and 2 (sell) are drawn in the plain text colour.
        const int side = GetNoticeSide(0);
        SetTextColor(&memory, side == 1 ? m_clrBuy : side == 2 ? m_clrSell : m_clrText);
        tickercontent::DrawContentLine(&memory, *this, GetNoticeText(0), CRect(0, 0, width, height));
    }
    if (m_pOwner)
        tickercontent::DrawDropDownArrow(dc, *this, m_pOwner->m_clrButtonHot, m_pOwner->m_clrTriangle);
}

// Rebuilds both lists from the book, so that row i of the texts and entry i of the sides belong to
// the same notice.
void COrderTicker::UpdateListRows()
{
    m_listLines.clear();
    for (int i = 0; i < GetNoticeCount(); ++i)
        m_listLines << GetNoticeText(i);
    m_listSides = GetSides();
}

void COrderTicker::OnDropDown(int, int)
{
    CNewsWnd* popup = m_pBar ? m_pBar->GetPopup() : nullptr;
    if (!popup || !m_bHot)
        return;
    // The popup is given the addresses of the ticker's own lists, so they are brought up to date
    // first, and rows and ticker are set before it is shown.
    UpdateListRows();
    popup->SetOrderRows(&m_listLines, &m_listSides);
    popup->SetTicker(this);
    popup->ShowFor(CNewsWnd::ModeOrders);
}
