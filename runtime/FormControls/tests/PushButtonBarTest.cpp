/*
 * Exercises a bar of push buttons from end to end: layout, script access, mouse input, painting,
 * translated texts and report printing. The bar keeps its rectangles and its texts in separate
 * arrays, whose sizes may differ, and many checks hang on which of the two sets a limit. Tests set
 * properties as text or write members directly, call Create to get a window and a fresh layout,
 * then read the rectangles, the calls recorded by the fake script, the captured log or single
 * pixels.
 */
#include "FormControls/PushBtnCtrl.h"

#include "CommonKit/XmlParser.h"
#include "LogCapture.h"
#include "Memory/MemoryImpl.h"
#include "PixelCanvas.h"
#include "ReportPdfPage.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "StdControlFixture.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {

// Distinct colours for every state, so that a pixel names the state it shows.
constexpr COLORREF kFace = RGB(200, 200, 200);
constexpr COLORREF kBorder = RGB(100, 100, 100);
constexpr COLORREF kOverFace = RGB(0, 200, 0);
constexpr COLORREF kOverBorder = RGB(0, 90, 0);
constexpr COLORREF kSelectFace = RGB(0, 0, 200);
// The disabled look adds a constant to this colour as one number, so the green part is high enough
// to overflow into blue. A lower green would not tell that sum from one made channel by channel.
constexpr COLORREF kSelectBorder = RGB(0x10, 0xE0, 0x20);
constexpr COLORREF kDownFace = RGB(200, 0, 0);
constexpr COLORREF kDisabledFace = RGB(230, 230, 0);
constexpr COLORREF kDisabledBorder = RGB(120, 120, 0);
constexpr COLORREF kFormBack = RGB(255, 255, 255);

// A button's extent along the bar: left and right, or top and bottom for a vertical bar.
using Span = std::pair<int, int>;

class PushButtonBarTest : public StdControlFixture {
protected:
    // The bar starts 150 pixels wide and 23 high, which gives the three default buttons 50 pixels
    // each.
    PushButtonBarTest()
    {
        bar.SetName(QStringLiteral("bar1"));
        bar.m_rcReal = CRealRect(10, 20, 160, 43);
        form.backColor = kFormBack;
    }

    bool Create() { return bar.Create(parent.hwnd(), &form, 100) == 1; }
    QWidget* Window() { return bar.GetCtrlWindow(); }
    // Returns what the property setter answers: 1 for taken, 0 for refused. The name must be one
    // the bar knows, as the type information is used without a check.
    int Set(const char* property, const QString& value)
    {
        return bar.GetTypeInfo(QString::fromLatin1(property))->setPropAsString(&bar, value);
    }
    QString Get(const char* property)
    {
        return bar.GetTypeInfo(QString::fromLatin1(property))->getPropAsString(&bar);
    }
    // Returns whether the method accepted its arguments; what it hands back to the script goes to
    // result, when the caller wants it.
    int Call(const char* method, QVariantList args, void** result = nullptr)
    {
        void* answer = nullptr;
        CTypeInfo* info = bar.GetTypeInfo(QString::fromLatin1(method));
        const int ok = info->doFunction(&bar, &args, info->GetFormat(), answer);
        if (result)
            *result = answer;
        return ok;
    }
    // Rectangles are relative to the bar, so the first button starts at 0 wherever the control
    // stands on the form.
    QList<Span> Spans(bool vertical = false) const
    {
        QList<Span> spans;
        for (const CRealRect& r : bar.m_arrRect)
            spans << (vertical ? Span(r.Top(), r.Bottom()) : Span(r.Left(), r.Right()));
        return spans;
    }
    // The OnClick events heard, as (old, new) pairs.
    QList<Span> Clicks() const
    {
        // Gathers the clicks since the test began; nothing clears the record in between, so
        // expected lists grow from step to step.
        QList<Span> clicks;
        for (const auto& call : script.calls) {
            if (call.function == QStringLiteral("OnClick") && call.args.size() == 2)
                clicks << Span(call.args.at(0).toInt(), call.args.at(1).toInt());
        }
        return clicks;
    }
    // Writes the members without asking for a repaint. That is enough, because Picture renders the
    // window afresh.
    void UseStateColours()
    {
        bar.m_BackColor = kFace;
        bar.m_BorderColor = kBorder;
        bar.m_clrBackOver = kOverFace;
        bar.m_clrBorderOver = kOverBorder;
        bar.m_clrBackSelect = kSelectFace;
        bar.m_clrBorderSelect = kSelectBorder;
        bar.m_clrBackDown = kDownFace;
        bar.m_Color8 = kDisabledFace;
        bar.m_Color7 = kDisabledBorder;
    }
    // The window as it paints now.
    QImage Picture() { return Window()->grab().toImage(); }
    COLORREF PixelAt(const QImage& image, int x, int y) { return RefFromColor(image.pixelColor(x, y)); }
    // Sends the event straight to the window with no button held, so hovering does not depend on
    // where the real pointer is.
    void Move(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), Window()->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Window(), &move);
    }
    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Window(), &leave);
    }

    // Destroyed before the fixture's parent and form, because members of the derived class go
    // first.
    CPushBtnCtrl bar;
};

} // namespace

