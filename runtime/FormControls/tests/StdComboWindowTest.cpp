/*
 * Checks what a combo does through its window: history rows kept in a database file, the height of
 * the dropped list, keys and wheel, painting, report printing, and the kept selection. Painting
 * and printing are judged by sampling pixels of a grabbed window, a canvas or a PDF page. The
 * fixture's script, form and application objects steer the control, for example into design mode
 * or loading. Setting ComboStyle makes a new window, so a window pointer taken earlier has to be
 * fetched again.
 */
#include "FormControls/StdComboCtrl.h"

#include "ExternalTool.h"
#include "FakeApplication.h"
#include "PixelCanvas.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "ReportPdfPage.h"
#include "SqliteFileApplication.h"
#include "StdComboFixture.h"
#include "platform/SystemMetrics.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace {

using StdComboWindowTest = StdComboFixture;

// The three colours lie far apart, so a sampled pixel tells which part of the combo painted it,
// even with some tolerance.
constexpr COLORREF kComboRed = RGB(255, 0, 0);
constexpr COLORREF kComboGreen = RGB(0, 160, 0);
constexpr COLORREF kComboBlue = RGB(0, 0, 255);



// The pixels that are not white.
int ComboInked(PixelCanvas& canvas)
{
    // Taking the white pixels from the whole area counts ink of any colour. An untouched 300 by
    // 100 canvas gives 30000 - 30000 = 0.
    const int area = canvas.Done().width() * canvas.Done().height();
    return area - canvas.Count(kWhite);
}


} // namespace

TEST_F(StdComboWindowTest, MenuHistoryRoundTripsThroughTheLocalDatabase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("local.db"));
    SqliteFileApplication application(path);
    // The control reaches the database through the form's application, so this has to be set
    // before the first history call.
    form.application = &application;
    ASSERT_TRUE(Create());

    // The table does not exist yet: the first call makes it.
    const QString texts[] = {QStringLiteral("삼성"), QStringLiteral("it's"),
                             QStringLiteral("x'); DROP TABLE HISTORY_MENU2; --")};
    // The quote in the second text and the SQL in the third must be stored as plain text: the
    // query after the loop still finds the table with all three rows.
    for (const QString& text : texts) {
        void* result = nullptr;
        ASSERT_EQ(CallMethod("SetMenuHistory", {text}, result), 1);
        EXPECT_EQ(FakeScript::ValueOf(result), QVariant(true)) << text.toStdString();
        EXPECT_EQ(combo.GetComboWindow()->currentIndex(), 0);
        EXPECT_EQ(combo.GetComboWindow()->currentText(), text) << "the newest text first, selected";
    }
    // Sorted by rowid the rows come in the order they were stored, which is the reverse of the
    // order in the combo.
    EXPECT_EQ(RunSqlite(path, QStringLiteral("SELECT findstring FROM HISTORY_MENU2 ORDER BY rowid;")),
              QStringLiteral("삼성\nit's\nx'); DROP TABLE HISTORY_MENU2; --"));

    // A text stored again moves to the front; rows written by another program are read too.
    RunSqlite(path, QStringLiteral("INSERT INTO HISTORY_MENU2 VALUES('old''s', '2000-01-01 00:00:00');"));
    void* result = nullptr;
    ASSERT_EQ(CallMethod("SetMenuHistory", {QStringLiteral("삼성")}, result), 1);
    ASSERT_EQ(CallMethod("GetMenuHistory", {}, result), 1);
    EXPECT_EQ(FakeScript::ValueOf(result), QVariant(true));
    // Three stored texts and the one added from outside make 4; storing the first text again must
    // not add a fifth.
    EXPECT_EQ(combo.GetComboWindow()->count(), 4);
    EXPECT_EQ(combo.GetComboWindow()->itemText(0), QStringLiteral("삼성"));
    EXPECT_EQ(combo.GetComboWindow()->itemText(3), QStringLiteral("old's"));
    // A history row has no separate key, so its text is its key.
    EXPECT_EQ(combo.KeyOfRow(3), QStringLiteral("old's"));
}

