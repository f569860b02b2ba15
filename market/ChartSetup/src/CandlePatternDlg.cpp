#include "CandlePatternDlg.h"

CCandlePatternDlg::CCandlePatternDlg(QWidget* parent) : CComDialogBase(parent) {}

CCandlePatternDlg::~CCandlePatternDlg() = default;

BOOL CCandlePatternDlg::OnInitDialog()
{
    CComDialogBase::OnInitDialog();
    return TRUE;
}

int CCandlePatternDlg::SetValuePtr(const QString& key, void* value)
{
    if (key == u"SUBFRAME") {
        m_pSubFrame = static_cast<CSubFrame*>(value);
        return 1;
    }
    if (key == u"PATTERNSTRING") {
        const auto* text = static_cast<const QString*>(value);
        m_strPatterns = text ? *text : QString();
        return 1;
    }
    return CComDialogBase::SetValuePtr(key, value);
}

int CCandlePatternDlg::SetValueLong(const QString& key, LONG value)
{
    if (key == u"ARROWIDX")
        m_nArrowIdx = int(value);
    else if (key == u"PATTERNIDX")
        m_nPatternIdx = int(value);
    else
        return CComDialogBase::SetValueLong(key, value);
    return 1;
}
