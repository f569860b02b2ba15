#include "FormControls/StdMenuBarCtrl.h"

#include "ExternalTool.h"
#include "Memory/MemoryImpl.h"
#include "StdControlFixture.h"
#include "platform/GdiColor.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>

namespace {

// The menu of four lines: two groups, the first with two children.
const QByteArray kFourLines = "1=100\x7fOrders\n2=110\x7f" "Buy\n2=120\x7fSell\n1=200\x7f" "Balance\n";

class StdMenuBarTest : public StdControlFixture {
protected:
    StdMenuBarTest()
    {
        CMemoryImpl::SetValue(QStringLiteral("Directory"), QStringLiteral("Ini"), dir.path());
        bar.SetName(QStringLiteral("menu1"));
        bar.m_rcReal = CRealRect(10, 10, 210, 260);
        bar.SetScript(&script);
    }

    void WriteMenu(const char* name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Creates the control on the form and loads the menu file, as a form does.
    void Open(const char* file)
    {
        ASSERT_EQ(bar.Create(parent.hwnd(), &form, 300), 1);
        bar.m_strDataFile = QString::fromLatin1(file);
        bar.AfterLoad();
        ShowActive();
    }
    // A real click in the middle of item i.
    void ClickItem(int i)
    {
        const CRect r = bar.m_arrRect[i].GetRect();
        QTest::mouseClick(bar.GetMenuWindow(), Qt::LeftButton, {}, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }
    // The names of the shown items, top to bottom.
    QString Shown() const
    {
        QStringList names;
        for (int i = 0; i < bar.GetCountMenu(); ++i) {
            if (bar.m_arrShow[i] == QLatin1String("1"))
                names << bar.m_arrName[i];
        }
        return names.join(QLatin1Char(','));
    }
    int Insert(const QString& parentCode, const QString& code, const QString& name)
    {
        CTypeInfo* info = bar.GetTypeInfo(QStringLiteral("InsertMenu"));
        QVariantList args{parentCode, code, name};
        void* result = nullptr;
        return info->doFunction(&bar, &args, info->GetFormat(), result);
    }

    QTemporaryDir dir;
    CStdMenuBarCtrl bar;
};

TEST_F(StdMenuBarTest, ClicksOnAGroupOpenAndCloseItAndReportTheItem)
{
    WriteMenu("orders.cmb", kFourLines);
    Open("orders.cmb");
    ASSERT_EQ(bar.GetCountMenu(), 4);
    EXPECT_EQ(Shown(), QStringLiteral("Orders,Balance")) << "all groups start closed";

    ClickItem(0);
    EXPECT_EQ(Shown(), QStringLiteral("Orders,Buy,Sell,Balance"));
    EXPECT_EQ(bar.m_nSelected, 0);
    EXPECT_EQ(ArgsOf(QStringLiteral("OnClick")), (QVariantList{QStringLiteral("100"), QStringLiteral("Orders")}));
    // The children stand under their parent, the second sharing a border with the first.
    const int margin = bar.m_nMargin;
    EXPECT_EQ(bar.m_arrRect[1].Top(), bar.m_arrRect[0].Bottom() + margin - 1);
    EXPECT_EQ(bar.m_arrRect[2].Top(), bar.m_arrRect[1].Bottom() - 1);
    EXPECT_GT(bar.m_arrRect[3].Top(), bar.m_arrRect[2].Bottom()) << "Balance moves down below the open group";

    ClickItem(2);
    EXPECT_EQ(ArgsOf(QStringLiteral("OnClick")), (QVariantList{QStringLiteral("120"), QStringLiteral("Sell")}));
    EXPECT_EQ(Shown(), QStringLiteral("Orders,Buy,Sell,Balance")) << "a child does not toggle anything";

    ClickItem(0);
    EXPECT_EQ(Shown(), QStringLiteral("Orders,Balance")) << "a second click closes the group again";
    ClickItem(0);
    ClickItem(0);
    EXPECT_EQ(Events().count(QStringLiteral("OnClick")), 5) << "every click fires, also on the selected item";
    EXPECT_EQ(bar.m_arrRect[1].Height(), 0) << "hidden items take no room";
}

TEST_F(StdMenuBarTest, MenuFileLinesAreReadInTheAnsiCodePage)
{
    // Made in code page 949 by iconv, as the installation's files are.
    const QByteArray text = QStringLiteral("-1=900\x7fHidden\n1=100\x7f주문\nx=7\x7fLettered\n1=NoCode\n2=9\x7fLast")
                                .toUtf8();
    const ToolRun ansi = runExternalTool(QStringLiteral("iconv"),
                                         {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                          QStringLiteral("CP949")},
                                         text);
    ASSERT_TRUE(ansi.ok()) << ansi.err.toStdString();
    WriteMenu("menu.cmb", ansi.out);
    WriteMenu("menu.ini", kFourLines);
    // A line longer than the read buffer is taken as several lines.
    WriteMenu("long.cmb", "1=1\x7f" + QByteArray(600, 'a') + "\n");
    Open("menu.cmb");

    struct Row {
        const char* level;
        const char* code;
        const char* name;
    };
    const Row rows[] = {{"1", "100", "주문"}, {"x", "7", "Lettered"}, {"1", "", "1=NoCode"}, {"2", "9", ""}};
    ASSERT_EQ(bar.GetCountMenu(), 4) << "the negative line is skipped";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bar.m_arrLevel[i], QString::fromUtf8(rows[i].level)) << i;
        EXPECT_EQ(bar.m_arrCode[i], QString::fromUtf8(rows[i].code)) << i;
        EXPECT_EQ(bar.m_arrName[i], QString::fromUtf8(rows[i].name)) << i;
    }
    EXPECT_EQ(Shown(), QStringLiteral("주문,1=NoCode")) << "a lettered level is a child";

