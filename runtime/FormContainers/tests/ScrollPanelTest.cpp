// The scroll panel on Qt's offscreen platform (96 pixels per inch): its scroll sizes, the
// designer's guide lines probed on grab(), the JSON exchange read back by Python's json
// module, the print scale and pages against a 600-dpi PDF printer, and its kept element.
#include "FormContainers/StdScrollPanel.h"
#include "FormPrintTestSupport.h"
#include "ScrollPanelTestSupport.h"

#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeScript.h"
#include "FakeScriptBridge.h"
#include "FormTestSupport.h"

#include "CommonKit/TypeInfo.h"
#include "CommonKit/XMLData.h"
#include "ExternalTool.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"
#include "RuntimeInterfaces/PrintInfo.h"
#include "platform/WinScroll.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace {

// Sets a property as a script would; the setter's answer.
int SetProperty(CCtrlBase* control, const char* name, const QString& value)
{
    // The entry found is used at once, so the name must be one the control's type table knows.
    return control->GetTypeInfo(QString::fromLatin1(name))->setPropAsString(control, value);
}

// Calls a script method as a script would; the answer and the text handed back.
std::pair<int, QString> CallMethod(CCtrlBase* control, const char* name, QVariantList args = {})
{
    CTypeInfo* method = control->GetTypeInfo(QString::fromLatin1(name));
    // An unknown method gives -1, which no test can mistake for the method's own 0 or 1.
    if (!method)
        return {-1, {}};
    void* result = nullptr;
    // The method's own format goes along with the arguments, and doFunction fills in the result
    // pointer. FakeScript::ValueOf then turns that pointer back into a value.
    const int answer = method->doFunction(control, &args, method->GetFormat(), result);
    return {answer, FakeScript::ValueOf(result).toString()};
}

// Holds a named panel in a host window, with no owner form. Create is left to the tests, because
// some of them need the panel without a window. Members are destroyed from last to first, so the
// panel goes before the host, the engine and the children it points to.
class ScrollPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<HostWindow>();
        panel = std::make_unique<CStdScrollPanel>();
        panel->InitTypeLibrary();
        panel->SetName(QStringLiteral("scrollpanel1"));
        // Methods hand their results back through the engine.
        panel->SetScript(&engine);
    }
    // Makes the panel's window at the rectangle in the host.
    void Create(const CRect& rect)
    {
        // Create takes no rectangle, so the panel's place has to be stored before the call.
        panel->m_rcReal = CRealRect(rect);
        ASSERT_EQ(panel->Create(host->hwnd(), nullptr, 1001), 1);
    }
    ReportTextCtrl* AddChild(const QString& name, const QString& className, const CRect& rect,
                             const QString& text = {})
    {
        // The child belongs to the list of controls, while the panel merely refers to it. The
        // answer of AddControl is tested with EXPECT because GoogleTest's ASSERT cannot be used in
        // a function that returns a value.
        ReportTextCtrl* child = controls.Add(name, className, rect, text);
        EXPECT_EQ(panel->AddControl(QStringLiteral("self"), child), 1);
        return child;
    }

    // Declared first: the children outlive the panel that lists them.
    ReportControls controls;
    FakeScript engine;
    FakeScriptBridge bridge;
    std::unique_ptr<HostWindow> host;
    std::unique_ptr<CStdScrollPanel> panel;
};

using ScrollPanelScrolling = ScrollPanelTest;
using ScrollPanelGuideLines = ScrollPanelTest;
using ScrollPanelJson = ScrollPanelTest;
using ScrollPanelPrintScale = ScrollPanelTest;
using ScrollPanelKeptValues = ScrollPanelTest;

// The rows of the image that hold a guide line: more than a quarter of the row in the
// guide colour (the line is dotted).
QList<int> GuideRows(const QImage& image)
{
    // Counting pixels per row lets a dotted line pass although its gaps show the background. Over
    // a width of 900 a row needs at least 226 pixels in exactly the guide colour, so a few stray
    // pixels do not count.
    QList<int> rows;
    const QRgb guide = qRgb(0xFF, 0x9B, 0x9B);
    for (int y = 0; y < image.height(); ++y) {
        int hits = 0;
        for (int x = 0; x < image.width(); ++x)
            hits += image.pixel(x, y) == guide;
        if (hits > image.width() / 4)
            rows.append(y);
    }
    return rows;
}