TEST_F(PushButtonBarTest, LayoutsByWidthStyleGapAndButtonWidth)
{
    // The sets are applied in order after Create, and the order counts: ButtonWidth is taken only
    // once WidthStyle is 1. In the equal style a gap follows each button, so (150 - 3*2) / 3 = 48.
    // In the individual style the next button starts at the previous right edge + gap - 1: 40 - 1
    // = 39 without a gap, 40 + 3 - 1 = 42 with a gap of 3, and the bar ends one gap after the last
    // button, 112 + 3 = 115.
    struct Case {
        const char* what;
        QList<std::pair<const char*, QString>> sets;
        QList<Span> spans;
        int width;
        QString buttonWidth;
    };
    const Case cases[] = {
        {"a new bar of 150 pixels", {}, {{0, 50}, {50, 100}, {100, 150}}, 150, QStringLiteral("50,50,50,")},
        {"gap 2: 48 each at 0, 50 and 100, one gap after the last",
         {{"GapWidth", QStringLiteral("2")}},
         {{0, 48}, {50, 98}, {100, 148}},
         150,
         QStringLiteral("48,48,48,")},
        {"each set: neighbours share their border column",
         {{"WidthStyle", QStringLiteral("1")}, {"ButtonWidth", QStringLiteral("40,70")}},
         {{0, 40}, {39, 109}},
         109,
         QStringLiteral("40,70,")},
        {"each set with a gap of 3",
         {{"WidthStyle", QStringLiteral("1")}, {"GapWidth", QStringLiteral("3")}, {"ButtonWidth", QStringLiteral("40,70")}},
         {{0, 40}, {42, 112}},
         115,
         QStringLiteral("40,70,")},
        {"the same width splits a new width",
         {{"Width", QStringLiteral("90")}},
         {{0, 30}, {30, 60}, {60, 90}},
         90,
         QStringLiteral("30,30,30,")},
    };
    for (const Case& c : cases) {
        // One bar serves all cases, so the default rectangles of a new bar and the plain style are
        // put back before Create lays it out. Otherwise the two buttons of one case would carry
        // over into the next.
        CPushBtnCtrl fresh;
        bar.m_arrRect = fresh.m_arrRect;
        bar.m_nWidthStyle = 0;
        bar.m_nGapWidth = 0;
        bar.m_rcReal = CRealRect(10, 20, 160, 43);
        ASSERT_TRUE(Create()) << c.what;
        for (const auto& [property, value] : c.sets)
            EXPECT_EQ(Set(property, value), 1) << c.what << " " << property;
        EXPECT_EQ(Spans(), c.spans) << c.what;
        EXPECT_EQ(bar.m_rcReal.Width(), c.width) << c.what;
        EXPECT_EQ(Window()->width(), c.width) << c.what;
        // The list is read back with a comma after the last width too, unlike the text that was
        // set.
        EXPECT_EQ(Get("ButtonWidth"), c.buttonWidth) << c.what;
        EXPECT_EQ(bar.m_rcReal.Height(), 23) << c.what;
    }
    // The cases with two widths changed the rectangles but left the three texts alone.
    EXPECT_EQ(Get("Text"), QStringLiteral("Btn1,Btn2,Btn3"));
    EXPECT_EQ(Get("CurItem"), QStringLiteral("0"));

    // A zoom scales the last layout, and the next zoom starts from that layout again.
    CZoomRate twice(2.0, 1.0);
    bar.OnParentZoom(twice);
    EXPECT_EQ(Spans(), (QList<Span>{{0, 60}, {60, 120}, {120, 180}}));
    CZoomRate half(0.5, 1.0);
    bar.OnParentZoom(half);
    // Half of the laid-out 30 is 15. Had the second zoom started from the zoomed 60, the buttons
    // would be 30 wide again.
    EXPECT_EQ(Spans(), (QList<Span>{{0, 15}, {15, 30}, {30, 45}}));
}

