#pragma once

// A ladder of one of the layouts, built as a ladder control builds it from the layout
// table, in a real grid window driven by real mouse events, with the recording ladder
// control and its scripted form.

#include "OrderLadderFixture.h"

#include "LadderOrder/LadderLayouts.h"

#include <initializer_list>
#include <utility>

// The recording ladder as the layouts reach it, keeping also the projected prices posted
// and the requests to place the controls laid over cells.
class LayoutControl : public ILadderControl {
public:
    explicit LayoutControl(RecordingLadder& inner) : m_inner(inner) {}

    QWidget* GetControlWidget() const override { return m_inner.GetControlWidget(); }
    IFormCtrl* GetFormCtrl() const override { return m_inner.GetFormCtrl(); }
    CParseProperty* GetPropertyBag() override { return m_inner.GetPropertyBag(); }
    int GetNightMode() const override { return m_inner.GetNightMode(); }
    QString GetName() const override { return m_inner.GetName(); }
    int GetSubType() const override { return m_inner.GetSubType(); }
    const QFont* const* GetFontTable() const override { return m_inner.GetFontTable(); }
    void SendStockOrder(CSet_Order* record) override { m_inner.SendStockOrder(record); }
    void SendDerivNewOrder(CSet_Order* record) override { m_inner.SendDerivNewOrder(record); }
    void SendAmendCancelOrder(CSet_Order* record) override { m_inner.SendAmendCancelOrder(record); }
    int CanSendOrder(CSet_Order* record) override
    {
        askedToSend << (record ? record->m_strAccount : QString());
        return 1;
    }
    void Requery() override { m_inner.Requery(); }
    void PlaceCellControls() override { ++placements; }
    void PostProjectedPrice(double price) override { posted << price; }

    QList<double> posted;
    int placements = 0;
    QStringList askedToSend; // the accounts of the orders CanSendOrder was asked about

private:
    RecordingLadder& m_inner;
};

class LayoutLadder : public OrderLadder {
public:
    // A script that accepts every confirmation.
    static QString AcceptAll(int, const QString&) { return QStringLiteral("OK"); }

    // The grid manager goes before the control it reports to.
    ~LayoutLadder() { grid.reset(); }

    // Builds the layout of the control type and argument over prices 900 … 1100 in steps
    // of 10 (current and reference price 1000); the bag entries are set first.
    void BuildLayout(int type, int argument, std::initializer_list<std::pair<const char*, const char*>> settings = {},
                     int marketMode = 1)
    {
        ladder.subType = argument;
        for (const auto& [key, value] : settings)
            ladder.bag.SetValue(QLatin1String(key), QLatin1String(value));
        grid.reset(CreateLadderLayout(type, argument, &control));
        if (!grid)
            return;
        grid->SetMarketMode(marketMode);
        FinishLadderLayout(grid.get(), &ladder.bag);
        grid->AddTickBand(QStringLiteral("0"), QStringLiteral("1000000"), QStringLiteral("10"));
        SItemInfo* item = grid->GetItemInfo();
        item->m_strCode = QStringLiteral("VNM");
        item->m_strMarketType = QStringLiteral("2");
        item->m_dLowerLimit = 900;
        item->m_dUpperLimit = 1100;
        item->m_dCurPrice = 1000;
        item->m_dRefPrice = 1000;
        grid->BuildPriceRows(item);
        ladder.form.events.clear();
        ladder.GetControlWidget()->show();
        exposed = QTest::qWaitForWindowExposed(ladder.GetControlWidget());
    }

    // An order notice added as the control delivers it.
    void AddOrder(const char* number, int side, const char* price, int quantity = 1)
    {
        auto notice = Notice(QLatin1String(number), side, QLatin1String(price), quantity);
        grid->OnOrderAdded(notice.get());
    }

    // A balance notice of the side at the price.
    void AddBalance(int side, const char* price, int quantity)
    {
        auto notice = Notice(QString(), side, QLatin1String(price), quantity);
        notice->m_nRecordKind = 2;
        grid->OnOrderAdded(notice.get());
    }

    // The order numbers of the sent records, sorted.
    QStringList SentNumbers() const
    {
        QStringList numbers;
        for (const auto& sent : ladder.sent)
            numbers << sent.record.m_strRefOrderNo;
        numbers.sort();
        return numbers;
    }

    LayoutControl control{ladder};

    QString Text(int panel, int row, int kind) const
    {
        const CDNCell_Base* cell = Cell(panel, row, kind);
        return cell ? cell->GetRawText() : QStringLiteral("<none>");
    }
};
