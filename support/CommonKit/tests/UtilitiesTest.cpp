#include "CommonKit/ContextMenu.h"
#include "CommonKit/DIBSectionLite.h"
#include "CommonKit/MemDC.h"
#include "CommonKit/ParserIni.h"
#include "CommonKit/UtilFunc.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>

#include <climits>

TEST(UtilFunc, GetArgsSplitsAtEverySeparator)
{
    const struct {
        const char* text;
        char separator;
        QStringList parts;
    } cases[] = {
        {"0020,0021,0022", ',', {"0020", "0021", "0022"}},
        {"KRX.005930.price", '.', {"KRX", "005930", "price"}},
        {"a||b|", '|', {"a", "", "b", ""}},
        {"single", ';', {"single"}},
        {"", ',', {}},
    };
    for (const auto& c : cases) {
        QStringList parts{QStringLiteral("stale")};
        EXPECT_EQ(CUtilFunc::GetArgs(QString::fromUtf8(c.text), &parts, QLatin1Char(c.separator)), c.parts.size())
            << c.text;
        EXPECT_EQ(parts, c.parts) << c.text;
    }
}

TEST(UtilFunc, ToIntReadsTheLeadingDecimalNumber)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},         {"  -17px", -17}, {"+8", 8},       {"1yes", 1},
        {"yes", 0},         {"", 0},          {"- 5", 0},      {"007", 7},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUtilFunc::ToInt(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ParserIni, SectionsAndKeyLinesInFileOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("list.ini"));
    // Written in code page 949 by Python, as the Korean tools write them.
    const ToolRun run = runExternalTool(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("open(%1, 'wb').write('[MINOR]\\r\\nx=1\\r\\n\\r\\n[ Items ]\\r\\n; note\\r\\n"
                        "0001=주식\\x7f1\\r\\n0005=선물\\r\\n[items]\\r\\nlate=1\\r\\n'.encode('cp949'))")
             .arg(QStringLiteral("'%1'").arg(path))});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();

    CParserIni ini(path);
    ASSERT_TRUE(ini.IsLoaded());
    QStringList names;
    EXPECT_EQ(ini.GetSectionNames(&names), 3);
    EXPECT_EQ(names, (QStringList{"MINOR", "Items", "items"}));
    QStringList lines;
    EXPECT_EQ(ini.GetKeyLines(QStringLiteral("ITEMS"), &lines), 2) << "the first section of the name wins";
    EXPECT_EQ(lines, (QStringList{QStringLiteral("0001=주식\x7f" "1"), QStringLiteral("0005=선물")}));
    EXPECT_EQ(ini.GetKeyLines(QStringLiteral("none"), &lines), 0);
    EXPECT_TRUE(lines.isEmpty());

    CParserIni missing(dir.filePath(QStringLiteral("missing.ini")));
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(missing.GetSectionNames(&names), 0);
}

