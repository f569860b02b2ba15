// The code combo's script methods that read the current code.
#include "TradeControls/CodeCtrl.h"

#include "CodeCtrlWindow.h"

#include "CodeCtrlLog.h"
#include "RuntimeInterfaces/IApplication.h"

#include <QLineEdit>

int CCodeCtrl::fnClearCode(void*, const QString&, void*&)
{
    m_strCode.clear();
    SetCodeNameLabel(QString());
    m_bSetByProgram = 1;
    SetEditText(QString());
    m_bSetByProgram = 0;
    WriteTextField(QString());
    return 1;
}

int CCodeCtrl::fnGetCodeName(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kCodeLogSource, 2))
        return 0;
    if (m_strCode.isEmpty())
        return SetResultText(QString(), result);
    IApplication* app = Application();
    return SetResultText(app ? app->GetCodeName(m_strCode, v.value(0).toInt()) : QString(), result);
}

int CCodeCtrl::fnGetCodeType(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kCodeLogSource))
        return 0;
    if (m_strCode.isEmpty())
        return SetResultText(QString(), result);
    const QString product = MasterColumn(QStringLiteral("ProductCode"));
    if (product.isEmpty())
        return 0;
    return SetResultText(v.value(0).toInt() != 0 ? product.right(1) : product, result);
}

int CCodeCtrl::fnGetCodeMarket(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kCodeLogSource))
        return 0;
    if (m_strCode.isEmpty())
        return SetResultText(QString(), result);
    const QString market = MasterColumn(QStringLiteral("MarketType"));
    if (market.isEmpty())
        return 0;
    return SetResultText(v.value(0).toInt() != 0 ? QString::number(market.toInt() + 1) : market, result);
}

int CCodeCtrl::fnGetCodeCredit(void*, const QString&, void*& result)
{
    if (m_strCode.isEmpty())
        return SetResultText(QString(), result);
    const QString credit = MasterColumn(QStringLiteral("SubType"));
    if (credit.isEmpty())
        return 0;
    return SetResultText(credit, result);
}

int CCodeCtrl::fnSetSel(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kCodeLogSource))
        return 0;
    QLineEdit* edit = GetCodeEdit();
    if (edit) {
        const int start = v.size() > 0 ? v[0].toInt() : 0;
        const int end = v.size() > 1 ? v[1].toInt() : -1;
        edit->setFocus();
        const int length = int(edit->text().size());
        const int from = std::clamp(start, 0, length);
        const int to = end < 0 ? length : std::clamp(end, from, length);
        edit->setSelection(from, to - from);
    }
    return 1;
}
