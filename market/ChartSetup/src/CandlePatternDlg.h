#pragma once

#include "FormDialogs/ComDialogBase.h"

class CSubFrame;

// The candle pattern dialog: the patterns found on a pane, with their pictures and descriptions.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*), "PATTERNSTRING" (const QString*, the pattern list,
// copied); SetValueLong "ARROWIDX", "PATTERNIDX".
class CCandlePatternDlg : public CComDialogBase {
public:
    explicit CCandlePatternDlg(QWidget* parent = nullptr);
    ~CCandlePatternDlg() override;

    int SetValuePtr(const QString& key, void* value) override;
    int SetValueLong(const QString& key, LONG value) override;

protected:
    BOOL OnInitDialog() override;

    CSubFrame* m_pSubFrame = nullptr;
    int m_nArrowIdx = -1;
    int m_nPatternIdx = 0;
    QString m_strPatterns;
};
