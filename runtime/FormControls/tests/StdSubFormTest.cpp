/*
 * Drives a control that hosts one form out of a list of entries and shows tabs once the list has
 * two or more. The tests feed it a list through Create or LoadFormArray, then switch tabs, call
 * script methods or load kept values, and read the outcome from the fakes wired to it. The
 * application fake notes opened and closed forms, boxes holds the messages, and a hosted form
 * notes its focus moves and script calls. These notes pile up within a test, so the order of steps
 * matters and counts include earlier steps.
 */
#include "CommonKit/TypeInfo.h"
#include "CommonKit/XmlParser.h"
#include "FakeComDialog.h"
#include "FakeFrames.h"
#include "FormControls/StdSubForm.h"
#include "HostingFixture.h"
#include "KeptNodeRecorder.h"
#include "SkinPainter/SkinPainterImpl.h"

#include <QBuffer>
#include <QTabBar>

namespace {

// The skin painter of the standard controls, noting the tab parts it is asked to draw.
class TabRecordingPainter : public CSkinPainterImpl {
public:
    // Notes just the left edge, which is enough to tell one tab from another, then passes the call
    // on so that the real drawing still runs.
    void DrawTabEx(QPainter* dc, RECT* rect, COLORREF face, COLORREF line, COLORREF extra, int state) override
    {
        calls << QStringLiteral("tab %1").arg(rect->left);
        CSkinPainterImpl::DrawTabEx(dc, rect, face, line, extra, state);
    }
    void DrawTabHead(QPainter* dc, RECT* rect, COLORREF face, int offset) override
    {
        // The colour becomes six hex digits padded with zeros, so 255 reads 0000ff and compares
        // exactly with a text built the same way.
        calls << QStringLiteral("head %1-%2 %3").arg(rect->left).arg(rect->right).arg(face, 6, 16, QLatin1Char('0'));
        CSkinPainterImpl::DrawTabHead(dc, rect, face, offset);
    }
    // Calls in drawing order; they add up over successive paints until a test clears them.
    QStringList calls;
};

class StdSubFormTest : public HostingFixture {
protected:
    // Sets the name, the place and the optional list before the window is made, so a list given
    // here has its first entry open when this returns. True only if the control answers 1.
    bool Create(const QString& list = {})
    {
        sub.SetName(QStringLiteral("sub1"));
        CRect place(0, 0, 300, 300);
        sub.m_rcReal = CRealRect(place);
        if (!list.isEmpty())
            sub.LoadFormArray(list, 0);
        return sub.Create(parent.hwnd(), &form, 1) == 1;
    }
    // Finds a script method by name and runs it with its own format. An unknown name gives -1,
    // which can't be mistaken for the 0 and 1 the tests expect from the methods.
    int Call(const char* name, QVariantList args, void*& result)
    {
        CTypeInfo* info = sub.GetTypeInfo(QString::fromLatin1(name));
        return info ? info->doFunction(&sub, &args, info->GetFormat(), result) : -1;
    }
    QStringList TabTexts()
    {
        QStringList texts;
        for (int i = 0; i < sub.TabBar()->count(); ++i)
            texts << sub.TabBar()->tabText(i);
        return texts;
    }
    QRect HostedPlace() { return HostedWindow()->geometry(); }
    // Needs a hosted form, since the pointer is followed at once. The cast holds because the
    // fixture's application makes HostedTestForm objects.
    QWidget* HostedWindow() { return static_cast<HostedTestForm*>(sub.GetSubForm())->window; }

