// The colour list's row and text colours and its first highlight type, the blinking
// label's periods, the pattern editor's point counts, checks and normalising, the RGB
// button's first colours, the picture loader's resolution and the slider's fine ticks.
#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/ColorStatic.h"
#include "ChartWidgets/LinePTCtrl.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/RGBButton.h"
#include "ChartWidgets/ScreenBitmap.h"
#include "ChartWidgets/ScrollHelper.h"
#include "ChartWidgets/SliderCtrlEx.h"
#include "WidgetTestSupport.h"

#include "platform/GdiColor.h"

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

#include <vector>

namespace {

TEST(ColorListCtrl, RowsAndTextsTakeTheChartColours)
{
    RecordingWindow host;
    host.resize(320, 200);
    auto* list = new CColorListCtrl(&host);
    list->setGeometry(0, 0, 300, 180);
    EXPECT_EQ(list->GetHighlightType(), CColorListCtrl::HIGHLIGHT_NORMAL); // set before any call
    // The setter returns the type it replaces, which confirms the starting type a second time.
    EXPECT_EQ(list->SetHighlightType(3), CColorListCtrl::HIGHLIGHT_NORMAL);
    list->InsertColumn(0, QStringLiteral("종목"), LVCFMT_LEFT, 100);
    list->InsertColumn(1, QStringLiteral("표시"), LVCFMT_LEFT, 100);
    // The text in column 1 chooses the row's background: the "@" row is pink, the empty one grey,
    // and the row with "1" keeps the window colour.
    const QStringList marks = {QStringLiteral("@"), QString(), QStringLiteral("1")};
    for (int row = 0; row < marks.size(); ++row) {
        list->InsertItem(row, QStringLiteral("row"));
        list->SetItemText(row, 1, marks[row]);
    }
    ShowActive(&host);
    // The two columns end at x = 200, so x = 250 reads the row's background clear of any text. A
    // new picture is taken at each call, so a changed setting shows.
    const auto rowColour = [&](int row) {
        const QImage picture = list->viewport()->grab().toImage();
        return picture.pixelColor(250, list->GetItemRect(row, LVIR_BOUNDS).top + 2);
    };
    EXPECT_EQ(rowColour(0), QColor(243, 207, 218));
    EXPECT_EQ(rowColour(1), QColor(222, 222, 222));
    EXPECT_EQ(rowColour(2), ColorFromRef(GetSysColor(COLOR_WINDOW)));
    // With this fill on, row 1 gets a lighter grey and the "@" row loses its pink, so its mark no
    // longer colours it.
    list->SetEvenGraphBgFill(TRUE);
    EXPECT_EQ(rowColour(1), QColor(233, 233, 233));
    EXPECT_EQ(rowColour(0), ColorFromRef(GetSysColor(COLOR_WINDOW)));

    struct Case {
        int column;
        const char* text;
        bool group;
        COLORREF colour;
    };
    // An up mark gives red and a down mark blue, whether it leads the text or ends it, and the
    // group setting does not override "▼3". Unmarked text is black without the group; with it the
    // column decides, red for 1 and orange for 8.
    const Case cases[] = {
        {1, "▲ 100", false, RGB(255, 0, 0)}, {1, "12 ＋", false, RGB(255, 0, 0)}, {2, "▼3", true, RGB(0, 0, 255)},
        {1, "－5", false, RGB(0, 0, 255)},   {1, "5", false, RGB(0, 0, 0)},      {1, "5", true, RGB(255, 0, 0)},
        {8, "5", true, RGB(255, 165, 0)},
    };
    for (const Case& c : cases) {
        list->SetHeadGroup(c.group);
        EXPECT_EQ(list->CellTextColour(c.column, QString::fromUtf8(c.text)), c.colour) << c.text;
    }
}

TEST(ColorStatic, BlinkPeriodsBySpeed)
{
    CColorStatic label;
    EXPECT_EQ(label.GetTextColor(), GetSysColor(COLOR_BTNTEXT));
    label.SetTextColor(RGB(1, 2, 3));
    // All bits set is not a colour but a request to return to the system's button text colour, and
    // it discards the colour set just before.
    label.SetTextColor(0xFFFFFFFF);
    EXPECT_EQ(label.GetTextColor(), GetSysColor(COLOR_BTNTEXT));
    struct Case {
        UINT speed;
        int period;
    };
    // Speeds 0, 1 and 2 are steps of 2000, 1000 and 500 milliseconds; 300 is taken as the period
    // itself.
    for (const Case c : {Case{0, 2000}, Case{1, 1000}, Case{2, 500}, Case{300, 300}}) {
        label.StartBkBlink(TRUE, c.speed);
        EXPECT_EQ(label.BlinkPeriod(), c.period) << c.speed;
    }
    // One timer for both kinds: stopping the text blink stops it.
    label.StartTextBlink(FALSE, 0);
    // A period of 0 means that no timer is running.
    EXPECT_EQ(label.BlinkPeriod(), 0);
    EXPECT_EQ(CColorStatic::GetVersionI(), 10);
}

TEST(LinePatternEditor, PointCountsChecksAndNormalising)
{
    CLinePTCtrl editor;
    // The second argument decides what happens to existing points: 0 sets them all to level 8,
    // while 1 keeps them and gives 8 to the added ones.
    editor.SetLineNum(5, 0);
    EXPECT_EQ(editor.GetLineNum(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(editor.GetLineData(i), 8);
    editor.SetLineData(0, 3);
    editor.SetLineNum(7, 1);
    EXPECT_EQ(editor.GetLineData(0), 3); // kept
    EXPECT_EQ(editor.GetLineData(6), 8);
    editor.SetLineNum(7, 0);
    EXPECT_EQ(editor.GetLineData(0), 8); // all reset
    // Seven points have the indices 0 to 6. Writing to 7 is refused with false, and reading at -1
    // returns -1, a value below the levels used here.
    EXPECT_FALSE(editor.SetLineData(7, 1));
    EXPECT_EQ(editor.GetLineData(-1), -1);

    struct Case {
        std::vector<int> levels;
        bool valid;
        std::vector<int> made;
    };
    // A valid pattern changes direction at each inner point. In 8, 12, 14, 4 the 12 lies on the
    // way up to 14 and is dropped; 10, 6, 2, 9, 12, 15 keeps its ends and the turn at 2; of two
    // equal neighbours one goes. A single point has nothing to break the rule.
    const Case cases[] = {
        {{8, 12, 4, 10}, true, {8, 12, 4, 10}},
        {{8, 12, 14, 4}, false, {8, 14, 4}},
        {{10, 6, 2, 9, 12, 15}, false, {10, 2, 15}},
        {{3, 9, 9, 1}, false, {3, 9, 1}},
        {{5}, true, {5}},
    };
    for (const Case& c : cases) {
        editor.SetLineNum(int(c.levels.size()), 0);
        for (size_t i = 0; i < c.levels.size(); ++i)
            editor.SetLineData(int(i), c.levels[i]);
        // The check has to come before MakeLine, which rewrites the points. The remainder in the
        // message keeps the index valid for the one-point case, where 1 % 1 is 0.
        EXPECT_EQ(bool(editor.LineCheck()), c.valid) << c.levels.size() << " " << c.levels[1 % c.levels.size()];
        editor.MakeLine();
        std::vector<int> made;
        // The count is read again at each step because MakeLine lowers it when it drops points.
        for (int i = 0; i < editor.GetLineNum(); ++i)
            made.push_back(editor.GetLineData(i));
        EXPECT_EQ(made, c.made);
    }

    // The box recorder has to exist before MakeLine is called, as the message would otherwise wait
    // for a user.
    AnsweredMessageBoxes boxes;
    // Three equal levels have no turn to keep, so the editor reports that the pattern cannot be
    // changed and leaves all three points.
    editor.SetLineNum(3, 0); // 8, 8, 8
    editor.MakeLine();
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("현재 패턴은 수정할수 없습니다")});
    EXPECT_EQ(editor.GetLineNum(), 3);
}

TEST(RGBButton, StartsInTheSystemButtonColours)
{
    CRGBButton button;
    EXPECT_EQ(button.GetFillColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(button.GetTextColor(), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(button.GetFrameColor(), GetSysColor(COLOR_BTNSHADOW));
    button.resize(60, 20);
    const QImage picture = button.grab().toImage();
    // The point lies inside the frame, so it reads the fill colour and not the shadow colour of
    // the border.
    EXPECT_EQ(picture.pixelColor(30, 5), ColorFromRef(GetSysColor(COLOR_BTNFACE)));
}

TEST(ScreenBitmap, AnInchOfPictureIsNinetySixPixels)
{
    // 2540 HIMETRIC (one inch) on a 96-pixels-per-inch screen.
    QImage image(300, 150, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The file holds 300 dots per inch, stored per metre: 300 / 0.0254 is about 11811. So 300 x
    // 150 dots are 1 x 0.5 inch, which gives 96 x 48 screen pixels.
    image.setDotsPerMeterX(qRound(300 / 0.0254));
    image.setDotsPerMeterY(qRound(300 / 0.0254));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("inch.png"));
    ASSERT_TRUE(image.save(path));
    CScreenBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadImageW(path, RGB(255, 255, 255)));
    EXPECT_EQ(bitmap.GetBitmap().width(), 96);
    EXPECT_EQ(bitmap.GetBitmap().height(), 48);
    // A missing file is answered with false, not with an empty bitmap.
    EXPECT_FALSE(bitmap.LoadImageW(dir.filePath(QStringLiteral("missing.png")), 0));
    // A file claiming one dot per metre would be 300 m wide: refused, the bitmap kept.
    QImage tiny(300, 10, QImage::Format_RGB32);
    tiny.fill(Qt::red);
    tiny.setDotsPerMeterX(1);
    tiny.setDotsPerMeterY(1);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(tiny.save(&buffer, "PNG"));
    EXPECT_FALSE(bitmap.LoadFromMemory(reinterpret_cast<const BYTE*>(png.constData()), int(png.size()), 0));
    EXPECT_EQ(bitmap.GetBitmap().width(), 96);
    // Both sides within the limit, but 19,892 x 19,892 pixels (1.5 GB): refused, the bitmap kept.
    QImage wide(300, 300, QImage::Format_RGB32);
    wide.fill(Qt::green);
    // At 57 dots per metre 300 dots are about 5.26 m, and 5.26 / 0.0254 * 96 gives the 19,892
    // pixels. The test shows that the area is bounded as well as the sides.
    wide.setDotsPerMeterX(57);
    wide.setDotsPerMeterY(57);
    png.clear();
    // Clearing the array does not move the buffer's write position. Without going back to 0 the
    // new picture would start behind a gap and would not be read as a PNG.
    buffer.seek(0);
    ASSERT_TRUE(wide.save(&buffer, "PNG"));
    EXPECT_FALSE(bitmap.LoadFromMemory(reinterpret_cast<const BYTE*>(png.constData()), int(png.size()), 0));
    EXPECT_EQ(bitmap.GetBitmap().width(), 96);
    // Bytes in no known format give a null image, which callers can test for.
    const QByteArray junk("not a picture");
    EXPECT_TRUE(CScreenBitmap::LoadFromBuffer(reinterpret_cast<const BYTE*>(junk.data()), int(junk.size())).isNull());
}

namespace {

QByteArray PictureFile(const QImage& image, const char* format)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    // This is EXPECT and not ASSERT because ASSERT returns without a value, which a function
    // returning a QByteArray cannot do.
    EXPECT_TRUE(image.save(&buffer, format));
    return file;
}

QImage Decoded(const QByteArray& file)
{
    return CScreenBitmap::LoadFromBuffer(reinterpret_cast<const BYTE*>(file.constData()), int(file.size()));
}

} // namespace

TEST(ScreenBitmap, AFileThatCannotHoldItsClaimedPictureIsRefusedAndAWholeOneReads)
{
    // One colour packs as tightly as the format's packing goes, so the whole files stand at
    // the bound: each still reads; cut short, each is refused.
    struct Case {
        const char* format;
        QImage::Format pixels;
        int side;
    };
    for (const Case& c : {Case{"PNG", QImage::Format_RGB32, 1200}, Case{"PNG", QImage::Format_Mono, 2000},
                          Case{"BMP", QImage::Format_RGB32, 300}}) {
        QImage image(c.side, c.side, c.pixels);
        image.fill(0);
        const QByteArray whole = PictureFile(image, c.format);
        const QImage read = Decoded(whole);
        EXPECT_EQ(read.size(), QSize(c.side, c.side)) << c.format << " " << c.side;
        // The first quarter still contains the header with the full size, so the claim is intact
        // and the refusal must come from the missing picture data.
        EXPECT_TRUE(Decoded(whole.left(whole.size() / 4)).isNull()) << c.format << " " << c.side;
    }
    // A bitmap stored top down claims a negative height: bounded the same way.
    QImage topDown(300, 300, QImage::Format_RGB32);
    topDown.fill(0);
    QByteArray bmp = PictureFile(topDown, "BMP");
    const qint32 negative = -300;
    // The height field of a BMP starts at byte 22: 14 bytes of file header, then 4 for the info
    // header's size and 4 for the width. A negative value means that the top row is stored first,
    // and the decoded size still has to be 300 high.
    std::memcpy(bmp.data() + 22, &negative, 4);
    EXPECT_EQ(Decoded(bmp).size(), QSize(300, 300));
    EXPECT_TRUE(Decoded(bmp.left(bmp.size() / 4)).isNull());
    // A file too short for its headers holds no picture.
    EXPECT_TRUE(Decoded(bmp.left(40)).isNull());
    // The screen size a picture is rendered to, as the bitmap gets it; none when refused.
    QImage inch(300, 150, QImage::Format_RGB32);
    inch.fill(Qt::blue);
    inch.setDotsPerMeterX(qRound(300 / 0.0254));
    inch.setDotsPerMeterY(qRound(300 / 0.0254));
    EXPECT_EQ(CScreenBitmap::ScreenSize(inch), QSize(96, 48));
    // The width alone is made too large here, while the height keeps its normal resolution; one
    // side over the limit is enough for an empty size.
    inch.setDotsPerMeterX(1);
    EXPECT_TRUE(CScreenBitmap::ScreenSize(inch).isEmpty());
    EXPECT_TRUE(CScreenBitmap::ScreenSize(QImage()).isEmpty());
}

TEST(ScrollHelper, PagesPositionsAndWheelSteps)
{
    QScrollArea area;
    // Without a frame the page equals the area's full 400 x 300, which makes the expected numbers
    // exact.
    area.setFrameShape(QFrame::NoFrame);
    area.resize(400, 300);
    area.show();
    CScrollHelper helper;
    helper.AttachWnd(&area);
    helper.SetDisplaySize(1000, 800);
    EXPECT_EQ(helper.GetPageSize(), CSize(400, 300));
    // The range is the display less one page, 1000 - 400 = 600.
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 600);
    EXPECT_EQ(area.horizontalScrollBar()->pageStep(), 400);

