// The replay of the order-management controls after a series list: only the boards that
// carry quantity columns ask for it, open orders first.
#include "BoardRig.h"

#include "MyOmsDataCtrl.h"

#include <gtest/gtest.h>

namespace {

// Replaces OnRcvList, so no record is replayed and no grid is needed. Both controls write to one
// journal, which makes their order visible.
class RecordingOmsCtrl : public CMyJMOmsDataCtrl {
public:
    RecordingOmsCtrl(QStringList* journal, QString name) : journal(journal), name(std::move(name)) {}
    void OnRcvList(int mode) override { journal->append(QStringLiteral("%1:%2").arg(name).arg(mode)); }
    QStringList* journal;
    QString name;
};

} // namespace

TEST(OmsReplay, ListsReplayOpenOrdersThenPositionsOnBoardsThatAskForIt)
{
    // Types 4 and 3 replay both lists with mode 0, open orders before positions; types 7 and 6
    // must leave the journal empty.
    const struct {
        int type;
        QStringList replays;
    } cases[] = {
        {4, {QStringLiteral("orders:0"), QStringLiteral("positions:0")}},
        {3, {QStringLiteral("orders:0"), QStringLiteral("positions:0")}},
        {7, {}},
        {6, {}},
    };
    for (const auto& c : cases) {
        QStringList journal;
        RecordingOmsCtrl orders(&journal, QStringLiteral("orders"));
        RecordingOmsCtrl positions(&journal, QStringLiteral("positions"));
        EventForm form;
        RecordingDataLink link;
        LadderDeriv::LadderCreateParams params;
        params.SetPointer(LadderDeriv::LadderCreateParams::Form, static_cast<IFormCtrl*>(&form));
        params.SetPointer(LadderDeriv::LadderCreateParams::DataWnd, static_cast<IDerivDataLink*>(&link));
        // The cast hands over the address as the base control type, the type under which the board
        // is given it.
        params.SetPointer(LadderDeriv::LadderCreateParams::OmsOrders, static_cast<CMyJMOmsDataCtrl*>(&orders));
        params.SetPointer(LadderDeriv::LadderCreateParams::OmsPositions, static_cast<CMyJMOmsDataCtrl*>(&positions));
        QWidget host;
        std::unique_ptr<LadderDeriv::CLadderDerivBase> board(LadderDeriv::CreateDerivLadder(c.type, params));
        board->CreateLadder(&host, UINT(c.type));
        board->SetSubType(0);
        // The message brings only bytes, so the transaction code has to be in the link before it
        // is sent.
        link.rqTrCode = QStringLiteral("pibo1001d");
        const QByteArray list = DomesticListResponse("KR4101", {{"KR4101", "K4101D", "251.35", "1.25"}});
        SendMessage(board->GetHwnd(), LadderDeriv::WM_DERIV_RQ_DATA, WPARAM(list.constData()), LPARAM(list.size()));
        EXPECT_EQ(journal, c.replays) << c.type;
        // The window ends here and the board object at the end of the loop body, both while the
        // host, the link and the two controls still exist.
        DestroyWindow(board->GetHwnd());
    }
}
