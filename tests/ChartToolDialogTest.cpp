// A drawn tool's property dialog end to end: on the sample's chart screen 0501, opened from
// the menu against the double, the trend-line tool is chosen as the tool bar chooses it, the
// real mouse draws a line on the chart window and double-clicks it; the chart window opens
// the N-point dialog through the chart dialog factory, the user picks another colour from the
// picker's palette and applies, and the chart window hands the record it receives to the
// line.
#include "ChartScreenSupport.h"

#include "ChartDialogs/AnalysisMarkDlgs.h"
#include "ChartDialogs/AnalysisNPointDlg.h"
#include "ChartDialogs/MarkToolDialogIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartDialogs/ToolRecords.h"

#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ToolBarBase.h"
#include "ChartWidgets/ANALTextEdit.h"
#include "ChartWidgets/ColourPicker.h"
#include "ChartWidgets/ColourPopup.h"
#include "ChartWidgets/HotStatic.h"

#include "ChartPaint/ANALDraw.h"
#include "pane/DrawBlock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The drawn price pane with a tool chosen as the tool bar chooses it, for one drawing; null
// when the pane has no price block.
CDrawBlock* ArmTool(ChartScreen& s, int kind)
{
    CDrawBlock* price = s.pane->GetDrawBlock(0);
    if (!price)
        return nullptr;
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    s.pane->SetANALContinue(0);
    s.pane->SetANALToolType(kind);
    s.pane->SetANALNewDraw(1);
    return price;
}

TEST(ChartTools, TrendLineDialogApply)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CBasicBlock* pane = s.pane;
    CDrawBlock* price = ArmTool(s, ANAL_TOOL_TREND_LINE);
    ASSERT_TRUE(price);
    const CRect& r = price->m_rcBlock;
    const QPoint from(r.left + r.Width() / 4, r.top + r.Height() / 3);
    const QPoint to(r.left + 3 * r.Width() / 4, r.top + 2 * r.Height() / 3);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(s.widget, to);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(price->m_arrTool.size(), 1) << "one trend line drawn";
    const tagANALNPointInfo drawn = pane->GetANALNPointInfo(0, 0);
    ASSERT_EQ(drawn.nKind, ANAL_TOOL_TREND_LINE);

    // Once the dialog shows, the user picks the palette's first colour other than the
    // line's, applies, and closes.
    struct Seen {
        bool opened = false;
        QString caption;
        COLORREF picked = 0;
        tagANALNPointInfo applied;
    } seen;
    QTimer::singleShot(0, s.widget, [&] {
        auto* dialog = dynamic_cast<CAnalysisNPointDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.opened = true;
        seen.caption = dialog->Caption();
        auto* picker = dynamic_cast<CColourPicker*>(dialog->GetDlgItem(tool_dialog_ids::IDC_TOOL_COLOUR));
        if (picker) {
            QTest::mouseClick(picker, Qt::LeftButton);
            if (CColourPopup* popup = picker->GetPopup()) {
                int cell = 0;
                while (cell < CColourPopup::kColourCount - 1 && CColourPopup::GetColour(cell) == drawn.crColor[0])
                    ++cell;
                const CRect box = popup->GetCellRect(cell);
                // The pointer over the cell chooses it; the release takes it.
                QTest::mouseMove(popup, QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
                QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
            }
            seen.picked = picker->GetColour();
        }
        QTest::mouseClick(dialog->GetDlgItem(tool_dialog_ids::IDC_TOOL_APPLY), Qt::LeftButton);
        seen.applied = dialog->m_ANALNPointInfo;
        QTest::mouseClick(dialog->GetDlgItem(tool_dialog_ids::IDC_TOOL_CLOSE), Qt::LeftButton);
        if (dialog->isVisible())
            dialog->EndDialog(-7);
    });
    const QPoint middle((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, middle);

    ASSERT_TRUE(seen.opened) << "the double click opened no N-point dialog";
    EXPECT_EQ(seen.caption, QStringLiteral("직선추세선 속성설정"));
    EXPECT_NE(seen.picked, drawn.crColor[0]) << "the palette gave another colour";
    EXPECT_EQ(seen.applied.crColor[0], seen.picked);
    const tagANALNPointInfo after = pane->GetANALNPointInfo(0, 0);
    EXPECT_EQ(after.crColor[0], seen.picked) << "the chart window gave the line the applied record";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(after.points.nXIndex[i], drawn.points.nXIndex[i]) << "point " << i << " stays";
        EXPECT_DOUBLE_EQ(after.points.dYValue[i], drawn.points.dYValue[i]) << "point " << i;
    }
    EXPECT_EQ(after.nStyle[0], drawn.nStyle[0]);
    EXPECT_EQ(after.nWidth[0], drawn.nWidth[0]);
}