TEST_F(StdComboWindowTest, TheDroppedListShowsAtMostCountOfShowItemRowsEvenWhenEmpty)
{
    struct Case {
        const char* name;
        const char* list;
        int showItems;
        int rows;
    };
    // The height follows the smaller of the row count and CountOfShowItem, except that an empty
    // list takes the full CountOfShowItem. With rows 17 high and 2 for the frame, three items give
    // 3 * 17 + 2 = 53, and an empty list with 5 gives 87.
    const Case cases[] = {
        {"empty", "", 5, 5},
        {"three items", "1:a;2:b;3:c", 5, 3},
        {"twelve items", "1:a;2:b;3:c;4:d;5:e;6:f;7:g;8:h;9:i;10:j;11:k;12:l", 5, 5},
        {"twelve items, eight shown", "1:a;2:b;3:c;4:d;5:e;6:f;7:g;8:h;9:i;10:j;11:k;12:l", 8, 8},
    };
    ASSERT_TRUE(Create());
    ShowActive();
    auto* window = combo.GetComboWindow();
    const int row = combo.RowHeight();
    EXPECT_EQ(row, 17) << "17 + 6 - 6 at scale 1 without zoom";
    for (const Case& c : cases) {
        Set("CountOfShowItem", QString::number(c.showItems));
        Set("DataFile", QString::fromUtf8(c.list));
        // The key press has to reach the combo, which needs the focus each time round.
        window->setFocus();
        QTest::keyClick(window, Qt::Key_Down);
        // The view sits inside a popup widget, and it is the height of that popup, frame included,
        // that is compared.
        QWidget* list = window->view()->parentWidget();
        ASSERT_TRUE(list->isVisible()) << c.name;
        EXPECT_EQ(combo.m_nDroppedHeight, c.rows * row + 2) << c.name;
        EXPECT_EQ(list->height(), c.rows * row + 2) << c.name;
        EXPECT_EQ(combo.NeedUpDownKey(), 1) << c.name;
        // The list has to be closed before the next case, whose Down key is expected to open it
        // again.
        window->hidePopup();
        EXPECT_EQ(combo.NeedUpDownKey(), 0) << c.name;
    }
}

TEST_F(StdComboWindowTest, KeysWheelAndTheDropDownStyleEdit)
{
    Set("DataFile", QStringLiteral("1:a;2:b;3:c"));
    Set("UseWheel", QStringLiteral("0"));
    Set("LinkIOType", QStringLiteral("1"));
    Set("LinkInfoKey", QStringLiteral("K"));
    ASSERT_TRUE(Create());
    combo.AfterLoad();
    ShowActive();
    auto* window = combo.GetComboWindow();
    // Row 1 of three leaves room in both directions, so a wheel step that got through would show.
    window->setCurrentIndex(1);
    window->setFocus();

    // The wheel is swallowed.
    QWheelEvent wheel(QPointF(20, 10), window->mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &wheel);
    EXPECT_EQ(window->currentIndex(), 1);
    Set("UseWheel", QStringLiteral("1"));
    QApplication::sendEvent(window, &wheel);
    EXPECT_EQ(window->currentIndex(), 2);

    // Enter in the list style ends the selection: event, key, next tab stop.
    script.calls.clear();
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnSelchange")});
    // The broadcast carries the key of the selected row, 3, while CurItem below is its index, 2.
    EXPECT_EQ(form.linkBroadcasts.last().text, QStringLiteral("K\t3\n"));
    EXPECT_EQ(form.nextTabCount, 1);
    EXPECT_EQ(Get("CurItem"), QStringLiteral("2"));

    // ComboStyle 1 makes the window again, same id and holder, with an edit inside.
    EXPECT_EQ(window->lineEdit(), nullptr);
    const int id = combo.GetControlId();
    Set("ComboStyle", QStringLiteral("1"));
    // The old pointer no longer stands for the combo's window.
    window = combo.GetComboWindow();
    ASSERT_NE(window->lineEdit(), nullptr);
    EXPECT_EQ(combo.GetControlId(), id);
    EXPECT_EQ(window->parentWidget(), &parent);
    EXPECT_EQ(window->count(), 3);
    // Grabbing makes Qt lay out and paint the new window before the edit's position is read.
    window->grab();
    const int w = GetSystemMetrics(SM_CXHTHUMB) - 4;
    // QRect takes both corners as inside the rectangle, hence the extra -1 on the right and at the
    // bottom. In a window 23 high the edit would run from y = 6 to 23 - 4 - 1 = 18. The width w of
    // the drop button is kept free on the right.
    EXPECT_EQ(window->lineEdit()->geometry(), QRect(QPoint(5, 6), QPoint(window->width() - w - 5 - 1, window->height() - 4 - 1)));

    // Enter in the edit style fires OnEnter and publishes the current key.
    window->setFocus();
    script.calls.clear();
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(Events(), QStringList{QStringLiteral("OnEnter")});
    EXPECT_EQ(form.linkBroadcasts.last().text, QStringLiteral("K\t3\n"));
    TypeCharacters(window, QStringLiteral("z"));
    EXPECT_EQ(Events().last(), QStringLiteral("OnChange"));
}

