#pragma once

#include "FakeFormCtrl.h"
#include "LadderGrid/GridManBase.h"
#include "LadderGrid/LadderControl.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/SetOrder.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

// A form whose script answers host events from a table or a function, and that keeps
// every event it was sent with its text.
class ScriptedForm : public FakeFormCtrl {
public:
    struct Event {
        int code = 0;
        QString text;
    };

    QString CallOnUserEvent(int code, const QString& text) override;
    // The texts of one event code, in the order they were raised.
    QStringList Texts(int code) const;
    QList<int> Codes() const;

    QList<Event> events;
    // The script's reply; without one the form answers userEventAnswer.
    std::function<QString(int, const QString&)> reply;
};

// A ladder control that records what the grid manager asks of it: the orders it is told
// to send (copied, since the records stay the sender's) and the other calls by name.
class RecordingLadder : public ILadderControl {
public:
    struct Sent {
        QString call;
        CSet_Order record;
    };

    explicit RecordingLadder(int width = 400, int height = 600);
    ~RecordingLadder() override;

    QWidget* GetControlWidget() const override { return m_widget.get(); }
    IFormCtrl* GetFormCtrl() const override { return withForm ? const_cast<ScriptedForm*>(&form) : nullptr; }
    CParseProperty* GetPropertyBag() override { return &bag; }
    int GetNightMode() const override { return night; }
    QString GetName() const override { return name; }
    int GetSubType() const override { return subType; }
    const QFont* const* GetFontTable() const override { return nullptr; }
    void SendStockOrder(CSet_Order* record) override { Record(u"SendStockOrder"_qs, record); }
    void SendDerivNewOrder(CSet_Order* record) override { Record(u"SendDerivNewOrder"_qs, record); }
    void SendAmendCancelOrder(CSet_Order* record) override { Record(u"SendAmendCancelOrder"_qs, record); }
    void Requery() override { calls << u"Requery"_qs; }

    ScriptedForm form;
    bool withForm = true;
    CParseProperty bag;
    int night = 0;
    QString name = u"ladder1"_qs;
    int subType = 0;
    QList<Sent> sent;
    QStringList calls;

private:
    void Record(const QString& call, CSet_Order* record);
    std::unique_ptr<QWidget> m_widget;
};

// A small layout on the base grid manager, as the ladder layouts build theirs: panel 0
// with a title and an input row, the price rows and a totals row; columns cancel, order,
// quantity, price, rate, quantity, order, cancel (kinds 13 5 15 19 20 16 6 14).
class TestLayout : public CGridManBase {
public:
    static constexpr int kKinds[] = {13, 5, 15, 19, 20, 16, 6, 14};
    static constexpr int kWeights[] = {10, 40, 50, 60, 30, 50, 40, 10};

    explicit TestLayout(RecordingLadder* ladder);
    void InitGrid(int reapply) override;
    // Tick bands of the test item: 1 up to 1000, 5 from 1000 up to 5000, 10 above.
    void AddTestBands();
};
