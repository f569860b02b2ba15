/*
 * Tests the shape control: its figures, outline sides, caption, lines and coloured cells,
 * printing, mouse drawing and saving. The fixture creates one shape of 100 by 60 pixels at (20,
 * 20), Set changes it through its properties as text, and Draw paints it on a white canvas whose
 * pixels are then compared. Lines and cells share one text, AddLineArray, which is parsed into
 * m_arrLine for drawing and is rewritten when the mouse draws. Their coordinates count from the
 * shape's corner, so many expected points are written as 20 plus an offset.
 */
#include "FormControls/StdShapeCtrl.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/TypeInfo.h"
#include "CommonKit/XmlParser.h"
#include "PixelCanvas.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "StdControlFixture.h"
#include "platform/MessageBox.h"

#include <QBuffer>

namespace {

constexpr COLORREF kShapeBorder = RGB(0, 0, 200);
constexpr COLORREF kShapeFill = RGB(0, 160, 0);
constexpr COLORREF kShapeRed = RGB(255, 0, 0);

class ShapeCtrlTest : public StdControlFixture {
protected:
    // Border, fill and cell red are clearly different colours, so one pixel tells which part was
    // drawn last. The window is created here with EXPECT, because ASSERT cannot be used in a
    // constructor.
    ShapeCtrlTest()
    {
        shape.SetName(QStringLiteral("shape1"));
        shape.m_rcReal = CRealRect(20, 20, 120, 80);
        shape.m_clrBorder = kShapeBorder;
        shape.m_BackColor = kShapeFill;
        shape.m_ForeColor = RGB(0, 0, 0);
        shape.SetScript(&script);
        EXPECT_EQ(shape.Create(parent.hwnd(), &form, 300), 1);
    }
    int Set(const char* property, const QString& value)
    {
        // The type info is used without a check, so the property name must exist. The result is
        // the setter's own, and 0 means that the value was refused.
        return shape.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&shape, value);
    }
    // The shape drawn as its container draws it, on a white canvas.
    QImage Draw()
    {
        // The canvas is larger than the shape on every side, so anything drawn outside the shape
        // shows up on white.
        PixelCanvas canvas(200, 120, kWhite);
        CColorRes back(kWhite);
        CRect area(0, 0, 200, 120);
        shape.OnDrawProc(&canvas.painter, &area, back);
        return canvas.Done();
    }
    static COLORREF At(const QImage& image, int x, int y) { return RefFromColor(image.pixelColor(x, y)); }

    CStdShapeCtrl shape;
};

TEST_F(ShapeCtrlTest, CellsLieUnderLinesAndEverythingIsClippedToTheShape)
{
    // The line comes first in the text and the cell after it: the line still shows.
    ASSERT_EQ(Set("AddLineArray", QStringLiteral("[30, 0, 30, 300] [0,0,60,40,RGB(255,0,0)] [0,20,500,20]")), 1);
    ASSERT_EQ(shape.m_arrLine.size(), 3);
    const QImage image = Draw();
    // Offset (10, 10) is inside the cell, which spans 0 to 60 across and 0 to 40 down, and away
    // from both lines.
    EXPECT_EQ(At(image, 20 + 10, 20 + 10), kShapeRed) << "inside the cell";
    EXPECT_EQ(At(image, 20 + 30, 20 + 10), kShapeBorder) << "the vertical line over the cell";
    EXPECT_EQ(At(image, 20 + 45, 20 + 20), kShapeBorder) << "the horizontal line over the cell";
    EXPECT_EQ(At(image, 20 + 80, 20 + 20), kShapeBorder) << "the line goes on beyond the cell";
    EXPECT_EQ(At(image, 20 + 30, 20 + 50), kShapeBorder) << "the vertical line reaches the bottom";
    EXPECT_EQ(At(image, 20 + 30, 95), kWhite) << "but not beyond the shape";
    // This point is at the height of the horizontal line, which would run on to x 520 without
    // clipping at 120.
    EXPECT_EQ(At(image, 150, 40), kWhite) << "nor beyond its right side";
    EXPECT_EQ(At(image, 20 + 80, 20 + 45), kWhite) << "a transparent shape is not filled";
    EXPECT_EQ(At(image, 20, 50), kShapeBorder) << "the outline";

    // Filled, the shape's background covers the cells drawn before it.
    ASSERT_EQ(Set("Transparent", QStringLiteral("0")), 1);
    const QImage filled = Draw();
    EXPECT_EQ(At(filled, 20 + 10, 20 + 10), kShapeFill);
    EXPECT_EQ(At(filled, 20 + 80, 20 + 45), kShapeFill);
}