bool HasGuideColumn(const QImage& image, int x)
{
    // The same test for an upright line, with the image height as the measure. The column must lie
    // inside the image.
    int hits = 0;
    for (int y = 0; y < image.height(); ++y)
        hits += image.pixel(x, y) == qRgb(0xFF, 0x9B, 0x9B);
    return hits > image.height() / 4;
}

} // namespace

TEST_F(ScrollPanelScrolling, ScrollSizesGiveBarsAndTenthSteps)
{
    Create(CRect(0, 0, 300, 400));
    // A page step is a tenth of the scroll height and a line step a tenth of the page step: 3000
    // gives 300 and 30. A bar is expected where the scroll size exceeds the panel of 300 by 400,
    // so 500 in height needs one and 300 does not.
    struct Case {
        const char* name;
        int width;
        int height;
        bool vertical;
        bool horizontal;
        int pageY;
        int lineY;
    };
    const Case cases[] = {
        {"taller than the panel", 0, 3000, true, false, 300, 30},
        {"wider and taller", 1000, 500, true, true, 50, 5},
        {"fits", 200, 300, false, false, 30, 3},
    };
    // One panel runs through all cases, so the last one also shows that bars disappear again once
    // the area fits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SetProperty(panel.get(), "ScrollWidth", QString::number(c.width)), 1);
        EXPECT_EQ(SetProperty(panel.get(), "ScrollHeight", QString::number(c.height)), 1);
        EXPECT_EQ(panel->IsBarShown(SB_VERT), c.vertical);
        EXPECT_EQ(panel->IsBarShown(SB_HORZ), c.horizontal);
        EXPECT_EQ(panel->GetPageSize().cy, c.pageY);
        EXPECT_EQ(panel->GetLineSize().cy, c.lineY);
    }
}

TEST_F(ScrollPanelScrolling, WindowlessChildrenTakeTheMouseWhereTheyStandInTheArea)
{
    Create(CRect(0, 0, 300, 400));
    SetProperty(panel.get(), "ScrollHeight", QStringLiteral("3000"));
    struct Probe : ReportTextCtrl {
        using ReportTextCtrl::ReportTextCtrl;
        // Answers with the number of clicks so far, so an answer of 1 from the panel means that
        // this child took its first click.
        int OnMouseProc(MSG*) override { return ++clicks; }
        int clicks = 0;
    };
    // The child stands at 1000 to 1030 in the scrolled area, far below the 400 rows the panel
    // shows at first.
    Probe low(QStringLiteral("low"), QStringLiteral("Standard.LabelCtrl.1"), CRect(10, 1000, 110, 1030));
    ASSERT_EQ(panel->AddControl(QStringLiteral("self"), &low), 1);
    MSG message{};
    message.message = WM_LBUTTONDOWN;
    // A message carries its point in screen coordinates, so the panel point (20, 110) is converted
    // first.
    const QPoint onScreen = panel->mapToGlobal(QPoint(20, 110));
    message.pt = {onScreen.x(), onScreen.y()};
    EXPECT_EQ(panel->OnMouseProc(&message), 0) << "not scrolled: the child is far below";
    panel->ScrollToDevicePosition(CPoint(0, 900));
    // The same message now hits: row 110 of the panel plus the scroll position of 900 is row 1010
    // of the area, which lies within the child.
    EXPECT_EQ(panel->OnMouseProc(&message), 1);
    // The child is a local object and dies before the fixture's panel, so it has to leave the
    // panel's list here.
    panel->RemoveControl(&low);
}

