/*
 * Drives a composite form through its calls and checks the area tree, the saved text and what the
 * areas heard. The fixture's application opens a real window with a control part for each area the
 * composite asks for, and all these parts share one recording engine, so messages to different
 * areas land in one list in call order. Fixture tests start by creating the composite as the
 * designer does or by loading form-file text, because the areas and their forms are made there;
 * the layout table builds its trees by hand. Fake screens hung into an area's form show how far a
 * command travels.
 */
#include "FormControls/CompositeForm.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "FakeApplication.h"
#include "KeptNodeRecorder.h"
#include "RuntimeInterfaces/ISubFormCtrl.h"
#include "StdControlFixture.h"

#include <QBuffer>
#include <QTest>

#include <memory>

namespace {

// A sub-form control as the area shell carries it: shows a screen and records the
// screen lists it loads.
class ShellSubForm : public CCtrlBase, public ISubFormCtrl {
public:
    // Hands out the pointer as it stands: null until a test sets a screen, and not owned here.
    IFormCtrl* GetSubForm() override { return screen; }
    // Keeps the list text unsplit, so a test sees exactly what the composite passed on. The second
    // argument is dropped.
    void LoadFormArray(const QString& list, int) override { loaded << list; }
    IFormCtrl* screen = nullptr;
    QStringList loaded;
};

// The form of one area: a real window, a control part whose events a running engine
// records, and the link information and kept values it is handed.
class AreaForm : public FakeFormCtrl {
public:
    // The parent is the widget behind the handle given to OpenFormFile, so the area window lives
    // inside it. The 100 by 100 size is only a start value.
    AreaForm(QWidget* parent, FakeScript* engine, IApplication* app) : window(100, 100, parent)
    {
        // The form is known to others by this handle, while tests read the window object itself,
        // as the SETWIDTH test does to see where the composite moved it.
        formHwnd = window.hwnd();
        application = app;
        // The name comes before the engine, because SetScript makes the part known to the engine
        // by its name.
        part.SetName(QStringLiteral("area"));
        part.SetScript(engine);
        self = &part;
        window.show();
    }
    void ApplyLinkInfo(CCtrlBase* sender, int scope, QString& text) override
    {
        // One entry per delivery, with the scope in front: scope 2 and the text 005930 give
        // "2:005930". The text comes by non-const reference but is left unchanged.
        links << QStringLiteral("%1:%2").arg(scope).arg(text);
        Q_UNUSED(sender);
    }
    int OnSaveKeepValue(QIODevice& file, int depth, int) override
    {
        // The id in the name tells which form wrote the line, so a form saved under the wrong area
        // shows up. The depth goes through untouched and makes the nesting visible as tabs.
        CXMLData::WriteString(file, QStringLiteral("<control Name=\"e%1\"/>\n").arg(id), depth);
        return 1;
    }

    // Declared before the part, so the part is destroyed while the window still exists.
    TestParentWindow window;
    CCtrlBase part;
    QStringList links;
    // Stays 0 until AreaApp::OpenFormFile numbers the form, starting at 1.
    int id = 0;
};

// What the XML writer wrote (UTF-16).
QString Written(const QBuffer& buffer)
{
    // The buffer counts bytes and fromUtf16 counts 16-bit units, hence the division: 20 bytes are
    // 10 units. Without it the read would run past the end of the data.
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data().constData()), buffer.size() / 2);
}

// A screen shown by the area shell of an area's form, with its own recording engine.
struct ShelledScreen {
    // Wires the parts to each other by address, so the object must stay where it was built; a copy
    // would still point at the screen and engine of the first one. The area's form must already be
    // open.
    explicit ShelledScreen(AreaForm* area)
    {
        screen.script = &screenScript;
        screenPart.SetName(QStringLiteral("screen"));
        screenPart.SetScript(&screenScript);
        screen.self = &screenPart;
        shell.screen = &screen;
        // The shell hangs in the form's control table under this name, which is how the
        // composite's SetForm and Local calls get from an area to its screen. An area without this
        // entry has no screen to reach.
        area->controls.insert(QStringLiteral("subform1"), &shell);
    }
    ShellSubForm shell;
    FakeFormCtrl screen;
    FakeScript screenScript;
    CCtrlBase screenPart;
};

// Opens area forms as the application object does, and closes them again.
class AreaApp : public FakeApplication {
public:
    // Stands in for loading a form file: the path is only recorded, nothing is read from disk, and
    // an AreaForm is built whatever the path says.
    IFormCtrl* OpenFormFile(HWND parent, const QString& path, BOOL, const QString&, const QString&, CCtrlBase*,
                            const CXmlNode&, int) override
    {
        paths << path;
        auto form = std::make_unique<AreaForm>(CCtrlBase::WidgetOf(parent), &areaScript, this);
        // The number is taken before the form is added, so loading two leaves into an empty
        // application gives 1 for the first opened and 2 for the second.
        form->id = int(opened.size()) + 1;
        opened.push_back(std::move(form));
        return opened.back().get();
    }
    // Destroys the form and its window, as the form library does.
    void CloseForm(IFormCtrl* form) override
    {
        // The id has to be read first, since the next statement destroys the form. The cast holds
        // because OpenFormFile creates nothing but AreaForm objects.
        closed << static_cast<AreaForm*>(form)->id;
        std::erase_if(opened, [form](const auto& open) { return open.get() == form; });
    }