    ASSERT_EQ(bar.setDataFile(QStringLiteral("menu.ini")), 1);
    EXPECT_EQ(bar.GetCountMenu(), 0) << "only .cmb files hold menus";
    ASSERT_EQ(bar.setDataFile(QStringLiteral("long.cmb")), 1);
    ASSERT_EQ(bar.GetCountMenu(), 2);
    EXPECT_EQ(bar.m_arrName[0], QString()) << "the first piece ends before its line feed";
    EXPECT_EQ(bar.m_arrLevel[1], QString()) << "the rest is a line without \"=\"";
    EXPECT_EQ(bar.m_arrName[1], QString(93, QLatin1Char('a'))) << "a line without DEL is all name";
    ASSERT_EQ(bar.setDataFile(QStringLiteral("missing.cmb")), 1);
    EXPECT_EQ(bar.GetCountMenu(), 0);
}

TEST_F(StdMenuBarTest, InsertMenuPlacesAChildUnderItsParentShownAsTheGroupIs)
{
    WriteMenu("orders.cmb", kFourLines);
    Open("orders.cmb");
    EXPECT_EQ(Insert(QStringLiteral(" 100 "), QStringLiteral("105"), QStringLiteral("Modify")), 1);
    ASSERT_EQ(bar.GetCountMenu(), 5);
    EXPECT_EQ(bar.m_arrCode[1], QStringLiteral("105")) << "the parent's first child";
    EXPECT_EQ(bar.m_arrShow[1], QStringLiteral("0")) << "into a closed group: hidden";

    ClickItem(0);
    EXPECT_EQ(Insert(QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("Cancel")), 1);
    EXPECT_EQ(bar.m_arrShow[1], QStringLiteral("1")) << "into an open group: shown";
    EXPECT_EQ(bar.m_nSelected, -1);
    EXPECT_EQ(Shown(), QStringLiteral("Orders,Cancel,Modify,Buy,Sell,Balance"));
    EXPECT_GT(bar.m_arrRect[1].Height(), 0) << "laid out at once";

    EXPECT_EQ(Insert(QStringLiteral("200"), QStringLiteral("210"), QStringLiteral("Cash")), 1);
    EXPECT_EQ(bar.m_arrShow.last(), QStringLiteral("0")) << "under the last item: hidden";
    EXPECT_EQ(Insert(QStringLiteral("110"), QStringLiteral("111"), QStringLiteral("x")), 0) << "a child is no parent";
    EXPECT_EQ(Insert(QStringLiteral("999"), QStringLiteral("1"), QStringLiteral("x")), 0);
    EXPECT_EQ(bar.GetCountMenu(), 7);
}

// A script whose OnClick handler clicks the menu again while it runs, as a user does
// while the handler's dialog is up.
class ReenteringScript : public FakeScript {
public:
    std::function<void()> during;
    int CallFunctionArgs(const QString& function, const QString& self, void* args, void** result) override
    {
        const int answer = FakeScript::CallFunctionArgs(function, self, args, result);
        if (during) {
            auto once = std::move(during);
            during = nullptr;
            once();
        }
        return answer;
    }
};

TEST_F(StdMenuBarTest, AClickWhileTheClickHandlerRunsIsIgnored)
{
    ReenteringScript reentering;
    form.script = &reentering;
    bar.SetScript(&reentering);
    WriteMenu("orders.cmb", kFourLines);
    Open("orders.cmb");
    reentering.during = [this] { ClickItem(3); };
    ClickItem(0);
    ASSERT_EQ(reentering.calls.size(), 1);
    EXPECT_EQ(reentering.calls[0].args.value(0).toString(), QStringLiteral("100"));
    EXPECT_EQ(bar.m_nSelected, 0);

    ClickItem(3);
    ASSERT_EQ(reentering.calls.size(), 2) << "once the handler is done, clicks count again";
    EXPECT_EQ(bar.m_nSelected, 3);
}

TEST_F(StdMenuBarTest, StatesHaveTheirOwnColoursAndHeightLeavesTheWindow)
{
    WriteMenu("orders.cmb", kFourLines);
    Open("orders.cmb");
    bar.m_clrBackNormal = RGB(0, 0, 200);
    bar.m_clrBackSelect = RGB(0, 200, 0);
    bar.m_Color8 = RGB(200, 0, 0);
    QWidget* window = bar.GetMenuWindow();
    const auto colourAt = [&](int i) {
        const CRect r = bar.m_arrRect[i].GetRect();
        return RefFromColor(window->grab().toImage().pixelColor(r.left + 4, r.top + 4));
    };
    EXPECT_EQ(colourAt(3), RGB(0, 0, 200));
    ClickItem(3);
    QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
    EXPECT_EQ(colourAt(3), RGB(0, 200, 0)) << "the selected item";

    ClickItem(0);
    bar.m_bEnable = 0;
    EXPECT_EQ(colourAt(0), RGB(0, 200, 0)) << "the selected item keeps its colours";
    EXPECT_EQ(colourAt(3), RGB(200, 0, 0)) << "a disabled control's top-level item";
    EXPECT_NE(colourAt(1), RGB(200, 0, 0)) << "children keep theirs";

    const QSize before = window->size();
    ASSERT_TRUE(bar.GetTypeInfo(QStringLiteral("Height"))->setPropAsString(&bar, QStringLiteral("40")));
    EXPECT_EQ(window->size(), before);
    EXPECT_EQ(bar.m_rcReal.Height(), 40);
}

} // namespace
