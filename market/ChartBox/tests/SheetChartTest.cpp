// A sheet chart as previews and screens make it: no chart control, its own drawing, its
// bars from the chart TR, the setting dialogs opened as a host opens them, and its saved
// properties.
#include "SheetModelFixture.h"

#include "AxisLabels.h"
#include "ChartTr.h"
#include "FakeComDialog.h"

#include <QTest>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTimer>

namespace {

using SheetPreview = SheetModelFixture;
using SheetChart = SheetModelFixture;
using SheetPropertiesText = SheetModelFixture;

// The chart's picture as the screen shows it.
QImage Picture(CShChart& chart)
{
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the picture in the rectangle have the colour.
int CountColour(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                ++count;
    return count;
}

TEST_F(SheetPreview, APreviewIsASheetChartWithoutAChartControl)
{
    MakePreview();
    EXPECT_EQ(chart.GetChart(), nullptr);
    EXPECT_EQ(chart.GetGraph(), nullptr);
    EXPECT_EQ(chart.GetSheetCnt(), 0) << "a preview starts empty";
    EXPECT_EQ(chart.DataWnd(), nullptr) << "a preview asks the server for nothing";
    EXPECT_EQ(chart.GetApplication(), &app);
    EXPECT_EQ(chart.GetScript(), &script);
    EXPECT_EQ(chart.GetName(), QStringLiteral("sheets"));
    EXPECT_EQ(static_cast<CPropertyObject&>(chart).GetName(), QStringLiteral("SHCHART"));
    // Its "FONT" as the setting dialogs copy it.
    QString font;
    ASSERT_EQ(chart.GetPropW(QStringLiteral("FONT"), font), 1);
    EXPECT_EQ(chart.SetPropW(QStringLiteral("FONT"), QStringLiteral("Verdana,9")), 1);
}

TEST_F(SheetPreview, CandlesAndLinesAreDrawnInTheirColours)
{
    MakePreview(300, 200);
    CSheet* sheet = SheetWithPanes(1);
    sheet->SetPropW(QStringLiteral("BACKCOLOR"), QStringLiteral("#ffffff"));
    sheet->SetPropW(QStringLiteral("DISABLEFLAG"), QString::asprintf("0x%x", 15154));
    CSubFrame* pane = sheet->GetFrame(0);
    pane->SetPropAxisVisiblity(QStringLiteral("0,0,0,0"));
    pane->SetPropW(QStringLiteral("TOPGAP"), 0);
    pane->SetPropW(QStringLiteral("BOTTOMGAP"), 0);
    pane->SetGraphBorderVisiblity(0);
    pane->SetPropW(QStringLiteral("GRAPHBGCOLOR"), QStringLiteral("#00ff00"));
    pane->GetYAxis()->SetPropW(QStringLiteral("GRID"), 0);
    pane->GetXAxis()->SetPropW(QStringLiteral("GRIDMONTH"), 0);
    sheet->SetData(RisingBars(10));
    CGraphBase* price = AddGraph(pane, "Price");
    ASSERT_NE(price, nullptr);
    sheet->UpdateAxis(nullptr);

    // Ten slots of 30 pixels; bodies of 18 around each centre, from 1200 up to 1800 in a
    // range of 1000 .. 2000 over 200 pixels: rows 40 .. 160.
    QImage image = Picture(chart);
    ASSERT_EQ(image.size(), QSize(300, 200));
    const QRgb red = qRgb(255, 0, 0);
    const QRgb green = qRgb(0, 255, 0);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const int centre = i * 30 + 15;
        EXPECT_EQ(image.pixel(centre + 4, 100) & 0xffffff, red & 0xffffff) << "body of a rising candle";
        EXPECT_EQ(image.pixel(i * 30 + 2, 100) & 0xffffff, green & 0xffffff) << "background between candles";
        EXPECT_EQ(image.pixel(centre + 4, 20) & 0xffffff, green & 0xffffff) << "above the body: only the wick";
        EXPECT_EQ(image.pixel(centre, 20) & 0xffffff, red & 0xffffff) << "the wick";
    }

    // Falling candles take the second colour; a line graph draws in its colour.
    CChartPropData record = price->GetPropData();
    record.m_arrLines[0].m_clrColor2.FromPropertyString(QStringLiteral("#0000ff"));
    price->SetPropData(record);
    sheet->SetData(RisingBars(10, false));
    CGraphBase* ma = AddGraph(pane, "MA");
    ASSERT_NE(ma, nullptr);
    CChartPropData lines = ma->GetPropData();
    lines.m_lArgs[0] = 1;
    lines.m_arrLines[0].m_clrColor1.FromPropertyString(QStringLiteral("#ff00ff"));
    ma->SetPropData(lines);
    sheet->UpdateAxis(nullptr);
    image = Picture(chart);
    EXPECT_EQ(image.pixel(19, 100) & 0xffffff, qRgb(0, 0, 255) & 0xffffff);
    // The average of period 1 is the close (1200, row 160): a magenta line across the pane.
    EXPECT_GT(CountColour(image, QRect(0, 155, 300, 10), qRgb(255, 0, 255)), 200);
    EXPECT_EQ(CountColour(image, QRect(0, 0, 300, 150), qRgb(255, 0, 255)), 0);
}

TEST_F(SheetPreview, AxesGapsAndColoursFollowTheirProperties)
{
    MakePreview(300, 200);
    CSheet* sheet = SheetWithPanes(1);
    CSubFrame* pane = sheet->GetFrame(0);
    sheet->SetData(RisingBars(10));
    AddGraph(pane, "Price");
    pane->SetPropW(QStringLiteral("GRAPHBGCOLOR"), QStringLiteral("#00ff00"));
    pane->SetPropW(QStringLiteral("TOPGAP"), 15);
    pane->SetPropW(QStringLiteral("BOTTOMGAP"), 5);
    sheet->SetPropW(QStringLiteral("BACKCOLOR"), QStringLiteral("#0000ff"));
    pane->SetPropAxisVisiblity(QStringLiteral("0,0,1,1"));
    sheet->UpdateAxis(nullptr);
    const QImage image = Picture(chart);
    // The top gap shows the sheet's colour, the graph area the pane's.
    EXPECT_EQ(image.pixel(100, 7) & 0xffffff, qRgb(0, 0, 255) & 0xffffff);
    EXPECT_EQ(image.pixel(2, 17) & 0xffffff, qRgb(0, 255, 0) & 0xffffff);
    // Right axis band (52 pixels) and bottom axis band (18 + 5 gap) are outside the area.
    EXPECT_NE(image.pixel(300 - 30, 100) & 0xffffff, qRgb(0, 255, 0) & 0xffffff);
    EXPECT_NE(image.pixel(100, 200 - 10) & 0xffffff, qRgb(0, 255, 0) & 0xffffff);
    EXPECT_EQ(pane->GraphRect().right, 300 - 52);
}

TEST_F(SheetPreview, BothPanesLabelTheirValueAxesAndKeepTheHighestCandleOffTheBorder)
{
    MakePreview(400, 300);
    CSheet* sheet = SheetWithPanes(2);
    sheet->SetPropW(QStringLiteral("BACKCOLOR"), QStringLiteral("#ffffff"));
    CSubFrame* price = sheet->GetFrame(0);
    CSubFrame* volume = sheet->GetFrame(1);
    price->SetRect(RECT{0, 0, 400, 220});
    volume->SetRect(RECT{0, 220, 400, 300});
    for (CSubFrame* pane : {price, volume}) {
        pane->SetPropAxisVisiblity(QStringLiteral("0,0,1,1"));
        pane->SetPropW(QStringLiteral("TOPGAP"), 0);
        pane->SetPropW(QStringLiteral("GRAPHBGCOLOR"), QStringLiteral("#00ff00"));
        pane->GetYAxis()->SetPropW(QStringLiteral("TEXTCOLOR"), QStringLiteral("#ff00ff"));
        pane->GetXAxis()->SetPropW(QStringLiteral("GRIDMONTH"), 0);
    }
    // Volumes of millions, as a traded share has them.
    CDataSet data = RisingBars(10);
    for (int i = 0; i < data.m_bars.size(); ++i)
        data.m_bars[i].volume = 3500000.0 * (i + 1);
    sheet->SetData(data);
    ASSERT_NE(AddGraph(price, "Price"), nullptr);
    ASSERT_NE(AddGraph(volume, "Volume"), nullptr);
    sheet->UpdateAxis(nullptr);
    const QImage image = Picture(chart);

    // Labels in the text colour (smoothed text: magenta-ish pixels) in each pane's value axis
    // band, right of its area.
    for (CSubFrame* pane : {price, volume}) {
        SCOPED_TRACE(pane == price ? "price" : "volume");
        const CRect area = pane->GraphRect();
        int inked = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.right + 1; x < 400; ++x) {
                const QColor c = image.pixelColor(x, y);
                inked += c.red() - c.green() > 60 && c.blue() - c.green() > 60;
            }
        EXPECT_GT(inked, 15);
    }
    // The volume labels are round and fit the band: shortened, never cut ("35,000,000" is too wide).
    const int band = 400 - volume->GraphRect().right - 3;
    EXPECT_LE(chart.fontMetrics().horizontalAdvance(
                  chartbox::FitScaleText(volume->GetYAxis()->ScaleText(20000000), 20000000, band, chart.fontMetrics())),
              band);