    // As a member of the derived class it is destroyed before the fixture's own parent, form and
    // application.
    CStdSubForm sub;
};

TEST_F(StdSubFormTest, TabsAppearOnlyFromTwoScreensAndTheFormSitsBelowThem)
{
    struct Case {
        QString list;
        QStringList tabs;
        int formTop;
    };
    // A title after the bar wins; without one the menu's name is used (0102 gives Chart), and an
    // entry the menu lacks shows its own text. Titles get a blank on both sides.
    const Case cases[] = {
        {QStringLiteral("0101"), {}, 0},
        {QStringLiteral("0101|Quotes,0102"), {QStringLiteral(" Quotes "), QStringLiteral(" Chart ")}, 31},
        {QStringLiteral("0101,Extra"), {QStringLiteral(" Quote "), QStringLiteral(" Extra ")}, 31},
    };
    ASSERT_TRUE(Create());
    // All cases run on one control, so each list must fully replace the one before. In a 300 by
    // 300 place a top of 31 leaves a form of 298 by 268; without tabs it is 298 by 299, with no
    // inset at the top.
    for (const Case& c : cases) {
        sub.LoadFormArray(c.list, 0);
        EXPECT_EQ(TabTexts(), c.tabs) << c.list.toStdString();
        EXPECT_EQ(sub.m_bShowTab, c.tabs.size() > 1 ? 1 : 0);
        // The border insets the form by one pixel left, right and bottom.
        EXPECT_EQ(HostedPlace(), QRect(1, c.formTop, 298, 299 - c.formTop)) << c.list.toStdString();
        if (!c.tabs.isEmpty()) {
            EXPECT_EQ(sub.TabBar()->height(), 26);
        }
    }
    QString list;
    sub.getFormList(list);
    EXPECT_EQ(list, QStringLiteral("0101,Extra"));
}

TEST_F(StdSubFormTest, SubFormTabsAreDrawnByTheSkinPainter)
{
    TabRecordingPainter painter;
    // The painter is set before creation, and the former one is kept to be put back, because this
    // local painter is gone before the control is.
    ISkinPainter* previous = sub.SetSkinPainter(&painter);
    ASSERT_TRUE(Create(QStringLiteral("0101|Quotes,0102")));
    QTabBar* tabs = sub.TabBar();
    ASSERT_EQ(tabs->count(), 2);
    // grab paints the widget into a pixmap at once, so the test needs no shown window or event
    // loop.
    tabs->grab();
    // The head band from the first tab's left edge (less 2) to the right edge in the sixth
    // colour, then the current tab; the other tab is outlined.
    const QString head = QStringLiteral("head %1-%2 %3")
                             .arg(tabs->tabRect(0).left() - 2)
                             .arg(tabs->width())
                             .arg(COLORREF(sub.m_arrColors[5]), 6, 16, QLatin1Char('0'));
    // Comparing the whole list also proves the order, band first, and that the tab not selected
    // causes no DrawTabEx call.
    EXPECT_EQ(painter.calls, (QStringList{head, QStringLiteral("tab %1").arg(tabs->tabRect(0).left())}));

    painter.calls.clear();
    tabs->setCurrentIndex(1);
    tabs->grab();
    // The head entry is unchanged, as the band starts at the first tab whichever tab is current.
    EXPECT_EQ(painter.calls, (QStringList{head, QStringLiteral("tab %1").arg(tabs->tabRect(1).left())}));
    sub.SetSkinPainter(previous);
}

TEST_F(StdSubFormTest, ListEntriesOpenTheirMenuScreenOrAFormFileAndATabSwitchLocksTheFrame)
{
    FakeFormFrame frame;
    form.frame = &frame;
    // Three kinds of entry: a menu code with a title, a bare menu code, and a name the menu lacks,
    // which opens as Other.xml with an empty TR code.
    ASSERT_TRUE(Create(QStringLiteral("0101|Quotes,0102,Other")));
    ASSERT_EQ(app.opened.size(), 1);
    EXPECT_TRUE(app.opened.at(0).path.endsWith(QStringLiteral("/Quote.xml")));
    EXPECT_EQ(app.opened.at(0).trCode, QStringLiteral("0101"));
    EXPECT_EQ(app.Made(0)->selfCtrl.GetParentControl(), &sub);

    sub.TabBar()->setCurrentIndex(2);
    ASSERT_EQ(app.opened.size(), 2);
    EXPECT_TRUE(app.opened.at(1).path.endsWith(QStringLiteral("/Other.xml")));
    EXPECT_TRUE(app.opened.at(1).trCode.isEmpty());
    EXPECT_EQ(app.closed, QList<IFormCtrl*>{app.Made(0)}) << "the previous screen is closed";
    EXPECT_EQ(sub.GetSubForm(), app.Made(1));
    QString cur;
    sub.getCurItem(cur);
    EXPECT_EQ(cur, QStringLiteral("2"));
    EXPECT_EQ(form.waitCursor, 0);

    // Three entries allow the indexes 0 to 2, so the setter answers 0 for 3.
    EXPECT_EQ(setProperty(sub, "CurItem", QStringLiteral("3")), 0) << "no tab 3";
    // An empty list drops the hosted form and leaves -1 as the mark for no current entry.
    sub.LoadFormArray(QString(), 0);
    EXPECT_EQ(sub.GetSubForm(), nullptr);
    EXPECT_EQ(sub.m_nCurItem, -1);
}

TEST_F(StdSubFormTest, TheFrameIsLockedWhileATabSwitchLoadsItsScreen)
{
    FakeFormFrame frame;
    form.frame = &frame;
    // The application looks at the lock when it is asked to open the second screen.
    struct LockWatch : HostingTestApp {
        FakeFormFrame* frame = nullptr;
        QList<int> locks;
        IFormCtrl* OpenFormFile(HWND p, const QString& path, BOOL r, const QString& a, const QString& t,
                                CCtrlBase* c, const CXmlNode& k, int f) override
        {
            // Read before the base class opens the form, while the switch is still under way.
            locks << frame->lockFlag;
            return HostingTestApp::OpenFormFile(p, path, r, a, t, c, k, f);
        }
    } watch;
    // This application takes the place of the fixture's own, so it needs the menu as well.
    watch.menuStore = &menu;
    watch.frame = &frame;
    form.application = &watch;
    ASSERT_TRUE(Create(QStringLiteral("0101,0102")));
    sub.TabBar()->setCurrentIndex(1);
    // The 0 belongs to the screen opened during creation, the 1 to the tab switch.
    EXPECT_EQ(watch.locks, (QList<int>{0, 1}));
    EXPECT_EQ(frame.lockFlag, 0);
    // The hosted form goes while its application lives.
    sub.LoadFormArray(QString(), 0);
}

TEST_F(StdSubFormTest, LoadingByTrCodeAndByFile)
{
    ASSERT_TRUE(Create(QStringLiteral("0101")));
    void* result = nullptr;
    EXPECT_EQ(Call("LoadFormFromTrCode", {QStringLiteral("0102")}, result), 1);
    ASSERT_EQ(app.opened.size(), 2);
    EXPECT_TRUE(app.opened.at(1).path.endsWith(QStringLiteral("/Chart.xml")));
    EXPECT_EQ(app.opened.at(1).flag, 1);
    EXPECT_TRUE(sub.Window()->isVisibleTo(&parent));

    EXPECT_EQ(Call("LoadFormFromTrCode", {QStringLiteral("7777")}, result), 0) << "a TR code the menu lacks";
    EXPECT_EQ(app.opened.size(), 2);
    // isVisibleTo asks whether the control would show if the parent did, so the parent itself need
    // not be on screen.
    EXPECT_FALSE(sub.Window()->isVisibleTo(&parent)) << "the control stays hidden";

    // LoadForm takes a file name and an argument text instead of a menu code, and works although
    // the failed load before it hid the control.
    EXPECT_EQ(Call("LoadForm", {QStringLiteral("Pad.xml"), QStringLiteral("x=1")}, result), 1);
    ASSERT_EQ(app.opened.size(), 3);
    EXPECT_TRUE(app.opened.at(2).path.endsWith(QStringLiteral("/Pad.xml")));
    EXPECT_EQ(app.opened.at(2).args, QStringLiteral("x=1"));
    EXPECT_EQ(sub.GetSubForm(), app.Made(2));
    EXPECT_EQ(app.Made(2)->focusMoves, QStringList{QStringLiteral("first")});
    EXPECT_EQ(sub.m_arrFormList, QStringList{QStringLiteral("0101")}) << "the list stays";
}

TEST_F(StdSubFormTest, AScreenThatDoesNotOpenIsReportedAndTheOldFormStays)
{
    // Files named here fail to open in the application fake.
    app.missing << QStringLiteral("Chart.xml") << QStringLiteral("Gone.xml");
    ASSERT_TRUE(Create(QStringLiteral("0101,0102,Gone")));
    IFormCtrl* first = sub.GetSubForm();
    sub.TabBar()->setCurrentIndex(1);
    sub.TabBar()->setCurrentIndex(2);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes.at(0).startsWith(QStringLiteral("Cannot find file: ")));
    // The message ends with the entry's TR code, or with NULL for an entry that is not in the
    // menu, as Gone is below.
    EXPECT_TRUE(boxes.at(0).endsWith(QStringLiteral("/Chart.xml (TrCode: 0102)"))) << boxes.at(0).toStdString();
    EXPECT_TRUE(boxes.at(1).endsWith(QStringLiteral("/Gone.xml (TrCode: NULL)"))) << boxes.at(1).toStdString();
    // A failed switch must leave the old form hosted and unclosed, otherwise the control would be
    // left empty.
    EXPECT_EQ(sub.GetSubForm(), first);
    EXPECT_TRUE(app.closed.isEmpty());
}