    // The request for 5000 is cut to the end of the range, not refused.
    helper.OnHScroll(CScrollHelper::SB_THUMBTRACK, 5000, nullptr);
    EXPECT_EQ(helper.GetScrollPos().cx, 600); // display - page by scroll messages
    helper.OnSize(0, 400, 300);
    EXPECT_EQ(helper.GetScrollPos().cx, 599); // display - page - 1 after a resize
    helper.OnVScroll(CScrollHelper::SB_LINEDOWN, 0, nullptr);
    EXPECT_EQ(helper.GetScrollPos().cy, 60);
    // A page step moves by the page height, 60 + 300 = 360, while the line step before it moved
    // 60.
    helper.OnVScroll(CScrollHelper::SB_PAGEDOWN, 0, nullptr);
    EXPECT_EQ(helper.GetScrollPos().cy, 360);

    struct Case {
        int linesPerNotch;
        short delta;
        int moved;
    };
    // A negative delta scrolls down. One notch of 3 lines moves one step of 60; two notches of 5
    // lines are 10 lines and move 180, which fits one step per three lines with the odd line
    // dropped.
    for (const Case c : {Case{3, -120, 60}, Case{5, -240, 180}, Case{3, 120, -60}}) {
        helper.ScrollToOrigin(true, true);
        // Starting at 240 leaves room both ways in the range of 0 to 500, so the ends do not cut
        // the largest moves, 240 + 180 = 420 and 240 - 60 = 180.
        helper.OnVScroll(CScrollHelper::SB_THUMBPOSITION, 240, nullptr);
        QApplication::setWheelScrollLines(c.linesPerNotch);
        const int before = helper.GetScrollPos().cy;
        EXPECT_TRUE(helper.OnMouseWheel(0, c.delta, CPoint(0, 0)));
        EXPECT_EQ(helper.GetScrollPos().cy - before, c.moved) << c.linesPerNotch << " " << c.delta;
    }
    // The wheel setting belongs to the whole application, so it is set to 3 again for the tests
    // that follow.
    QApplication::setWheelScrollLines(3);
    helper.ScrollToOrigin(true, true);
    EXPECT_EQ(helper.GetScrollPos(), CSize(0, 0));
    // After detaching there is nothing to scroll, so a wheel message is reported as not handled.
    helper.DetachWnd();
    EXPECT_FALSE(helper.OnMouseWheel(0, 120, CPoint(0, 0)));
}

