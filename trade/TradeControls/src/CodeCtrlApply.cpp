// The code combo's code: lookup in the master, the chain that makes a code current, the
// name label and the price ticks of the screen's spin edits.
#include "TradeControls/CodeCtrl.h"

#include "CodeCtrlWindow.h"

#include "CodeCtrlLog.h"
#include "CodeSql.h"
#include "CodeTickTable.h"
#include "FormControls/StdLabelCtrl.h"
#include "FormControls/StdSpinEditCtrl.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/Window.h"

#include <QComboBox>
#include <QLineEdit>

bool CCodeCtrl::RunSql(const QString& sql, const QVariantList& values, MASTER_RESULT* rows, QString* error)
{
    IApplication* app = Application();
    QString text;
    if (!app) {
        text = QStringLiteral("No application");
    } else if (app->ExecSqlBound(sql, values, &text, rows)) {
        return true;
    }
    if (error)
        *error = text;
    return false;
}

void CCodeCtrl::LogDbError(int line, const QString& error)
{
    CLog::SetInfo(line, kCodeLogSource, CLog::LOG_ERROR);
    CLog::Log("%s", error);
}

bool CCodeCtrl::SelectRows(const CCodeSql& query, MASTER_RESULT& rows, int line, QString* error)
{
    QString text;
    if (RunSql(query.sql, query.values, &rows, &text))
        return true;
    LogDbError(line, text);
    if (error)
        *error = text;
    return false;
}

QStringList CCodeCtrl::ProductCodes() const
{
    IApplication* app = Application();
    if (!app)
        return {};
    return ProductCodesOfList(m_strCodeDlgItem.isEmpty() ? app->GetQueryProductCode(m_nCodeDlgType, 0)
                                                         : app->GetQueryProductCodeFlag(m_strCodeDlgItem));
}

bool CCodeCtrl::QueryMaster(const QString& columns, const QString& table, const QString& condition,
                            const QVariantList& values, QString& out, int* rowCount)
{
    out.clear();
    if (table.isEmpty())
        return false;
    QString where = condition;
    if (!where.isEmpty() && !where.startsWith(QLatin1String("ORDER")))
        where.prepend(QStringLiteral("WHERE "));
    const CCodeSql query{QStringLiteral("SELECT %1 FROM %2 %3")
                             .arg(columns.isEmpty() ? QStringLiteral("*") : columns, table, where),
                         values};
    MASTER_RESULT rows;
    if (!SelectRows(query, rows, __LINE__) || rows.isEmpty())
        return false;
    if (rowCount)
        *rowCount = int(rows.size());
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(QLatin1Char('\t'));
    out = lines.join(QLatin1Char('\n'));
    return true;
}

QString CCodeCtrl::MasterColumn(const QString& column)
{
    const CCodeSql q = CodeColumnSql(column, m_strCode);
    MASTER_RESULT rows;
    if (!SelectRows(q, rows, __LINE__))
        return {};
    return rows.value(0).value(0);
}

QString CCodeCtrl::DisplayName() const
{
    const QString language = CMemoryImpl::GetConfig(QStringLiteral("IPconfig"),
                                                     QStringLiteral("SERVER_INFO::Language"), QStringLiteral("en"));
    return language.compare(QLatin1String("vi"), Qt::CaseInsensitive) == 0 ? m_codeRecord.Name
                                                                           : m_codeRecord.NameEng;
}

bool CCodeCtrl::SetCode(const QString& code)
{
    SetCodeNameLabel(QString());
    if (!LookupCode(code)) {
        m_strCode.clear();
        SetEditText(QString());
        WriteTextField(QString());
        // What the user types next is typing again, also after a refused code.
        m_bSetByProgram = 0;
        return false;
    }
    ApplyCode(code);
    return true;
}

bool CCodeCtrl::LookupCode(const QString& code)
{
    if (code.trimmed().isEmpty())
        return false;
    const CCodeSql q = CodeLookupSql(ProductCodes(), code);
    MASTER_RESULT rows;
    if (!SelectRows(q, rows, __LINE__))
        return false;
    if (rows.isEmpty()) {
        m_strCode.clear();
        SetEditText(QString());
        return false;
    }
    const QStringList& row = rows.first();
    m_codeRecord = {row.value(0), row.value(1), row.value(2), row.value(3), row.value(4)};
    return true;
}

