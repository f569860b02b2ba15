#include "FormControls/StdLabelCtrl.h"

#include "FakeField.h"
#include "PixelCanvas.h"
#include "StdControlFixture.h"
#include "platform/GdiText.h"
#include "platform/WinScroll.h"

#include <QFontMetrics>

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
// Light enough that no pixel of it counts as ink.
constexpr COLORREF kGreen = RGB(170, 220, 170);

class StdLabelTest : public StdControlFixture {
protected:
    StdLabelTest()
    {
        label.SetName(QStringLiteral("label1"));
        label.m_rcReal = CRealRect(20, 10, 120, 40);
        label.m_ForeColor = kInk;
        label.m_BackColor = kGreen;
        label.m_clrBorder = RGB(200, 0, 0);
        label.SetScript(&script);
    }

    void Create() { ASSERT_EQ(label.Create(parent.hwnd(), &form, 300), 1); }
    void Set(const char* property, const QString& value)
    {
        ASSERT_TRUE(label.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&label, value));
    }
    // The label drawn as its container draws it, on a white canvas of the parent's size.
    QImage Draw()
    {
        PixelCanvas canvas(200, 120, kWhite);
        CColorRes back(kWhite);
        CRect area(0, 0, 200, 120);
        label.OnDrawProc(&canvas.painter, &area, back);
        return canvas.Done();
    }
    static COLORREF At(const QImage& image, int x, int y) { return RefFromColor(image.pixelColor(x, y)); }
    // Smoothed text is dark rather than black.
    static bool IsInk(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() < 128; }
    // The rows between y0 and y1 that hold ink between x0 and x1.
    static QList<int> InkRows(const QImage& image, int x0, int x1, int y0, int y1)
    {
        QList<int> rows;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (IsInk(image, x, y)) {
                    rows << y;
                    break;
                }
            }
        }
        return rows;
    }
    MSG Mouse(UINT message, int x, int y)
    {
        MSG msg;
        msg.message = message;
        const QPoint global = parent.mapToGlobal(QPoint(x, y));
        msg.pt = POINT{global.x(), global.y()};
        return msg;
    }

    // Bound fields outlive the control, as their data sources do.
    FakeField field{QStringLiteral("price")};
    CStdLabelCtrl label;
};

} // namespace

TEST_F(StdLabelTest, FlatBorderBackgroundAndLeftAlignedText)
{
    Create();
    Set("Transparent", QStringLiteral("0"));
    Set("BorderType", QStringLiteral("1"));
    Set("Text", QStringLiteral("III"));
    const QImage image = Draw();
    // The one-pixel frame in the label's own border colour, the inside in BackColor.
    EXPECT_EQ(At(image, 20, 25), RGB(200, 0, 0));
    EXPECT_EQ(At(image, 119, 25), RGB(200, 0, 0));
    EXPECT_EQ(At(image, 60, 10), RGB(200, 0, 0));
    EXPECT_EQ(At(image, 60, 39), RGB(200, 0, 0));
    EXPECT_EQ(At(image, 110, 15), kGreen);
    EXPECT_EQ(At(image, 19, 25), kWhite);
    // The text starts 6 pixels in from the left edge.
    const QList<int> rows = InkRows(image, 21, 119, 11, 39);
    ASSERT_FALSE(rows.isEmpty());
    int firstInk = 200;
    for (int x = 21; x < 119; ++x) {
        if (IsInk(image, x, rows[rows.size() / 2])) {
            firstInk = x;
            break;
        }
    }
    EXPECT_GE(firstInk, 26);
    EXPECT_LE(firstInk, 30);
}

TEST_F(StdLabelTest, EveryBorderTypeDrawsOnTheEdgeExceptNone)
{
    Create();
    label.m_ForeColor = kWhite; // no text in the way
    for (int type = 0; type < CStdLabelCtrl::BorderTypeCount; ++type) {
        Set("BorderType", QString::number(type));
        const QImage image = Draw();
        int edge = 0;
        for (int x = 20; x < 120; ++x)
            edge += At(image, x, 10) != kWhite;
        if (type == 0)
            EXPECT_EQ(edge, 0) << "None";
        else
            EXPECT_GT(edge, 50) << "type " << type;
    }
}

TEST_F(StdLabelTest, BackslashNLinesAreTextHeightPlusTheGapApart)
{
    label.m_rcReal = CRealRect(0, 0, 200, 100);
    Create();
    Set("Text", QStringLiteral("I\\nI"));
    PixelCanvas probe(10, 10);
    probe.painter.setFont(label.m_ZoomFont.IsEmpty() ? label.m_Font.GetFont() : label.m_ZoomFont.GetFont());
    const int h = GetTextExtent(&probe.painter, QStringLiteral("I\\nI")).cy;

    auto lineTops = [&] {
        const QList<int> rows = InkRows(Draw(), 0, 200, 0, 100);
        QList<int> tops;
        for (int i = 0; i < rows.size(); ++i) {
            if (i == 0 || rows[i] != rows[i - 1] + 1)
                tops << rows[i];
        }
        return tops;
    };
    QList<int> tops = lineTops();
    ASSERT_EQ(tops.size(), 2);
    EXPECT_EQ(tops[1] - tops[0], h + 20 * h / 100) << "the default gap is 20 %";

    Set("MultilineGap", QStringLiteral("0"));
    tops = lineTops();
    ASSERT_EQ(tops.size(), 2);
    EXPECT_EQ(tops[1] - tops[0], h);
}