TEST_F(ShapeCtrlTest, LineModeDrawsOnlyTheNamedSidesOfARectangle)
{
    struct Case {
        const char* mode;
        bool top, left, right, bottom;
    };
    // Sides go by the letters T, B, L and R; the digits 1 and 2 together give the top and the
    // left.
    const Case cases[] = {
        {"TB", true, false, false, true},
        {"LR", false, true, true, false},
        {"12", true, true, false, false},
        {"tb", false, false, false, false}, // the letters are case-sensitive
        {"", true, true, true, true},       // no line mode: the whole outline
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Set("LineMode", QString::fromLatin1(c.mode)), 1) << c.mode;
        // Any text switches the line mode on, even one that names no side. That is why tb draws no
        // outline at all, while an empty text draws all of it.
        EXPECT_EQ(shape.m_bLineMode, *c.mode ? 1 : 0);
        const QImage image = Draw();
        EXPECT_EQ(At(image, 70, 20) == kShapeBorder, c.top) << c.mode;
        EXPECT_EQ(At(image, 20, 50) == kShapeBorder, c.left) << c.mode;
        // The right and bottom of the rectangle are exclusive: 120 and 80 put the last sides at
        // 119 and 79. Each side is sampled halfway along, where no neighbouring side can colour
        // the pixel.
        EXPECT_EQ(At(image, 119, 50) == kShapeBorder, c.right) << c.mode;
        EXPECT_EQ(At(image, 70, 79) == kShapeBorder, c.bottom) << c.mode;
    }

    // On an ellipse the line mode is refused and stays as it was.
    ASSERT_EQ(Set("Shape", QStringLiteral("1")), 1);
    // The loop ended with an empty mode, so a text that is still empty proves that T was not
    // stored.
    EXPECT_EQ(Set("LineMode", QStringLiteral("T")), 0);
    EXPECT_TRUE(shape.m_strLineMode.isEmpty());
    EXPECT_EQ(shape.GetTypeInfo(QStringLiteral("Text"))->GetEditKind(), CTypeInfo::EditReadOnly)
        << "only a rectangle edits its caption";
}

TEST_F(ShapeCtrlTest, CaptionStraddlesTheTopEdgeOfARectangleOnly)
{
    ASSERT_EQ(Set("Text", QStringLiteral("WWWW")), 1);
    // Collects the rows with a pixel darker than 100 between x 45 and 114, which leaves out the
    // left and right sides. The border's lightness is exactly 100 and is not counted, while black
    // text and the fill colour at 80 are, so the rows are those of the caption with its
    // background.
    auto inkRows = [](const QImage& image) {
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 45; x < 115; ++x) {
                if (image.pixelColor(x, y).lightness() < 100) {
                    rows << y;
                    break;
                }
            }
        }
        return rows;
    };
    const QImage image = Draw();
    const QList<int> rows = inkRows(image);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_LT(rows.first(), 20) << "the caption begins above the top edge";
    EXPECT_GT(rows.last(), 20) << "and ends below it";
    // The caption begins 20 pixels in from the shape's left side, at x 40, so (41, 20) is just
    // inside it and (30, 20) still on the bare top side.
    EXPECT_EQ(At(image, 41, 20), kShapeFill) << "the caption's background hides the top side from 20 px in";
    EXPECT_EQ(At(image, 30, 20), kShapeBorder) << "left of the caption the side shows";

    ASSERT_EQ(Set("Shape", QStringLiteral("1")), 1);
    EXPECT_TRUE(inkRows(Draw()).isEmpty() || inkRows(Draw()).first() >= 20) << "an ellipse has no caption";
}

