// The spread ladder: two hidden current-price legs over its window, sharing its data
// window, and its own board of the combined rows.
#include "LadderOrder/LadderOrderVariants.h"

#include "LadderOrder/GridManSpread.h"

#include <new>

CLadderOrderSpread::CLadderOrderSpread(const LadderCreateInfo& info) : CLadderOrderCurPrice(info) {}

CLadderOrderSpread::~CLadderOrderSpread()
{
    DestroyLegs();
}

// A slot that already holds a leg is skipped, so a repeated call only fills empty ones. The legs
// come before layout 11 and the base start-up.
void CLadderOrderSpread::InitLadder(int argument)
{
    for (CLadderOrderCurPrice*& leg : m_pLeg) {
        if (leg)
            continue;
        LadderCreateInfo info;
        info.nCtrlType = 5;
        info.pSharedSettings = GetSharedSettings();
        info.hOwnerWnd = GetSafeHwnd();
        // This link makes the leg call OnLegChanged after a TR response or a real-time record it
        // has applied; without it the combined rows would not follow the legs.
        info.pSpreadParent = this;
        info.pFormCtrl = GetFormCtrl();
        info.pDsOrder = GetDsOrder();
        info.pDsAmendCancel = GetDsAmendCancel();
        info.pDsMulti = GetDsMulti();
        info.pDataWnd = GetDataWnd();
        leg = new (std::nothrow) CLadderOrderCurPrice(info);
        if (leg && leg->CreateLadder(this, 5)) {
            leg->hide();
            leg->setGeometry(rect());
            leg->InitLadder(argument);
        }
    }
    BuildLayoutOf(11, argument);
    CLadderOrderBase::InitLadder(argument);
}

// Rebuilds the combined rows from both legs' grids. It does nothing while either slot is empty, as
// during InitLadder or DestroyLegs.
void CLadderOrderSpread::OnLegChanged()
{
    auto* spread = dynamic_cast<CGridManSpread*>(GetGridMan());
    if (!spread || !m_pLeg[0] || !m_pLeg[1])
        return;
    spread->CombineLegs(m_pLeg[0]->GetGridMan(), m_pLeg[1]->GetGridMan());
}

void CLadderOrderSpread::RequestSpreadQuotes(const QString& code1, const QString& code2, BOOL stock)
{
    if (code1.isEmpty() || code2.isEmpty())
        return;
    if (m_pLeg[0])
        m_pLeg[0]->RequestQuote(code1, stock, QString(), QString());
    if (m_pLeg[1])
        m_pLeg[1]->RequestQuote(code2, stock, QString(), QString());
}

LRESULT CLadderOrderSpread::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The legs go first: the spread's grid reads theirs until the end.
    if (message == WM_DESTROY)
        DestroyLegs();
    return CLadderOrderCurPrice::WindowProc(message, wParam, lParam);
}

// Runs on WM_DESTROY and again from the destructor, where the emptied slots make it do nothing.
void CLadderOrderSpread::DestroyLegs()
{
    for (CLadderOrderCurPrice*& leg : m_pLeg) {
        CLadderOrderCurPrice* gone = leg;
        // The slot is cleared before the window goes, so a message handled during DestroyWindow
        // finds no leg instead of one half destroyed.
        leg = nullptr;
        if (!gone)
            continue;
        // The window must go before its object, since its last messages still need the object.
        if (IsWindow(gone->GetSafeHwnd()))
            DestroyWindow(gone->GetSafeHwnd());
        delete gone;
    }
}
