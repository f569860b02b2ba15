#pragma once

#include "platform/Export.h"

#include <QString>

class CParseProperty;
class CSet_Order;
class IFormCtrl;
class QFont;
class QWidget;

// What the grid manager asks of the ladder control that owns it. The ladder plug-ins
// implement it; tests use recording fakes. The grid manager never reaches the control in
// any other way, so a layout runs the same under a fake as in a running screen.
class KAVRA_EXPORT ILadderControl {
public:
    virtual ~ILadderControl();

    // The window the grid window is created in (its client rectangle is the grid's).
    virtual QWidget* GetControlWidget() const = 0;
    // The form the control sits on: host events go to its CallOnUserEvent. Null when
    // the control has no form (events are then not raised and answer empty).
    virtual IFormCtrl* GetFormCtrl() const = 0;
    // The control's own property bag, alive as long as the control.
    virtual CParseProperty* GetPropertyBag() = 0;
    // 0 until the screen script called "SetNightMode", 1 from then on.
    virtual int GetNightMode() const = 0;
    // The control's name on its form and the subtype of "SetControlType".
    virtual QString GetName() const = 0;
    virtual int GetSubType() const = 0;
    // The table of twenty font pointers the cells read (ten regular, ten bold).
    virtual const QFont* const* GetFontTable() const = 0;

    // ---- sending: the record stays owned by the caller
    // Market mode 1: new, modify or cancel.
    virtual void SendStockOrder(CSet_Order* record) = 0;
    // Market mode 2: a new order, and a modify or cancel record.
    virtual void SendDerivNewOrder(CSet_Order* record) = 0;
    virtual void SendAmendCancelOrder(CSet_Order* record) = 0;
    // Asked by the group layout about the order at which it stops a send; the control
    // answers whether it could send it (the layout stops all the same).
    virtual int CanSendOrder(CSet_Order* /*record*/) { return 1; }

    // Applies the current item again, so that quotes and orders are requested anew.
    virtual void Requery() = 0;
    // Current-price and spread controls: form controls over cell ranges, and the price
    // the user picked posted to the parent. Nothing in the base control.
    virtual void PlaceCellControls() {}
    virtual void PostProjectedPrice(double /*price*/) {}
};
