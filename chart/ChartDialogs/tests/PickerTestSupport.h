#pragma once

#include "DialogTestSupport.h"

#include "ChartDialogs/ConfigSubObjPane.h"
#include "ChartKernel/DBSubFILL.h"
#include "ChartKernel/DBSubINDICA.h"

#include "platform/Archive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <ostream>
#include <vector>

// What the picker pane and find box tests share: a system and a user chart folder whose
// libraries Python's codecs wrote (UTF-16LE with its mark, and code page 949) under folder and
// file names spelled in other letter cases than the readers ask for, the additions a pane or
// the find box asked for, and trees written out as text.
namespace picker_tests {

// One addition asked of the page.
struct AddRequest {
    int kind = 0;
    int code = 0;
    QString name;
    int x = -1;
    int y = -1;
    int user = 0;

    bool operator==(const AddRequest&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const AddRequest& r)
{
    return out << "{kind " << r.kind << ", code " << r.code << ", \"" << r.name.toStdString() << "\", " << r.x << ", "
               << r.y << ", user " << r.user << "}";
}

// Keeps what was asked.
struct AddRecorder {
    std::vector<AddRequest> requests;

    AddChartObjectRequest Request()
    {
        return [this](int kind, int code, const QString& name, int x, int y, int user) {
            requests.push_back({kind, code, name, x, y, user});
        };
    }
};

// The libraries of the tests. Indicators (system): RSI (its file RSI2.ind, class code 0) and
// items whose "Scale%d" lists try every placement rule, the hidden names in other letter
// cases, and an empty name before "After". The user's: 내RSI (class code 1), RSI, OBV,
// "Stoch RSI" and 미결제약정, with no file but 내RSI's.
class PickerFolders {
public:
    PickerFolders()
    {
        EXPECT_TRUE(m_dir.isValid());
        for (const char* folder : {"sys/logic/INDICA", "sys/logic/SIGNAL", "sys/logic/Pattern", "sys/logic/region",
                                   "sys/logic/fill", "sys/logic/market", "sys/logic/optimize", "user/LOGIC/Indica",
                                   "user/LOGIC/signal", "user/LOGIC/OPTIMIZE", "user/LOGIC/Fill"})
            QDir().mkpath(m_dir.filePath(QString::fromLatin1(folder)));
        Text("sys/logic/INDICA/new_INDICA.dat", "utf-16-le",
             "[System]\r\nCount=18\r\n"
             "Name0=RSI\r\nFName0=RSI2\r\nScale0=4,7\r\n"
             "Name1=Mom45\r\nScale1=4,-1,5\r\n"
             "Name2=Mom42\r\nScale2=4,2\r\n"
             "Name3=Both45\r\nScale3=4,5\r\n"
             "Name4=VolMom\r\nScale4=1,4\r\n"
             "Name5=MomVol\r\nScale5=4,1\r\n"
             "Name6=Industry\r\nScale6=2\r\n"
             "Name7=Deriv\r\nScale7=3,9\r\n"
             "Name8=Far\r\nScale8=4,12\r\n"
             "Name9=Lost\r\nScale9=12\r\n"
             "Name10=obv\r\nScale10=8\r\n"
             "Name11=거래대금\r\nScale11=0\r\n"
             "Name12=미결제약정\r\nScale12=9\r\n"
             "Name13=volume&priceiceinsync\r\nScale13=9\r\n"
             "Name14=Volume&&PriceAccum\r\nScale14=9\r\n"
             "Name15=Price\r\nScale15=0\r\n"
             "Name16=\r\n"
             "Name17=After\r\nScale17=0\r\n");
        Item<CDBSubINDICA>("sys/logic/INDICA/rsi2.IND", 0);
        Text("sys/logic/SIGNAL/NEW_SIGNAL.DAT", "cp949",
             "[System]\r\nCount=5\r\nName0=골든크로스\r\nScale0=0\r\nName1=거래량급증\r\nScale1=0\r\n"
             "Name2=OBV-sig와 골든크로스\r\nScale2=0\r\nName3=mfi과열권진입\r\nScale3=1\r\nName4=Buys\r\nScale4=7\r\n");
        // The first pattern names no group; the last joins the group used before it.
        Text("sys/logic/Pattern/New_Pattern.dat", "utf-16-le",
             "[System]\r\nCount=3\r\nName0=Odd\r\nScale0=9\r\nName1=Head\r\nScale1=2\r\nName2=Tail\r\nScale2=8\r\n");
        Text("sys/logic/region/new_region.DAT", "cp949", "[System]\r\nCount=2\r\nName0=vr강세구간\r\nName1=상승구간\r\n");
        Text("sys/logic/fill/New_Fill.dat", "utf-16-le",
             "[System]\r\nCount=4\r\nName0=가격채움\r\nScale0=0\r\nName1=거래채움\r\nScale1=1\r\n"
             "Name2=분석채움\r\nScale2=4,1\r\nName3=빠진채움\r\nScale3=2\r\n");
        Text("sys/logic/market/new_markets.dat", "cp949",
             "[Category]\r\nCount=2\r\nCate0=투자자\r\nCate1=뉴스\r\n"
             "[투자자]\r\nCount=3\r\nName0=외국인\r\nName1=스프레드\r\nName2=개인\r\n"
             "[뉴스]\r\nCount=2\r\nName0=\r\nName1=공시\r\n");
        Text("sys/logic/optimize/NEW_optimize.dat", "utf-16-le",
             "[System]\r\nCount=3\r\nName0=MACD전략\r\nName1=eom기준값돌파\r\nName2=Alpha\r\n");

        Text("user/LOGIC/Indica/New_Indica.DAT", "cp949",
             "[User]\r\nCount=5\r\nName0=내RSI\r\nName1=RSI\r\nName2=OBV\r\nName3=Stoch RSI\r\nName4=미결제약정\r\n");
        Item<CDBSubINDICA>("user/LOGIC/Indica/내RSI.ind", 1);
        Text("user/LOGIC/signal/new_signal.dat", "utf-16-le", "[User]\r\nCount=1\r\nName0=내신호\r\n");
        Text("user/LOGIC/OPTIMIZE/New_Optimize.dat", "cp949", "[User]\r\nCount=1\r\nName0=내전략\r\n");
        Text("user/LOGIC/Fill/NEW_FILL.dat", "cp949", "[User]\r\nCount=1\r\nName0=내채움\r\n");
        Item<CDBSubFILL>("user/LOGIC/Fill/내채움.FLL", 3);
    }