void CCodeCtrl::ApplyCode(const QString& code)
{
    if (code == m_strCode) {
        SetEditText(m_strCode);
        SetCodeNameLabel(DisplayName());
        m_bSetByProgram = 0;
        return;
    }
    m_strCode = code;
    SetEditText(code);
    m_bSetByProgram = 0;
    SetCodeNameLabel(DisplayName());
    AddCodeHistory(m_strCode, m_codeRecord.ProductCode, m_codeRecord.Name, m_codeRecord.NameEng);
    PushTickTable(true);
    WriteTextField(m_strCode);
    if (!(m_pFormCtrl && m_pFormCtrl->IsLoading()))
        Fire("OnSelchange", "ss", {m_strCode, m_codeRecord.Name});
    if (!m_bApplyingLink && (m_nLinkIOType & LINKIO_SEND) && m_pFormCtrl) {
        QString text = m_strLinkKey + QLatin1Char('\t') + code + QLatin1Char('\n');
        m_pFormCtrl->BroadLinkInfo(m_nLinkScope, this, text);
    }
    if (m_pWindow && m_pWindow->isVisible())
        m_pWindow->setFocus();
}

void CCodeCtrl::SetCodeNameLabel(const QString& text)
{
    if (!m_pFormCtrl || m_strCodeNmLabel.trimmed().isEmpty())
        return;
    if (auto* label = dynamic_cast<CStdLabelCtrl*>(m_pFormCtrl->FindControl(m_strCodeNmLabel.trimmed())))
        label->setText(text);
}

// ---- ticks

QString CCodeCtrl::MarketTypeOf(const QString& code)
{
    QString out;
    QueryMaster(QStringLiteral("MarketType"), QStringLiteral("RaziZadiro"),
                QStringLiteral("StockCode = ? AND ProductCode <> '9999'"), {code}, out);
    return out.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\t'), 0, 0);
}

QString CCodeCtrl::TickOverrideOf(const QString& code)
{
    const CCodeSql q = TickSizeSql(code);
    MASTER_RESULT rows;
    if (!SelectRows(q, rows, __LINE__))
        return {};
    const QString size = rows.value(0).value(0);
    return size == u"NULL" ? QString() : size;
}

namespace {

CCodeTickTable tickTableOf(CCodeCtrl& ctrl)
{
    CCodeTickTable table = CodeTickBands(ctrl.m_codeRecord.ProductCode, ctrl.MarketTypeOf(ctrl.m_strCode), 0);
    ApplyTickOverride(table, ctrl.TickOverrideOf(ctrl.m_strCode));
    return table;
}

} // namespace

void CCodeCtrl::PushTickTable(bool clearText)
{
    if (!m_pFormCtrl || m_strPointSpinNm.trimmed().isEmpty())
        return;
    for (const QString& part : m_strPointSpinNm.split(QLatin1Char(','))) {
        CCtrlBase* control = m_pFormCtrl->FindControl(part.trimmed());
        if (!control)
            continue;
        // Tags are the registry's type ids here, so a spin edit is known by its class.
        auto* spin = dynamic_cast<CStdSpinEditCtrl*>(control);
        if (!spin)
            break;
        const CCodeTickTable table = tickTableOf(*this);
        spin->SetCodeRange(table.lower, table.upper, table.tick, table.decimals);
        if (clearText)
            spin->setText(QString());
        spin->setRangeMin(table.lower.value(0));
    }
}

int CCodeCtrl::fnGetPriceByTick(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kCodeLogSource))
        return 0;
    if (m_strCode.isEmpty())
        return 0;
    return SetResultText(PriceByTick(tickTableOf(*this), v.value(0).toString(), v.value(1).toInt()), result);
}

int CCodeCtrl::fnUpdateSpinControl(void*, const QString&, void*&)
{
    PushTickTable(false);
    return 1;
}
