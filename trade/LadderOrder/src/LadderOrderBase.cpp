// The ladder window: creation, start-up of the grid, window messages and the property bag.
#include "LadderOrder/LadderOrderBase.h"

#include "LadderGrid/FontMan.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/SetOrder.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QResizeEvent>

// The framework's view of the ladder: its names for the ladder's operations.
class CLadderOrderBase::ControlLink : public ILadderControl {
public:
    explicit ControlLink(CLadderOrderBase* ladder) : m_ladder(ladder) {}

    QWidget* GetControlWidget() const override { return m_ladder; }
    IFormCtrl* GetFormCtrl() const override { return m_ladder->m_pFormCtrl; }
    CParseProperty* GetPropertyBag() override { return m_ladder->GetPropertyBag(); }
    int GetNightMode() const override { return m_ladder->m_bNightMode; }
    QString GetName() const override { return m_ladder->m_strName; }
    int GetSubType() const override { return m_ladder->m_nInitArg; }
    const QFont* const* GetFontTable() const override { return m_ladder->GetFontTable(); }
    void SendStockOrder(CSet_Order* record) override { m_ladder->SendStockOrder(record); }
    void SendDerivNewOrder(CSet_Order* record) override { m_ladder->SendDerivNewOrder(record); }
    void SendAmendCancelOrder(CSet_Order* record) override { m_ladder->SendAmendCancelOrder(record); }
    int CanSendOrder(CSet_Order* record) override { return m_ladder->CanSendOrder(record); }
    void Requery() override { m_ladder->RequestQuoteForCurrent(); }
    void PlaceCellControls() override { m_ladder->LayoutEmbeddedControls(); }
    void PostProjectedPrice(double price) override { m_ladder->NotifyOpenPrice(price); }

private:
    CLadderOrderBase* m_ladder;
};

namespace {

// Whether two bags hold the same settings: the same pairs in the same order but for the
// item the ladder last showed, which a quote request keeps in the bag and the set-up of a
// layout whose state is the base's does not read.
bool SameSettings(const CParseProperty& bag, const CParseProperty& other)
{
    if (bag.GetRevision() == other.GetRevision())
        return true;
    const auto settings = [](const CParseProperty& from) {
        QList<CParseProperty::Pair> pairs = from.pairs();
        pairs.removeIf([](const CParseProperty::Pair& pair) { return pair.first == u"_SERIES_"; });
        return pairs;
    };
    return settings(bag) == settings(other);
}

} // namespace

CLadderOrderBase::CLadderOrderBase(const LadderCreateInfo& info)
    : m_nCtrlType(info.nCtrlType),
      m_hOwnerWnd(info.hOwnerWnd),
      m_pSpreadParent(info.pSpreadParent),
      m_pSharedSettings(info.pSharedSettings),
      m_pFormCtrl(info.pFormCtrl),
      m_pDsOrder(info.pDsOrder),
      m_pDsAmendCancel(info.pDsAmendCancel),
      m_pDsMulti(info.pDsMulti),
      m_pDataWnd(info.pDataWnd),
      m_pEmbeddedCtrls(info.pEmbeddedCtrls),
      m_link(std::make_unique<ControlLink>(this)),
      m_pDataPort(std::make_unique<CLadderDataPort>(info.pDataWnd))
{
}

CLadderOrderBase::~CLadderOrderBase()
{
    // A ladder deleted without its window destroyed first still frees its grid.
    OnDestroy();
    m_hWnd.Reset();
    ClearOpenOrders();
}

BOOL CLadderOrderBase::CreateLadder(QWidget* parent, int id)
{
    setParent(parent);
    setObjectName(QStringLiteral("ladder%1").arg(id));
    setGeometry(0, 0, 0, 0);
    if (!m_hWnd.Get()) {
        m_hWnd.Create(this, this);
        RegisterForConnState();
    }
    show();
    return m_hWnd.Get() ? TRUE : FALSE;
}

void CLadderOrderBase::InitLadder(int argument)
{
    if (!m_pGridMan)
        return;
    m_nInitArg = argument;
    // What the layout's creation left, for ResetLadder to go back to.
    m_pGridMan->KeepSetUpValues();
    // Building the cells first loads the colours; the widths, colours, bitmaps and the
    // bag's settings then apply to cells that exist.
    m_pGridMan->InitGrid(0);
    m_pGridMan->DistributeColumnWidths();
    m_pGridMan->ApplyGridColors();
    m_pGridMan->ApplyColors(5, 0);
    m_pGridMan->LoadBitmaps();
    m_pGridMan->ApplyProperties(&m_property);
    // What the set-up left, for ResetLadder to return to while the bag is the same.
    m_bReadyKept = m_pGridMan->KeepReadyState();
    m_readyBag = m_property;
}