TEST_F(ScrollPanelScrolling, TheScrollPanelIsAScrollWindowWhosePositionsTheControlsRead)
{
    Create(CRect(0, 0, 300, 400));
    SetProperty(panel.get(), "ScrollHeight", QStringLiteral("3000"));
    // Going through the base class pointer shows that the scroll state is that of the
    // CScrollWindow part and not a second copy in the panel.
    CScrollWindow* window = panel.get();
    // ScrollWidth was not set, so the width of the total size stays 0.
    EXPECT_EQ(window->GetTotalSize(), CSize(0, 3000));
    ASSERT_TRUE(window->IsBarShown(SB_VERT));
    // The wheel and the positions are the scroll window's; the panel's handle tells them.
    panel->ScrollToDevicePosition(CPoint(0, 900));
    EXPECT_EQ(GetScrollPos(panel->GetHwnd(), SB_VERT), 900);
    EXPECT_TRUE(window->DoMouseWheel(-120, Qt::NoModifier));
    EXPECT_EQ(GetScrollPos(panel->GetHwnd(), SB_VERT), 900 + 3 * 30);
    // A position past the end is cut to the limit, which is the total height less the visible
    // height. With 400 visible rows that would be 2600.
    panel->ScrollToDevicePosition(CPoint(0, 99999));
    EXPECT_EQ(panel->GetDeviceScrollPosition().y, window->GetScrollLimit(SB_VERT));
    EXPECT_EQ(window->GetScrollLimit(SB_VERT), 3000 - panel->ClientRect().Height());
}

