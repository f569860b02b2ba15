// The horizontal and vertical boxes in a loaded form: pane sizes, the size property after
// a drag by real mouse events, pane hits, kept values and the type ids.
#include "FormTestSupport.h"

#include "FormContainers/StdBox.h"
#include "Memory/MemoryImpl.h"
#include "platform/GdiColor.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QTest>

namespace {

// An HBox 200 x 300 at (10, 10) with "TopHeight" 50: a windowed control in "Up" and a
// VBox 180 x 200 with "LeftWidth" 60 in "Down", a windowless control in its "Right".
const QString kBoxForm = QStringLiteral(R"(
<form Name="main" Left="0" Top="0" Width="400" Height="400">
  <controls><self>
    <Standard.HBox.1 Name="hbox1" Left="10" Top="10" Width="200" Height="300" TopHeight="50">
      <controls>
        <Up><Test.Windowed.1 Name="upper" Left="5" Top="5" Width="40" Height="20"/></Up>
        <Down><Standard.VBox.1 Name="vbox1" Left="0" Top="0" Width="180" Height="200" LeftWidth="60">
          <controls>
            <Right><Test.Windowless.1 Name="rightLabel" Left="10" Top="10" Width="40" Height="20"/></Right>
          </controls>
        </Standard.VBox.1></Down>
      </controls>
    </Standard.HBox.1>
  </self></controls>
</form>)");

// Every test here starts from kBoxForm loaded and shown. The box pointers are looked up again for
// each test, as the form is built anew, and no test deletes them.
class HBoxForm : public FormTest {
protected:
    // The base SetUp must run first, because this override replaces it. A fatal assertion here
    // makes the test framework skip the test body, so the tests use hbox and vbox without checking
    // them.
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(Load(kBoxForm));
        // The cast gives null both when the name is not found and when the control is of another
        // class, so the two assertions below cover both cases.
        hbox = dynamic_cast<CStdHBox*>(Control(QStringLiteral("hbox1")));
        vbox = dynamic_cast<CStdVBox*>(Control(QStringLiteral("vbox1")));
        ASSERT_TRUE(hbox);
        ASSERT_TRUE(vbox);
        // Shown, so that resizing reaches the layout at once.
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    // The rectangle of a cell, and the geometry of the page window of a pane.
    static QRect Cell(CStdBoxBase* box, int row, int column)
    {
        // Cells are addressed by row and column: an HBox stacks its panes as rows 0 and 1 of
        // column 0, a VBox sets them side by side as columns 0 and 1 of row 0. The rectangle is
        // relative to the splitter, not to the form.
        return box->GetSplitter()->GetCell(row, column).cur.rc.ToQRect();
    }
    // The pane must exist, since its window handle is read at once. A handle without a widget
    // gives an empty rectangle, which then fails the comparison instead of ending the run.
    static QRect Page(CStdBoxBase* box, const QString& pane)
    {
        QWidget* page = CCtrlBase::WidgetOf(box->GetPane(pane)->m_hWnd);
        return page ? page->geometry() : QRect();
    }
    QString Size(CStdBoxBase* box)
    {
        QString out;
        box->getSize(out);
        return out;
    }

