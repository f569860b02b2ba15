#pragma once

#include "LadderOrder/LadderOrderBase.h"
#include "platform/Export.h"

// The ladders of control types 1, 2, 5 and 11. Each builds its layout from the layout
// table in InitLadder (LadderLayouts.h) and then runs the base start-up; the current-price
// and spread ladders also lay screen controls over cells and pass the projected price to
// the host window.

// Control type 1: the balance ladder.
class KAVRA_EXPORT CLadderOrderJango : public CLadderOrderBase {
public:
    explicit CLadderOrderJango(const LadderCreateInfo& info);
    void InitLadder(int argument) override;
};

// Control type 2: the unfilled-orders ladder (arguments 0, 3 and 5) or its group form
// (1 and 2). Any other argument builds no grid: the ladder then ignores every request
// and record.
class KAVRA_EXPORT CLadderOrderMiche : public CLadderOrderBase {
public:
    explicit CLadderOrderMiche(const LadderCreateInfo& info);
    void InitLadder(int argument) override;
};

// Control type 5: the current-price board; the argument is its depth (1 … 10).
class KAVRA_EXPORT CLadderOrderCurPrice : public CLadderOrderBase {
public:
    // The message posted to the parent window with a projected price, and its lParam.
    enum { WM_LADDER_OPEN_PRICE = 3210, OPEN_PRICE_TAG = 20 };

    explicit CLadderOrderCurPrice(const LadderCreateInfo& info);
    void InitLadder(int argument) override;
    void LayoutEmbeddedControls() override;
    void NotifyOpenPrice(double price) override;

protected:
    // Builds the grid manager of the control type for the argument.
    void BuildLayoutOf(int controlType, int argument);
};

// Control type 11: the spread of two items. Two hidden current-price ladders (the legs)
// share its data window; every answer or real-time record a leg handles recomputes the
// spread rows.
class KAVRA_EXPORT CLadderOrderSpread : public CLadderOrderCurPrice {
public:
    explicit CLadderOrderSpread(const LadderCreateInfo& info);
    ~CLadderOrderSpread() override;

    void InitLadder(int argument) override;
    void OnLegChanged() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Asks both legs for their quotes (script "SetSpreadCode"); nothing unless both codes
    // are given.
    void RequestSpreadQuotes(const QString& code1, const QString& code2, BOOL stock);
    CLadderOrderCurPrice* GetLeg(int index) const { return index == 0 || index == 1 ? m_pLeg[index] : nullptr; }

private:
    // Destroys and deletes the legs (before the spread's own grid).
    void DestroyLegs();

    CLadderOrderCurPrice* m_pLeg[2] = {nullptr, nullptr};
};