    // Every candle reaches the highest high: its wick starts below the area's top border.
    const CRect area = price->GraphRect();
    const QRgb red = qRgb(255, 0, 0);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const int centre = area.left + int((i + 0.5) * area.Width() / 10.0);
        EXPECT_NE(image.pixel(centre, area.top + 1) & 0xffffff, red & 0xffffff) << "the wick runs into the border";
        EXPECT_EQ(image.pixel(centre, area.top + 5) & 0xffffff, red & 0xffffff) << "the wick";
    }
}

TEST_F(SheetChart, AScreensSheetChartShowsTheChartTrAnswer)
{
    // A recording data road: the chart TR kept instead of sent.
    class Recording : public CShChart {
    public:
        int SendTr(const chartbox::ChartTrRequest& request) override
        {
            sent << request;
            return 7;
        }
        QList<chartbox::ChartTrRequest> sent;
    } screen;
    app.marketCodes.insert(QStringLiteral("VIC"), QStringLiteral("11"));
    screen.SetScript(&script);
    ASSERT_EQ(screen.setSheetMode(QStringLiteral("2")), 0);
    ASSERT_EQ(screen.setSheetMode(QStringLiteral("1")), 1);
    screen.setCode(QStringLiteral("VIC"));
    RECT rect{0, 0, 400, 300};
    screen.SetRect(&rect);
    ASSERT_EQ(screen.Create(holder.hwnd, &form, 100), 1);
    EXPECT_EQ(screen.GetChart(), nullptr);
    // A screen's chart starts with prices and volume.
    ASSERT_EQ(screen.GetSheetCnt(), 1);
    CSheet* sheet = screen.GetSheet(0);
    ASSERT_EQ(sheet->GetFrameCnt(), 2);
    EXPECT_EQ(sheet->GetFrame(0)->GetGraph(0)->GetKind(), int(CGraphBase::kCandle));
    EXPECT_EQ(sheet->GetFrame(1)->GetGraph(0)->GetKind(), int(CGraphBase::kBar));
    EXPECT_GT(sheet->GetFrame(0)->GetRect().Height(), sheet->GetFrame(1)->GetRect().Height());

    screen.AfterLoad();
    ASSERT_EQ(screen.sent.size(), 1);
    EXPECT_EQ(screen.sent[0].code, QStringLiteral("VIC"));
    EXPECT_EQ(screen.sent[0].marketCode, QStringLiteral("11"));
    EXPECT_EQ(screen.sent[0].periodType, 4);

    chartbox::ChartTrAnswer answer;
    answer.ok = true;
    answer.code = QStringLiteral("VIC");
    answer.name = QStringLiteral("Vingroup");
    answer.periodType = 4;
    answer.periodValue = 1;
    for (int i = 0; i < 3; ++i) {
        chartbox::ChartTrRow row;
        row.dateTime = 20240628 - i;
        row.open = row.high = row.low = row.close = 100 + i;
        row.volume = 5;
        answer.rows << row;
    }
    const QByteArray bytes = chartbox::EncodeChartAnswer(answer);
    // Another sequence number is not the chart's; a refused answer changes nothing.
    screen.OnTrAnswer(QStringLiteral("420010"), 8, bytes);
    EXPECT_EQ(sheet->GetDataSet().GetCount(), 0);
    screen.OnTrAnswer(QStringLiteral("420010"), 7, bytes.left(9));
    EXPECT_EQ(sheet->GetDataSet().GetCount(), 0);
    screen.StartItem();
    screen.OnTrAnswer(QStringLiteral("420010"), 7, bytes);
    ASSERT_EQ(sheet->GetDataSet().GetCount(), 3);
    // Oldest first.
    EXPECT_EQ(sheet->GetDataSet().m_bars.first().date, 20240626);
    EXPECT_EQ(sheet->GetDataSet().m_bars.last().close, 100.0);
    EXPECT_EQ(sheet->GetFrame(0)->GetXAxis()->GetItemCount(), 3);

    // The sheets follow the chart's size.
    RECT wider{0, 0, 600, 300};
    screen.SetRect(&wider);
    EXPECT_EQ(sheet->GetRect().right, 600);
    EXPECT_EQ(sheet->GetFrame(1)->GetRect().right, 600);
}