    CStdHBox* hbox = nullptr;
    CStdVBox* vbox = nullptr;
};

TEST_F(HBoxForm, FirstPaneKeepsItsSizeAndTheSecondTakesTheRest)
{
    QStringList panes;
    hbox->GetPaneList(panes);
    EXPECT_EQ(panes, (QStringList{QStringLiteral("Up"), QStringLiteral("Down")}));
    // The same list is filled a second time. Only "Left" and "Right" may be in it, so GetPaneList
    // has to replace the old contents rather than append to them.
    vbox->GetPaneList(panes);
    EXPECT_EQ(panes, (QStringList{QStringLiteral("Left"), QStringLiteral("Right")}));

    // 300 pixels: "Up" 50, the bar 4, "Down" 246; the page windows lie on their cells.
    EXPECT_EQ(Cell(hbox, 0, 0), QRect(0, 0, 200, 50));
    // The second pane starts at 50 + 4 = 54 and gets 300 - 54 = 246.
    EXPECT_EQ(Cell(hbox, 1, 0), QRect(0, 54, 200, 246));
    EXPECT_EQ(Page(hbox, QStringLiteral("Up")), QRect(0, 0, 200, 50));
    EXPECT_EQ(Page(hbox, QStringLiteral("Down")), QRect(0, 54, 200, 246));
    EXPECT_EQ(Cell(vbox, 0, 0), QRect(0, 0, 60, 200));
    // Across, the sum is the same: 60 for "Left", 4 for the bar and 116 for "Right" make the 180
    // of the box.
    EXPECT_EQ(Cell(vbox, 0, 1), QRect(64, 0, 116, 200));
    EXPECT_EQ(hbox->GetSplitter()->GetDlgCtrlID(), CStdBoxBase::kBoxWindowId);

    // The children live in their pane's page window.
    QWidget* upper = Control(QStringLiteral("upper"))->GetCtrlWindow();
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->parentWidget(), CCtrlBase::WidgetOf(hbox->GetPane(QStringLiteral("Up"))->m_hWnd));
    EXPECT_EQ(vbox->GetCtrlWindow()->parentWidget(),
              CCtrlBase::WidgetOf(hbox->GetPane(QStringLiteral("Down"))->m_hWnd));

    // Taller: only "Down" grows.
    hbox->ReposWindow(CRealRect(10, 10, 210, 410));
    // The rectangle gives the edges, so the height is now 410 - 10 = 400 and "Down" gets 400 - 50
    // - 4 = 346.
    EXPECT_EQ(Cell(hbox, 0, 0).height(), 50);
    EXPECT_EQ(Cell(hbox, 1, 0).height(), 346);

    // While the form loads, "TopHeight" waits and "LeftWidth" applies at once.
    hbox->setSize(QStringLiteral("80"));
    vbox->setSize(QStringLiteral("70"));
    // The 80 has no effect yet, while the 70 for the vertical box already shows.
    EXPECT_EQ(Cell(hbox, 0, 0).height(), 50);
    EXPECT_EQ(Cell(vbox, 0, 0).width(), 70);

    // Larger than the box: "Up" is cut so that the bar still fits and "Down" is empty.
    Form()->InvokeOnLoadEvent();
    hbox->setSize(QStringLiteral("500"));
    // The box is still 400 high from the move above, so 400 - 4 = 396 is the most that "Up" can
    // take.
    EXPECT_EQ(Cell(hbox, 0, 0).height(), 396);
    EXPECT_EQ(Cell(hbox, 1, 0).height(), 0);
}

TEST_F(HBoxForm, PagesPaintTheBoxBackgroundAndTheWindowlessControlsOfTheirPane)
{
    QWidget* right = CCtrlBase::WidgetOf(vbox->GetPane(QStringLiteral("Right"))->m_hWnd);
    ASSERT_TRUE(right);
    // The grab renders the page window itself. The label covers x 10 to 49 and y 10 to 29 of the
    // 116 x 200 page, so (20, 20) lies on it and (80, 100) on bare background.
    const QImage image = right->grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 20).rgb(), ColorFromRef(kWindowlessFill).rgb()) << "the control is not drawn";
    EXPECT_EQ(image.pixelColor(80, 100).rgb(), vbox->m_BackColor.GetQColor().rgb());
}

