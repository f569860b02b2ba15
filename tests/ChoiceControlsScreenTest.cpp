// The order options screen of the sample (0202) in the running terminal, end to end: the
// user picks the side with the radio pair, ticks the check box, picks a colour, an account and a period; each
// choice reaches the screen's script and the bound field, and the request the screen sends
// carries them to the trading-server double, whose answer comes back on the screen.
#include "SampleRunSupport.h"

#include "FormControls/StdCheckBoxCtrl.h"
#include "FormControls/PushBtnCtrl.h"
#include "FormControls/StdComboCtrl.h"
#include "FormControls/StdColorPickerCtrl.h"
#include "FormControls/StdRadioButtonCtrl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

// A left click in the middle of the mark or at the left of a control's window.
void ClickAt(QWidget* window, QPoint at = QPoint(7, 11))
{
    ASSERT_TRUE(window && window->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

} // namespace

TEST(ChoiceControls, TheOrderOptionsScreenTakesTheUsersChoicesIntoItsRequest)
{
    // The colour dialog answers red, as a user picking red would.
    int asked = 0;
    const auto previous = CStdColorPickerCtrl::SetColorDialog([&](QWidget*, COLORREF, COLORREF& chosen) {
        ++asked;
        chosen = RGB(255, 0, 0);
        return true;
    });
    struct Restore {
        CStdColorPickerCtrl::ColorDialog dialog;
        ~Restore() { CStdColorPickerCtrl::SetColorDialog(dialog); }
    } restore{previous};

    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0202"), QStringLiteral("Order Options"));
    ASSERT_TRUE(screen && screen->isVisible());
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    auto* buy = ControlOf<CStdRadioButtonCtrl>(form, "buy");
    auto* sell = ControlOf<CStdRadioButtonCtrl>(form, "sell");
    auto* confirm = ControlOf<CStdCheckBoxCtrl>(form, "confirm");
    auto* mark = ControlOf<CStdColorPickerCtrl>(form, "mark");
    ASSERT_TRUE(buy && sell && confirm && mark) << "the registry makes the choice controls";
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    EXPECT_EQ(buy->m_nCheckState, 1);
    EXPECT_EQ(sell->m_nCheckState, 0);

    ClickAt(sell->GetRadioWindow());
    EXPECT_EQ(sell->m_nCheckState, 1);
    EXPECT_EQ(buy->m_nCheckState, 0) << "the pair is one group";
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("side S"); })) << TextOf(status).toStdString();

    ClickAt(confirm->GetCheckWindow());
    EXPECT_EQ(confirm->m_nCheckState, 1);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("confirm 1"); }))
        << TextOf(status).toStdString();

    ClickAt(mark->GetPickerWindow(), QPoint(20, 11));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(COLORREF(mark->m_clrSel), RGB(255, 0, 0));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("mark #FF0000"); }))
        << TextOf(status).toStdString();

    // The account combo: the list drops with a click on its arrow; a click picks the
    // second account of the sample's list.
    auto* acct = ControlOf<CStdComboCtrl>(form, "acct");
    ASSERT_TRUE(acct);
    QComboBox* box = acct->GetComboWindow();
    ASSERT_TRUE(box && box->count() == 3) << "the accounts of Data/Accounts.cmb";
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    const QPoint row = list->visualRect(list->model()->index(1, 0)).center();
    // The list ignores a release that comes too soon after it opened.
    QTest::mouseMove(list->viewport(), row, 300);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("account 1002"); }))
        << TextOf(status).toStdString();

    // The period bar: a click on its second button picks one week.
    auto* period = ControlOf<CPushBtnCtrl>(form, "period");
    ASSERT_TRUE(period);
    ClickAt(period->GetCtrlWindow(), QPoint(75, 11));
    EXPECT_EQ(period->m_nCurItem, 1);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("period 1W"); }))
        << TextOf(status).toStdString();

    // Send: the request carries the code, the side, the confirmation and the colour.
    CCtrlBase* send = form->FindControl(QStringLiteral("send"));
    ASSERT_TRUE(send);
    ClickAt(send->GetCtrlWindow(), QPoint(20, 12));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == QStringLiteral("received ACCEPTED"); }))
        << TextOf(status).toStdString();
    terminal.sample.TakeServerLines();
    const QStringList requests = terminal.sample.serverLines.filter(QStringLiteral("REQUEST request tr=100201"));
    ASSERT_EQ(requests.size(), 1) << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();
    const QString body = requests.first().section(QStringLiteral("body="), 1).trimmed();
    const QByteArray sent = QByteArray::fromHex(body.toLatin1());
    EXPECT_TRUE(sent.startsWith("005930SY255")) << sent.toStdString();
    EXPECT_TRUE(sent.endsWith("1002")) << sent.toStdString();
}