TEST_F(StdComboWindowTest, PaintingUsesTheSkinColoursHoverAndDisabledStates)
{
    combo.m_BackColor = kComboRed;
    // The brush holds a colour of its own beside m_BackColor, so both are set to the same red.
    combo.m_hBackBrush = kComboRed;
    combo.m_BorderColor = kComboBlue;
    combo.m_ForeColor = kComboBlue;
    // m_Color4 is expected as the frame under the mouse, m_Color7 as the disabled frame and
    // m_Color8 as the disabled background.
    combo.m_Color4 = kComboGreen;
    combo.m_Color7 = RGB(80, 80, 80);
    combo.m_Color8 = RGB(200, 200, 200);
    Set("DataFile", QStringLiteral("1:Wide selected text"));
    ASSERT_TRUE(Create());
    combo.AfterLoad();
    ShowActive();
    auto* window = combo.GetComboWindow();
    window->setCurrentIndex(0);

    QImage image = window->grab().toImage();
    // Halfway down, x = 0 lies on the left frame, away from the corners.
    const int mid = image.height() / 2;
    EXPECT_TRUE(NearInPdf(image.pixelColor(0, mid), kComboBlue)) << "the frame in BorderColor";
    EXPECT_TRUE(NearInPdf(image.pixelColor(3, 3), kComboRed)) << "the background";
    int text = 0;
    // The background is pure red with no blue in it, so a pixel with a high blue part can only
    // come from the text, smoothed edges included.
    for (int x = 5; x < 80; ++x)
        text += NearInPdf(image.pixelColor(x, mid), kComboBlue) || image.pixelColor(x, mid).blue() > 128;
    EXPECT_GT(text, 0) << "the selected row's text";

    // Under the mouse the frame takes the hover colour.
    QTest::mouseMove(window, QPoint(20, mid));
    // The mouse is moved first because the combo must find it over its window when this call
    // updates the hover state.
    combo.OnMouseMove();
    image = window->grab().toImage();
    EXPECT_TRUE(NearInPdf(image.pixelColor(0, mid), kComboGreen));

    // In the DropDown style the edit child is an "Edit" window of the combo: over it the
    // combo stays hot; off both, the frame is plain again.
    Set("ComboStyle", QStringLiteral("1"));
    window = combo.GetComboWindow();
    ShowActive();
    QLineEdit* edit = window->lineEdit();
    ASSERT_NE(edit, nullptr);
    // Lays out the edit, whose centre is the next mouse target.
    window->grab();
    EXPECT_EQ(GetClassName(WindowFromObject(edit)), QStringLiteral("Edit"));
    QTest::mouseMove(edit, edit->rect().center());
    ASSERT_TRUE(edit->underMouse());
    image = window->grab().toImage();
    EXPECT_TRUE(NearInPdf(image.pixelColor(0, mid), kComboGreen)) << "hot over the edit child";
    // This point near the corner of the form's window is outside both the combo and its edit, so
    // the leave call finds neither under the mouse.
    QTest::mouseMove(&parent, QPoint(parent.width() - 2, parent.height() - 2));
    combo.OnMouseLeave();
    image = window->grab().toImage();
    EXPECT_TRUE(NearInPdf(image.pixelColor(0, mid), kComboBlue)) << "plain off the combo";

    // A theme change takes the theme's colours and gives the list its new ones.
    combo.OnThemeChanged();
    EXPECT_EQ(COLORREF(combo.m_BackColor), combo.m_hBackBrush);
    CColorRes themeBack;
    // The expected colour is read from the same resource instead of being written here, so the
    // check follows the theme.
    themeBack.FromID(412);
    EXPECT_EQ(COLORREF(combo.m_BackColor), COLORREF(themeBack));
    // The popup around the list gets its background as a property named "BackColor".
    EXPECT_EQ(window->view()->parentWidget()->property("BackColor").toUInt(), uint(COLORREF(themeBack)));
    image = window->grab().toImage();
    EXPECT_EQ(RefFromColor(image.pixelColor(3, 3)), COLORREF(themeBack));
    // The theme change has replaced the colours, so the two for the disabled state are set again.
    combo.m_Color7 = RGB(80, 80, 80);
    combo.m_Color8 = RGB(200, 200, 200);

    window->setEnabled(false);
    // Clears any hover state, so that the frame shows the disabled colour alone.
    combo.OnMouseLeave();
    image = window->grab().toImage();
    EXPECT_TRUE(NearInPdf(image.pixelColor(0, mid), RGB(80, 80, 80))) << "the disabled frame";
    EXPECT_TRUE(NearInPdf(image.pixelColor(3, 3), RGB(200, 200, 200))) << "the disabled background";
}