TEST_F(StdLabelTest, ScrolledParentMovesTheLabel)
{
    Create();
    Set("Transparent", QStringLiteral("0"));
    SetScrollPos(parent.hwnd(), SB_HORZ, 15);
    SetScrollPos(parent.hwnd(), SB_VERT, 5);
    const QImage image = Draw();
    EXPECT_EQ(At(image, 5, 5), kGreen);
    EXPECT_EQ(At(image, 110, 20), kWhite);
}

TEST_F(StdLabelTest, HiddenLabelIsDrawnOnlyInTheDesigner)
{
    Create();
    Set("Transparent", QStringLiteral("0"));
    Set("Show", QStringLiteral("0"));
    EXPECT_EQ(At(Draw(), 60, 25), kWhite);
    script.enabled = 0;
    EXPECT_EQ(At(Draw(), 60, 25), kGreen);
}

TEST_F(StdLabelTest, OnTextChangeOnlyForARealChangeAndNotWhileLoading)
{
    Create();
    Set("Text", QStringLiteral("Label"));
    EXPECT_TRUE(script.calls.isEmpty());
    Set("Text", QStringLiteral("Price"));
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnTextChange")});
    EXPECT_EQ(ArgsOf(QStringLiteral("OnTextChange")), QVariantList{QStringLiteral("Price")});
    Set("Text", QStringLiteral("Price"));
    EXPECT_EQ(Events().size(), 1);
    form.loading = 1;
    Set("Text", QStringLiteral("Volume"));
    EXPECT_EQ(Events().size(), 1);
}

TEST_F(StdLabelTest, AutoFitMakesTheLabelTheTextWidthPlusTwenty)
{
    Create();
    Set("Text", QStringLiteral("Short"));
    Set("AutoFit", QStringLiteral("1"));
    const QFontMetrics metrics = parent.fontMetrics();
    EXPECT_EQ(label.m_rcReal.Width(), metrics.horizontalAdvance(QStringLiteral("Short")) + 20);
    Set("Text", QStringLiteral("A much longer label text"));
    EXPECT_EQ(label.m_rcReal.Width(), metrics.horizontalAdvance(QStringLiteral("A much longer label text")) + 20);
}

TEST_F(StdLabelTest, MouseEventsCarryThePointInsideTheLabel)
{
    Create();
    MSG down = Mouse(WM_LBUTTONDOWN, 25, 14);
    MSG up = Mouse(WM_LBUTTONUP, 30, 20);
    MSG twice = Mouse(WM_LBUTTONDBLCLK, 21, 11);
    MSG move = Mouse(WM_MOUSEMOVE, 25, 14);
    EXPECT_EQ(label.OnMouseProc(&down), 1);
    EXPECT_EQ(label.OnMouseProc(&up), 1);
    EXPECT_EQ(label.OnMouseProc(&twice), 1);
    EXPECT_EQ(label.OnMouseProc(&move), 0);
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("OnLButtonDown"), QStringLiteral("OnLButtonUp"),
                                     QStringLiteral("OnLButtonDblclick")}));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnLButtonDown")), (QVariantList{5, 4}));
    EXPECT_EQ(ArgsOf(QStringLiteral("OnLButtonUp")), (QVariantList{10, 10}));

    // Disabled, or in the designer: not handled.
    script.calls.clear();
    Set("Enable", QStringLiteral("0"));
    EXPECT_EQ(label.OnMouseProc(&down), 0);
    Set("Enable", QStringLiteral("1"));
    script.enabled = 0;
    EXPECT_EQ(label.OnMouseProc(&down), 0);
    EXPECT_TRUE(script.calls.isEmpty());
}

TEST_F(StdLabelTest, DoubleClickWithoutParentWindowIsIgnored)
{
    ASSERT_EQ(label.Create(0, &form, 300), 1);
    MSG twice = Mouse(WM_LBUTTONDBLCLK, 21, 11);
    MSG down = Mouse(WM_LBUTTONDOWN, 21, 11);
    EXPECT_EQ(label.OnMouseProc(&twice), 0);
    EXPECT_EQ(label.OnMouseProc(&down), 1);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnLButtonDown")});
}

TEST_F(StdLabelTest, BoundLabelShowsTheFieldsFirstRowAfterAnUpdate)
{
    Create();
    ASSERT_EQ(label.SetBind(QStringLiteral("TextField"), &field), 1);
    Set("Text", QStringLiteral("71,000"));
    EXPECT_EQ(field.values, QStringList{QStringLiteral("71,000")});
    field.values = QStringList{QStringLiteral("72,500"), QStringLiteral("1")};
    script.calls.clear();
    label.Update();
    EXPECT_EQ(label.GetTypeInfo(QStringLiteral("Text"))->getPropAsString(&label), QStringLiteral("72,500"));
    EXPECT_TRUE(script.calls.isEmpty()) << "data updates fire no event";

    // Link information with the receive bit sets the text.
    Set("LinkIOType", QStringLiteral("2"));
    QString value = QStringLiteral("Samsung");
    label.ApplyLinkInfo(LINKINFO_SCOPE_FORM, value);
    EXPECT_EQ(label.m_strText, QStringLiteral("Samsung"));
    EXPECT_TRUE(form.linkBroadcasts.isEmpty());
}