    // Declared before the list of open forms, so at the end the forms go first, while the engine
    // their parts point to still exists.
    FakeScript areaScript;
    QStringList paths;
    std::vector<std::unique_ptr<AreaForm>> opened;
    QList<int> closed;
};

class CompositeTest : public StdControlFixture {
protected:
    // Only prepares the composite. No window or area exists until a test calls CreateInDesigner or
    // LoadFromFile.
    CompositeTest()
    {
        form.application = &app;
        composite.SetName(QStringLiteral("comp1"));
        // The same 300 by 200 as the ROOT rectangle in kTwoAreas, so areas loaded from that text
        // keep the numbers written there.
        composite.m_rcReal = CRealRect(0, 0, 300, 200);
        composite.SetScript(&script);
    }

    // A composite just dropped in the designer: one ROOT area with its form.
    void CreateInDesigner()
    {
        // With the engine off the composite is in design mode, and the palette flag makes Create
        // set up the ROOT area itself. An element loaded from a file has the flag off and gets its
        // areas from LoadXMLChild instead. The engine is switched on again once the area is there.
        script.enabled = 0;
        composite.m_bFromPalette = 1;
        ASSERT_EQ(composite.Create(parent.hwnd(), &form, 500), 1);
        script.enabled = 1;
    }
    // The screen point of a client point of the composite.
    CPoint Screen(int x, int y) const
    {
        // SplitArea and DeleteArea take screen points, whereas FindGroupByClientPt takes client
        // points. Mixing them would hit another area as soon as the window is not at the screen
        // origin.
        const QPoint global = composite.GetCtrlWindow()->mapToGlobal(QPoint(x, y));
        return CPoint(global.x(), global.y());
    }
    // The area information the area forms heard, as "name key=value" lines.
    QStringList AreaInfo() const
    {
        // Reads the shared engine, so the lines of different areas follow each other in the order
        // sent. Calls to other functions are skipped. The list grows during the whole test; clear
        // app.areaScript.calls first to see only the answers to one step.
        QStringList lines;
        for (const auto& call : app.areaScript.calls) {
            if (call.function == QLatin1String("OnMessageFromParent"))
                lines << call.args.value(0).toString() + QLatin1Char('=') + call.args.value(1).toString();
        }
        return lines;
    }
    // The name must belong to an area that has a form: the result of the search is used without a
    // null check, and a parent area or a misspelt name would crash the test.
    AreaForm* FormOf(const QString& area) { return static_cast<AreaForm*>(composite.FindGroupByName(area)->m_pForm); }
    // Loads a composite from the form-file text of its element.
    void LoadFromFile(const QString& xml)
    {
        // The window is created before the children are loaded, because each leaf opens its form
        // inside it. A failed ASSERT leaves only this helper, not the calling test, so later
        // failures in a test may stem from here.
        ASSERT_TRUE(parser.loadXML(xml));
        ASSERT_EQ(composite.Create(parent.hwnd(), &form, 500), 1);
        ASSERT_EQ(composite.LoadXMLChild(parser.GetRoot()), 1);
    }
    QString Save()
    {
        // Depth 1 is the nesting of the composite's children in a form file, so each saved line
        // starts with at least one tab.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        composite.SaveXMLChild(buffer, 1);
        return Written(buffer);
    }

    // Declared before the composite, so the composite is destroyed first, while the application
    // that owns the area forms is still alive.
    AreaApp app;
    CXmlParser parser;
    CCompositeForm composite;
};

// Two leaves of 146 with a gap from 146 to 154, together 300. UDLR is 0 for the root, 1 for the
// left and 2 for the right child, and a leaf has a blank Direct. Only the left area lists forms,
// so both a filled and an empty list are covered.
const char* const kTwoAreas = R"(<control Name="comp1">
  <group Name="ROOT" Direct="H" UDLR="0" Rect="0,0,300,200">
    <group Name="ROOTH1" Direct=" " UDLR="1" Rect="0,0,146,200">
      <forms><form>0101</form><form>0102</form></forms>
    </group>
    <group Name="ROOTH2" Direct=" " UDLR="2" Rect="154,0,300,200"/>
  </group>
</control>)";

} // namespace

// ---- the area tree

