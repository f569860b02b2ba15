// The text box and the symbol: their boxes, the memo line, the shadow, text that would
// not show on the pane, and the DC they leave.
#include "ToolDrawingSupport.h"

#include "platform/GdiColor.h"
#include "platform/GdiText.h"

namespace {

constexpr COLORREF kTextRed = RGB(255, 0, 0);
constexpr COLORREF kBoxYellow = RGB(255, 255, 0);

std::unique_ptr<CANALDraw> TextTool(FakeToolPane& pane, int kind, const QString& text, CPoint anchor)
{
    auto tool = ToolOnFakePane(pane, kind, {anchor, {0, 0}, {0, 0}});
    tool->m_strTextString = text;
    tool->m_crTextColor = kTextRed;
    tool->m_crBackColor = kBoxYellow;
    tool->m_crBorderColor = kTextRed;
    return tool;
}

// The box a text needs in the tool's font.
CRect TextBoxSize(const CANALDraw& tool, const QString& text)
{
    QImage image = WhiteToolPicture();
    QPainter dc(&image);
    CDrawing drawing;
    drawing.SetChtDCFont(&dc, tool.m_textFont.strFontName, tool.m_textFont.nFontSize, tool.m_textFont.nFontWeight,
                         tool.m_textFont.nFontItalic);
    return CANALDraw::GetTextRect(&dc, text);
}

QRgb TextRgb(COLORREF color)
{
    return ColorFromRef(color).rgb();
}

} // namespace

TEST(ToolTextBox, TheBoxIsMeasuredOnceAndThenKept)
{
    FakeToolPane pane;
    const auto empty = TextTool(pane, 38, QString(), {50, 40});
    empty->m_rcText_Sym_Rect = CRect(1, 2, 3, 4);
    EXPECT_EQ(DrawnTool(*empty, ANAL_DRAW_COPY), WhiteToolPicture()) << "no text, nothing";
    EXPECT_EQ(empty->m_rcText_Sym_Rect, CRect(1, 2, 3, 4));

    // A new box starts at the anchor, as large as its text; the size is kept in the
    // second point.
    const QString text = QStringLiteral("목표가\n2차");
    const auto box = TextTool(pane, 38, text, {50, 40});
    const QImage drawn = DrawnTool(*box, ANAL_DRAW_COPY);
    const CRect size = TextBoxSize(*box, text);
    EXPECT_EQ(box->m_rcText_Sym_Rect, CRect(50, 40, 50 + size.Width(), 40 + size.Height()));
    EXPECT_EQ(box->GetDataPoint(1), CPoint(size.Width(), size.Height()));
    const CRect r = box->m_rcText_Sym_Rect;
    EXPECT_EQ(drawn.pixel(r.left - 1, r.top - 1), TextRgb(kTextRed)) << "the border, a pixel out";
    EXPECT_EQ(drawn.pixel(r.left + 1, r.bottom - 2), TextRgb(kBoxYellow)) << "the background";
    EXPECT_EQ(drawn.pixel(r.right + 1, r.bottom), TextRgb(0x7F7F7F)) << "the shadow on the right";
    EXPECT_EQ(drawn.pixel(r.left + 2, r.bottom + 1), TextRgb(0x7F7F7F)) << "and below";
    EXPECT_EQ(box->CheckSelectANALPos(CPoint(r.left + 3, r.top + 3), 0), ANAL_SELECT_BOX);

    // A box set before is kept even when the text no longer fits: nothing leaves it.
    const auto kept = TextTool(pane, 38, QStringLiteral("a much longer text than the box"), {50, 40});
    kept->m_rcText_Sym_Rect = CRect(100, 100, 130, 115);
    const QImage clipped = DrawnTool(*kept, ANAL_DRAW_COPY);
    EXPECT_EQ(kept->m_rcText_Sym_Rect, CRect(100, 100, 130, 115));
    for (int x = 135; x < kToolPictureWidth; ++x)
        ASSERT_EQ(clipped.pixel(x, 107), QColor(Qt::white).rgb()) << x;

    for (const auto& tool : {box.get(), kept.get()}) {
        EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*tool));
    }
}

TEST(ToolTextBox, TheMemoLineRunsFromTheSideFacingItsAnchor)
{
    const struct {
        const char* name;
        int fillRegion;
        CPoint memo;
        bool fromBottom, fromCentre;
    } rows[] = {
        {"anchor below an open box", 0, {200, 180}, true, false},
        {"anchor on the bottom edge", 0, {200, -1}, false, false},
        {"anchor above", 0, {200, 5}, false, false},
        {"filled box: from its centre", 1, {200, 180}, false, true},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = TextTool(pane, 38, QStringLiteral("메모"), {50, 40});
        tool->m_rcText_Sym_Rect = CRect(50, 40, 90, 60);
        tool->m_nTextMemo = 1;
        tool->m_nBorderShow = 1;
        tool->m_nFillRegion = row.fillRegion;
        const CPoint memo = row.memo.y < 0 ? CPoint(row.memo.x, 60) : row.memo;
        tool->SetDataPoint(2, memo);
        DrawnTool(*tool, ANAL_DRAW_COPY);
        const CPoint start = row.fromCentre ? CPoint(70, 50) : CPoint(70, row.fromBottom ? 60 : 40);
        EXPECT_EQ(ToolSegments(*tool), QStringList{QStringLiteral("%1,%2-%3,%4 s0 e0")
                                                         .arg(start.x)
                                                         .arg(start.y)
                                                         .arg(memo.x)
                                                         .arg(memo.y)})
            << row.name;
        EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*tool)) << row.name;
    }
}