TEST(LinePatternEditor, DraggingAPointStopsAtTheTopLevel)
{
    QWidget host;
    auto* editor = new CLinePTCtrl(&host);
    editor->setGeometry(0, 0, 240, 120);
    editor->SetLineNum(3, 0);
    ShowActive(&host);
    // Point 1 lies at x = 2 * width / 4, level 8.
    const double rh = 120 / 6.0;
    // Here rh is 20, a level is rh / 4 = 5 pixels high and level 0 lies rh / 2 = 10 above the
    // bottom. Level 8 is therefore at y = 120 - 10 - 40 = 70.
    const QPoint start(120, int(120 - rh / 2 - 8 * rh / 4));
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        // A move event names no button of its own; what is held down travels in the buttons
        // argument, and the drag depends on that.
        QMouseEvent event(type, at, editor->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(editor, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    ASSERT_TRUE(editor->IsDragging());
    // Two levels are 10 pixels, and the extra one guards against rounding: y = 59 is 51 pixels
    // above level 0, or 10.2 levels, which gives 10.
    send(QEvent::MouseMove, start - QPoint(0, int(2 * rh / 4) + 1), Qt::LeftButton);
    EXPECT_EQ(editor->GetLineData(1), 10);
    // Far above the editor the level stops at 19, and moving further up must not change it, so the
    // pointer may leave the widget during a drag.
    send(QEvent::MouseMove, QPoint(120, -500), Qt::LeftButton);
    EXPECT_EQ(editor->GetLineData(1), 19);
    send(QEvent::MouseMove, QPoint(120, -900), Qt::LeftButton);
    EXPECT_EQ(editor->GetLineData(1), 19);
    send(QEvent::MouseButtonRelease, QPoint(120, -900), Qt::NoButton);
    EXPECT_FALSE(editor->IsDragging());

    editor->EnableMode(FALSE);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    EXPECT_FALSE(editor->IsDragging());
}

// From position 3 on, the slider draws its own ticks along its bottom row: one every third
// pixel from x = 5; below 3 the style's ticks, which do not follow that spacing.
TEST(SliderCtrlEx, FineTicksFromPositionThree)
{
    CSliderCtrlEx slider;
    slider.setRange(0, 10);
    slider.resize(200, 30);
    const QColor ink = slider.palette().color(QPalette::WindowText);
    // The slider is drawn again for each call, so the columns reflect its present value; they come
    // out in ascending order, which the comparisons rely on.
    const auto inkedColumns = [&](int row) {
        const QImage picture = slider.grab().toImage();
        std::vector<int> columns;
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, row) == ink)
                columns.push_back(x);
        return columns;
    };
    std::vector<int> fine;
    // At a width of 200, i runs from 0 to 189, so the ticks lie at x = 5, 8, 11 and so on up to
    // 194.
    for (int i = 0; i <= slider.width() - 10; i += 3)
        fine.push_back(i + 5);
    const int bottom = slider.height() - 1;

    // 3 is the lowest value with the slider's own ticks; the 2 set at the end is the highest
    // without them.
    slider.setValue(3);
    EXPECT_EQ(inkedColumns(bottom), fine);
    // Marks of 2, 3 and 4 pixels: every twelfth pixel reaches four rows up, every sixth three.
    std::vector<int> sixth;
    std::vector<int> twelfth;
    // Multiples of 12 go to the longest marks and the remaining multiples of 6 to the middle ones:
    // x = 5, 17, 29 against 11, 23, 35.
    for (int i = 0; i <= slider.width() - 10; i += 6)
        (i % 12 == 0 ? twelfth : sixth).push_back(i + 5);
    std::vector<int> threeUp = inkedColumns(bottom - 2);
    std::vector<int> expectedThree = twelfth;
    expectedThree.insert(expectedThree.end(), sixth.begin(), sixth.end());
    // Both longer kinds reach the third row, but their columns interleave, so the joined list has
    // to be sorted to match the left-to-right scan.
    std::sort(expectedThree.begin(), expectedThree.end());
    EXPECT_EQ(threeUp, expectedThree);
    EXPECT_EQ(inkedColumns(bottom - 3), twelfth);

    slider.setValue(2);
    EXPECT_NE(inkedColumns(bottom), fine);
}

} // namespace