TEST_F(ScrollPanelGuideLines, DottedLinesEveryGuideHeightOnlyInTheDesigner)
{
    // Wide and high enough to have column 793 and both rows, 1122 and 2244, in the picture without
    // scrolling.
    Create(CRect(0, 0, 900, 2400));
    struct Case {
        const char* name;
        int scrollHeight;
        bool running;
        QList<int> rows;
    };
    // Lines stand at multiples of 1122 within the scroll height: 2500 has room for 1122 and 2244,
    // the next would be 3366. A height of 1000 ends before the first one, and then the upright
    // line is left out as well.
    const Case cases[] = {
        {"2500: two lines", 2500, false, {1122, 2244}},
        {"1000: none, nor the upright one", 1000, false, {}},
        {"at run time: none", 2500, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An active engine means run time, an inactive one the designer. The engine is set again
        // after each switch, before the picture is taken.
        engine.enabled = c.running;
        panel->SetScript(&engine);
        SetProperty(panel.get(), "ScrollHeight", QString::number(c.scrollHeight));
        // In RGB32 each pixel reads back as opaque, the same as a qRgb colour, so the helpers can
        // compare whole pixel values.
        const QImage image = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(GuideRows(image), c.rows);
        // The upright line comes and goes together with the level ones. The neighbouring column is
        // tested too, to pin its place to the pixel.
        EXPECT_EQ(HasGuideColumn(image, 793), !c.rows.isEmpty());
        EXPECT_FALSE(HasGuideColumn(image, 792));
    }
}

TEST_F(ScrollPanelJson, GetJsonDataIsAnObjectPythonReadsBackExactly)
{
    Create(CRect(0, 0, 300, 400));
    // The names and texts are chosen for escaping: quotes in a key, and in a value quotes, a
    // backslash, a line break, a tab and the control character 1. Python's parser refuses raw
    // control characters inside a string, so a missing escape makes the tool fail.
    AddChild(QStringLiteral("Name"), QStringLiteral("Standard.EditCtrl.1"), CRect(0, 0, 50, 20), QStringLiteral("Kim"));
    AddChild(QStringLiteral("label1"), QStringLiteral("Standard.LabelCtrl.1"), CRect(0, 30, 50, 50),
             QStringLiteral("not an input"));
    AddChild(QStringLiteral("say \"hi\""), QStringLiteral("Standard.ComboBoxCtrl.1"), CRect(0, 60, 50, 80),
             QStringLiteral("a \"quoted\" \\ path\nnext\tline \x01"));
    AddChild(QStringLiteral("check"), QStringLiteral("Standard.CheckBoxCtrl.1"), CRect(0, 90, 50, 110),
             QStringLiteral("1"));

    const auto [answer, json] = CallMethod(panel.get(), "GetJsonData");
    EXPECT_EQ(answer, 1);
    // Python reads the object and writes its pairs back in order as an array.
    const ToolRun run = runExternalTool(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import json,sys; print(json.dumps(json.loads(sys.stdin.read(), object_pairs_hook=list)))")},
        json.toUtf8());
    ASSERT_TRUE(run.ok()) << run.err.toStdString() << " for " << json.toStdString();
    // The pairs come back as arrays because a QJsonObject sorts its keys; the order in which the
    // panel wrote them would be lost.
    const QJsonArray pairs = QJsonDocument::fromJson(run.out).array();
    const QJsonArray expected = {
        QJsonArray{QStringLiteral("check"), QStringLiteral("1")},
        QJsonArray{QStringLiteral("say \"hi\""), QStringLiteral("a \"quoted\" \\ path\nnext\tline \x01")},
        QJsonArray{QStringLiteral("Name"), QStringLiteral("Kim")},
    };
    EXPECT_EQ(pairs, expected) << "input controls only, last first: " << json.toStdString();
}

TEST_F(ScrollPanelJson, StoredValuesRoundTripIntoTheInputControls)
{
    Create(CRect(0, 0, 300, 400));
    // Taken before any child is added, so the empty object is shown to be a valid answer and not a
    // failure.
    EXPECT_EQ(CallMethod(panel.get(), "GetJsonData").second, QStringLiteral("{}")) << "no input controls";
    ReportTextCtrl* edit = AddChild(QStringLiteral("Name"), QStringLiteral("Standard.EditCtrl.1"), CRect(0, 0, 50, 20));
    ReportTextCtrl* date =
        AddChild(QStringLiteral("When"), QStringLiteral("Standard.DateTimeCtrl.1"), CRect(0, 30, 50, 50), QStringLiteral("old"));
    ReportTextCtrl* label =
        AddChild(QStringLiteral("Caption"), QStringLiteral("Standard.LabelCtrl.1"), CRect(0, 60, 50, 80));

    // The steps share one panel and build on each other, so their order matters. The texts are
    // those of the three controls after the step.
    struct Step {
        const char* name;
        const char* method;
        QVariantList args;
        QStringList texts; // edit, date, label afterwards
    };
    // Stored values wait in the panel until SetJsonDatatoPanel applies them. Its argument true
    // empties the store first, so the date stays "old" although a value had just been stored for
    // it. The last step applies once more without clearing: the date still does not change, which
    // proves that the value was dropped and not merely held back.
    const Step steps[] = {
        {"store a value", "SetJsonData", {QStringLiteral("Name"), QStringLiteral("Lee \"J\"")}, {"", "old", ""}},
        {"an empty key stores nothing", "SetJsonData", {QString(), QStringLiteral("x")}, {"", "old", ""}},
        {"store for a label too", "SetJsonData", {QStringLiteral("Caption"), QStringLiteral("no")}, {"", "old", ""}},
        {"apply: inputs with a value only", "SetJsonDatatoPanel", {false}, {"Lee \"J\"", "old", ""}},
        {"store again", "SetJsonData", {QStringLiteral("When"), QStringLiteral("2024-01-02")}, {"Lee \"J\"", "old", ""}},
        {"clearing first applies nothing", "SetJsonDatatoPanel", {true}, {"Lee \"J\"", "old", ""}},
        {"the values are gone", "SetJsonDatatoPanel", {false}, {"Lee \"J\"", "old", ""}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Every step answers 1, even the one with the empty key, so the answer does not tell
        // whether a value was stored.
        EXPECT_EQ(CallMethod(panel.get(), step.method, step.args).first, 1);
        EXPECT_EQ(QStringList({edit->text, date->text, label->text}), step.texts);
    }
    // The object is built from the present texts of the input controls, last one first. "When"
    // shows "old" and not the date once stored for it, and the label is left out although a value
    // was stored under its name.
    EXPECT_EQ(CallMethod(panel.get(), "GetJsonData").second,
              QStringLiteral(R"({"When":"old","Name":"Lee \"J\""})"));
    EXPECT_EQ(CallMethod(panel.get(), "SetJsonData", {QStringLiteral("only one")}).first, 0) << "arguments missing";
}

TEST_F(ScrollPanelPrintScale, ScaleAndPagesForTheSheet)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Create(CRect(0, 0, 300, 400));
    // A4 at 600 dpi is 7017 pixels high: a page is 1122 panel pixels at 6.25.
    struct Case {
        // The children are placed by rectangle alone. The right edge of the content decides the
        // fit to width, its bottom edge the number of pages.
        const char* name;
        bool widthScale;
        int pageCount;
        QList<CRect> children;
        double scale;
        UINT maxPage;
    };
    // The plain scale is 600 / 96 = 6.25. Content down to 2300 needs three pages of 1122. Fit to
    // width compares the screen page of 754 with the content's right edge: 754 / 377 = 2 doubles
    // the scale to 12.5. Two pages asked for content 561 high give 6.25 * 1122 / 561 * 2 = 25.
    // Without content there is nothing to divide by, so the plain scale stays.
    const Case cases[] = {
        {"screen to printer", false, 0, {CRect(0, 0, 377, 500)}, 6.25, 1},
        {"content past one page", false, 0, {CRect(0, 2000, 100, 2300)}, 6.25, 3},
        {"fit to width", true, 0, {CRect(0, 0, 377, 500)}, 12.5, 1},
        {"fit to width without content keeps the scale", true, 0, {}, 6.25, 1},
        {"the page count that the content takes", false, 3, {CRect(0, 2000, 100, 2300)}, 6.25, 3},
        {"two pages asked: the content fills them", false, 2, {CRect(0, 0, 100, 561)}, 6.25 * 1122 / 561 * 2, 2},
        {"two pages asked without content keeps the scale", false, 2, {}, 6.25, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The children of one case live until the end of its turn, so the panel has to let go of
        // them before the next one.
        ReportControls children;
        for (const CRect& rect : c.children)
            panel->AddControl(QStringLiteral("self"), children.Add(QStringLiteral("c%1").arg(rect.top),
                                                                   QStringLiteral("Standard.LabelCtrl.1"), rect));
        // Both properties are written in every turn, since the panel would otherwise carry the
        // values of the case before.
        SetProperty(panel.get(), "WidthScale", c.widthScale ? QStringLiteral("1") : QStringLiteral("0"));
        SetProperty(panel.get(), "PageCount", QString::number(c.pageCount));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("scale.pdf")));
        // The resolution, sheet and zero margins are fixed so that the drawing area is the whole
        // A4 sheet on every machine; the expected scales and page counts rest on that.
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&printer);
        CPrintInfo info;
        info.m_rectDraw = CRect(0, 0, printer.width(), printer.height());
        // This step alone works out the scale and the number of pages; no page is drawn, and the
        // checks read the results from the panel and the print information.
        panel->BeginPrinting(&painter, &info);
        painter.end();
        EXPECT_DOUBLE_EQ(panel->m_dPrintScale, c.scale);
        EXPECT_EQ(info.GetMaxPage(), c.maxPage);
        // The page size on the screen is the same in every case, so it does not follow the print
        // scale.
        EXPECT_EQ(panel->m_nPageWidthOnScreen, 754);
        EXPECT_EQ(panel->m_nPageHeightOnScreen, 1066);
        // A copy of the list, because RemoveControl changes the panel's own list during the loop.
        const QList<CCtrlBase*> added = panel->GetCurrentPane()->m_arrCtrl;
        for (CCtrlBase* child : added)
            panel->RemoveControl(child);
    }
}