TEST_F(PushButtonBarTest, ButtonWidthNeedsTheSetEachStyleOnceLoadedButIsTakenWhileLoading)
{
    ASSERT_TRUE(Create());
    LogCapture log;
    // The setter answers 1 although the widths are not used; the warning and the unchanged spans
    // are the only signs.
    EXPECT_EQ(Set("ButtonWidth", QStringLiteral("40,70")), 1);
    EXPECT_EQ(Spans(), (QList<Span>{{0, 50}, {50, 100}, {100, 150}}));
    const auto warnings = log.RecordsAt(QStringLiteral("WARN"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].source, QStringLiteral("PushBtnCtrl"));
    EXPECT_EQ(warnings[0].text,
              QStringLiteral("You can specify individual buttons only if the width type is individual."));

    // A form file lays the widths in whatever the style; the control does not move.
    CPushBtnCtrl loaded;
    loaded.m_rcReal = CRealRect(0, 0, 150, 23);
    // The flag must be up and the form attached before the property is set, since the bar asks its
    // form whether it is loading.
    form.loading = 1;
    loaded.SetFormCtrl(&form);
    loaded.GetTypeInfo(QStringLiteral("ButtonWidth"))->setPropAsString(&loaded, QStringLiteral("20,30,40,50"));
    // The number of widths decides the number of buttons, so the three default ones become four.
    // Their sum of 140 does not replace the control's width of 150.
    EXPECT_EQ(loaded.m_arrRect.size(), 4);
    EXPECT_EQ(loaded.m_rcReal.Width(), 150) << "nothing moves while loading";
    form.loading = 0;
}

TEST_F(PushButtonBarTest, DirectionStacksTheButtonsAndComesBack)
{
    ASSERT_TRUE(Create());
    EXPECT_EQ(Set("Direction", QStringLiteral("1")), 1);
    // Each button keeps the bar's old height of 23, so three of them make 69.
    EXPECT_EQ(Spans(true), (QList<Span>{{0, 23}, {23, 46}, {46, 69}}));
    EXPECT_EQ(bar.m_rcReal.Width(), 50) << "as wide as the first button was";
    EXPECT_EQ(bar.m_rcReal.Height(), 69);
    for (const CRealRect& r : bar.m_arrRect)
        EXPECT_EQ(std::make_pair(r.Left(), r.Right()), Span(0, 50));

    EXPECT_EQ(Set("Direction", QStringLiteral("0")), 1);
    // Turning back puts the 50-pixel buttons side by side again, and the height returns to that of
    // one button.
    EXPECT_EQ(Spans(), (QList<Span>{{0, 50}, {50, 100}, {100, 150}}));
    EXPECT_EQ(bar.m_rcReal.Height(), 23);
}

TEST_F(PushButtonBarTest, TextLengthStyleFitsEachButtonToItsText)
{
    ASSERT_TRUE(Create());
    // The gap and the style come first, so that setting the texts is what lays the buttons out to
    // their lengths.
    Set("GapWidth", QStringLiteral("4"));
    Set("WidthStyle", QStringLiteral("2"));
    Set("Text", QStringLiteral("W,A much longer text,W"));
    // Text widths depend on the font, so the checks compare the buttons with one another instead
    // of with fixed numbers.
    const QList<Span> spans = Spans();
    ASSERT_EQ(spans.size(), 3);
    EXPECT_EQ(spans[0].first, 0);
    EXPECT_EQ(spans[1].first, spans[0].second + 4);
    EXPECT_EQ(spans[2].first, spans[1].second + 4);
    const int narrow = spans[0].second - spans[0].first;
    EXPECT_EQ(spans[2].second - spans[2].first, narrow) << "equal texts, equal buttons";
    EXPECT_GT(spans[1].second - spans[1].first, 3 * narrow);
    EXPECT_GT(narrow, 4) << "the margins and the text";
    // As in the equal style, one gap follows the last button.
    EXPECT_EQ(bar.m_rcReal.Width(), spans[2].second + 4);

    // Laid out along and across, a vertical bar in this style is as wide as its widest
    // text at least (turning it only stacks the buttons at the first one's width).
    Set("Direction", QStringLiteral("1"));
    EXPECT_EQ(bar.m_rcReal.Width(), narrow);
    // Setting the style to the value it already has still runs the layout, which now takes the
    // widest text into account.
    Set("WidthStyle", QStringLiteral("2"));
    // Uses the spans taken while the bar was horizontal; less 4 pixels, the long text's width
    // there is the least the vertical bar may have.
    EXPECT_GE(bar.m_rcReal.Width(), spans[1].second - spans[1].first - 4);
}

