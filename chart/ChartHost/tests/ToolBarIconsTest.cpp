#include "ChartToolBar.h"
#include "ToolBarIcons.h"
#include "ToolStripTables.h"

#include "ChartHost/ToolBarBase.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace ts = tool_strip;

namespace {

QImage Pixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QByteArray HashOf(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
    return hash.result();
}

int InkedPixels(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return inked;
}

// What a button shows in the given state, at that device pixel ratio.
QImage Face(const QPushButton* button, qreal ratio = 1.0)
{
    const QIcon::State state = button->isChecked() ? QIcon::On : QIcon::Off;
    return Pixels(button->icon().pixmap(QSize(ts::kIconSize, ts::kIconSize), ratio, QIcon::Normal, state));
}

int ToolOf(const QPushButton* button)
{
    const int id = button->property("toolId").toInt();
    return id >= ts::kNextArrowId ? id : id - ts::kButtonIdBase;
}

// An owner that hides nothing; the faces tests need no calls recorded.
class QuietOwner : public ToolBarOwner {
public:
    QWidget* OwnerWindow() override { return &window; }
    void ChangeANALToolType(int, int, int) override {}
    void ChangeFUNCToolType(int, int, int) override {}
    int IsHideChartFuncion(int) override { return 0; }
    int GetFuncToolType(int, int) override { return 0; }
    int GetHideFunctionCount() override { return 0; }
    int GetHideFunctionID(int) override { return -1; }
    QWidget window;
};

class ToolBarIcons : public ::testing::Test {
protected:
    std::unique_ptr<CToolBarBase> Strip(int kind)
    {
        auto strip = std::make_unique<CToolBarBase>();
        strip->SetToolBarKindType(kind);
        strip->SetPathChtInfo(user.path() + QLatin1Char('/'));
        strip->confirm = [](const QString&, const QString&) { return false; };
        if (kind == 2)
            strip->ReloadToolList();
        else
            strip->LoadBtnList_ToolTip();
        strip->setGeometry(0, 0, 20, 2000);
        return strip;
    }
    QTemporaryDir user;
};

} // namespace

// Every button of the drawing and function strips, and the arrows, shows a picture of its
// own in place of a letter, keeps its tool tip, and its pressed face differs from the normal.
TEST_F(ToolBarIcons, EveryStripButtonHasItsOwnPictureAndAPressedFace)
{
    const auto anal = Strip(1);
    const auto func = Strip(0);
    QList<QPushButton*> buttons = anal->GetButtons() + func->GetButtons();
    buttons << anal->GetNextArrow() << anal->GetPrevArrow();
    QList<int> faces = {ts::kTrendStripFace, ts::kFuncStripFace, ts::kUserStripFace, ts::kWizardFace};
    ASSERT_EQ(anal->GetButtons().size(), 69);
    ASSERT_EQ(func->GetButtons().size(), 42);

    QHash<QByteArray, QString> seen;
    for (const QPushButton* button : std::as_const(buttons)) {
        const int tool = ToolOf(button);
        const QString what = QStringLiteral("%1 %2").arg(tool).arg(button->toolTip());
        EXPECT_TRUE(button->text().isEmpty()) << what.toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << what.toStdString();
        const QImage normal = Face(button);
        ASSERT_EQ(normal.size(), QSize(16, 16)) << what.toStdString();
        EXPECT_GE(InkedPixels(normal), 12) << what.toStdString();
        EXPECT_LE(InkedPixels(normal), 16 * 16 - 20) << what.toStdString() << " is a filled square";
        const QByteArray hash = HashOf(normal);
        EXPECT_FALSE(seen.contains(hash)) << what.toStdString() << " looks like " << seen.value(hash).toStdString();
        seen.insert(hash, what);
        const QImage pressed = Pixels(ts::ToolPicture(tool, true));
        EXPECT_NE(pressed, normal) << what.toStdString();
        EXPECT_NE(HashOf(pressed), hash) << what.toStdString();
    }
    // The bar's own buttons look like none of the tools either.
    for (int face : faces) {
        const QImage picture = Pixels(ts::ToolPicture(face, false));
        EXPECT_GE(InkedPixels(picture), 12) << face;
        EXPECT_FALSE(seen.contains(HashOf(picture))) << face << " looks like " << seen.value(HashOf(picture)).toStdString();
        seen.insert(HashOf(picture), QString::number(face));
    }
}