// The text tool: a click on the price pane opens the in-place text box there; the user types
// two lines, and as the box loses the focus the chart window gets the text and the pane's
// new text annotation holds it.
TEST(ChartTools, TextToolTakesTheTypedLinesIntoTheAnnotation)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CDrawBlock* price = ArmTool(s, ANAL_TOOL_TEXT);
    ASSERT_TRUE(price);
    QApplication::setActiveWindow(s.widget->window());
    const CRect& r = price->m_rcBlock;
    const QPoint at(r.left + r.Width() / 3, r.top + r.Height() / 3);
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(price->m_arrTool.size(), 1) << "no text annotation placed";
    CANALTextEdit* box = nullptr;
    for (CANALTextEdit* edit : s.widget->findChildren<CANALTextEdit*>())
        if (edit->isVisible())
            box = edit;
    ASSERT_TRUE(box) << "no text box over the chart";
    const int height = box->height();
    QTest::keyClicks(box, QStringLiteral("Buy"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("zone"));
    EXPECT_GT(box->height(), height) << "the box grows with its second line";
    s.widget->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(WaitUntil([&] { return price->m_arrTool.at(0)->m_strTextString.contains(QStringLiteral("zone")); }, 3000))
        << price->m_arrTool.at(0)->m_strTextString.toStdString();
    EXPECT_TRUE(price->m_arrTool.at(0)->m_strTextString.startsWith(QStringLiteral("Buy")));
}

// A placed text: the text tool is put back once the box is placed, so a click on the written
// text takes it up and a double click opens its settings dialog "텍스트 속성설정" showing the
// text, instead of placing a second box.
TEST(ChartTools, ADoubleClickOnAPlacedTextOpensItsDialog)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CDrawBlock* price = ArmTool(s, ANAL_TOOL_TEXT);
    ASSERT_TRUE(price);
    QApplication::setActiveWindow(s.widget->window());
    const CRect& r = price->m_rcBlock;
    const QPoint at(r.left + r.Width() / 3, r.top + r.Height() / 3);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(price->m_arrTool.size(), 1) << "no text annotation placed";
    EXPECT_EQ(s.pane->GetANALToolType(), ANAL_TOOL_NONE) << "the text tool stays chosen";
    CANALTextEdit* box = nullptr;
    for (CANALTextEdit* edit : s.widget->findChildren<CANALTextEdit*>())
        if (edit->isVisible())
            box = edit;
    ASSERT_TRUE(box) << "no text box over the chart";
    QTest::keyClicks(box, QStringLiteral("Stop"));
    s.widget->setFocus(Qt::OtherFocusReason);
    const CANALDraw* text = price->m_arrTool.at(0);
    ASSERT_TRUE(WaitUntil([&] { return text->m_strTextString == QStringLiteral("Stop"); }, 3000));

    struct Seen {
        bool opened = false;
        QString caption;
        QString text;
    } seen;
    QTimer::singleShot(0, s.widget, [&] {
        auto* dialog = dynamic_cast<CAnalysisTextDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.opened = true;
        seen.caption = dialog->Caption();
        seen.text = dialog->m_ANALTextInfo.strText;
        dialog->EndDialog(-7);
    });
    // A click on the written text takes it up; the double click then opens its dialog.
    const CRect written = text->GetText_Sym_Rect();
    const QPoint middle((written.left + written.right) / 2, (written.top + written.bottom) / 2);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_EQ(price->m_arrTool.size(), 1) << "the click placed another text";
    EXPECT_EQ(s.pane->GetSelectedAnalysis(), text) << "the click takes up no text";
    QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_TRUE(seen.opened) << "the double click opened no text dialog";
    EXPECT_EQ(seen.caption, QStringLiteral("텍스트 속성설정"));
    EXPECT_EQ(seen.text, QStringLiteral("Stop")) << "the dialog shows the written text";
    EXPECT_EQ(price->m_arrTool.size(), 1) << "the double click placed another text";
}