TEST_F(StdComboWindowTest, AReportPagePrintsTheComboOnThePageOfItsBottom)
{
    combo.m_BackColor = kComboRed;
    combo.m_ForeColor = RGB(0, 0, 0);
    combo.m_BorderColor = kComboBlue;
    Set("DataFile", QStringLiteral("1:PRINTED"));
    combo.m_rcReal = CRealRect(20, 20, 220, 40);
    // Copies m_rcReal for printing, so it has to come after the new rectangle is set.
    combo.CopyRtRectToPrintRect();
    ASSERT_TRUE(Create());
    combo.AfterLoad();

    // With no selection text-only printing draws nothing.
    {
        PixelCanvas canvas(300, 100, kWhite);
        CPrintInfo info;
        info.m_nCurPage = 1;
        info.m_rectDraw = CRect(0, 0, 300, 100);
        // The last argument asks for text-only printing, and the one before it prints all pages
        // whatever the current page is. The third is the page height.
        combo.ReportPrint(&canvas.painter, &info, 100, 1.0, 0, 0, 1);
        EXPECT_EQ(ComboInked(canvas), 0);
    }
    combo.GetComboWindow()->setCurrentIndex(0);

    QTemporaryDir dir;
    const QImage page = PrintOnePdfPage(dir, [&](QPainter& painter, CPrintInfo& info, double scale) {
        EXPECT_EQ(combo.ReportGetMaxPage(1000), 1);
        // The bottom edge at 40 lies past a page height of 30 and so falls on page 2; with 1000 it
        // is still on page 1.
        EXPECT_EQ(combo.ReportGetMaxPage(30), 2) << "its bottom lies on the second page";
        combo.ReportPrint(&painter, &info, 1000, scale, 0, 0, 0);
    });
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(NearInPdf(page.pixelColor(150, 30), kComboRed)) << "the background";
    EXPECT_TRUE(NearInPdf(page.pixelColor(150, 60), kWhite)) << "one item high";
    int ink = 0;
    // The area scanned lies inside the frame. Pure red has a lightness of about 127, so a limit of
    // 80 counts the black text and not the background.
    for (int y = 22; y < 36; ++y)
        for (int x = 24; x < 150; ++x)
            ink += page.pixelColor(x, y).lightness() < 80;
    EXPECT_GT(ink, 10) << "the selected text";

    // On a page of 30 the combo belongs to page 2: page 1 skips it unless all pages print.
    CPrintInfo one;
    one.m_nCurPage = 1;
    one.m_rectDraw = CRect(0, 0, 300, 30);
    PixelCanvas skipped(300, 30, kWhite);
    combo.ReportPrint(&skipped.painter, &one, 30, 1.0, 0, 0, 0);
    EXPECT_EQ(ComboInked(skipped), 0);
    PixelCanvas all(300, 30, kWhite);
    combo.ReportPrint(&all.painter, &one, 30, 1.0, 0, 1, 0);
    // Moved up by one page: the item's 17 pixels from -10 to 7.
    EXPECT_EQ(all.At(20, 3), kComboBlue) << "the frame";
    EXPECT_EQ(all.At(100, 3), kComboRed);
    // The rectangle is 20 high and would reach 40 - 30 = 10 on this page. White at 8 shows that
    // the height of one item is used instead.
    EXPECT_EQ(all.At(100, 8), kWhite);
}

