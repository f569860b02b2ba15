// The container factory and the panel: ids, painting probed on the window's picture,
// clicks with real mouse events, resizing, kept values and the end of a form whose data
// source lives in a panel.
#include "FormTestSupport.h"

#include "FakeScriptBridge.h"
#include "LogCapture.h"

#include "FormContainers/StdPanel.h"
#include "FormContainers/StdTabCtrl.h"
#include "RuntimeInterfaces/ControlLibrary.h"
#include "platform/GdiColor.h"
#include "platform/Modules.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The pair of exports of the container library itself, looked up in its module: the
// control library exports the same names.
struct ContainerExports {
    // Either pointer is null when the module lacks the export, so a test has to check both before
    // calling.
    PFN_CreateFormControl create = nullptr;
    PFN_DestroyFormControl destroy = nullptr;
};

// Asks one named module for its exports. Calling the functions by their plain names could reach
// the control library's pair.
ContainerExports Exports()
{
    HMODULE module = LoadLibrary(QStringLiteral("FormContainers.dll"));
    return {reinterpret_cast<PFN_CreateFormControl>(GetProcAddress(module, "CreateFormControl")),
            reinterpret_cast<PFN_DestroyFormControl>(GetProcAddress(module, "DestroyFormControl"))};
}

// Keeps the order of the calls and drops their arguments, giving entries such as "panel1.OnClick".
// The order is what the click tests compare.
QStringList PanelEvents(const FakeScript& engine)
{
    QStringList events;
    for (const auto& call : engine.calls)
        events.append(call.self + QLatin1Char('.') + call.function);
    return events;
}

} // namespace

TEST(ContainerFactory, MakesEachBuiltContainerByItsExactIdAndRefusesTheRestWithOneLogLine)
{
    const ContainerExports fn = Exports();
    ASSERT_TRUE(fn.create && fn.destroy);
    // The ids are UTF-16 literals because the factory takes them so. The refused rows cover a
    // difference in case, another version number, an id of the other library and an empty id.
    const struct {
        const char16_t* id;
        const char* className; // null: refused
    } rows[] = {
        {u"Standard.Panel.1", "Standard.Panel.1"},
        {u"Standard.TabCtrl.1", "Standard.TabCtrl.1"},
        {u"Standard.HBox.1", "Standard.HBox.1"},
        {u"Standard.VBox.1", "Standard.VBox.1"},
        {u"Standard.ScrollPanel.1", "Standard.ScrollPanel.1"},
        {u"Report.Container.1", "Report.Container.1"},
        {u"standard.panel.1", nullptr},
        {u"standard.scrollpanel.1", nullptr},
        {u"Standard.TabCtrl.2", nullptr},
        {u"Standard.EditCtrl.1", nullptr}, // the control library's, not this one's
        {u"", nullptr},
    };
    for (const auto& row : rows) {
        const QString id = QString::fromUtf16(row.id);
        // Created anew in each round, so "one line" and "no line" are judged for this id alone.
        LogCapture log;
        ITypeImpl* made = fn.create(row.id);
        if (!row.className) {
            EXPECT_EQ(made, nullptr) << id.toStdString();
            // The line begins with the id as it was asked for, so the empty id leaves just "
            // Control Create Error".
            EXPECT_EQ(log.Texts(QStringLiteral("FormContainers")), QStringList{id + QStringLiteral(" Control Create Error")});
            // No object was made, so there is nothing to check or destroy.
            continue;
        }
        ASSERT_NE(made, nullptr) << id.toStdString();
        EXPECT_EQ(made->GetClassNameW(), QLatin1String(row.className));
        // The factory returns the general interface; the cast proves that the object behind it is
        // a container.
        EXPECT_NE(dynamic_cast<CCtrlContainerBase*>(made), nullptr);
        EXPECT_TRUE(log.Records().isEmpty());
        // The object goes back to the library that made it, with the id it was made from, and is
        // not deleted here.
        fn.destroy(row.id, made);
    }
    // Nothing to free and nothing said.
    LogCapture log;
    // A null object must be accepted with a known id, with an unknown one and with a null id.
    fn.destroy(u"Standard.Panel.1", nullptr);
    fn.destroy(u"Quorix.Unknown.1", nullptr);
    fn.destroy(nullptr, nullptr);
    EXPECT_TRUE(log.Records().isEmpty());
}