TEST_F(StdSubFormTest, SendToChildFiresTheChildEventAndAnswersItsResult)
{
    void* result = nullptr;
    ASSERT_TRUE(Create());
    EXPECT_EQ(Call("SendToChild", {QStringLiteral("k"), QStringLiteral("v")}, result), 1) << "no child: nothing";
    sub.LoadFormArray(QStringLiteral("0101"), 0);
    HostedTestForm* child = app.Made(0);
    // The answer the child's script will give; SendToChild must hand it back through result.
    child->childScript.callResult = QStringLiteral("pong");
    EXPECT_EQ(Call("SendToChild", {QStringLiteral("key"), QStringLiteral("arg")}, result), 1);
    ASSERT_EQ(child->childScript.calls.size(), 1);
    EXPECT_TRUE(child->childScript.calls.at(0).function.endsWith(QStringLiteral("OnMessageFromParent")));
    EXPECT_EQ(child->childScript.calls.at(0).args, (QVariantList{QStringLiteral("key"), QStringLiteral("arg")}));
    EXPECT_EQ(FakeScript::ValueOf(result).toString(), QStringLiteral("pong"));
    EXPECT_EQ(Call("SendToChild", {QStringLiteral("only")}, result), 0) << "two texts are needed";
}

TEST_F(StdSubFormTest, TabNotificationsMoveTheFocusInTheHostedForm)
{
    // With no hosted form yet, the notification is still answered with 0.
    EXPECT_EQ(sub.SetTabNotify(1), 0);
    ASSERT_TRUE(Create(QStringLiteral("0101")));
    HostedTestForm* child = app.Made(0);
    EXPECT_EQ(sub.SetTabNotify(1), 0);
    EXPECT_EQ(sub.SetTabNotify(-1), 0);
    EXPECT_EQ(child->focusMoves, (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
    // A notification of 0 moves no focus; its answer depends on m_bGlobalTabStop, 0 while that is
    // set and 1 once it is cleared.
    EXPECT_EQ(sub.SetTabNotify(0), 0);
    sub.m_bGlobalTabStop = 0;
    EXPECT_EQ(sub.SetTabNotify(0), 1);
}

TEST_F(StdSubFormTest, KeptValuesReplaceTheListAndPickTheScreen)
{
    ASSERT_TRUE(Create(QStringLiteral("0101")));
    // Only the list changes here: no second screen is opened until CurItem names another entry.
    EXPECT_EQ(sub.OnLoadKeepValue(QStringLiteral("menuids"), QStringLiteral("0101,0102"), 0), 1);
    EXPECT_EQ(sub.m_arrFormList, (QStringList{QStringLiteral("0101"), QStringLiteral("0102")}));
    sub.OnLoadKeepValue(QStringLiteral("CurItem"), QStringLiteral("5"), 0);
    EXPECT_EQ(app.opened.size(), 1) << "outside the list: ignored";
    sub.OnLoadKeepValue(QStringLiteral("CurItem"), QStringLiteral("1"), 0);
    ASSERT_EQ(app.opened.size(), 2);
    EXPECT_TRUE(app.opened.at(1).path.endsWith(QStringLiteral("/Chart.xml")));

    // The quote in the name must come out as an entity, or the attribute would end early.
    sub.SetName(QStringLiteral("s\"1"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_EQ(sub.OnSaveKeepValue(buffer, 0, 0), 1);
    // The control writes UTF-16, two bytes a unit, hence the cast and the halved size.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data().constData()),
                                            buffer.data().size() / 2);
    EXPECT_EQ(text, QStringLiteral("<subform Name=\"s&quot;1\" CurItem=\"1\" menuids=\"0101,0102\">\n"
                                   "\t<controls>\n\t</controls>\n</subform>\n"));
    sub.m_bKeepValue = 0;
    EXPECT_EQ(sub.OnSaveKeepValue(buffer, 0, 0), 0);
}

// The "subform" element of a kept-values file goes to the hosted form whole, so that the
// form finds its "controls" inside as in a file of its own.
TEST_F(StdSubFormTest, TheKeptElementReachesTheHostedFormWithItsControls)
{
    ASSERT_TRUE(Create(QStringLiteral("0101")));
    KeptNodeRecorder hostedPart;
    // Puts the recorder in the hosted form's place for kept nodes, so it sees what the control
    // passes down.
    app.Made(0)->self = &hostedPart;
    CXmlParser kept;
    ASSERT_TRUE(kept.loadXML(QStringLiteral("<subform Name=\"sub1\" CurItem=\"0\" menuids=\"0101\">\n"
                                            "\t<controls>\n\t\t<control Name=\"code\" Text=\"000660\"/>\n"
                                            "\t</controls>\n</subform>\n")));
    EXPECT_EQ(sub.OnLoadKeepValue(kept.GetRoot(), 0), 1);
    EXPECT_EQ(hostedPart.names, QStringList{QStringLiteral("code")});
}

TEST_F(StdSubFormTest, TheFormFileKeepsTheListAsFormsElements)
{
    sub.m_arrFormList = QStringList{QStringLiteral("0101"), QStringLiteral("a&b")};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A depth of 1 puts one tab before the outer element and two before the entries.
    sub.SaveXMLChild(buffer, 1);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data().constData()),
                                            buffer.data().size() / 2);
    EXPECT_EQ(text, QStringLiteral("\t<forms>\r\n\t\t<form>0101</form>\r\n\t\t<form>a&amp;b</form>\r\n\t</forms>\r\n"));

    CXmlParser parser;
    ASSERT_TRUE(parser.loadXML(QStringLiteral("<c><forms><form>0101</form><form>0102</form></forms></c>")));
    CStdSubForm loaded;
    // Reading starts from the element that contains "forms", not from "forms" itself.
    EXPECT_EQ(loaded.LoadXMLChild(parser.GetRoot()), 1);
    EXPECT_EQ(loaded.m_arrFormList, (QStringList{QStringLiteral("0101"), QStringLiteral("0102")}));
}

TEST_F(StdSubFormTest, AddDeleteFormHandsTheDialogTheApplicationAndTheList)
{
    // A dialog that edits the list it was handed.
    struct EditingDialog : FakeComDialog {
        int DoModalDlg(IFormCtrl*) override
        {
            // The control hands over a pointer to a string list under this name, so the dialog's
            // edit is made in place.
            auto* list = static_cast<QStringList*>(pointers.value(QStringLiteral("Array")));
            *list = QStringList{QStringLiteral("0102"), QStringLiteral("0101")};
            return 1;
        }
    } dialog;
    app.dialogs.insert(QStringLiteral("Runtime.LinkFormDlg.1"), &dialog);
    ASSERT_TRUE(Create(QStringLiteral("0101")));
    sub.fnAddForm(10, QString(), CPoint());
    // The inner cast matters: a base part may lie at another address than the whole object, and
    // void pointers compare by address alone.
    EXPECT_EQ(dialog.pointers.value(QStringLiteral("Application")), static_cast<void*>(static_cast<IApplication*>(&app)));
    EXPECT_EQ(sub.m_arrFormList, (QStringList{QStringLiteral("0102"), QStringLiteral("0101")}));
    // The edited list rebuilds the tabs, and its new first entry, 0102, is the screen opened.
    EXPECT_EQ(TabTexts(), (QStringList{QStringLiteral(" Chart "), QStringLiteral(" Quote ")}));
    EXPECT_TRUE(app.opened.last().path.endsWith(QStringLiteral("/Chart.xml")));
    EXPECT_EQ(app.destroyedDialogs, QList<IComDialog*>{&dialog});
}

} // namespace