TEST_F(HBoxForm, ZoomScalesTheFirstPaneWithTheDisplayScaleAndTheSmallerFactor)
{
    // The display scale is a static shared with the other tests. It is put back right after the
    // zoom call and before the checks, so a failing check cannot leave it changed.
    const double previous = CMemoryImpl::m_fdpi;
    CMemoryImpl::m_fdpi = 1.25;
    CZoomRate zoom(1.5, 2.0);
    form->SetZoomRate(zoom);
    CMemoryImpl::m_fdpi = previous;
    // trunc(50 x 1.25) x 1.5 and trunc(60 x 1.25) x 1.5.
    EXPECT_EQ(Cell(hbox, 0, 0).height(), 93);
    // 60 x 1.25 is 75, and 75 x 1.5 = 112.5 ends as 112. For the other box 62.5 is cut to 62,
    // which gives 93. The larger factor 2.0 would give 150 and 124.
    EXPECT_EQ(Cell(vbox, 0, 0).width(), 112);
}

TEST_F(HBoxForm, MadeAgainKeepsItsPanesAndTheirChildren)
{
    // A QPointer turns null when its widget is deleted, so the same assertion after Create proves
    // that the child window survived and was not merely replaced.
    QPointer<QWidget> upper = Control(QStringLiteral("upper"))->GetCtrlWindow();
    ASSERT_TRUE(upper);
    ASSERT_EQ(hbox->Create(hbox->GetParentWindow(), form, hbox->GetControlId()), 1);
    ASSERT_TRUE(upper);
    EXPECT_EQ(hbox->GetPaneCount(), 2);
    EXPECT_EQ(upper->parentWidget(), CCtrlBase::WidgetOf(hbox->GetPane(QStringLiteral("Up"))->m_hWnd));
    // The page window must hang under the splitter that the box has now, otherwise the child would
    // survive but not be part of the box.
    EXPECT_EQ(upper->parentWidget()->parentWidget(), hbox->GetSplitter());
    EXPECT_EQ(Page(hbox, QStringLiteral("Down")), QRect(0, 54, 200, 246));
    EXPECT_TRUE(vbox->GetCtrlWindow()->isVisibleTo(hbox->GetSplitter()));
}

TEST_F(HBoxForm, SizePropertyReadsTheDraggedSize)
{
    SplitterCtrl* splitter = hbox->GetSplitter();
    // The bar covers y 50 to 53, so a press at 51 grabs it. The drags below depend on this hit.
    ASSERT_EQ(splitter->HitCode(QPoint(100, 51)), SplitterCtrlBase::kHitRowBar);
    EXPECT_EQ(Size(hbox), QStringLiteral("50"));

    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(100, 51));
    QTest::mouseMove(splitter, QPoint(100, 81));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(100, 81));
    // The mouse moved 30 pixels, from 51 to 81, and 50 + 30 = 80. The bar now covers y 80 to 83,
    // which is why the next drag starts at 81.
    EXPECT_EQ(Page(hbox, QStringLiteral("Up")).height(), 80);
    EXPECT_EQ(Size(hbox), QStringLiteral("80"));

    // A drag cancelled by Escape leaves the size as it was.
    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(100, 81));
    QTest::mouseMove(splitter, QPoint(100, 150));
    // The key goes to the host window and not to the splitter, so the cancel has to work from
    // there. The release that follows must not apply the position 150 after all.
    QTest::keyClick(host.get(), Qt::Key_Escape);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(100, 150));
    EXPECT_EQ(Size(hbox), QStringLiteral("80"));

    // The vertical box alike, across.
    SplitterCtrl* across = vbox->GetSplitter();
    // "Left" is 60 wide, so x 61 is on the bar; 20 pixels to the left make it 40.
    QTest::mousePress(across, Qt::LeftButton, {}, QPoint(61, 100));
    QTest::mouseMove(across, QPoint(41, 100));
    QTest::mouseRelease(across, Qt::LeftButton, {}, QPoint(41, 100));
    EXPECT_EQ(Size(vbox), QStringLiteral("40"));
}