namespace {

class PanelTest : public FormTest {
protected:
    // Null when the control of that name is not a CStdPanel, so callers assert it or rely on the
    // form they have just loaded.
    CStdPanel* Panel(const QString& name = QStringLiteral("panel1"))
    {
        return dynamic_cast<CStdPanel*>(Control(name));
    }
};

// Builds a form with one panel of 200 by 120 pixels at (10, 10); the pixel positions and widths in
// the tests below count on that size. Both texts are put in by a single arg call, so a percent
// sign inside one of them is not taken for a place marker.
QString PanelForm(const QString& panelAttributes, const QString& children = {})
{
    return QStringLiteral(R"(<form Name="main" Left="0" Top="0" Width="400" Height="300"><controls><self>
        <Standard.Panel.1 Name="panel1" Left="10" Top="10" Width="200" Height="120" %1>
          <controls><self>%2</self></controls>
        </Standard.Panel.1>
        </self></controls></form>)")
        .arg(panelAttributes, children);
}

} // namespace

TEST_F(PanelTest, GroupBoxCaptionCoversTheFrameLineFromTwentyPixelsTimesTheZoom)
{
    // The caption starts at 20 times the zoom, and the two probes lie on either side of it: 15 and
    // 22 around 20, then 25 and 32 around 30.
    const struct {
        double zoom;
        int frameX;   // left of the caption: the frame line shows
        int captionX; // inside the caption's leading blank: the background covers the line
    } rows[] = {{1.0, 15, 22}, {1.5, 25, 32}};
    for (const auto& row : rows) {
        CZoomRate zoom(row.zoom);
        // Set before the form is loaded, so the panel is built with the zoomed font that is
        // measured below.
        Form()->SetZoomRate(zoom);
        ASSERT_TRUE(Load(PanelForm(QStringLiteral(R"(Text="Orders" BorderType="6" BackColor="#FFFFFF")"))));
        CStdPanel* panel = Panel();
        ASSERT_TRUE(panel);
        const QImage picture = panel->grab().toImage();
        // Measured with the panel's own font, so the position of the line follows the zoom and
        // whatever font the machine supplies.
        const QFontMetrics metrics(panel->m_ZoomFont.GetFont());
        // The etched frame's top line lies half a text height down.
        const int lineY = metrics.height() / 2;
        const QColor white(Qt::white);
        EXPECT_NE(picture.pixelColor(row.frameX, lineY), white) << "zoom " << row.zoom;
        EXPECT_EQ(picture.pixelColor(row.captionX, lineY), white) << "zoom " << row.zoom;
        // Above the line, left of the caption, only the background.
        EXPECT_EQ(picture.pixelColor(row.frameX, 1), white) << "zoom " << row.zoom;
        // Each row needs a fresh form. The closing SetUp also leaves a fixture standing for the
        // TearDown the test framework runs at the end.
        TearDown();
        SetUp();
    }
}

TEST_F(PanelTest, BorderTypesDrawTheirFrame)
{
    // Only type 1 is drawn flat in BorderColor. For types 2 and 6 it is enough that the edge
    // differs from the white background.
    const struct {
        const char* border;
        bool frame; // a pixel other than the background in the corner
        bool flatColour;
    } rows[] = {{"0", false, false}, {"1", true, true}, {"2", true, false}, {"6", true, false}};
    for (const auto& row : rows) {
        ASSERT_TRUE(Load(PanelForm(QStringLiteral(R"(BorderType="%1" BackColor="#FFFFFF" BorderColor="#FF0000")")
                                       .arg(QLatin1String(row.border)))));
        const QImage picture = Panel()->grab().toImage();
        // Reads the outermost column at half of the panel's height of 120, where neither a caption
        // nor a corner can disturb the result.
        const QColor corner = picture.pixelColor(0, 60);
        EXPECT_EQ(corner != QColor(Qt::white), row.frame) << row.border;
        if (row.flatColour) {
            EXPECT_EQ(corner, QColor(Qt::red)) << row.border;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(PanelTest, TheBackgroundImageIsDrawnInsideTheFrameOrStretchedOverIt)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("red.bmp"));
    // Twenty by ten pixels, so the last red one is (19, 9). The bitmap format stores colours
    // without loss, which allows exact comparison.
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(file));
    // Without a border the image starts at (0, 0) and (20, 10) is the first white point. The
    // one-pixel frame moves both probes by one. Stretched, the image reaches (190, 110), far
    // beyond its own size, and (-1, -1) means there is no white point to check.
    const struct {
        const char* attributes;
        QPoint redAt;
        QPoint whiteAt;
    } rows[] = {
        {R"(BorderType="0")", {19, 9}, {20, 10}},
        {R"(BorderType="1")", {20, 10}, {21, 11}}, // inside the one-pixel frame
        {R"(BorderType="0" Stretch="1")", {190, 110}, {-1, -1}},
    };
    for (const auto& row : rows) {
        // UseBaseImageDir is off because ImageFile is already a full path in the temporary folder.
        ASSERT_TRUE(Load(PanelForm(QStringLiteral(R"(%1 BackColor="#FFFFFF" BorderColor="#0000FF" UseBaseImageDir="0"
                                                      ImageFile="%2")")
                                       .arg(QLatin1String(row.attributes), file))));
        const QImage picture = Panel()->grab().toImage();
        EXPECT_EQ(picture.pixelColor(row.redAt), QColor(Qt::red)) << row.attributes;
        if (row.whiteAt.x() >= 0) {
            EXPECT_EQ(picture.pixelColor(row.whiteAt), QColor(Qt::white)) << row.attributes;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(PanelTest, AClickOnThePanelSelectsTheAreaFirstAndAClickOnAControlInsideOnlySelectsIt)
{
    FakeScriptBridge bridge;
    // The form watches its input only while its script runs.
    Form()->SetScript(&engine);
    // The inner panel covers 100 to 150 by 50 to 80 in the outer one, so the click at (20, 20)
    // below hits the outer panel alone.
    ASSERT_TRUE(Load(PanelForm({}, QStringLiteral(
        R"(<Standard.Panel.1 Name="inner" Left="100" Top="50" Width="50" Height="30"/>)"))));
    // The windows are shown before the mouse events are sent to them.
    host->show();
    Form()->GetCtrlWindow()->show();
    CStdPanel* panel = Panel();
    ASSERT_TRUE(panel);

    engine.calls.clear();
    // The position is relative to the panel's own window and not to the form.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(PanelEvents(engine), (QStringList{"panel1.OnSelectArea", "panel1.OnClick"}));

    engine.calls.clear();
    QTest::mouseClick(Control(QStringLiteral("inner"))->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(5, 5));
    // Innermost first; the outer panel is not clicked.
    EXPECT_EQ(PanelEvents(engine), (QStringList{"inner.OnSelectArea", "panel1.OnSelectArea", "inner.OnClick"}));

    engine.calls.clear();
    QTest::mouseDClick(panel, Qt::LeftButton, {}, QPoint(20, 20));
    // Only the presence of the event is checked, since a double click also brings the events of
    // ordinary clicks.
    EXPECT_TRUE(PanelEvents(engine).contains(QStringLiteral("panel1.OnDoubleClick")));
}

TEST_F(PanelTest, HiddenOnlyWhileTheScriptRuns)
{
    // The state of the engine is set before loading, because Show is judged while the panel is
    // being built from the form.
    engine.enabled = 0; // the designer
    Form()->SetScript(&engine);
    ASSERT_TRUE(Load(PanelForm(QStringLiteral(R"(Show="0")"))));
    // isHidden tells whether the panel itself was hidden. isVisible would also depend on the
    // windows around it, which are not shown in this test.
    EXPECT_FALSE(Panel()->isHidden());
    TearDown();
    SetUp();
    engine.enabled = 1; // running
    Form()->SetScript(&engine);
    ASSERT_TRUE(Load(PanelForm(QStringLiteral(R"(Show="0")"))));
    EXPECT_TRUE(Panel()->isHidden());
}

TEST_F(PanelTest, ResizeTypeNoneKeepsThePanelAndItsChildrenInPlace)
{
    // The parent grows by 50 pixels. With type 1 the panel goes from 200 to 250 and hands the same
    // 50 on to its child, from 50 to 100. With type 0 the panel stays and the child gets nothing
    // to follow.
    const struct {
        const char* resizeType;
        int panelWidth;
        int innerWidth;
    } rows[] = {{"0", 200, 50}, {"1", 250, 100}};
    for (const auto& row : rows) {
        ASSERT_TRUE(Load(PanelForm(QStringLiteral(R"(ResizeType="%1" HAnchor="2")").arg(QLatin1String(row.resizeType)),
                                   QStringLiteral(R"(<Test.Windowed.1 Name="inner" Left="10" Top="10" Width="50"
                                       Height="30" HAnchor="2"/>)"))));
        // The arguments are the change in the parent's size, not the new size.
        Panel()->OnParentSize(50, 0);
        EXPECT_EQ(Panel()->m_rcReal.Width(), row.panelWidth) << row.resizeType;
        EXPECT_EQ(Control(QStringLiteral("inner"))->m_rcReal.Width(), row.innerWidth) << row.resizeType;
        EXPECT_EQ(Panel()->GetResizeTypeX(), QByteArray(row.resizeType).toInt());
        TearDown();
        SetUp();
    }
}

TEST_F(PanelTest, KeptValuesWriteAPanelElementOnlyWithChildren)
{
    // Returns the answer together with the text, because an empty text has two meanings: answer 1
    // for a panel with nothing to write, answer 0 for one whose KeepValue is off.
    const auto saved = [this] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const int answer = Panel()->OnSaveKeepValue(buffer, 1, 0);
        // The kept-value file is UTF-16.
        const QByteArray bytes = buffer.data();
        // The length counts UTF-16 units, hence half the number of bytes.
        return qMakePair(answer, QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                                    bytes.size() / 2));
    };
    ASSERT_TRUE(Load(PanelForm({})));
    EXPECT_EQ(saved(), qMakePair(1, QString()));
    Panel()->setKeepValue(QStringLiteral("0"));
    EXPECT_EQ(saved(), qMakePair(0, QString()));
    TearDown();
    SetUp();

    // The child has no kept value of its own set here; its presence is enough for the panel's
    // element to be written.
    ASSERT_TRUE(Load(PanelForm({}, QStringLiteral(R"(<Test.Windowed.1 Name="inner"/>)"))));
    const auto [answer, text] = saved();
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(text.trimmed().startsWith(QLatin1String("<panel Name=\"panel1\">"))) << text.toStdString();
    EXPECT_TRUE(text.trimmed().endsWith(QLatin1String("</panel>"))) << text.toStdString();
}

TEST_F(PanelTest, ReportPagesCountFromThePrintRectangleAndAZeroPageHeightIsOnePage)
{
    ASSERT_TRUE(Load(PanelForm({})));
    Panel()->m_rcPrint = CRealRect(0, 0, 100, 2500);
    // The expected count is the whole quotient plus one: 2500 / 1000 gives 2 and so 3 pages, and
    // an exact fit of 2500 gives 2. Heights of zero and below must answer 1 without dividing.
    const struct {
        int pageHeight;
        int pages;
    } rows[] = {{1000, 3}, {2500, 2}, {3000, 1}, {0, 1}, {-5, 1}};
    for (const auto& row : rows)
        EXPECT_EQ(Panel()->ReportGetMaxPage(row.pageHeight), row.pages) << row.pageHeight;
}

TEST_F(PanelTest, ADataSourceInsideAPanelOutlivesTheBoundControlOutsideIt)
{
    // The source sits between the two bound controls, so destroying the controls simply in order
    // of the form would end it while edit1 is still subscribed.
    ASSERT_TRUE(Load(QStringLiteral(R"(<form Name="f" Width="300" Height="200"><controls><self>
        <Test.Windowed.1 Name="edit0" BindType="1" DataSource="ds1"/>
        <Standard.Panel.1 Name="panel1" Width="100" Height="100">
          <controls><self><Test.DataSource.1 Name="ds1"/></self></controls>
        </Standard.Panel.1>
        <Test.Windowed.1 Name="edit1" BindType="1" DataSource="ds1"/>
        </self></controls></form>)")));
    // Has to run first, as it makes the subscriptions whose end is examined below. The journal
    // shows that both controls found the source inside the panel.
    Form()->FindBindables();
    ASSERT_EQ(JournalOf(QStringLiteral("Subscribe")),
              (QStringList{QStringLiteral("Subscribe ds1 edit0 on"), QStringLiteral("Subscribe ds1 edit1 on")}));

    DestroyFormExpectingSourceLast(QStringLiteral("ds1"), {QStringLiteral("edit0"), QStringLiteral("edit1")});
}