TEST_F(PushButtonBarTest, ButtonCountGrowsAndShrinksButKeepsOneButton)
{
    bar.m_rcReal = CRealRect(10, 20, 190, 43);
    ASSERT_TRUE(Create());
    EXPECT_EQ(Spans(), (QList<Span>{{0, 60}, {60, 120}, {120, 180}}));

    // Missing texts are filled in as Btn4 and Btn5, and the 180 pixels are split by five into 36
    // each.
    EXPECT_EQ(Set("ButtonCount", QStringLiteral("5")), 1);
    EXPECT_EQ(Get("Text"), QStringLiteral("Btn1,Btn2,Btn3,Btn4,Btn5"));
    EXPECT_EQ(Spans(), (QList<Span>{{0, 36}, {36, 72}, {72, 108}, {108, 144}, {144, 180}}))
        << "laid out again to the control's width";

    // Index 4 is the last of five buttons, so the cut to two below leaves the selection pointing
    // past the end.
    EXPECT_EQ(Set("CurItem", QStringLiteral("4")), 1);
    EXPECT_EQ(Set("ButtonCount", QStringLiteral("2")), 1);
    EXPECT_EQ(Get("Text"), QStringLiteral("Btn1,Btn2"));
    EXPECT_EQ(Spans(), (QList<Span>{{0, 90}, {90, 180}}));
    EXPECT_EQ(Get("CurItem"), QStringLiteral("4")) << "kept, but no button shows it";
    UseStateColours();
    const QImage picture = Picture();
    // Points 4 pixels into the buttons at 0 and 90. Both show the normal face, so painting copes
    // with a selected index that has no button.
    EXPECT_EQ(PixelAt(picture, 4, 11), kFace);
    EXPECT_EQ(PixelAt(picture, 94, 11), kFace);

    // With more texts than the new count, the count takes the text count and no
    // rectangle is added: the fourth text has no button to show on.
    EXPECT_EQ(Set("Text", QStringLiteral("1D,1W,1M,3M")), 1);
    EXPECT_EQ(Set("ButtonCount", QStringLiteral("3")), 1);
    // ButtonCount reads the number of texts while m_arrRect still holds two, so neither may serve
    // as the bound for the other.
    EXPECT_EQ(Get("ButtonCount"), QStringLiteral("4"));
    EXPECT_EQ(bar.m_arrRect.size(), 2);

    LogCapture log;
    // Zero is raised to one instead of being refused: the setter answers 1 and the log tells of
    // the change.
    EXPECT_EQ(Set("ButtonCount", QStringLiteral("0")), 1);
    EXPECT_EQ(Get("ButtonCount"), QStringLiteral("1"));
    EXPECT_EQ(Spans(), (QList<Span>{{0, 180}})) << "one button fills the bar";
    EXPECT_EQ(log.Texts(QStringLiteral("PushBtnCtrl")), QStringList{QStringLiteral("The bar keeps at least one button.")});
}