// The trading-signal tool: a click on the price pane places the mark; a double click on it
// opens its dialog, where the user sets the watch (a sell limit of 7 when the price crosses
// downwards, at the order window) and applies; the chart's tool takes the watch, and the
// dialog opened again shows it.
TEST(ChartTools, TradingSignalDialogAppliesTheWatchAndReopensWithIt)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CDrawBlock* price = ArmTool(s, ANAL_TOOL_SIGNAL);
    ASSERT_TRUE(price);
    const CRect& r = price->m_rcBlock;
    const QPoint at(r.left + r.Width() / 2, r.top + r.Height() / 2);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(price->m_arrTool.size(), 1) << "no trading signal placed";
    ASSERT_EQ(s.pane->GetANALSignalInfo(0, 0).nKind, ANAL_TOOL_SIGNAL);

    struct Shown {
        bool opened = false;
        QString caption;
        int orderPos = -1;
        int orderEvent = -1;
        int orderType = -1;
        QString volume;
    };
    // Runs the dialog the next double click opens: reads what it shows, then does the edit
    // (when given), applies and closes.
    const auto openDialog = [&](bool edit) {
        Shown shown;
        QTimer::singleShot(0, s.widget, [&] {
            auto* dialog = dynamic_cast<CAnalysisSignalDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown.opened = true;
            shown.caption = dialog->Caption();
            auto* pos = qobject_cast<QComboBox*>(dialog->GetDlgItem(mark_ids::IDC_SIGNAL_ORDER_POS));
            auto* event = qobject_cast<QComboBox*>(dialog->GetDlgItem(mark_ids::IDC_SIGNAL_ORDER_EVENT));
            auto* volume = qobject_cast<QLineEdit*>(dialog->GetDlgItem(mark_ids::IDC_SIGNAL_VOLUME));
            shown.orderPos = pos ? pos->currentIndex() : -1;
            shown.orderEvent = event ? event->currentIndex() : -1;
            shown.volume = volume ? volume->text() : QString();
            for (int i = 0; i < 4; ++i)
                if (auto* radio = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(mark_ids::IDC_SIGNAL_ORDER_TYPES[i])))
                    if (radio->isChecked())
                        shown.orderType = i;
            if (edit && pos && event && volume) {
                pos->setCurrentIndex(1);
                event->setCurrentIndex(2);
                if (auto* sell = qobject_cast<QAbstractButton*>(dialog->GetDlgItem(mark_ids::IDC_SIGNAL_ORDER_TYPES[1])))
                    QTest::mouseClick(sell, Qt::LeftButton);
                volume->setText(QStringLiteral("7"));
                QTest::mouseClick(dialog->GetDlgItem(tool_dialog_ids::IDC_TOOL_APPLY), Qt::LeftButton);
            }
            QTest::mouseClick(dialog->GetDlgItem(tool_dialog_ids::IDC_TOOL_CLOSE), Qt::LeftButton);
            if (dialog->isVisible())
                dialog->EndDialog(-7);
        });
        QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
        return shown;
    };

    const Shown first = openDialog(true);
    ASSERT_TRUE(first.opened) << "the double click opened no trading-signal dialog";
    EXPECT_EQ(first.caption, QStringLiteral("신호 추세선 속성설정"));
    const tagANALSignalInfo applied = s.pane->GetANALSignalInfo(0, 0);
    EXPECT_EQ(applied.bOrderPos, 1) << "하향돌파";
    EXPECT_EQ(applied.bOrderEvent, 2) << "주문창";
    EXPECT_EQ(applied.nOrderType, 1) << "매도지정";
    EXPECT_EQ(applied.nExtra, 7);

    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const Shown again = openDialog(false);
    ASSERT_TRUE(again.opened) << "the signal's dialog did not open again";
    EXPECT_EQ(again.orderPos, 1);
    EXPECT_EQ(again.orderEvent, 2);
    EXPECT_EQ(again.orderType, 1);
    EXPECT_EQ(again.volume, QStringLiteral("7"));
}