TEST(MemDC, DrawsOffScreenAndCopiesOnDestruction)
{
    QImage target(40, 30, QImage::Format_ARGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    {
        CMemDC mem(&painter, QRect(10, 10, 20, 10));
        mem->fillRect(QRect(10, 10, 5, 5), Qt::red); // target coordinates
        mem->fillRect(QRect(0, 0, 40, 30), QColor(0, 0, 255, 0));
        EXPECT_EQ(target.pixelColor(12, 12), QColor(Qt::white)) << "nothing reaches the target before the end";
    }
    painter.end();
    EXPECT_EQ(target.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(25, 15), QColor(Qt::white)) << "background of the target";
    EXPECT_EQ(target.pixelColor(5, 5), QColor(Qt::white)) << "outside the rectangle nothing changes";
}

TEST(MemDC, WholeDeviceWithoutARectangle)
{
    QImage target(16, 16, QImage::Format_ARGB32);
    target.fill(Qt::black);
    QPainter painter(&target);
    painter.setBackground(Qt::green);
    {
        CMemDC mem(&painter);
        EXPECT_EQ(mem.GetRect(), QRect(0, 0, 16, 16));
        mem->fillRect(QRect(15, 15, 1, 1), Qt::blue);
    }
    painter.end();
    EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(target.pixelColor(15, 15), QColor(Qt::blue));
}

TEST(DIBSectionLite, HoldsDrawsAndStretches)
{
    CDIBSectionLite dib;
    EXPECT_EQ(dib.GetSafeHandle(), nullptr);
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    picture.setPixelColor(1, 1, Qt::blue);
    ASSERT_TRUE(dib.SetBitmap(picture));
    EXPECT_EQ(dib.GetWidth(), 2);
    EXPECT_EQ(dib.GetHeight(), 2);
    ASSERT_NE(dib.GetSafeHandle(), nullptr);

    QImage target(10, 10, QImage::Format_ARGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    EXPECT_TRUE(dib.Draw(&painter, QPoint(0, 0)));
    EXPECT_TRUE(dib.Stretch(&painter, QPoint(4, 4), QSize(6, 6)));
    painter.end();
    EXPECT_EQ(target.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(target.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(9, 9), QColor(Qt::blue));

    dib.DeleteObject();
    EXPECT_EQ(dib.GetSafeHandle(), nullptr);
    EXPECT_FALSE(dib.Draw(&painter, QPoint(0, 0)));
}

namespace {

struct MenuOwner {
    void OnCommand(int id, const QString& text, const CPoint& point)
    {
        chosen.append(QStringLiteral("%1:%2@%3,%4").arg(id).arg(text).arg(point.x).arg(point.y));
    }
    QStringList chosen;
};

QStringList Describe(const QMenu& menu, const QString& indent = {})
{
    QStringList lines;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator())
            lines << indent + QStringLiteral("---");
        else if (a->menu())
            lines << indent + a->text() + QStringLiteral(" >") << Describe(*a->menu(), indent + QStringLiteral("  "));
        else
            lines << indent + a->text() + (a->isChecked() ? QStringLiteral(" [x]") : QString())
                         + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return lines;
}

} // namespace

TEST(ContextMenu, NestsEntriesByLeadingDashes)
{
    MenuOwner owner;
    CContextMenu menu;
    menu.AddRMenu(QStringLiteral("Set Menu"), 0, 2, &owner, nullptr, 0);
    menu.AddRMenu(QStringLiteral("-Current Price"), 200, 2, &owner, &MenuOwner::OnCommand, 0);
    menu.AddRMenu(QStringLiteral("-Charts"), 0, 2, &owner, &MenuOwner::OnCommand, 0);
    menu.AddRMenu(QStringLiteral("--Daily"), 201, 2, &owner, &MenuOwner::OnCommand, 8);
    menu.AddRMenu(QStringLiteral("-Orders"), 202, 2, &owner, &MenuOwner::OnCommand, 1);
    menu.AddRMenu(QString(), -1, 2, &owner, &MenuOwner::OnCommand, 0);
    menu.AddRMenu(QStringLiteral("Align Left"), 10, 1, &owner, &MenuOwner::OnCommand, 0);
    menu.AddRMenu(QStringLiteral("View"), 5000, 2, &owner, &MenuOwner::OnCommand, 0);

    QMenu design;
    menu.BuildMenu(design, 0);
    EXPECT_EQ(Describe(design), (QStringList{"Set Menu >", "  Current Price", "  Charts >", "    Daily [x]",
                                             "  Orders (off)", "---", "Align Left", "View"}));
    QMenu run;
    menu.BuildMenu(run, 1);
    EXPECT_FALSE(Describe(run).contains(QStringLiteral("Align Left"))) << "design entries are left out at run time";

    menu.TransformTexts([](const QString& t) { return t.toUpper(); });
    EXPECT_EQ(menu.GetText(1), QStringLiteral("CURRENT PRICE"));
    EXPECT_TRUE(menu.Invoke(201, CPoint(3, 4)));
    EXPECT_FALSE(menu.Invoke(0, CPoint(0, 0))) << "a submenu header runs nothing";
    EXPECT_FALSE(menu.Invoke(-1, CPoint(0, 0)));
    EXPECT_EQ(owner.chosen, (QStringList{"201:DAILY@3,4"}));
}