TEST_F(ScrollPanelPrintScale, PagesOfItsScrollHeightInsideAReport)
{
    struct Case {
        int scrollHeight;
        int pageHeight;
        int pages;
    };
    // Pages are rounded up: 2500 at 1000 a page takes three, and 999 still fits on one. A page
    // height of 0 gives one page instead of a division by zero. The scroll height is set directly
    // in the field, so no window is needed.
    for (const Case& c : {Case{2500, 1000, 3}, Case{999, 1000, 1}, Case{2500, 0, 1}}) {
        SCOPED_TRACE(c.pageHeight);
        panel->m_nScrollHeight = c.scrollHeight;
        EXPECT_EQ(panel->ReportGetMaxPage(c.pageHeight), c.pages);
    }
}

TEST_F(ScrollPanelKeptValues, TheElementIsAlwaysWrittenItsChildrenOnlyWhenKept)
{
    Create(CRect(0, 0, 300, 400));
    // A child that writes one fixed element when asked. Declaring an override hides the other
    // overloads of that name in the base, so the using line brings them back into view.
    struct Kept : ReportTextCtrl {
        using ReportTextCtrl::ReportTextCtrl;
        using ReportTextCtrl::OnSaveKeepValue;
        int OnSaveKeepValue(QIODevice& file, int depth, int) override
        {
            // The depth becomes leading tabs. The panel is asked at depth 1 and writes its child
            // at depth 2, hence the two tabs in the expected text.
            return CXMLData::WriteString(file, QStringLiteral("<control Name=\"%1\"/>\n").arg(GetName()), depth);
        }
    };
    Kept child(QStringLiteral("kid"), QStringLiteral("Standard.EditCtrl.1"), CRect(0, 0, 10, 10));
    ASSERT_EQ(panel->AddControl(QStringLiteral("self"), &child), 1);
    struct Case {
        const char* keep;
        const char* expected;
    };
    // With "0" the panel still writes its opening and closing tags, so its place in the file stays
    // even when there is nothing to keep.
    const Case cases[] = {
        {"0", "\t<scrollpanel Name=\"scrollpanel1\">\n\t</scrollpanel>\n"},
        {"1", "\t<scrollpanel Name=\"scrollpanel1\">\n\t\t<control Name=\"kid\"/>\n\t</scrollpanel>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        SetProperty(panel.get(), "KeepValue", QString::fromLatin1(c.keep));
        // A fresh buffer for each case; the texts would otherwise run together.
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        EXPECT_EQ(panel->OnSaveKeepValue(file, 1, 0), 1);
        // The file is UTF-16.
        EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(file.data().constData()), file.data().size() / 2),
                  QString::fromLatin1(c.expected));
    }
    // The child is a local object that dies before the fixture's panel, so it is taken off the
    // list first.
    panel->RemoveControl(&child);
}