TEST_F(HBoxForm, PaneHitsReachTwoPixelsPastACell)
{
    struct Case {
        const char* name;
        CPoint point; // form client coordinates; the box stands at (10, 10)
        const char* pane;
    };
    // In form coordinates "Up" covers y 10 to 59, the bar 60 to 63 and "Down" 64 to 309, both
    // panes x 10 to 209. An empty name stands for no pane.
    const Case cases[] = {
        {"inside Up", {50, 30}, "Up"},
        {"on the bar, 1 pixel below Up", {50, 61}, "Up"},
        {"on the bar, 1 pixel above Down", {50, 63}, "Down"},
        {"2 pixels below Down", {50, 311}, "Down"},
        {"3 pixels below Down", {50, 313}, ""},
        {"3 pixels right of both", {213, 30}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        POINT point = c.point;
        EXPECT_EQ(hbox->GetPaneNameFromPoint(&point), QString::fromLatin1(c.pane));
    }
}

TEST_F(HBoxForm, KeptValuesWriteAnHboxElementForBothBoxesOnlyWithKeepValue)
{
    QBuffer kept;
    kept.open(QIODevice::WriteOnly);
    EXPECT_EQ(hbox->OnSaveKeepValue(kept, 1, 0), 1);
    // Kept-value files are UTF-16LE.
    const QByteArray bytes = kept.data();
    // The buffer counts bytes and fromUtf16 counts 16-bit units, hence the division by two.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("\t<hbox Name=\"hbox1\">\n"))) << text.toStdString();
    // The second argument of OnSaveKeepValue is the depth: with 1 the outer element has one tab
    // and the nested vertical box two.
    EXPECT_TRUE(text.contains(QStringLiteral("\t\t<hbox Name=\"vbox1\">\n\t\t</hbox>\n"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\t</hbox>\n"))) << text.toStdString();

    hbox->setKeepValue(QStringLiteral("0"));
    QBuffer none;
    none.open(QIODevice::WriteOnly);
    // With the property off the answer is 0 and nothing is written, not even the element of the
    // nested box.
    EXPECT_EQ(hbox->OnSaveKeepValue(none, 1, 0), 0);
    EXPECT_TRUE(none.data().isEmpty());
}

TEST_F(HBoxForm, BorderPropertyInsetsTheCells)
{
    QString out;
    hbox->getBorder(out);
    EXPECT_EQ(out, QStringLiteral("0"));
    hbox->setBorder(QStringLiteral("1"));
    hbox->getBorder(out);
    EXPECT_EQ(out, QStringLiteral("1"));
    EXPECT_TRUE(hbox->GetSplitter()->IsShowBorder());
    hbox->GetSplitter()->Update();
    EXPECT_EQ(Cell(hbox, 0, 0), QRect(1, 1, 198, 50));
    // The border takes one pixel on each side. "Up" keeps its 50, so "Down" starts at 1 + 50 + 4 =
    // 55 and ends one pixel before the edge: 300 - 55 - 1 = 244.
    EXPECT_EQ(Cell(hbox, 1, 0), QRect(1, 55, 198, 244));
}

TEST(HBoxVBoxTable, BoxIdsAreExactAndEachBoxGoesBackByItsId)
{
    struct Case {
        const char* id;
        const char* className;
    };
    // A null class name marks an id that must be refused: wrong letter case, a missing ".1" and
    // another kind of container.
    const Case cases[] = {
        {"Standard.HBox.1", "Standard.HBox.1"},
        {"Standard.VBox.1", "Standard.VBox.1"},
        {"standard.hbox.1", nullptr},
        {"Standard.VBox", nullptr},
        {"Standard.Panel.1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ITypeImpl* made = CreateBoxControl(QString::fromLatin1(c.id));
        if (!c.className) {
            EXPECT_EQ(made, nullptr);
            // A refused id has no object to examine or give back.
            continue;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetClassNameW(), QString::fromLatin1(c.className));
        // An object from CreateBoxControl goes back through DestroyBoxControl under the same id;
        // the test does not delete it itself.
        EXPECT_TRUE(DestroyBoxControl(QString::fromLatin1(c.id), made));
    }
    EXPECT_FALSE(DestroyBoxControl(QStringLiteral("Standard.HBox.1"), nullptr));
}

} // namespace