// A property dialog that, on OK, gives back the record with a new title and period.
class EditingDialog : public FakeComDialog {
public:
    int GetValuePtr(const QString& key, void*& value) override
    {
        if (key != QLatin1String("CHARTPROPDATA") || !pointers.value(key))
            return FakeComDialog::GetValuePtr(key, value);
        CChartPropData edited = *static_cast<CChartPropData*>(pointers.value(key));
        edited.m_arrLines[0].m_strTitle = QStringLiteral("Edited");
        edited.m_lArgs[0] = 3;
        // The reference names the caller's record itself.
        reinterpret_cast<CChartPropData&>(value) = edited;
        return 1;
    }
};

TEST_F(SheetChart, TheMenuOpensTheSettingDialogsAsAHostDoes)
{
    MakePreview();
    CSheet* sheet = SheetWithPanes(1);
    sheet->SetData(RisingBars(10));
    CGraphBase* ma = AddGraph(sheet->GetFrame(0), "MA");
    ASSERT_NE(ma, nullptr);

    // Without the plug-in: asked for, nothing changes.
    EXPECT_EQ(chart.OpenSetupDialog(QStringLiteral("ChartBox.ChartProperty.1")), 0);
    EXPECT_EQ(app.createdDialogs, QStringList{QStringLiteral("ChartBox.ChartProperty.1")});
    EXPECT_TRUE(app.destroyedDialogs.isEmpty());

    EditingDialog dialog;
    app.dialogs.insert(QStringLiteral("ChartBox.ChartProperty.1"), &dialog);
    // Cancel: the graph keeps its record; the dialog is destroyed all the same.
    dialog.modalResult = 2;
    EXPECT_EQ(chart.OpenSetupDialog(QStringLiteral("ChartBox.ChartProperty.1")), 2);
    EXPECT_EQ(ma->GetPropData().m_arrLines[0].m_strTitle, QStringLiteral("MA1"));
    EXPECT_EQ(app.destroyedDialogs.size(), 1);
    EXPECT_EQ(dialog.pointers.value(QStringLiteral("SHEET")), sheet);
    EXPECT_EQ(dialog.pointers.value(QStringLiteral("SUBFRAME")), sheet->GetFrame(0));
    EXPECT_EQ(dialog.pointers.value(QStringLiteral("CHART")), &chart);
    EXPECT_EQ(dialog.pointers.value(QStringLiteral("APPLICATION")), &app);
    // OK: the graph takes the edited record and computes again.
    dialog.modalResult = 1;
    EXPECT_EQ(chart.OpenSetupDialog(QStringLiteral("ChartBox.ChartProperty.1")), 1);
    EXPECT_EQ(ma->GetPropData().m_arrLines[0].m_strTitle, QStringLiteral("Edited"));
    EXPECT_EQ(ma->GetPropData().m_lArgs[0], 3);
    EXPECT_DOUBLE_EQ(ma->Values()[0][2], 1800.0);
    EXPECT_EQ(app.destroyedDialogs.size(), 2);
    EXPECT_EQ(dialog.modalRuns, 2);
}