TEST_F(PushButtonBarTest, TextsSelectionAndScriptMethodsCheckTheirIndexes)
{
    ASSERT_TRUE(Create());
    struct TextCase {
        QString set;
        QString got;
    };
    // Texts may be fewer or more than the three rectangles; the array is stored as given. The last
    // entry leaves four texts on three buttons, which the refusals below build on.
    const TextCase texts[] = {
        {QStringLiteral("X"), QStringLiteral("X")},
        {QStringLiteral("1D,1W"), QStringLiteral("1D,1W")},
        {QStringLiteral("1D,1W,1M,3M"), QStringLiteral("1D,1W,1M,3M")},
    };
    for (const TextCase& c : texts) {
        EXPECT_EQ(Set("Text", c.set), 1);
        EXPECT_EQ(Get("Text"), c.got);
    }

    // Two limits apply. A selection must be below the rectangle count, so 3 is refused, while
    // SetText and GetText go by the text count and refuse 4 but not 3.
    struct Refusal {
        const char* what;
        std::function<int()> call;
        QString log;
    };
    const Refusal refusals[] = {
        {"CurItem -2", [&] { return Set("CurItem", QStringLiteral("-2")); }, QStringLiteral("It is not a selectable range.")},
        {"CurItem = rectangle count", [&] { return Set("CurItem", QStringLiteral("3")); },
         QStringLiteral("It is not a selectable range.")},
        {"SetCurItem(3)", [&] { return Call("SetCurItem", {3}); }, QStringLiteral("It is not a selectable range.")},
        {"SetText(4)", [&] { return Call("SetText", {4, QStringLiteral("6M")}); },
         QStringLiteral("The specified index is out of range.")},
        {"SetText(-1)", [&] { return Call("SetText", {-1, QStringLiteral("6M")}); },
         QStringLiteral("The specified index is out of range.")},
        {"GetText(4)", [&] { return Call("GetText", {4}); }, QStringLiteral("The specified index is too large.")},
        {"SetText(\"a\", 1)", [&] { return Call("SetText", {QStringLiteral("a"), 1}); },
         QStringLiteral("Argument Parsing Error")},
    };
    for (const Refusal& r : refusals) {
        // A new capture for each case, so that exactly one record must come from that call alone.
        LogCapture log;
        EXPECT_EQ(r.call(), 0) << r.what;
        const auto records = log.Records();
        ASSERT_EQ(records.size(), 1) << r.what;
        EXPECT_EQ(records[0].source, QStringLiteral("PushBtnCtrl")) << r.what;
        EXPECT_EQ(records[0].level, QStringLiteral("ERROR")) << r.what;
        EXPECT_EQ(records[0].text, r.log) << r.what;
    }
    EXPECT_EQ(Get("Text"), QStringLiteral("1D,1W,1M,3M")) << "refused calls change nothing";

    void* result = nullptr;
    // Index 3 has a text but no button, and is accepted.
    EXPECT_EQ(Call("SetText", {3, QStringLiteral("6M")}), 1);
    EXPECT_EQ(Call("GetText", {3}, &result), 1);
    EXPECT_EQ(FakeScript::ValueOf(result), QStringLiteral("6M"));

    // SetCurItem fires only on request, and then also for the same index.
    EXPECT_EQ(Call("SetCurItem", {1}), 1);
    EXPECT_TRUE(Clicks().isEmpty());
    // The link value is the selected index as text, not the button's caption.
    EXPECT_EQ(bar.GetLinkValue(), QStringLiteral("1"));
    EXPECT_EQ(Call("SetCurItem", {1, true}), 1);
    EXPECT_EQ(Clicks(), (QList<Span>{{1, 1}}));
    // Without an argument GetText falls back to the selected index, here 1.
    EXPECT_EQ(Call("GetText", {}, &result), 1);
    EXPECT_EQ(FakeScript::ValueOf(result), QStringLiteral("1W")) << "the selected button's text";

    // -1 means that no button is selected and is a valid value; -2 was refused above.
    EXPECT_EQ(Set("CurItem", QStringLiteral("-1")), 1);
    // Started after the selection is cleared, so it holds only what GetText reports.
    LogCapture log;
    EXPECT_EQ(Call("GetText", {}), 0);
    EXPECT_EQ(log.Texts(QStringLiteral("PushBtnCtrl")),
              QStringList{QStringLiteral("Invalid index or no button currently selected.")});
}