// The symbol tool: choosing it shows its palette, where the user picks ★; the symbol then
// placed is ★. The palette's "종료" ends the symbol tool and hides the palette. A double
// click on the placed symbol opens its properties, where ↑ is picked and applied: the
// chart's symbol becomes ↑, and the properties opened again preview it.
TEST(ChartTools, SymbolPalettePicksTheNextSymbolAndItsPropertiesApplyAnother)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    auto* control = dynamic_cast<CChartCtrl*>(s.chart);
    ASSERT_TRUE(control);
    s.chart->ChangeANALToolType(ENANALToolType(ANAL_TOOL_SYMBOL), 0, 0);
    CAnalysisSymbolDlg* palette = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        for (QWidget* each : QApplication::allWidgets())
            if (auto* dialog = dynamic_cast<CAnalysisSymbolDlg*>(each); dialog && dialog->isVisible())
                palette = dialog;
        return palette != nullptr;
    })) << "the symbol tool shows no palette";
    auto* star = qobject_cast<QAbstractButton*>(palette->GetDlgItem(mark_ids::IDC_SYMBOL_FIRST + 33));
    ASSERT_TRUE(star);
    QTest::mouseClick(star, Qt::LeftButton);

    CDrawBlock* price = s.pane->GetDrawBlock(0);
    ASSERT_TRUE(price);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const CRect& r = price->m_rcBlock;
    const QPoint at(r.left + r.Width() / 2, r.top + r.Height() / 2);
    QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(price->m_arrTool.size(), 1) << "no symbol placed";
    const auto placed = s.pane->GetANALSymbolInfo(0, 0);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->nSymbolIndex, 33) << "the palette's ★";

    QTest::mouseClick(palette->GetDlgItem(tool_dialog_ids::IDC_TOOL_CLOSE), Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return !palette->isVisible(); })) << "the palette stays after 종료";
    EXPECT_EQ(control->IsShowSymbolDlg(), 0);
    EXPECT_NE(s.pane->GetANALToolType(), int(ANAL_TOOL_SYMBOL)) << "the symbol tool stays chosen";

    // Runs the properties the next double click opens: the preview's text, then (when given)
    // the symbol picked and applied, and closed.
    const auto openProperties = [&](int pick) {
        QString preview = QStringLiteral("(not opened)");
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        s.pane->DrawBasicBlock(ENDataParsingType(0));
        QTimer::singleShot(0, s.widget, [&] {
            auto* dialog = dynamic_cast<CAnalysisSymbolDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            preview = dialog->GetDlgItem(mark_ids::IDC_SYMBOL_PREVIEW)->property("text").toString();
            if (auto* shown = dynamic_cast<CHotStatic*>(dialog->GetDlgItem(mark_ids::IDC_SYMBOL_PREVIEW)))
                preview = shown->text();
            if (pick >= 0) {
                QTest::mouseClick(dialog->GetDlgItem(mark_ids::IDC_SYMBOL_FIRST + pick), Qt::LeftButton);
                QTest::mouseClick(dialog->GetDlgItem(tool_dialog_ids::IDC_TOOL_APPLY), Qt::LeftButton);
            }
            QTest::mouseClick(dialog->GetDlgItem(tool_dialog_ids::IDC_TOOL_CLOSE), Qt::LeftButton);
            if (dialog->isVisible())
                dialog->EndDialog(-7);
        });
        QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
        return preview;
    };
    EXPECT_EQ(openProperties(5), QStringLiteral("★"));
    const auto applied = s.pane->GetANALSymbolInfo(0, 0);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->nSymbolIndex, 5) << "the properties' ↑";
    EXPECT_EQ(openProperties(-1), QStringLiteral("↑"));
}