// Right-clicks the chart at the point; the captions of the menu that opened (none when no
// menu opened), after picking the entry of that caption when one is given.
QStringList RightClick(CShChart& chart, const QPoint& at, const QString& pick = QString())
{
    QStringList captions;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            captions << action->text();
            if (action->text() == pick)
                action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart.mapToGlobal(at));
    QApplication::sendEvent(&chart, &event);
    // No menu: let the timer pass.
    QTest::qWait(80);
    return captions;
}

TEST_F(SheetChart, TheRightClickMenuOpensTheDialogsForThePaneUnderTheMouse)
{
    FakeComDialog dialog;
    app.dialogs.insert(QStringLiteral("ChartBox.MiscSetChartDlg.1"), &dialog);
    CShChart screen;
    screen.SetScript(&script);
    screen.setSheetMode(QStringLiteral("1"));
    RECT rect{0, 0, 400, 300};
    screen.SetRect(&rect);
    ASSERT_EQ(screen.Create(holder.hwnd, &form, 100), 1);
    ASSERT_EQ(screen.GetSheetCnt(), 1);
    CSubFrame* volume = screen.GetSheet(0)->GetFrame(1);
    const QStringList captions = RightClick(screen, QPoint(100, volume->GetRect().top + 10),
                                            QStringLiteral("Chart Setting..."));
    EXPECT_EQ(captions, (QStringList{"Chart Property...", "Append Indicator...", "Chart Setting...", "X Axis...",
                                     "Y Axis...", "Layout...", "User Indicator...", "System Trading..."}));
    EXPECT_EQ(app.createdDialogs, QStringList{QStringLiteral("ChartBox.MiscSetChartDlg.1")});
    EXPECT_EQ(dialog.pointers.value(QStringLiteral("SUBFRAME")), volume);
    EXPECT_EQ(dialog.modalRuns, 1);

    // A sheet that disables the menu, and a preview, open none.
    screen.GetSheet(0)->SetPropW(QStringLiteral("DISABLEFLAG"), QStringLiteral("0x3b32"));
    EXPECT_TRUE(RightClick(screen, QPoint(100, 50)).isEmpty());
    MakePreview();
    SheetWithPanes(1);
    EXPECT_TRUE(RightClick(chart, QPoint(100, 50)).isEmpty());
}