TEST_F(CompositeTest, AreaTreeGrowsBySplitsAndShrinksByDeletes)
{
    // Walks one tree through its changes: ROOT becomes two areas side by side, the right one is
    // split again into top and bottom, and deleting the top folds that pair back into one leaf.
    CreateInDesigner();
    CGroupInfo* root = composite.m_pRoot;
    EXPECT_EQ(root->m_strName, QStringLiteral("ROOT"));
    EXPECT_EQ(root->m_rcArea, CRect(0, 0, 300, 200));
    ASSERT_EQ(app.paths.size(), 1);
    EXPECT_TRUE(app.paths[0].endsWith(QStringLiteral("\\System\\CompositeScreen.xml")));
    // Kept to show that a split moves the open form into the first child instead of opening it
    // anew.
    IFormCtrl* first = root->m_pForm;

    // The split area turns into a parent, and its children are named after it with the direction
    // and 1 or 2 added: ROOT split by H gives ROOTH1 and ROOTH2.
    composite.SplitArea(Screen(10, 10), QLatin1Char('H'));
    ASSERT_FALSE(root->IsLeaf());
    EXPECT_EQ(root->m_pLeft->m_strName, QStringLiteral("ROOTH1"));
    EXPECT_EQ(root->m_pRight->m_strName, QStringLiteral("ROOTH2"));
    EXPECT_EQ(root->m_pLeft->m_pForm, first);
    EXPECT_EQ(root->m_pLeft->m_nUDLR, 1);
    EXPECT_EQ(root->m_pRight->m_nUDLR, 2);
    // The first split of a fresh area: the children had no size, so the leftover
    // (300 - gap 8) is shared out exactly.
    EXPECT_EQ(root->m_pLeft->Width() + root->m_nGap + root->m_pRight->Width(), 300);

    // The next point is taken from the rectangle the split produced, so the test does not depend
    // on where the border came to lie.
    const CRect right = root->m_pRight->m_rcArea;
    composite.SplitArea(Screen(right.left + 5, 5), QLatin1Char('V'));
    CGroupInfo* top = composite.FindGroupByName(QStringLiteral("ROOTH2V1"));
    CGroupInfo* bottom = composite.FindGroupByName(QStringLiteral("ROOTH2V2"));
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->m_rcArea.top, 0);
    EXPECT_EQ(bottom->m_rcArea.bottom, 200);
    EXPECT_EQ(bottom->m_rcArea.top - top->m_rcArea.bottom, 8);

    // Leaves only; a gap hits nothing; names are case-sensitive.
    EXPECT_EQ(composite.FindGroupByClientPt(CPoint(1, 1)), root->m_pLeft);
    // Two units past the right edge is inside the gap of 8, which belongs to neither child.
    EXPECT_EQ(composite.FindGroupByClientPt(CPoint(root->m_pLeft->m_rcArea.right + 2, 50)), nullptr);
    EXPECT_EQ(composite.FindGroupByName(QStringLiteral("rooth1")), nullptr);

    // Deleting the top area whose sibling is a leaf: ROOTH2 shows the bottom's form.
    IFormCtrl* bottomForm = bottom->m_pForm;
    // The id and the bottom's form are read before the delete, because afterwards the parent
    // stands in place of its two children and the top's form is destroyed.
    const int topFormId = static_cast<AreaForm*>(top->m_pForm)->id;
    composite.DeleteArea(Screen(top->m_rcArea.left + 3, top->m_rcArea.top + 3));
    CGroupInfo* h2 = composite.FindGroupByName(QStringLiteral("ROOTH2"));
    EXPECT_TRUE(h2->IsLeaf());
    EXPECT_EQ(h2->m_pForm, bottomForm);
    // A blank direction marks the former parent as a leaf again.
    EXPECT_EQ(h2->m_chDirect, QLatin1Char(' '));
    // Exactly one form was closed. The bottom's form changed its area without being closed on the
    // way.
    EXPECT_EQ(app.closed, QList<int>{topFormId});
}

// ---- the proportional layout