TEST_F(PushButtonBarTest, APeriodBarFromItsFormFileIsLaidOutOnceCreated)
{
    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(QStringLiteral(
        R"(<Standard.PushButton.1 Name="period" Left="10" Top="100" Width="200" Height="23" GapWidth="2" )"
        R"(ButtonCount="4" Text="1D,1W,1M,3M" CurItem="3"/>)")));
    // Raised before LoadXML so that the attributes are stored without a layout; Create does the
    // layout once the flag is down.
    form.loading = 1;
    bar.SetFormCtrl(&form);
    ASSERT_TRUE(bar.LoadXML(parser.GetRoot()));
    // The first three rectangles are still the 60-pixel defaults. The fourth is the third's width
    // placed one gap of 2 behind it, at 182.
    EXPECT_EQ(Spans(), (QList<Span>{{0, 60}, {60, 120}, {120, 180}, {182, 242}}))
        << "while loading the fourth button only copies the third";
    // The width from the file stands although the rectangles reach 242, so the two agree only
    // after Create.
    EXPECT_EQ(bar.m_rcReal.Width(), 200);
    form.loading = 0;
    ASSERT_TRUE(Create());
    // (200 - 4*2) / 4 = 48, with a step of 50 from one button to the next.
    EXPECT_EQ(Spans(), (QList<Span>{{0, 48}, {50, 98}, {100, 148}, {150, 198}}));
    EXPECT_EQ(Window()->geometry(), QRect(10, 100, 200, 23));

    // What a screen's script does with it.
    void* result = nullptr;
    EXPECT_EQ(Call("GetText", {}, &result), 1);
    EXPECT_EQ(FakeScript::ValueOf(result), QStringLiteral("3M"));
    EXPECT_EQ(Call("SetCurItem", {1, true}), 1);
    // The old index in the event is the 3 read from the file.
    EXPECT_EQ(Clicks(), (QList<Span>{{3, 1}}));
    EXPECT_EQ(bar.GetLinkValue(), QStringLiteral("1"));
}