TEST_F(SheetPropertiesText, SavedPropertiesReadBackToTheSameText)
{
    MakePreview(400, 300);
    CSheet* sheet = SheetWithPanes(2);
    AddGraph(sheet->GetFrame(0), "Price");
    AddGraph(sheet->GetFrame(0), "MA");
    AddGraph(sheet->GetFrame(1), "SysTrade");
    sheet->GetFrame(1)->SetPropW(QStringLiteral("GRAPHBGCOLOR"), QStringLiteral("res:7"));
    sheet->SetPropW(QStringLiteral("DISABLEFLAG"), QStringLiteral("0x3b32"));
    chart.AppendEmptyXAxis(sheet, QStringLiteral("XAxisCandleVolume"));
    sheet->AppendEmptyInterface()->SetPropW(QStringLiteral("CODE"), QStringLiteral("VIC"));
    chart.ShowToolBar();
    const QString text = chart.SaveSheetProperties();
    EXPECT_TRUE(text.startsWith(QLatin1String("[SHCHART]\n")));
    EXPECT_TRUE(text.contains(QLatin1String("[SHEET0.SUBFRAME1.GRAPH0]\nANAL=SysTrade\nKIND=512\n")));

    CShChart other;
    RECT rect{0, 0, 400, 300};
    other.SetRect(&rect);
    ASSERT_EQ(other.Create(holder.hwnd, &form, CShChart::kSheetChartId), 1);
    ASSERT_EQ(other.LoadSheetProperties(text), 1);
    EXPECT_EQ(other.SaveSheetProperties(), text);
    EXPECT_TRUE(other.IsToolBarShown());
    ASSERT_EQ(other.GetSheetCnt(), 1);
    EXPECT_EQ(other.GetSheet(0)->GetDisableFlag(), 15154u);
    EXPECT_EQ(other.GetSheet(0)->GetXAxis(1)->GetName(), QStringLiteral("XAXISCANDLEVOLUME"));
    EXPECT_EQ(other.GetSheet(0)->GetFrame(1)->GetGraph(0)->GetKind(), int(CGraphBase::kSysTrade));
    // The property of the form holds the same text.
    QString layout;
    other.getSheetLayout(layout);
    EXPECT_EQ(layout, text);
}