TEST_F(ShapeCtrlTest, FiguresAndAHiddenShape)
{
    ASSERT_EQ(Set("Transparent", QStringLiteral("0")), 1);
    struct Case {
        int shape;
        bool corner; // the top-left corner inside the filled area
        bool topCentre;
        bool centre;
    };
    // The shape numbers are 0 for the rectangle, 1 for the ellipse, 2 for the triangle and 3 for
    // the diamond.
    const Case cases[] = {{0, true, true, true}, {1, false, true, true}, {2, false, true, true}, {3, false, true, true}};
    for (const Case& c : cases) {
        ASSERT_EQ(Set("Shape", QString::number(c.shape)), 1);
        const QImage image = Draw();
        // The point is 3 pixels inside the corner, past the pen, where only the rectangle has any
        // area.
        EXPECT_EQ(At(image, 23, 23) != kWhite, c.corner) << c.shape;
        // Near the top centre the pixel may be border or fill, depending on the figure, so it only
        // has to differ from white.
        EXPECT_NE(At(image, 70, 21), kWhite) << c.shape;
        EXPECT_EQ(At(image, 70, 50), kShapeFill) << c.shape;
    }
    // The triangle's bottom is wide, the diamond's narrow.
    EXPECT_EQ(At(Draw(), 25, 75), kWhite) << "diamond";
    ASSERT_EQ(Set("Shape", QStringLiteral("2")), 1);
    EXPECT_NE(At(Draw(), 25, 77), kWhite) << "triangle";

    ASSERT_EQ(Set("Show", QStringLiteral("0")), 1);
    const QImage hidden = Draw();
    // The whole canvas is compared with an untouched one, so a stray pixel anywhere would fail.
    EXPECT_EQ(hidden, PixelCanvas(200, 120, kWhite).Done()) << "a hidden shape draws nothing";
}

TEST_F(ShapeCtrlTest, AddLineArrayParsingTable)
{
    using E = CStdShapeCtrl::LineEntry;
    struct Case {
        const char* text;
        bool ok;
        QList<E> entries;
    };
    // An entry is its four coordinates and a colour, where 0 stands for a plain line. Spaces and
    // the case of RGB do not matter.
    const Case cases[] = {
        {"", true, {}},
        {"[1,2,3,4]", true, {E{1, 2, 3, 4, 0}}},
        {" [ 1 , 2 , 3 , 4 ] [5,6,7,8,RGB(10,20,30)]", true, {E{1, 2, 3, 4, 0}, E{5, 6, 7, 8, RGB(10, 20, 30)}}},
        {"[0,0,9,9,rgb(255,0,0)]", true, {E{0, 0, 9, 9, RGB(255, 0, 0)}}},
        {"[1,2,3,4,blue]", true, {E{1, 2, 3, 4, 0}}},   // a fifth item that is no colour: a line
        {"[a,2,3,4]", true, {E{0, 2, 3, 4, 0}}},        // a word reads as 0
        {"[1,2,3]", false, {}},                         // too few coordinates
        {"[1,2,3,4][5,6]", false, {}},                  // one bad entry spoils the list
        {"[1,2,3,4,RGB(1,2)]", false, {}},              // a colour without blue
    };
    QStringList boxes;
    // The hook answers in place of a real message box, which would stop the test until someone
    // closed it, and collects the texts for counting.
    const MessageBoxHook previous = SetMessageBoxHook([&](QWidget*, const QString& text, const QString&, UINT) {
        boxes << text;
        return IDOK;
    });
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_EQ(Set("AddLineArray", QString::fromLatin1(c.text)), 1) << "the setter always succeeds";
        // A bad text also drops the entries of the case before it: after the word that reads as 0,
        // the list with three coordinates leaves nothing.
        EXPECT_EQ(shape.m_arrLine, c.entries) << c.text;
        QString kept;
        shape.GetTypeInfo(QStringLiteral("AddLineArray"))->getProperty(&shape, kept);
        // The text and the parsed entries are separate: a text that does not parse still reads
        // back unchanged from the property.
        EXPECT_EQ(kept, QString::fromLatin1(c.text)) << "the text is kept as written";
        EXPECT_EQ(boxes.size(), c.ok ? 0 : 1) << c.text;
    }
    // The hook refers to the local list of boxes, so the previous one must be back before this
    // test returns.
    SetMessageBoxHook(previous);
    // The list is cleared in each round, so it now holds only the message of the last case.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Coordinate types do not match. ([Left,Top,Right,Bottom])")});
}