TEST(CompositeLayout, ScaledChildrenShareTheLeftoverExactly)
{
    // Children of 146 and 146 around a gap of 8 in 300; the odd unit goes by the saved
    // sizes (signed for side by side, unsigned for stacked areas).
    struct Case {
        // The children share the new size less the gap: 401 - 8 = 393 is odd, so one gets 197 and
        // the other 196, and 199 - 8 = 191 gives 96 and 95. In the fourth row the top at 196 is 96
        // away from its saved 100 and the bottom 50 away from its saved 146, so the bottom, which
        // moved less, takes the unit.
        char direct;
        int savedFirst, savedSecond, size, first, second;
    } const cases[] = {
        {'H', 146, 146, 401, 196, 197}, // tie, grown: the right child
        {'H', 146, 146, 199, 96, 95},   // tie, shrunk: the right child loses it
        {'H', 100, 146, 199, 95, 96},   // the right child shrank more: the left loses it
        {'V', 100, 146, 401, 196, 197},
        {'V', 100, 146, 199, 96, 95}, // |96-100| <= |96-146|: the bottom loses it
        {'V', 146, 100, 401, 197, 196}, // the top moved less: it takes the unit
        {'H', 146, 146, 300, 146, 146}, // unchanged size: no leftover
    };
    for (const Case& c : cases) {
        // A fresh tree for each row, without window or forms, so no size left by an earlier row
        // can decide who gets the odd unit.
        CCompositeForm composite;
        auto* root = new CGroupInfo;
        composite.m_pRoot = root;
        root->m_chDirect = QLatin1Char(c.direct);
        root->m_nGap = 8;
        root->m_pLeft = new CGroupInfo;
        root->m_pRight = new CGroupInfo;
        const bool h = c.direct == 'H';
        // The parent starts at 300 along the split and 50 across it. Choosing the axis here lets
        // one table serve both directions.
        root->m_rcArea = h ? CRect(0, 0, 300, 50) : CRect(0, 0, 50, 300);
        root->m_pLeft->m_rcArea = h ? CRect(0, 0, 146, 50) : CRect(0, 0, 50, 146);
        root->m_pRight->m_rcArea = h ? CRect(154, 0, 300, 50) : CRect(0, 154, 50, 300);
        (h ? root->m_pLeft->m_nSavedWidth : root->m_pLeft->m_nSavedHeight) = c.savedFirst;
        (h ? root->m_pRight->m_nSavedWidth : root->m_pRight->m_nSavedHeight) = c.savedSecond;
        // Only the size along the split changes; across it the area stays at 50.
        composite.SetGroupRect(root, 0, 0, h ? c.size : 50, h ? 50 : c.size);
        const CGroupInfo* a = root->m_pLeft;
        const CGroupInfo* b = root->m_pRight;
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.direct).arg(c.size).toStdString());
        EXPECT_EQ(h ? a->Width() : a->Height(), c.first);
        EXPECT_EQ(h ? b->Width() : b->Height(), c.second);
        // The gap is not scaled with the area: it stays 8 at 401 as well as at 199.
        EXPECT_EQ(h ? b->m_rcArea.left - a->m_rcArea.right : b->m_rcArea.top - a->m_rcArea.bottom, 8);
        // The second child must end exactly at the new size, so a lost or doubled unit shows here
        // even if both sizes look plausible.
        EXPECT_EQ(h ? b->m_rcArea.right : b->m_rcArea.bottom, c.size);
    }
}

TEST_F(CompositeTest, LayoutOfNestedAreasAlwaysFillsTheNewSize)
{
    LoadFromFile(kTwoAreas);
    // The point (200, 10) lies in ROOTH2, which spans 154 to 300, so the tree gets a vertical
    // split below a horizontal one.
    composite.SplitArea(Screen(200, 10), QLatin1Char('V'));
    // The odd step makes even and odd widths alternate, and the height of 151 leaves an odd 143 to
    // share. The same tree is resized on and on, so a rounding error would add up from one width
    // to the next.
    for (int width = 40; width <= 420; width += 7) {
        composite.SetGroupRect(composite.m_pRoot, 0, 0, width, 151);
        const CGroupInfo* l = composite.m_pRoot->m_pLeft;
        const CGroupInfo* r = composite.m_pRoot->m_pRight;
        ASSERT_EQ(l->Width() + 8 + r->Width(), width);
        ASSERT_EQ(r->m_pLeft->Height() + 8 + r->m_pRight->Height(), 151);
        ASSERT_EQ(r->m_pRight->m_rcArea.right, width);
    }
}

TEST_F(CompositeTest, GapWidthAbove127KeepsItsValueAndEqualisesTheHalves)
{
    LoadFromFile(kTwoAreas);
    // 200 does not fit into a signed byte, where it would turn into -56. The rest, 300 - 200 =
    // 100, is split into 50 and 50, so the right area starts at 250.
    ASSERT_TRUE(setProperty(composite, "GapWidth", QStringLiteral("200")));
    const CGroupInfo* root = composite.m_pRoot;
    EXPECT_EQ(root->m_nGap, 200);
    EXPECT_EQ(root->m_pLeft->m_rcArea, CRect(0, 0, 50, 200));
    EXPECT_EQ(root->m_pRight->m_rcArea, CRect(250, 0, 300, 200));
}

// ---- the form file