TEST_F(SheetPropertiesText, RefusedTextsLeaveTheChartAsItWas)
{
    MakePreview(400, 300);
    SheetWithPanes(2);
    AddGraph(chart.GetSheet(0)->GetFrame(0), "MA");
    const QString before = chart.SaveSheetProperties();
    const char* refused[] = {
        "",
        "[SHEET0]\n",                                            // no chart section first
        "[SHCHART]\nFONT\n",                                     // no value
        "[SHCHART]\nfont=Arial\n",                               // lower-case name
        "[SHCHART]\n[SHEET1]\n",                                 // a gap in the numbers
        "[SHCHART]\n[SHEET0]\n[SHEET0.SUBFRAME1]\n",             // a gap among the panes
        "[SHCHART]\n[SHEET0]\n[SHEET0.SUBFRAME0]\n[SHEET0.SUBFRAME0.GRAPH0]\nANAL=MA\nKIND=3\n",
        "[SHCHART]\n[SHEET0]\n[SHEET0.SUBFRAME0]\n[SHEET0.SUBFRAME0.GRAPH0]\nKIND=0\n",
        "[SHCHART]\n[SHEET0]\n[SHEET0.WINDOW0]\n",               // an unknown object
        "[SHCHART]\nSHEET=1\n",                                  // a value named like a child
        "[SHCHART]\n[SHEET0]\nXAXIS=1\n",
        "[SHCHART]\nA=1\rB=2\n",                                 // a lone carriage return
        // A child of a sheet or pane without its number, before any was made or with none.
        "[SHCHART]\n[SHEET.XAXIS0]\n",
        "[SHCHART]\n[SHEET.SUBFRAME0]\n",
        "[SHCHART]\n[SHEET0]\n[SHEET0.SUBFRAME.YAXIS0]\n",
        "[SHCHART]\n[SHEET0]\n[SHEET0.SUBFRAME.GRAPH0]\nANAL=MA\nKIND=0\n",
        // Section names: steps of upper-case letters and at most two digits, in brackets alone.
        "[SHCHART]\n[SHEET000]\n",
        "[SHCHART]\n[SHEET0A]\n",
        "[SHCHART]\n[SHEET_0]\n",
        "[SHCHART]\n[SHEET0.]\n",                               // an empty step
        "[SHCHART]\n[.SHEET0]\n",
        "[SHCHART]\n[SHEET0]\n[SHEET0..SUBFRAME0]\n",
        "[SHCHART]\n[sheet0]\n",
        "[SHCHART]\n [SHEET0]\n",
        "[SHCHART]\n[SHEET0] \n",
        "[SHCHART]\n[]\n",
        "[SHCHART]\n[SHEET0]]\n",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(chart.LoadSheetProperties(QString::fromLatin1(text)), 0);
        EXPECT_EQ(chart.SaveSheetProperties(), before);
    }
    // Too many sheets.
    QString many = QStringLiteral("[SHCHART]\n");
    for (int i = 0; i < 17; ++i)
        many += QStringLiteral("[SHEET%1]\n").arg(i);
    EXPECT_EQ(chart.LoadSheetProperties(many), 0);
    EXPECT_EQ(chart.SaveSheetProperties(), before);
    // CR LF lines are read.
    QString crlf = before;
    crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    EXPECT_EQ(chart.LoadSheetProperties(crlf), 1);
    EXPECT_EQ(chart.SaveSheetProperties(), before);
}