// The strip switch shows the picture of the strip in view as it turns through the three,
// and the wizard button has its own; neither shows a letter.
TEST_F(ToolBarIcons, BarButtonsShowTheStripInView)
{
    QuietOwner owner;
    ASSERT_TRUE(QDir(user.path()).mkpath(QStringLiteral("Local0501")));
    CChartToolBar bar(&owner, &owner.window);
    bar.m_strPathChtUser = user.path() + '/';
    bar.m_strChtTRNumber = QStringLiteral("0501");
    bar.setGeometry(0, 0, 27, 400);
    ASSERT_TRUE(bar.CreateToolDlg(&owner.window));
    EXPECT_TRUE(bar.GetWizardButton()->text().isEmpty());
    EXPECT_EQ(Face(bar.GetWizardButton()), Pixels(ts::ToolPicture(ts::kWizardFace, false)));
    for (int kind : {1, 0, 2, 1}) {
        EXPECT_EQ(bar.GetStripKind(), kind);
        EXPECT_TRUE(bar.GetStripButton()->text().isEmpty()) << kind;
        EXPECT_EQ(Face(bar.GetStripButton()), Pixels(ts::ToolPicture(tool_bar::StripFaceBmp(kind), false))) << kind;
        QTest::mouseClick(bar.GetStripButton(), Qt::LeftButton);
    }
}

// The tools that only a user's own strip can hold (the order line, the function types
// without a strip place) get pictures too; an id no table knows keeps an empty face.
TEST_F(ToolBarIcons, UserStripPicturesAndUnknownIds)
{
    QFile file(user.path() + "/UserToolLists.utl");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[UserTool]\r\nCount=5\r\nIndex0=69\r\nIndex1=140\r\nIndex2=152\r\nIndex3=5\r\nIndex4=170\r\n");
    file.close();
    const auto strip = Strip(2);
    const QList<QPushButton*>& buttons = strip->GetButtons();
    ASSERT_EQ(buttons.size(), 5);
    QSet<QByteArray> seen;
    for (int i = 0; i < 4; ++i) {
        const QImage face = Face(buttons[i]);
        EXPECT_GE(InkedPixels(face), 12) << i;
        seen.insert(HashOf(face));
    }
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(Face(buttons[3]), Pixels(ts::ToolPicture(5, false)));
    EXPECT_TRUE(buttons[4]->icon().isNull());
    EXPECT_TRUE(buttons[4]->text().isEmpty());
    EXPECT_EQ(CToolBarBase::SkinOf(buttons[0]), -1);
}

// A selected drawing tool and a switched-on function show the pressed face while their
// bitmap number follows as before; releasing brings the normal face back.
TEST_F(ToolBarIcons, FaceFollowsThePressedState)
{
    struct Row {
        int kind, tool, normalSkin;
    };
    for (const Row row : {Row{1, 5, 28306}, Row{1, 68, 28432}, Row{0, 106, 28507}, Row{0, 134, 28541}}) {
        const auto strip = Strip(row.kind);
        QPushButton* button = strip->GetButton(ts::kButtonIdBase + row.tool);
        ASSERT_NE(button, nullptr) << row.tool;
        const QImage normal = Pixels(ts::ToolPicture(row.tool, false));
        const QImage pressed = Pixels(ts::ToolPicture(row.tool, true));
        EXPECT_EQ(Face(button), normal) << row.tool;
        button->click();
        EXPECT_EQ(CToolBarBase::SkinOf(button), row.normalSkin + 1) << row.tool;
        EXPECT_EQ(Face(button), pressed) << row.tool;
        if (row.kind == 1) {
            button->click();
            EXPECT_EQ(CToolBarBase::SkinOf(button), row.normalSkin) << row.tool;
            EXPECT_EQ(Face(button), normal) << row.tool;
        }
    }
}

// One-pixel strokes fall on whole pixels at ratio 1 and on two whole pixels at ratio 2: the
// horizontal line's row is solid and the rows beside it stay clear.
TEST_F(ToolBarIcons, StrokesAreSharpAtRatioOneAndTwo)
{
    for (qreal ratio : {1.0, 2.0}) {
        const QIcon icon = ts::ToolIcon(5, false);
        const QPixmap pixmap = icon.pixmap(QSize(16, 16), ratio);
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
        const QImage image = Pixels(pixmap);
        ASSERT_EQ(image.size(), QSize(16, 16) * ratio);
        const int r = int(ratio);
        for (int x = 0; x < image.width(); ++x) {
            for (int dy = 0; dy < r; ++dy)
                EXPECT_EQ(qAlpha(image.pixel(x, 8 * r + dy)), 255) << ratio << " x " << x;
            if (x < 6 * r || x >= 9 * r) {
                EXPECT_EQ(qAlpha(image.pixel(x, 8 * r - 1)), 0) << ratio << " x " << x;
                EXPECT_EQ(qAlpha(image.pixel(x, 9 * r)), 0) << ratio << " x " << x;
            }
        }
    }
    EXPECT_TRUE(ts::ToolPicture(99, false).isNull());
    EXPECT_TRUE(ts::ToolPicture(5, false, 0).isNull());
}
