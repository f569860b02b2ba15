/*
 * Supplies the gallery's editor pages with sample content. The formula page writes a small
 * function library into its temporary folder and then points a CScriptEdit, which fills the whole
 * page, at that folder. The pattern and candle pages are single controls set up by free functions,
 * which hand them back with the given widget as parent.
 */
#include "EditorPages.h"

#include "ChartKernel/CandleCtrl.h"
#include "ChartKernel/CandlePTCtrl.h"
#include "ChartKernel/DBSubFUNCT.h"
#include "ChartKernel/ScriptEdit.h"

#include "platform/Archive.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    WriteFileAtomically(path, bytes);
}

// Serializes the record into an archive in memory, then writes its bytes in one go.
void writeFunction(const QString& path, const QString& name, const QString& formula, const QString& comment)
{
    CDBSubFUNCT record;
    record.m_name = name;
    record.m_formula = formula;
    record.m_description = comment;
    CArchive ar;
    record.Serialize(ar);
    writeFile(path, ar.Data());
}

} // namespace

CFormulaPage::CFormulaPage(QWidget* parent) : QWidget(parent)
{
    // The files are written first, so that the folder is complete when InitBasicFunctionList gets
    // its path.
    writeSampleFolder();
    m_pEdit = new CScriptEdit(this);
    m_pEdit->InitWindow();
    m_pEdit->InitBasicFunctionList(m_folder.path(), QString(), QString(), -1);
    m_pEdit->SetEditText(QString::fromUtf16(u"// 골든크로스\nshort = MA(C, 5);\nlong = MA(C, 20);\n"
                                            u"if (crossup(short, long) and V > 1000) \"buy\"\n"));
}

void CFormulaPage::writeSampleFolder()
{
    const QString folder = m_folder.path() + QStringLiteral("/Logic/Function/");
    // The temporary folder starts out empty, so both levels of the path must be made before a file
    // can be written there.
    QDir().mkpath(folder);
    // Count and the NameN entries belong together, and each name matches a .bic file written
    // below. A second user function would need Count=2, a Name1 line and its own file.
    writeFile(folder + QStringLiteral("New_Function.dat"),
              "[System]\r\nCount=1\r\nName0=PivotLine\r\n[User]\r\nCount=1\r\nName0=MyRange\r\n");
    writeFunction(folder + QStringLiteral("PivotLine.bic"), QStringLiteral("PivotLine"),
                  QStringLiteral("(H+L+C)/3"), QStringLiteral("the pivot of the bar"));
    writeFunction(folder + QStringLiteral("MyRange.bic"), QStringLiteral("MyRange"), QStringLiteral("H-L"),
                  QStringLiteral("high minus low"));
    // The .fct records hold a call form with its parameter names in m_formula, where the .bic
    // records hold an expression.
    writeFunction(folder + QStringLiteral("MACD.fct"), QStringLiteral("MACD"), QStringLiteral("MACD(short,long)"),
                  QStringLiteral("difference of two moving averages"));
    writeFunction(folder + QStringLiteral("RSI.fct"), QStringLiteral("RSI"), QStringLiteral("RSI(period)"),
                  QStringLiteral("relative strength"));
}

void CFormulaPage::resizeEvent(QResizeEvent*)
{
    m_pEdit->setGeometry(rect());
}

CCandlePTCtrl* MakePatternPage(QWidget* parent)
{
    auto* control = new CCandlePTCtrl(parent);
    control->SetUserCandle(1);
    control->SetBongNum(3, 0);
    // The candle data go in while m_nSelectBong is 0; the selection moves to 1 only after the last
    // of them.
    control->m_nSelectBong = 0;
    control->SetBongData(1, 1);
    control->SetBongData(2, 0);
    control->SetBongData(5, 1);
    control->m_nSelectBong = 1;
    return control;
}

CCandleCtrl* MakeCandlePage(QWidget* parent)
{
    auto* control = new CCandleCtrl(parent);
    tagPacketCoreData bar;
    // All prices lie within the scale of 9900 to 10800 set below; the close is 230 above the open
    // and 180 above the previous close.
    bar.dOpen = 10250, bar.dHigh = 10600, bar.dLow = 10100, bar.dClose = 10480;
    control->SetCandleValue(bar);
    control->SetMaxValue(10800);
    control->SetMinValue(9900);
    control->SetPrevClose(10300);
    return control;
}