TEST(ToolTextBox, TextOfThePaneColourIsStoredInvertedAndTheDCIsLeftAsFound)
{
    const struct {
        const char* name;
        int fillRegion, backgroundType;
        COLORREF keptByTextBox, keptBySymbol;
    } rows[] = {
        {"open box on a plain pane", 0, 0, RGB(0, 0, 0), RGB(0, 0, 0)},
        {"open box on a picture", 0, 1, RGB(255, 255, 255), RGB(255, 255, 255)},
        // The text box's own background shows its text; the symbol's text is inverted.
        {"filled box", 1, 0, RGB(255, 255, 255), RGB(0, 0, 0)},
    };
    for (const auto& row : rows) {
        for (int kind : {38, 39}) {
            FakeToolPane pane;
            pane.backgroundType = row.backgroundType;
            const auto tool = TextTool(pane, kind, QStringLiteral("★"), {100, 50});
            tool->m_crTextColor = RGB(255, 255, 255);
            tool->m_nFillRegion = row.fillRegion;
            QImage picture = WhiteToolPicture();
            QPainter dc(&picture);
            CDrawing drawing;
            const QFont font = dc.font();
            const QPen pen = dc.pen();
            const QBrush brush = dc.brush();
            const int mode = GetBkMode(&dc);
            tool->DrawANALTool(ANAL_DRAW_COPY, &dc);
            EXPECT_EQ(tool->m_crTextColor, kind == 38 ? row.keptByTextBox : row.keptBySymbol) << row.name << " " << kind;
            EXPECT_EQ(dc.font(), font) << row.name << " " << kind;
            EXPECT_EQ(dc.pen(), pen) << row.name << " " << kind;
            EXPECT_EQ(dc.brush(), brush) << row.name << " " << kind;
            EXPECT_EQ(GetBkMode(&dc), mode) << row.name << " " << kind;
        }
    }
}

TEST(ToolSymbol, TheSymbolHangsCentredUnderItsPoint)
{
    FakeToolPane pane;
    const QString star = QStringLiteral("★");
    const auto symbol = TextTool(pane, 39, star, {100, 50});
    const QImage drawn = DrawnTool(*symbol, ANAL_DRAW_COPY);
    const CRect box = symbol->m_rcText_Sym_Rect;
    EXPECT_EQ(box.top, 50);
    EXPECT_EQ(box.left + box.right, 2 * 100 + 1) << "centred on the point";
    // The filled box reaches two pixels right of the symbol's box, "▣"'s one.
    EXPECT_EQ(drawn.pixel(box.right + 1, box.top - 1), TextRgb(kTextRed));
    const auto boxed = TextTool(pane, 39, QStringLiteral("▣"), {100, 50});
    const QImage boxedPicture = DrawnTool(*boxed, ANAL_DRAW_COPY);
    const CRect narrow = boxed->m_rcText_Sym_Rect;
    EXPECT_EQ(boxedPicture.pixel(narrow.right, narrow.top - 1), TextRgb(kTextRed));
    EXPECT_EQ(boxedPicture.pixel(narrow.right + 1, narrow.top - 1), QColor(Qt::white).rgb());

    // Even without a text the symbol takes a box, a pixel wide.
    const auto blank = TextTool(pane, 39, QString(), {100, 50});
    DrawnTool(*blank, ANAL_DRAW_COPY);
    EXPECT_EQ(blank->m_rcText_Sym_Rect.Width(), 1);

    // Compared against while selected: a dotted line through it down the whole pane.
    symbol->m_bANALCompareBase = 1;
    symbol->m_bANALSelected = 1;
    const QImage compared = DrawnTool(*symbol, ANAL_DRAW_COPY);
    const int middle = (box.left - 1 + box.right + 2) / 2;
    int marked = 0;
    for (int y = box.bottom + 2; y < kToolPictureHeight; ++y)
        marked += compared.pixel(middle, y) == TextRgb(kTextRed);
    EXPECT_GT(marked, 30);
    EXPECT_LT(marked, kToolPictureHeight - box.bottom - 2) << "dotted";
    EXPECT_TRUE(TwiceInNotXorLeavesThePicture(*symbol));
}