TEST_F(SheetPropertiesText, ValueLinesAreReadByTheirFormWhateverTheirTextHolds)
{
    MakePreview(400, 300);
    SheetWithPanes(1);
    // A value line: an upper-case name (letters, digits and '_' after its first letter), '=',
    // and any text of whole characters.
    QString loneHigh = QStringLiteral("NOTE=x");
    loneHigh += QChar(0xd800);
    QString loneLow = QStringLiteral("NOTE=");
    loneLow += QChar(0xdc00);
    loneLow += QLatin1Char('y');
    const struct {
        QString line;
        bool read;
    } cases[] = {
        {QStringLiteral("A_1=x"), true},
        {QStringLiteral("NOTE=a=b[c]"), true},
        {QStringLiteral("NOTE="), true},
        {QString::fromUtf16(u"NOTE=\u2028\u000b\u00e9\U0001F600"), true},
        {QStringLiteral("[NOTE]=1"), false},
        {QStringLiteral("_A=1"), false},
        {QStringLiteral("1A=1"), false},
        {QStringLiteral("A-B=1"), false},
        {QStringLiteral("A =1"), false},
        {QStringLiteral(" A=1"), false},
        {QStringLiteral("A"), false},
        {loneHigh, false},
        {loneLow, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const QString was = chart.SaveSheetProperties();
        const QString text = QStringLiteral("[SHCHART]\n") + c.line + QStringLiteral("\n[SHEET0]\n");
        ASSERT_EQ(chart.LoadSheetProperties(text), c.read ? 1 : 0);
        if (c.read)
            EXPECT_TRUE(chart.SaveSheetProperties().contains(QLatin1Char('\n') + c.line + QLatin1Char('\n')));
        else
            EXPECT_EQ(chart.SaveSheetProperties(), was);
    }
}

TEST_F(SheetPropertiesText, SectionNumbersOfTwoDigitsAreReadWithTheirLeadingZero)
{
    MakePreview(400, 300);
    SheetWithPanes(1);
    // Numbers of one or two digits, a leading 0 read as none.
    ASSERT_EQ(chart.LoadSheetProperties(QStringLiteral("[SHCHART]\n[SHEET00]\n")), 1);
    EXPECT_EQ(chart.GetSheetCnt(), 1);
    EXPECT_EQ(chart.GetSheet(0)->GetFrameCnt(), 0);
    ASSERT_EQ(chart.LoadSheetProperties(QStringLiteral(
                  "[SHCHART]\n[SHEET0]\n[SHEET01]\n[SHEET01.SUBFRAME00]\n[SHEET1.SUBFRAME01]\n")),
              1);
    ASSERT_EQ(chart.GetSheetCnt(), 2);
    EXPECT_EQ(chart.GetSheet(1)->GetFrameCnt(), 2);
}

} // namespace