TEST_F(CompositeTest, GroupElementsLoadIntoTheTreeAndSaveBack)
{
    // The engine state decides which shell a leaf opens: CSRun.xml with the engine on,
    // CompositeScreen.xml in the design-mode test above.
    script.enabled = 1;
    LoadFromFile(kTwoAreas);
    const CGroupInfo* root = composite.m_pRoot;
    EXPECT_EQ(root->m_chDirect, QLatin1Char('H'));
    EXPECT_EQ(root->m_pLeft->m_arrForms, (QStringList{QStringLiteral("0101"), QStringLiteral("0102")}));
    EXPECT_EQ(root->m_pRight->m_rcArea, CRect(154, 0, 300, 200));
    // Siblings are linked during loading.
    EXPECT_EQ(root->m_pRight->m_pSibling, root->m_pLeft);
    // Only leaves open an area shell, the run-time one while the script runs.
    ASSERT_EQ(app.paths.size(), 2);
    EXPECT_TRUE(app.paths[1].endsWith(QStringLiteral("\\System\\CSRun.xml")));
    // Each leaf hears name, width, height and form list, in that order. A comma follows each form
    // code, the last one too, so two forms read "0101,0102," and an empty list stays empty.
    EXPECT_EQ(AreaInfo(), (QStringList{"NAME=ROOTH1", "WIDTH=146", "HEIGHT=200", "TRIDS=0101,0102,", "NAME=ROOTH2",
                                       "WIDTH=146", "HEIGHT=200", "TRIDS="}));

    // The right area has no forms element, because an empty list is left out, yet it is written
    // with a separate end tag. Lines end in CR LF here, unlike the kept values further down.
    EXPECT_EQ(Save(), QStringLiteral("\t<group Name=\"ROOT\" Direct=\"H\" UDLR=\"0\" Rect=\"0,0,300,200\">\r\n"
                                     "\t\t<group Name=\"ROOTH1\" Direct=\" \" UDLR=\"1\" Rect=\"0,0,146,200\">\r\n"
                                     "\t\t\t<forms>\r\n"
                                     "\t\t\t\t<form>0101</form>\r\n"
                                     "\t\t\t\t<form>0102</form>\r\n"
                                     "\t\t\t</forms>\r\n"
                                     "\t\t</group>\r\n"
                                     "\t\t<group Name=\"ROOTH2\" Direct=\" \" UDLR=\"2\" Rect=\"154,0,300,200\">\r\n"
                                     "\t\t</group>\r\n"
                                     "\t</group>\r\n"));
}

TEST_F(CompositeTest, WithoutGroupElementNoAreaAndABadRectKeepsZero)
{
    // A root object exists even without a group element, but it has no name and no form, so
    // callers may use m_pRoot and must not take it for a usable area.
    LoadFromFile(QStringLiteral("<control Name=\"comp1\"/>"));
    EXPECT_TRUE(composite.m_pRoot->m_strName.isEmpty());
    EXPECT_EQ(composite.m_pRoot->m_pForm, nullptr);
    EXPECT_TRUE(app.paths.isEmpty());

    CGroupInfo area;
    ASSERT_TRUE(parser.loadXML(QStringLiteral("<group Name=\"X\" Direct=\" \" UDLR=\"1\" Rect=\"1,2,3\"/>")));
    // Loads straight into an area that belongs to no tree. Three numbers instead of four leave the
    // rectangle at zero, while the other attributes are still taken.
    composite.LoadXMLChildGroup(&area, parser.GetRoot());
    EXPECT_EQ(area.m_rcArea, CRect(0, 0, 0, 0));
    EXPECT_EQ(area.m_strName, QStringLiteral("X"));
}

// ---- commands from the areas