// The connected-lines tool, drawn from the strip with a click per turn: a double click on its
// first leg opens "연속직선 속성설정"; the user shows the volume and the box border and hides
// the price, applies twice and closes. The line takes the labels and keeps its turns, and the
// dialog opened again shows them.
TEST(ChartTools, ConnectedLinesDialogAppliesTheLabelsAndReopensWithThem)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    CToolBarBase* strip = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (strip = ShownDrawingStrip(s.control->GetCtrlWindow())) != nullptr; }));
    QPushButton* button = strip->GetButton(1100 + ANAL_TOOL_POINTS_INFO);
    ASSERT_TRUE(button);
    button->click();
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_POINTS_INFO; }));
    const int w = s.widget->width(), h = s.widget->height();
    const QPoint turns[] = {{w / 4, h / 3}, {w / 2, h / 5}, {w * 5 / 8, h / 4}};
    for (const QPoint& p : turns)
        QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, p);
    button->click();
    ASSERT_TRUE(WaitUntil([&] { return s.pane->GetANALToolType() == ANAL_TOOL_NONE; })) << "the tool stays armed";
    ASSERT_EQ(s.pane->GetANALToolCount(), 1);
    const tagANALPointsInfo drawn = s.pane->GetANALTurnsInfo(0, 0);
    const int drawnTurns = drawn.nPointCount;
    delete[] drawn.pPoints;
    ASSERT_GE(drawnTurns, 3);
    ASSERT_EQ(drawn.bClose, 1);
    ASSERT_EQ(drawn.bVolume, 0);

    struct Shown {
        bool opened = false;
        QString caption;
        bool price = false, volume = false, border = false;
    };
    const auto checked = [](CDialog* d, UINT id) {
        auto* box = qobject_cast<QAbstractButton*>(d->GetDlgItem(id));
        return box && box->isChecked();
    };
    const QPoint leg((turns[0].x() + turns[1].x()) / 2, (turns[0].y() + turns[1].y()) / 2);
    const auto openDialog = [&](bool edit) {
        Shown shown;
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTimer::singleShot(0, s.widget, [&] {
            auto* dialog = dynamic_cast<CAnalysisZigzagDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown.opened = true;
            shown.caption = dialog->Caption();
            shown.price = checked(dialog, mark_ids::IDC_SHOW_CHANGE);
            shown.volume = checked(dialog, mark_ids::IDC_SHOW_LAST);
            shown.border = checked(dialog, mark_ids::IDC_BORDER_SHOW);
            if (edit) {
                for (UINT id : {mark_ids::IDC_SHOW_CHANGE, mark_ids::IDC_SHOW_LAST, mark_ids::IDC_BORDER_SHOW})
                    QTest::mouseClick(dialog->GetDlgItem(id), Qt::LeftButton);
                QTest::mouseClick(dialog->GetDlgItem(tool_dialog_ids::IDC_TOOL_APPLY), Qt::LeftButton);
                QTest::mouseClick(dialog->GetDlgItem(tool_dialog_ids::IDC_TOOL_APPLY), Qt::LeftButton);
            }
            QTest::mouseClick(dialog->GetDlgItem(tool_dialog_ids::IDC_TOOL_CLOSE), Qt::LeftButton);
            if (dialog->isVisible())
                dialog->EndDialog(-7);
        });
        QTest::mouseDClick(s.widget, Qt::LeftButton, Qt::NoModifier, leg);
        return shown;
    };

    const Shown first = openDialog(true);
    ASSERT_TRUE(first.opened) << "the double click opened no connected-lines dialog";
    EXPECT_EQ(first.caption, QStringLiteral("연속직선 속성설정"));
    EXPECT_TRUE(first.price);
    EXPECT_FALSE(first.volume);
    const tagANALPointsInfo applied = s.pane->GetANALTurnsInfo(0, 0);
    EXPECT_EQ(applied.bClose, 0) << "가격";
    EXPECT_EQ(applied.bVolume, 1) << "거래량";
    EXPECT_NE(applied.nBorderShow, drawn.nBorderShow) << "테두리";
    EXPECT_EQ(applied.nPointCount, drawnTurns) << "the dialog edits no turn";
    delete[] applied.pPoints;

    const Shown again = openDialog(false);
    ASSERT_TRUE(again.opened) << "the line's dialog did not open again";
    EXPECT_FALSE(again.price);
    EXPECT_TRUE(again.volume);
    EXPECT_EQ(again.border, drawn.nBorderShow == 0);
}

} // namespace