    QString Sys() const { return m_dir.filePath(QStringLiteral("sys")); }
    QString User() const { return m_dir.filePath(QStringLiteral("user")); }

private:
    QString Path(const char* relative) const { return m_dir.filePath(QString::fromUtf8(relative)); }

    void Text(const char* relative, const char* encoding, const char* text) const
    {
        EXPECT_TRUE(dialog_tests::WriteTextWithPython(Path(relative), QString::fromUtf8(text), encoding)) << relative;
    }

    template <class Record> void Item(const char* relative, int classCode) const
    {
        Record record;
        record.m_category = classCode;
        EXPECT_TRUE(WriteArchiveFile(Path(relative), record)) << relative;
    }

    QTemporaryDir m_dir;
};

// "group{item,item} group{}" in the tree's order; with data "group=0{item=4}".
inline QString TreeText(const QTreeWidget* tree, bool withData = false)
{
    const auto text = [withData](const QTreeWidgetItem* item) {
        return withData ? QStringLiteral("%1=%2").arg(item->text(0)).arg(CConfigSubObjTreePane::ItemData(item))
                        : item->text(0);
    };
    QStringList groups;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree->topLevelItem(g);
        QStringList items;
        for (int i = 0; i < group->childCount(); ++i)
            items.append(text(group->child(i)));
        groups.append(text(group) + QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}'));
    }
    return groups.join(QLatin1Char(' '));
}

// The item of that group and text (the group itself for an empty text), or null.
inline QTreeWidgetItem* FindItem(const QTreeWidget* tree, const QString& group, const QString& text)
{
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* top = tree->topLevelItem(g);
        if (top->text(0) != group)
            continue;
        if (text.isNull())
            return top;
        for (int i = 0; i < top->childCount(); ++i) {
            if (top->child(i)->text(0) == text)
                return top->child(i);
        }
    }
    return nullptr;
}

} // namespace picker_tests