TEST_F(PushButtonBarTest, ClicksFireOnClickWithOldAndNewAlsoWhenUnchanged)
{
    Set("GapWidth", QStringLiteral("2"));
    ASSERT_TRUE(Create());
    ShowActive();
    // Buttons at 0-48, 50-98 and 100-148.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(70, 10));
    QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(70, 10));
    QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(49, 10)); // the gap: nothing
    // The right edge belongs to the button: x 148 is the end of the third one, which spans 100 to
    // 148. The row 22 is the last of a window 23 high.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(148, 22)); // edges count
    QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(2, 2));
    // Five clicks give four events, since the one in the gap neither fires nor changes the
    // selection. The second pair has equal indexes because a click on the selected button fires
    // too.
    EXPECT_EQ(Clicks(), (QList<Span>{{0, 1}, {1, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(Get("CurItem"), QStringLiteral("0"));
    EXPECT_EQ(script.calls.first().self, QStringLiteral("bar1"));
    EXPECT_EQ(form.focusCtrl, bar.GetHwnd()) << "the top-most form learns where the focus is";
}

TEST_F(PushButtonBarTest, ALoneButtonTogglesAtEveryClick)
{
    ASSERT_TRUE(Create());
    ShowActive();
    Set("Text", QStringLiteral("Auto"));
    // Setting one text left the three rectangles in place; the count is what cuts them down to the
    // single button that toggles.
    Set("ButtonCount", QStringLiteral("1"));
    ASSERT_EQ(bar.m_arrRect.size(), 1);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(Window(), Qt::LeftButton, {}, QPoint(20, 10));
    // Each click swaps index 0 and -1, starting from the selected 0, so an odd number of clicks
    // ends with nothing selected.
    EXPECT_EQ(Clicks(), (QList<Span>{{0, -1}, {-1, 0}, {0, -1}}));
    EXPECT_EQ(bar.GetLinkValue(), QStringLiteral("-1"));
}

TEST_F(PushButtonBarTest, PaintingFollowsTheMouseTheSelectionAndTheWindowState)
{
    UseStateColours();
    ASSERT_TRUE(Create());
    ShowActive();
    // Inside each button's face, left of its text.
    const int faceY = 11;
    const int x0 = 4, x1 = 54, x2 = 104;
    // Takes one picture for all three samples, so the faces compared belong to the same moment.
    auto faces = [&] {
        const QImage picture = Picture();
        return QList<COLORREF>{PixelAt(picture, x0, faceY), PixelAt(picture, x1, faceY), PixelAt(picture, x2, faceY)};
    };
        EXPECT_EQ(faces(), (QList<COLORREF>{kSelectFace, kFace, kFace}));
    // Top-left corners lie on the border: (0, 0) on that of the selected first button, (50, 0) on
    // that of the second.
    EXPECT_EQ(PixelAt(Picture(), 0, 0), kSelectBorder);
    EXPECT_EQ(PixelAt(Picture(), 50, 0), kBorder);

    Move(QPoint(x1, faceY));
    EXPECT_TRUE(bar.m_bTracking);
    EXPECT_EQ(faces(), (QList<COLORREF>{kSelectFace, kOverFace, kFace}));
    // The second button spans 50 to 100 with the right end left out, so its last column is 99.
    EXPECT_EQ(PixelAt(Picture(), 99, 5), kOverBorder) << "the hovered button's right border";
    Move(QPoint(x0, faceY));
    EXPECT_EQ(faces(), (QList<COLORREF>{kSelectFace, kFace, kFace})) << "the selected button never shows over";
    // Hovers the second button again, since otherwise there would be no hover colour for the leave
    // to clear.
    Move(QPoint(x1, faceY));
    Leave();
    EXPECT_EQ(faces(), (QList<COLORREF>{kSelectFace, kFace, kFace})) << "leaving restores the normal colours";

    // Held on the selected button: the down face until the button goes up.
    QTest::mousePress(Window(), Qt::LeftButton, {}, QPoint(x2, faceY));
    // The press alone moves the selection: the first button has lost its selected face before the
    // release.
    EXPECT_EQ(faces(), (QList<COLORREF>{kFace, kFace, kDownFace}));
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, QPoint(x2, faceY));
    EXPECT_EQ(faces(), (QList<COLORREF>{kFace, kFace, kSelectFace}));

    // Disabled: the others in the disabled colours, the selected one lifted by 0x303030
    // as one number, so green's 0xE0 + 0x30 carries into blue.
    Set("Enable", QStringLiteral("0"));
    ASSERT_FALSE(Window()->isEnabled());
    // The sum starts from the selected border colour, not the selected face. As a COLORREF, with
    // blue in the high byte, it is 0x20E010 + 0x303030 = 0x511040, which reads as red 0x40, green
    // 0x10, blue 0x51.
    const COLORREF lifted = RGB(0x40, 0x10, 0x51);
    EXPECT_EQ(faces(), (QList<COLORREF>{kDisabledFace, kDisabledFace, lifted}));
    // The first button is no longer the selected one, so its border takes the disabled colour.
    EXPECT_EQ(PixelAt(Picture(), 0, 0), kDisabledBorder);

    // Neighbours that share a border column: the hovered button keeps its right border.
    Set("Enable", QStringLiteral("1"));
    Set("WidthStyle", QStringLiteral("1"));
    // Gives the spans 0 to 40, 39 to 109 and 108 to 138, so column 39 belongs to both the first
    // and the second button.
    Set("ButtonWidth", QStringLiteral("40,70,30"));
    // Selecting the third button keeps the two that share the column in their normal state, so
    // only hovering can change its colour.
    Set("CurItem", QStringLiteral("2"));
    Move(QPoint(20, faceY));
    EXPECT_EQ(PixelAt(Picture(), 39, faceY), kOverBorder);
    // Inside the third button, which is selected and so has no hover look of its own.
    Move(QPoint(120, faceY));
    EXPECT_EQ(PixelAt(Picture(), 39, faceY), kBorder) << "elsewhere the second button's border covers it";
}

TEST_F(PushButtonBarTest, DesignModeShowsTextsAsSetAndRunModeTheTranslations)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("ko"))));
    QFile file(dir.filePath(QStringLiteral("ko/I18NScreen.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<I18N><T en="Day">일</T><T en="Week">주</T></I18N>)");
    // Closing writes the buffered text out; the reload below reads the file by its path.
    file.close();
    // Switches the language for one scope. It is declared after the temporary folder, so its
    // destructor goes back to "en" while that folder still exists.
    struct Language {
        Language(const QString& folder, const QString& language)
        {
            CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("I18N"), folder);
            // The folder has to be stored first, because Use reloads the translations straight
            // away.
            Use(language);
        }
        ~Language() { Use(QStringLiteral("en")); }
        static void Use(const QString& language)
        {
            CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), language);
            CMemoryImpl::ReloadMultiLangScreenFile();
        }
    } korean(dir.path(), QStringLiteral("ko"));

    bar.m_ForeColor = RGB(0, 0, 0);
    ASSERT_TRUE(Create());
    Set("Text", QStringLiteral("Day,Week"));
    Set("CurItem", QStringLiteral("-1"));
    // In run mode the property reads back translated, although the texts were set in English.
    EXPECT_EQ(Get("Text"), QStringLiteral("일,주"));
    const QImage run = Picture();
    // Switching the script off is what puts the bar in design mode; the same bar and window are
    // painted again with no other change.
    script.enabled = 0;
    const QImage design = Picture();
    EXPECT_NE(run, design);
    // The designer draws the texts as set: set to the translations, it draws what the
    // running screen drew.
    bar.m_arrText = QStringList{QStringLiteral("일"), QStringLiteral("주")};
    // Comparing whole pictures shows that the captions are the only thing in which the two modes
    // differ here.
    EXPECT_EQ(Picture(), run);
}