namespace {

// An application that hands out one prepared page form and records what it opens and
// closes.
class PageApplication : public FakeApplication {
public:
    // Opens nothing: it notes path, arguments, run mode and flag in one text and hands out the
    // prepared form.
    IFormCtrl* OpenFormFile(HWND, const QString& path, BOOL runtime, const QString& args, const QString&, CCtrlBase*,
                            const CXmlNode&, int flag) override
    {
        opened.append(QStringLiteral("%1|%2|%3|%4").arg(path, args).arg(runtime).arg(flag));
        // The prepared form is given out once. A second request gets null, which stands for a file
        // that does not open.
        return std::exchange(next, nullptr);
    }
    // Merely records the form and deletes nothing, since the forms in the test are local objects.
    void CloseForm(IFormCtrl* form) override { closed.append(form); }

    IFormCtrl* next = nullptr;
    QStringList opened;
    QList<IFormCtrl*> closed;
};

// Counts load events, so the test can tell that a page was loaded once and not twice.
struct LoadCounter : ReportTextCtrl {
    using ReportTextCtrl::ReportTextCtrl;
    void InvokeOnLoadEvent() override { ++loads; }
    int loads = 0;
};

using ScrollPanelPages = ScrollPanelTest;

} // namespace

TEST_F(ScrollPanelPages, AddPageOpensFormsThatCloseWithThePanel)
{
    PageApplication application;
    FakeFormCtrl owner;
    owner.application = &application;
    // The panel has no owner form in this fixture, so one is put in place by hand; it leads the
    // panel to the application.
    panel->m_pFormCtrl = &owner;

    FakeFormCtrl page;
    LoadCounter pageSelf(QStringLiteral("page"), QStringLiteral("Standard.Form.1"), CRect());
    CStdScrollPanel pagePanel;
    // The page form answers for itself with pageSelf and offers a panel under the name
    // "scrollpanel1", which AddPage is expected to collect.
    page.self = &pageSelf;
    page.controls.insert(QStringLiteral("scrollpanel1"), &pagePanel);

    QStringList boxes;
    // The hook takes the place of the message box, which would otherwise wait for a user. The
    // previous hook is put back once the last AddPage call is done.
    const MessageBoxHook previous = SetMessageBoxHook([&boxes](QWidget*, const QString& text, const QString&, UINT) {
        boxes.append(text);
        return IDOK;
    });
    // An empty file name is refused with a message and the answer 0, before the application is
    // asked for anything.
    EXPECT_EQ(CallMethod(panel.get(), "AddPage", {QString(), QString()}).first, 0);
    EXPECT_EQ(boxes, QStringList({"Please enter a filename."}));
    EXPECT_TRUE(application.opened.isEmpty());

    application.next = &page;
    EXPECT_EQ(CallMethod(panel.get(), "AddPage", {QStringLiteral("page.xml"), QStringLiteral("a=1")}).first, 1);
    EXPECT_EQ(CallMethod(panel.get(), "AddPage", {QStringLiteral("missing.xml"), QString()}).first, 1)
        << "a form that does not open is no failure";
    SetMessageBoxHook(previous);
    const QString folder = CMemoryImpl::GetFormDir();
    // The path is the form directory, a backslash and the file name, opened in run mode with flag
    // 0. The empty arguments of the second page leave nothing between the two bars.
    EXPECT_EQ(application.opened, QStringList({folder + "\\page.xml|a=1|1|0", folder + "\\missing.xml||1|0"}));
    EXPECT_EQ(pageSelf.loads, 1);
    // Only the page that opened is listed; the missing one leaves no null entry in either list.
    EXPECT_EQ(panel->m_arrPageForm, QList<IFormCtrl*>({&page}));
    EXPECT_EQ(panel->m_arrPagePanel, QList<CStdScrollPanel*>({&pagePanel}));

    // The panel is destroyed here and not by the fixture, because it closes its pages through the
    // application, and the application, owner and page are local objects of this test.
    panel.reset();
    EXPECT_EQ(application.closed, QList<IFormCtrl*>({&page}));
}

