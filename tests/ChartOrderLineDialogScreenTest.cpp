// The order line's dialog as a trader opens it on screen 0501 (the screen's "Order line"
// button, then a click on the price pane): its font part ("글꼴", "스타일", "크기") shows
// the line's face, style and size. The sample's face "굴림" is none this machine has: the
// face list shows it by name all the same, and the line keeps it.
#include "LiveChartSupport.h"

#include "ChartDialogs/AnalysisOrderDlgs.h"
#include "ChartDialogs/AnalysisOrderIds.h"
#include "ChartDialogs/ToolDialogIds.h"
#include "ChartDialogs/ToolKinds.h"
#include "ChartPaint/ANALDraw.h"
#include "pane/DrawBlock.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

TEST(ChartOrderLineDialog, ItsFontPartShowsTheLinesFaceStyleAndSize)
{
    // The screen's question before an order goes is answered No: nothing is sent.
    const auto previous = SetMessageBoxHook([](QWidget*, const QString&, const QString&, UINT type) {
        return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
    });
    LiveChart chart;
    ASSERT_TRUE(chart.Open(QStringLiteral("4"), QStringLiteral("1")));
    QWidget* widget = ChartWindowOf(chart.box->GetCtrlWindow());
    auto* window = dynamic_cast<ChartFrameWindow*>(widget);
    CBasicBlock* pane = window ? window->GetBasicBlock() : nullptr;
    CDrawBlock* price = pane ? pane->GetDrawBlock(0) : nullptr;
    ASSERT_TRUE(price);
    // The password as the trader types it into the screen's masked edit.
    CCtrlBase* password = chart.form->FindControl(QStringLiteral("password"));
    QWidget* field = password ? password->GetCtrlWindow() : nullptr;
    auto* line = field ? (qobject_cast<QLineEdit*>(field) ? qobject_cast<QLineEdit*>(field) : field->findChild<QLineEdit*>())
                       : nullptr;
    ASSERT_TRUE(line);
    line->window()->activateWindow();
    QApplication::processEvents();
    line->setFocus();
    QTest::keyClicks(line, QStringLiteral("1234"));
    QTest::keyClick(line, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return pane->GetOrderPassword() == QStringLiteral("1234"); }, 3000));
    CCtrlBase* button = chart.form->FindControl(QStringLiteral("addOrderLine"));
    ASSERT_TRUE(button && button->GetCtrlWindow());
    QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton);
    ASSERT_EQ(pane->GetANALToolType(), ANAL_TOOL_ORDER_LINE) << "the button arms the order line";

    struct Shown {
        bool opened = false;
        QString recordFace, face, style, size;
        int faceIndex = -1;
        bool drawsName = false;
        QString keptFace;
    } shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CAnalysisOrderDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown.opened = true;
        shown.recordFace = dialog->m_ANALOrderInfo.font.strFontName;
        const auto combo = [&](UINT id) { return qobject_cast<QComboBox*>(dialog->GetDlgItem(id)); };
        if (QComboBox* face = combo(tool_dialog_ids::IDC_TOOL_FONT_NAME)) {
            shown.faceIndex = face->currentIndex();
            shown.face = face->currentText();
            // The combo's picture is not that of the same combo showing nothing.
            const QImage picture = face->grab().toImage();
            face->setCurrentIndex(-1);
            shown.drawsName = face->grab().toImage() != picture;
            face->setCurrentIndex(shown.faceIndex);
        }
        if (QComboBox* style = combo(tool_dialog_ids::IDC_TOOL_FONT_STYLE))
            shown.style = style->currentText();
        if (QComboBox* size = combo(tool_dialog_ids::IDC_TOOL_FONT_SIZE))
            shown.size = size->currentText();
        if (auto* volume = qobject_cast<QLineEdit*>(dialog->GetDlgItem(order_line_ids::IDC_VOLUME)))
            volume->setText(QStringLiteral("10"));
        dialog->OnOK();
        shown.keptFace = dialog->m_ANALOrderInfo.font.strFontName;
    });
    const CRect area = price->m_rcBlock;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(area.left + area.Width() / 2, area.top + area.Height() / 2));
    SetMessageBoxHook(previous);
    ASSERT_TRUE(shown.opened) << "the order dialog did not open";

    // The sample's defaults: "굴림" (installed or not), normal, 9 points.
    EXPECT_EQ(shown.recordFace, QStringLiteral("굴림"));
    EXPECT_GE(shown.faceIndex, 0) << "no face selected";
    EXPECT_EQ(shown.face, shown.recordFace);
    EXPECT_TRUE(shown.drawsName) << "the face combo draws no name";
    EXPECT_EQ(shown.style, QStringLiteral("보통"));
    EXPECT_EQ(shown.size, QStringLiteral("9"));
    // Saved, the line keeps its face.
    EXPECT_EQ(shown.keptFace, QStringLiteral("굴림"));
}

} // namespace