TEST_F(ShapeCtrlTest, ReportPrintsOnThePageOfItsBottomMovedUpByTheEarlierPages)
{
    ASSERT_EQ(Set("Transparent", QStringLiteral("0")), 1);
    ASSERT_EQ(Set("AddLineArray", QStringLiteral("[0,0,20,10,RGB(255,0,0)]")), 1);
    // The rectangle covers 130 to 180, so on pages of 100 it falls wholly on the second one, at 30
    // to 80.
    shape.m_rcPrint = CRealRect(10, 130, 110, 180);
    EXPECT_EQ(shape.ReportGetMaxPage(100), 2);
    auto printed = [&](UINT pageNumber, int printAll, double scale) {
        // The canvas is larger than one page of 100, so that the doubled shape, which ends at x
        // 220 and y 160, still fits.
        PixelCanvas canvas(300, 200, kWhite);
        CPrintInfo info;
        info.m_nCurPage = pageNumber;
        info.m_rectDraw = CRect(0, 0, 300, 200);
        shape.ReportPrint(&canvas.painter, &info, 100, scale, int(pageNumber) - 1, printAll, 0);
        // The deep copy gives the image pixels of its own, so it can outlive the canvas.
        return canvas.Done().copy();
    };
    EXPECT_EQ(printed(1, 0, 1.0), PixelCanvas(300, 200, kWhite).Done()) << "nothing on page 1";
    const QImage page2 = printed(2, 0, 1.0);
    EXPECT_EQ(At(page2, 10, 50), kShapeBorder) << "the left side, 130 - 100 = 30 down the page";
    EXPECT_EQ(At(page2, 60, 29), kWhite);
    // The row above, 29, must be white and row 30 the border, which fixes the shift to the exact
    // pixel.
    EXPECT_EQ(At(page2, 60, 30), kShapeBorder) << "its top edge";
    EXPECT_EQ(At(page2, 60, 60), kShapeFill);
    // Twice the scale: every length doubles, the pen too.
    const QImage doubled = printed(2, 0, 2.0);
    int leftSide = 0;
    // Counts border pixels along one row across the left side near x 20. The row at 100 lies well
    // between the doubled top at 60 and bottom at 160.
    for (int x = 10; x < 30; ++x)
        leftSide += At(doubled, x, 100) == kShapeBorder;
    EXPECT_EQ(leftSide, 2) << "a pen two pixels wide";
    EXPECT_NE(At(doubled, 20, 60), kWhite) << "the doubled top-left corner";
    EXPECT_EQ(At(doubled, 150, 100), kShapeFill);

    shape.m_bShow = 0;
    // Print-all is set, and still the hidden shape leaves the page empty.
    EXPECT_EQ(printed(2, 1, 1.0), PixelCanvas(300, 200, kWhite).Done()) << "a hidden shape prints nothing";
}