namespace {

// A scroll panel as the print control of a form, printed to a 600-dpi PDF.
class ScrollPanelPrintedPages : public FormPrintTest {
protected:
    // The form names "scrollpanel1" as its print control. The base fixture's probe is taken off
    // the form and a real panel of that name is put in, so printing the form runs through the
    // panel.
    void SetUp() override
    {
        FormPrintTest::SetUp();
        LoadPrintForm(QStringLiteral(R"(PrintControl="scrollpanel1" CustomHeadTail="1")"));
        Form()->RemoveControl(&probe);
        panel = new CStdScrollPanel;
        panel->InitTypeLibrary();
        panel->SetName(QStringLiteral("scrollpanel1"));
        panel->SetTag(QStringLiteral("Standard.ScrollPanel.1.test"));
        // The place has to be known before Create, which takes no rectangle.
        panel->m_rcReal = CRealRect(0, 0, 400, 300);
        ASSERT_EQ(panel->Create(form->GetFormHwnd(), form, 1001), 1);
        ASSERT_TRUE(Form()->AddControl(QStringLiteral("self"), panel));
        // Two labels 20 high, one near the top and one at 2000, which is past the first page of
        // 1122. Each prints its own name, so the words found in the PDF tell which label went to
        // which page.
        for (const auto& [name, top] : {std::pair{"Top", 10}, std::pair{"End", 2000}}) {
            const QString text = QString::fromLatin1(name);
            panel->AddControl(QStringLiteral("self"), controls.Add(text, QStringLiteral("Standard.LabelCtrl.1"),
                                                                   CRect(10, top, 200, top + 20), text));
        }
    }
    void TearDown() override
    {
        // The order matters: the panel leaves the form, then it is deleted, and the form is taken
        // down last. The labels belong to the fixture's list and outlive the panel.
        Form()->RemoveControl(panel);
        delete panel;
        FormPrintTest::TearDown();
    }