TEST_F(PushButtonBarTest, AReportPagePrintsToPdfOnThePageOfTheBarsBottom)
{
    bar.m_BackColor = kFace;
    bar.m_BorderColor = kBorder;
    bar.m_clrBorderSelect = kSelectBorder;
    bar.m_clrBackDown = kDownFace;
    bar.m_clrBackSelect = kSelectFace;
    // Printing places the bar by m_rcPrint, not by the on-screen rectangle. The button rectangles
    // are filled in by hand, as no window is created to lay them out, and they are as high as the
    // print area, 30.
    bar.m_rcPrint = CRealRect(20, 40, 170, 70);
    bar.m_arrRect = {CRealRect(0, 0, 50, 30), CRealRect(50, 0, 100, 30), CRealRect(100, 0, 150, 30)};
    bar.m_nCurItem = 1;

    QTemporaryDir dir;
    const QImage page = PrintOnePdfPage(dir, [&](QPainter& painter, CPrintInfo& info, double scale) {
        // The bar ends at 70, within the first page of height 1000.
        EXPECT_EQ(bar.ReportGetMaxPage(1000), 1);
        bar.ReportPrint(&painter, &info, 1000, scale, 0, 0, 0);
    });
    ASSERT_FALSE(page.isNull());
    auto near = [&](int x, int y, COLORREF expected) { return NearInPdf(page.pixelColor(x, y), expected); };
    EXPECT_TRUE(near(25, 45, kFace)) << "a normal button's face";
    // On paper the selected button, from 70 to 120, takes the down face rather than the selected
    // face; distinct colours make the two tell apart.
    EXPECT_TRUE(near(95, 45, kDownFace)) << "the selected button prints with the down face";
    EXPECT_TRUE(near(120, 68, kFace));
    EXPECT_TRUE(near(300, 300, kWhite)) << "nothing beyond the bar";

    // A bar ending on page 2 prints there only, unless every page prints it.
    bar.m_rcPrint = CRealRect(10, 130, 160, 160);
    // A bottom of 160 on pages 100 high falls on the second page.
    EXPECT_EQ(bar.ReportGetMaxPage(100), 2);
    // Prints one page onto a white canvas and samples (20, 40). Moved up by 100 the bar covers 30
    // to 60 down and its first button 10 to 60 across, so the point shows a face if the bar was
    // printed and white if not.
    auto printed = [&](UINT pageNumber, int printAll) {
        PixelCanvas canvas(200, 100, kWhite);
        CPrintInfo pageInfo;
        pageInfo.m_nCurPage = pageNumber;
        pageInfo.m_rectDraw = CRect(0, 0, 200, 100);
        bar.ReportPrint(&canvas.painter, &pageInfo, 100, 1.0, int(pageNumber) - 1, printAll, 0);
        return canvas.At(20, 40);
    };
    EXPECT_EQ(printed(1, 0), kWhite);
    EXPECT_EQ(printed(2, 0), kFace) << "moved up by one page";
    EXPECT_EQ(printed(1, 1), kFace) << "printing every page puts it on the current one too";
    bar.m_bShow = 0;
    EXPECT_EQ(printed(2, 0), kWhite) << "a hidden bar prints nothing";
}