void CLadderOrderBase::ResetLadder()
{
    DropPendingQuote();
    UnregisterQuotes();
    KillTimer(GetSafeHwnd(), RECONNECT_TIMER);
    KillTimer(GetSafeHwnd(), RECONNECT_CHECK_TIMER);
    m_nReconnectAsks = 0;
    m_sender.reset();
    ClearOpenOrders();
    m_nQuoteKind = 0;
    m_nQuoteAppliedMs = -1;
    m_nQuotesReceived = 0;
    m_nQuotesApplied = 0;
    // The grid window, its panels and scroll bar stay: their cells go back to what the
    // set-up left, or the set-up builds them again.
    if (!m_pGridMan)
        return;
    if (m_bReadyKept && SameSettings(m_property, m_readyBag) && m_pGridMan->ReturnToReadyState())
        return;
    m_pGridMan->ReturnToSetUpValues();
    InitLadder(m_nInitArg);
}

LRESULT CLadderOrderBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_SIZE:
        OnSize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_LADDER_RQ_DATA:
        return OnRqData(reinterpret_cast<const char*>(wParam), int(lParam));
    case WM_LADDER_REAL_DATA:
        return OnRealData(reinterpret_cast<const char*>(wParam), int(lParam));
    case WM_LADDER_REAL_END:
        return 0;
    case WM_LADDER_CONN_STATE:
        OnConnState(wParam, lParam);
        return 0;
    case WM_COPYDATA:
        return OnRelayedRecord(lParam);
    case WM_TIMER:
        if (wParam == RECONNECT_TIMER) {
            OnReconnectTimer();
            return 0;
        }
        if (wParam == RECONNECT_CHECK_TIMER) {
            OnReconnectCheckTimer();
            return 0;
        }
        return DefWindowProc(m_hWnd.Get(), message, wParam, lParam);
    default:
        return DefWindowProc(m_hWnd.Get(), message, wParam, lParam);
    }
}

void CLadderOrderBase::OnDestroy()
{
    DropPendingQuote();
    if (!m_pGridMan)
        return;
    CGridManBase* grid = m_pGridMan;
    m_pGridMan = nullptr;
    grid->ReleaseGrid();
    delete grid;
}

void CLadderOrderBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}

void CLadderOrderBase::OnSize(int cx, int cy)
{
    if (!m_pGridMan)
        return;
    m_pGridMan->Resize(cx, cy);
    if (m_pEmbeddedCtrls)
        LayoutEmbeddedControls();
}

QString CLadderOrderBase::GetPropertyText()
{
    return m_property.GetText();
}

QString CLadderOrderBase::GetPropertyJson()
{
    return m_property.GetJson();
}

void CLadderOrderBase::SetPropertyText(const QString& text)
{
    m_property.SetText(text);
    if (m_pGridMan)
        m_pGridMan->LoadProperties(&m_property);
}

void CLadderOrderBase::SetPropertyValue(const QString& key, const QString& value)
{
    m_property.SetValue(key, value);
    if (m_pGridMan)
        m_pGridMan->LoadProperties(&m_property);
}

void CLadderOrderBase::SetBankAccount(const QString& account, const QString& value)
{
    if (m_pGridMan)
        m_pGridMan->GetAccountInfo()->SetBankAccount(account, value);
}

void CLadderOrderBase::SetBankCode(const QString& account, const QString& value)
{
    if (m_pGridMan)
        m_pGridMan->GetAccountInfo()->SetBankCode(account, value);
}

void CLadderOrderBase::SetAccountPassword(const QString& account, const QString& value)
{
    if (m_pGridMan)
        m_pGridMan->GetAccountInfo()->SetPassword(account, value);
}

ILadderControl* CLadderOrderBase::GetControlLink()
{
    return m_link.get();
}

const QFont* const* CLadderOrderBase::GetFontTable()
{
    if (!m_pFontMan) {
        m_pFontMan = std::make_unique<CFontMan>();
        m_pFontMan->CreateFonts(m_pFormCtrl, nullptr, m_fontTable);
    }
    return m_fontTable;
}

void CLadderOrderBase::SetDataPort(std::unique_ptr<CLadderDataPort> port)
{
    m_pDataPort = port ? std::move(port) : std::make_unique<CLadderDataPort>(m_pDataWnd);
}

IApplication* CLadderOrderBase::GetApplication() const
{
    return m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
}