    ReportControls controls;
    CStdScrollPanel* panel = nullptr;
};

} // namespace

TEST_F(ScrollPanelPrintedPages, PageCountScalesTheContentOntoThatManyPages)
{
    // A page holds 1122 panel pixels at 6.25: "End" at 2000 falls on the second page
    // unless the content is scaled onto one.
    struct Case {
        const char* pageCount;
        QList<QStringList> pages;
    };
    // The content ends at 2020 and takes two pages by itself, so asking for "2" prints the same as
    // "0". Asking for "1" shrinks the scale to about 6.25 * 1122 / 2020 = 3.47, which brings both
    // labels onto one sheet.
    const Case cases[] = {
        {"0", {{"Top"}, {"End"}}},
        {"2", {{"Top"}, {"End"}}},
        {"1", {{"Top", "End"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageCount);
        SetFormProperty(panel, "PageCount", QString::fromLatin1(c.pageCount));
        QPrinter printer(QPrinter::HighResolution);
        // Each page count writes its own file, so a failed print cannot be hidden by the file of
        // the case before.
        const QString pdf = PdfFile(QStringLiteral("panel%1.pdf").arg(c.pageCount));
        SetUpPdfPrinter(printer, pdf);
        PrintThroughForm(form, printer);
        const ToolRun info = runExternalTool(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(info.ok()) << info.err.toStdString();
        // pdfinfo pads its labels to a fixed column, so the blanks after "Pages:" are part of the
        // text searched for.
        EXPECT_TRUE(info.out.contains(QStringLiteral("Pages:           %1").arg(c.pages.size()).toLatin1()))
            << info.out.toStdString();
        // PDF pages are counted from 1, the expected list from 0.
        for (int page = 0; page < c.pages.size(); ++page)
            EXPECT_EQ(WordTexts(PdfWords(pdf, page + 1)), c.pages.at(page)) << "page " << page + 1;
    }
}

TEST_F(ScrollPanelPrintedPages, APageFormsPanelPrintsItsControlsOverItsPage)
{
    // The panel of a form added with AddPage: its control at 900 prints at the foot of the
    // first page, with the panel's own "Top".
    CStdScrollPanel pagePanel;
    pagePanel.InitTypeLibrary();
    pagePanel.SetName(QStringLiteral("scrollpanel1"));
    // A window of its own with another id, on the same form. The panel is added to the page list
    // directly instead of through AddPage, so no file has to be opened.
    ASSERT_EQ(pagePanel.Create(form->GetFormHwnd(), form, 1002), 1);
    pagePanel.AddControl(QStringLiteral("self"), controls.Add(QStringLiteral("Stamp"), QStringLiteral("Standard.LabelCtrl.1"),
                                                              CRect(300, 900, 500, 920), QStringLiteral("Stamp")));
    panel->m_arrPagePanel.append(&pagePanel);
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = PdfFile(QStringLiteral("stamped.pdf"));
    SetUpPdfPrinter(printer, pdf);
    PrintThroughForm(form, printer);
    // The page panel is a local object and goes before the fixture deletes the main panel, so the
    // list must not keep its address.
    panel->m_arrPagePanel.clear();
    // 900 is less than 1122, so the stamp falls on the first page, after the panel's own label.
    // The second page shows that the stamp is not repeated.
    EXPECT_EQ(WordTexts(PdfWords(pdf, 1)), (QStringList{"Top", "Stamp"}));
    EXPECT_EQ(WordTexts(PdfWords(pdf, 2)), QStringList{"End"});
}