TEST_F(StdComboWindowTest, KeptCurItemIsShownAfterLoadingAndDesignHitTestsTheField)
{
    Set("DataFile", QStringLiteral("1:a;2:b"));
    // There is no window yet, so the index is kept and applied once the rows are loaded.
    Set("CurItem", QStringLiteral("1"));
    ASSERT_EQ(combo.SetBind(QStringLiteral("Selected"), &selected), 1);
    form.loading = 1;
    ASSERT_TRUE(Create());
    combo.FindBindables();
    combo.AfterLoad();
    EXPECT_EQ(combo.GetComboWindow()->currentIndex(), 1);
    // Row 1 has key 2, and the bound field gets that key even while the form loads.
    EXPECT_EQ(selected.values, QStringList{QStringLiteral("2")});
    EXPECT_TRUE(Events().isEmpty()) << "no events while the form loads";
    // The link value here is the row's index, 1, and not its key, 2.
    EXPECT_EQ(combo.GetLinkValue(), QStringLiteral("1"));

    // A kept index beyond the rows is dropped.
    Set("CurItem", QStringLiteral("5"));
    // Two rows allow 0 and 1, so the kept 5 becomes -1, no selection.
    combo.AfterLoad();
    EXPECT_EQ(combo.m_nCurItem, -1);

    // The kept value is the shown row.
    combo.GetComboWindow()->setCurrentIndex(0);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_EQ(combo.OnSaveKeepValue(file, 0, 0), 1);
    const QByteArray bytes = file.data();
    // The saved text is UTF-16 with two bytes to a unit, hence the size divided by 2.
    EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2)
                    .contains(QStringLiteral("CurItem=\"0\"")));

    // In the designer the list does not drop; only the selection field is hit.
    script.enabled = 0;
    combo.GetComboWindow()->showPopup();
    EXPECT_FALSE(combo.GetComboWindow()->view()->isVisible());
    // The combo covers y from 10 to 33 on the form: 30 is inside the field, while 60 is where a
    // dropped list would be.
    CPoint inField(50, 30);
    CPoint below(50, 60);
    EXPECT_TRUE(combo.CtrlHitTest(inField));
    EXPECT_FALSE(combo.CtrlHitTest(below)) << "only the selection field is hit, not the dropped list";
    Set("Enable", QStringLiteral("0"));
    // In the designer a combo with Enable 0 is not hit even at a point inside its field.
    EXPECT_FALSE(combo.CtrlHitTest(inField));
}