TEST_F(ShapeCtrlTest, DrawingModeEntryTogglesAndTheMouseDrawsSnappedLines)
{
    ShowActive();
    // Answers the first entry's text, which names the mode that a choice would switch to. The menu
    // stays with the caller, so that its command can be invoked afterwards.
    auto menuFor = [&](CContextMenu& menu) {
        CPoint point(0, 0);
        shape.OnContextMenu(&menu, point);
        return menu.GetText(0);
    };
    CContextMenu off;
    EXPECT_EQ(menuFor(off), QStringLiteral("Drawing mode"));
    EXPECT_EQ(off.GetText(1), QStringLiteral("Painting"));
    ASSERT_TRUE(off.Invoke(CStdShapeCtrl::CmdDrawingMode, CPoint(0, 0)));
    EXPECT_EQ(shape.m_bDrawMode, 1) << "the entry switches the drawing mode on";

    // Takes a point of the parent window and sends it in screen coordinates, as a message carries
    // it. The result is 1 when the shape used the message.
    auto mouse = [&](UINT message, int x, int y) {
        MSG msg;
        msg.message = message;
        const QPoint global = parent.mapToGlobal(QPoint(x, y));
        msg.pt = POINT{global.x(), global.y()};
        return shape.OnMouseProc(&msg);
    };
    // From near the shape's corner to near its right edge, a little off the level.
    EXPECT_EQ(mouse(WM_LBUTTONDOWN, 20 + 4, 20 + 33), 1);
    EXPECT_EQ(mouse(WM_MOUSEMOVE, 20 + 50, 20 + 36), 1);
    EXPECT_EQ(shape.m_strCursorPos, QStringLiteral("(50,56)"));
    // The second press ends the line. Its x of 95 snaps to the right edge at 100, and the y of 36
    // is pulled level with the start at 33.
    EXPECT_EQ(mouse(WM_LBUTTONDOWN, 20 + 95, 20 + 36), 1);
    EXPECT_EQ(shape.m_strLineArray, QStringLiteral("[0,33,100,33]"));
    // A second line starts on the first one's start when near it.
    EXPECT_EQ(mouse(WM_LBUTTONDOWN, 20 + 50, 20 + 31), 1);
    // The end at (52, 58) is straightened to the start's x of 50 and snaps to the bottom edge at
    // 60.
    EXPECT_EQ(mouse(WM_LBUTTONDOWN, 20 + 52, 20 + 58), 1);
    EXPECT_EQ(shape.m_strLineArray, QStringLiteral("[0,33,100,33][50,33,50,60]"));
    // A double click takes the last line back.
    EXPECT_EQ(mouse(WM_LBUTTONDBLCLK, 0, 0), 1);
    EXPECT_EQ(shape.m_strLineArray, QStringLiteral("[0,33,100,33]"));
    ASSERT_EQ(shape.m_arrLine.size(), 1);

    // Filling the cell below the line: it reaches under the right and bottom pens.
    shape.FillCellAt(CPoint(40, 50), kShapeRed);
    EXPECT_EQ(shape.m_strLineArray, QStringLiteral("[0,33,100,33][0,33,101,61,RGB(255,0,0)]"));

    CContextMenu on;
    EXPECT_EQ(menuFor(on), QStringLiteral("Selective Mode"));
    // The same command switches both ways; only the entry's text differs between the two modes.
    ASSERT_TRUE(on.Invoke(CStdShapeCtrl::CmdDrawingMode, CPoint(0, 0)));
    EXPECT_EQ(shape.m_bDrawMode, 0);
    EXPECT_EQ(mouse(WM_LBUTTONDOWN, 30, 30), 0) << "outside the drawing mode the mouse is not the shape's";
}

TEST_F(ShapeCtrlTest, SavedShapeLoadsBackWithItsSidesLinesAndCaption)
{
    // A frame around a table: caption, top and bottom sides, a header cell and lines.
    ASSERT_EQ(Set("LineMode", QStringLiteral("TB")), 1);
    ASSERT_EQ(Set("Text", QStringLiteral("Holdings")), 1);
    ASSERT_EQ(Set("Align", QStringLiteral("1")), 1);
    // The text has one cell and two lines, so both kinds of entry have to survive saving and
    // loading.
    ASSERT_EQ(Set("AddLineArray", QStringLiteral("[0,0,100,20,RGB(230,230,250)][0,20,100,20][50,0,50,60]")), 1);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_EQ(shape.SaveXML(buffer, 0), 1);
    const QString saved =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data().constData()), buffer.size() / 2);

    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(saved));
    // This shape never gets a window, a script or a form, so loading has to work without them.
    CStdShapeCtrl loaded;
    loaded.LoadXML(parser.GetRoot());
    // The order matters because the setter refuses a line mode unless the shape is a rectangle.
    EXPECT_EQ(loaded.m_strLineMode, QStringLiteral("TB")) << "the line mode loads after the shape";
    EXPECT_EQ(loaded.m_bLineMode, 1);
    EXPECT_EQ(loaded.m_strText, QStringLiteral("Holdings"));
    EXPECT_EQ(loaded.m_nAlign, 1);
    // The parsed entries are compared rather than the text, so a text that was only stored would
    // not pass.
    EXPECT_EQ(loaded.m_arrLine, shape.m_arrLine) << "the line array is parsed as it loads";
    EXPECT_EQ(loaded.m_clrBorder.GetColor(), kShapeBorder);
}

} // namespace