TEST_F(CompositeTest, RecvMsgFromSubCommands)
{
    // The rows run in order on one composite: the SETTRCODE row changes what the GETTRCODE row
    // after it reads. A setter, a command in the wrong case and an unknown area answer with the
    // same empty text, so the answer alone cannot tell them apart.
    LoadFromFile(kTwoAreas);
    struct Case {
        const char* cmd;
        const char* area;
        const char* value;
        const char* answer;
    } const cases[] = {
        {"GETTRCODE", "ROOTH1", "", "0101,0102,"},
        {"GETTRCODE", "ROOTH2", "", ""},
        {"GETWIDTH", "ROOTH1", "", "146"},
        {"GETHEIGHT", "ROOTH2", "", "200"},
        {"SETTRCODE", "ROOTH2", "0201,0301", ""},
        {"GETTRCODE", "ROOTH2", "", "0201,0301,"},
        {"gettrcode", "ROOTH2", "", ""}, // commands are case-sensitive
        {"GETTRCODE", "", "", ""},
        {"GETTRCODE", "NOWHERE", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(composite.RecvMsgFromSub(QString::fromLatin1(c.cmd), QString::fromLatin1(c.area),
                                           QString::fromLatin1(c.value)),
                  QString::fromLatin1(c.answer))
            << c.cmd << " " << c.area;
    }

    // ROOT is no leaf and has no form of its own; the text goes to both areas below it, with scope
    // 2.
    composite.RecvMsgFromSub(QStringLiteral("LINKINFO"), QStringLiteral("ROOT"), QStringLiteral("005930"));
    EXPECT_EQ(FormOf(QStringLiteral("ROOTH1"))->links, QStringList{QStringLiteral("2:005930")});
    EXPECT_EQ(FormOf(QStringLiteral("ROOTH2"))->links, QStringList{QStringLiteral("2:005930")});
}

TEST_F(CompositeTest, SetWidthMovesTheBorderAndRootOnlyResendsItsInfo)
{
    LoadFromFile(kTwoAreas);
    // Drops the messages sent while loading, so that only those caused by SETWIDTH are compared.
    app.areaScript.calls.clear();
    EXPECT_EQ(composite.RecvMsgFromSub(QStringLiteral("SETWIDTH"), QStringLiteral("ROOTH1"), QStringLiteral("166")),
              QString());
    const CGroupInfo* root = composite.m_pRoot;
    EXPECT_EQ(root->m_pLeft->m_rcArea, CRect(0, 0, 166, 200));
    // The left area grows from 146 to 166, the gap follows to 174, and the right area pays with
    // its width: 300 - 174 = 126. The parent keeps its size.
    EXPECT_EQ(root->m_pRight->m_rcArea, CRect(174, 0, 300, 200));
    EXPECT_EQ(root->m_rcArea, CRect(0, 0, 300, 200));
    EXPECT_EQ(FormOf(QStringLiteral("ROOTH2"))->window.geometry(), QRect(174, 0, 126, 200));
    // Only the sibling is told its new size; the area that asked gets no message.
    EXPECT_EQ(AreaInfo(), (QStringList{"NAME=ROOTH2", "WIDTH=126", "HEIGHT=200", "TRIDS="}));

    // The right area asks back for its old width: the border moves left again.
    composite.RecvMsgFromSub(QStringLiteral("SETWIDTH"), QStringLiteral("ROOTH2"), QStringLiteral("146"));
    EXPECT_EQ(root->m_pLeft->m_rcArea, CRect(0, 0, 146, 200));

    app.areaScript.calls.clear();
    // ROOT has no sibling and so no border to move. The request changes no size, but both leaves
    // get their four lines again, which makes eight.
    composite.RecvMsgFromSub(QStringLiteral("SETWIDTH"), QStringLiteral("ROOT"), QStringLiteral("500"));
    EXPECT_EQ(root->m_rcArea, CRect(0, 0, 300, 200));
    EXPECT_EQ(AreaInfo().size(), 8);
}

TEST_F(CompositeTest, SetHeightInAVerticalSplitUnderAHorizontalOne)
{
    LoadFromFile(kTwoAreas);
    composite.SplitArea(Screen(200, 10), QLatin1Char('V'));
    CGroupInfo* top = composite.FindGroupByName(QStringLiteral("ROOTH2V1"));
    CGroupInfo* bottom = composite.FindGroupByName(QStringLiteral("ROOTH2V2"));
    // The start height is read instead of written down, so the test holds however the split shared
    // out the 192 units.
    const int topHeight = top->Height();
    composite.RecvMsgFromSub(QStringLiteral("SETHEIGHT"), QStringLiteral("ROOTH2V1"),
                             QString::number(topHeight + 20));
    EXPECT_EQ(top->Height(), topHeight + 20);
    EXPECT_EQ(bottom->m_rcArea.top - top->m_rcArea.bottom, 8);
    EXPECT_EQ(bottom->m_rcArea.bottom, 200);
    // The moved border belongs to the split inside ROOTH2, so the area beside it must not change.
    EXPECT_EQ(composite.FindGroupByName(QStringLiteral("ROOTH1"))->m_rcArea, CRect(0, 0, 146, 200));
}

// ---- script methods

TEST_F(CompositeTest, ScriptMethods)
{
    LoadFromFile(kTwoAreas);
    // Only ROOTH2 gets a screen; the steps below that expect a screen to answer therefore address
    // this area.
    ShelledScreen shelled(FormOf(QStringLiteral("ROOTH2")));
    ShellSubForm& shell = shelled.shell;
    FakeScript& screenScript = shelled.screenScript;
    form.script = &script;

    // Calls a method the way a script engine does: look it up by name, pass the arguments as an
    // opaque pack with their format, and read the result through a pointer. The first value tells
    // whether the call was handled, the second is the result. The name must be registered, as the
    // lookup is not checked.
    auto call = [&](const char* name, const QVariantList& args) {
        CTypeInfo* info = composite.GetTypeInfo(QString::fromLatin1(name));
        QVariantList pack = args;
        void* result = nullptr;
        const int handled = info->doFunction(&composite, &pack, info->GetFormat(), result);
        return qMakePair(handled, FakeScript::ValueOf(result));
    };

    EXPECT_EQ(call("SetForm", {"NOWHERE", "0101"}).second, QVariant(false));
    call("SetForm", {"ROOTH2", "0201,0301"});
    EXPECT_EQ(composite.FindGroupByName(QStringLiteral("ROOTH2"))->m_arrForms,
              (QStringList{QStringLiteral("0201"), QStringLiteral("0301")}));
    // One entry only, in the form the script gave it and without the closing comma; the call for
    // the unknown area loaded nothing.
    EXPECT_EQ(shell.loaded, QStringList{QStringLiteral("0201,0301")});

    EXPECT_EQ(call("DoCommand", {"GETTRCODE", "ROOTH2", ""}).second, QVariant(QStringLiteral("0201,0301,")));

    IFormCtrl* leftForm = composite.FindGroupByName(QStringLiteral("ROOTH1"))->m_pForm;
    // Forms and form lists trade places while the areas keep their names and positions.
    call("SwitchArea", {"ROOTH1", "ROOTH2"});
    EXPECT_EQ(composite.FindGroupByName(QStringLiteral("ROOTH2"))->m_pForm, leftForm);
    EXPECT_EQ(composite.FindGroupByName(QStringLiteral("ROOTH1"))->m_arrForms,
              (QStringList{QStringLiteral("0201"), QStringLiteral("0301")}));
    // Swaps back, because the form carrying the screen has to be in ROOTH2 again for the local
    // calls below.
    call("SwitchArea", {"ROOTH1", "ROOTH2"});

    EXPECT_EQ(call("LocalDoCommand", {"ROOTH2", "Buy", "qty", "10"}).second, QVariant(true));
    EXPECT_EQ(call("LocalDoCommand", {"NOWHERE", "Buy", "qty", "10"}).second, QVariant(false));
    EXPECT_EQ(call("LocalApplyLinkInfo", {"ROOTH2", "005930"}).second, QVariant(true));
    ASSERT_EQ(screenScript.calls.size(), 2);
    EXPECT_EQ(screenScript.calls[0].function, QStringLiteral("OnDoCommand"));
    EXPECT_EQ(screenScript.calls[0].args, (QVariantList{"Buy", "qty", "10"}));
    EXPECT_EQ(screenScript.calls[1].function, QStringLiteral("OnApplyLinkInfo"));
    // A local call arrives with scope 0, whereas link information spread over the composite
    // carries 2.
    EXPECT_EQ(screenScript.calls[1].args, (QVariantList{0, "005930"}));

    EXPECT_EQ(call("GetSubModule", {"ROOTH2"}).second, QVariant(QStringLiteral("module")));
    // An unknown area makes this method report the call as not handled, while the other methods
    // tried with one return false as their result.
    EXPECT_EQ(call("GetSubModule", {"NOWHERE"}).first, 0);
}

// ---- area changes, link information and kept values

TEST_F(CompositeTest, ClickingIntoAnotherAreaFiresOnChangeArea)
{
    LoadFromFile(kTwoAreas);
    ShowActive();
    QTest::mouseClick(&FormOf(QStringLiteral("ROOTH1"))->window, Qt::LeftButton, {}, QPoint(5, 5));
    // A second click in the same area must not fire again: three clicks give two events. Each
    // event carries the new area and then the previous one, which is empty the first time.
    QTest::mouseClick(&FormOf(QStringLiteral("ROOTH1"))->window, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(&FormOf(QStringLiteral("ROOTH2"))->window, Qt::LeftButton, {}, QPoint(5, 5));
    QList<QVariantList> changes;
    for (const auto& c : script.calls) {
        if (c.function == QLatin1String("OnChangeArea"))
            changes << c.args;
    }
    EXPECT_EQ(changes, (QList<QVariantList>{{"ROOTH1", ""}, {"ROOTH2", "ROOTH1"}}));
    // A click in the gap changes nothing.
    QTest::mouseClick(composite.GetCtrlWindow(), Qt::LeftButton, {}, QPoint(150, 50));
    // The click at x 150 fell between 146 and 154, so the area clicked last stays current.
    EXPECT_EQ(composite.m_pCurGroup, composite.FindGroupByName(QStringLiteral("ROOTH2")));
}

TEST_F(CompositeTest, LinkInformationReachesEveryAreaButTheSenders)
{
    LoadFromFile(kTwoAreas);
    CCtrlBase sender;
    // The composite knows the sender's area by the form the control belongs to, so setting the
    // form is enough to leave ROOTH1 out.
    sender.SetFormCtrl(FormOf(QStringLiteral("ROOTH1")));
    QString text = QStringLiteral("005930");
    composite.ApplyLinkInfo(&sender, LINKINFO_SCOPE_COMPOSITEFORM, text);
    EXPECT_TRUE(FormOf(QStringLiteral("ROOTH1"))->links.isEmpty());
    EXPECT_EQ(FormOf(QStringLiteral("ROOTH2"))->links, QStringList{QStringLiteral("2:005930")});
    // The composite's own script hears the text too, with the scope in front.
    EXPECT_EQ(ArgsOf(QStringLiteral("OnApplyLinkInfo")), (QVariantList{2, "005930"}));
}

TEST_F(CompositeTest, KeptValuesNestAreasAndNeedTheKeepValueProperty)
{
    LoadFromFile(kTwoAreas);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(composite.OnSaveKeepValue(buffer, 1, 0), 1);
    // The root is written as area, a first child as larea and a second as rarea. Each form writes
    // inside a controls element at the depth it was given, and e1 and e2 show that each landed in
    // its own area.
    EXPECT_EQ(Written(buffer), QStringLiteral("\t<compositeform Name=\"comp1\">\n"
                                                               "\t\t<area Name=\"ROOT\">\n"
                                                               "\t\t\t<larea Name=\"ROOTH1\">\n"
                                                               "\t\t\t\t<controls>\n"
                                                               "\t\t\t\t\t<control Name=\"e1\"/>\n"
                                                               "\t\t\t\t</controls>\n"
                                                               "\t\t\t</larea>\n"
                                                               "\t\t\t<rarea Name=\"ROOTH2\">\n"
                                                               "\t\t\t\t<controls>\n"
                                                               "\t\t\t\t\t<control Name=\"e2\"/>\n"
                                                               "\t\t\t\t</controls>\n"
                                                               "\t\t\t</rarea>\n"
                                                               "\t\t</area>\n"
                                                               "\t</compositeform>\n"));
    composite.m_bKeepValue = 0;
    QBuffer none;
    none.open(QIODevice::WriteOnly);
    // With the property off the composite returns 0 and writes not even an empty element.
    EXPECT_EQ(composite.OnSaveKeepValue(none, 1, 0), 0);
    EXPECT_TRUE(none.data().isEmpty());

    script.enabled = 0;
    CXmlParser kept;
    // Parsing the saved text again also shows that it is well-formed. Both the property and the
    // engine are off by now, and loading answers 0; the test of kept areas below, with both on,
    // gets 1.
    ASSERT_TRUE(kept.loadXML(Written(buffer)));
    EXPECT_EQ(composite.OnLoadKeepValue(kept.GetRoot(), 0), 0);
}

// What a form inside an area addresses to another area reaches that area's screen through
// the composite form's link hooks; an unknown area gets nothing and answers nothing.
TEST_F(CompositeTest, LinkHooksHandTheTextAndTheCommandToTheNamedArea)
{
    LoadFromFile(kTwoAreas);
    ShelledScreen shelled(FormOf(QStringLiteral("ROOTH2")));
    FakeScript& screenScript = shelled.screenScript;
    // The engine's answer to OnDoCommand must come back through the hook unchanged.
    screenScript.callResult = QStringLiteral("done");

    // Uses the interface an area's form sees. Here LocalDoCommand returns the screen's answer as
    // text, whereas the script method of that name returned true or false.
    ICompositeForm& hooks = composite;
    QString text = QStringLiteral("code=000660");
    hooks.LocalApplyLinkInfo(QStringLiteral("ROOTH2"), text);
    hooks.LocalApplyLinkInfo(QStringLiteral("NOWHERE"), text);
    EXPECT_EQ(hooks.LocalDoCommand(QStringLiteral("ROOTH2"), QStringLiteral("Buy"), QStringLiteral("qty"),
                                   QStringLiteral("10")),
              QStringLiteral("done"));
    EXPECT_EQ(hooks.LocalDoCommand(QStringLiteral("NOWHERE"), QStringLiteral("Buy"), QStringLiteral("qty"),
                                   QStringLiteral("10")),
              QString());
    // Four calls were made, but the two for the unknown area never reached the engine.
    ASSERT_EQ(screenScript.calls.size(), 2);
    EXPECT_EQ(screenScript.calls[0].function, QStringLiteral("OnApplyLinkInfo"));
    EXPECT_EQ(screenScript.calls[0].args, (QVariantList{0, "code=000660"}));
    EXPECT_EQ(screenScript.calls[1].function, QStringLiteral("OnDoCommand"));
    EXPECT_EQ(screenScript.calls[1].args, (QVariantList{"Buy", "qty", "10"}));
}

// Each area element of a kept "compositeform" reaches its area's form whole, with the
// "controls" inside as in a file of the form's own.
TEST_F(CompositeTest, KeptAreasReachTheirFormsWithTheirControls)
{
    LoadFromFile(kTwoAreas);
    KeptNodeRecorder left;
    KeptNodeRecorder right;
    // The recorders replace the forms' control parts only after loading, when the forms exist.
    // Loading kept values goes through this part, so each recorder sees just what its area
    // received.
    FormOf(QStringLiteral("ROOTH1"))->self = &left;
    FormOf(QStringLiteral("ROOTH2"))->self = &right;
    CXmlParser kept;
    ASSERT_TRUE(kept.loadXML(QStringLiteral(
        "<compositeform Name=\"comp1\">\n<area Name=\"ROOT\">\n"
        "<larea Name=\"ROOTH1\">\n<controls>\n<control Name=\"a\"/>\n</controls>\n</larea>\n"
        "<rarea Name=\"ROOTH2\">\n<controls>\n<control Name=\"b\"/>\n<control Name=\"c\"/>\n</controls>\n</rarea>\n"
        "</area>\n</compositeform>\n")));
    EXPECT_EQ(composite.OnLoadKeepValue(kept.GetRoot(), 0), 1);
    EXPECT_EQ(left.names, QStringList{QStringLiteral("a")});
    // Both names in document order, and nothing from the left area, show that the element was
    // matched to its area and not cut after the first control.
    EXPECT_EQ(right.names, (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
}
