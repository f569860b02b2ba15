#pragma once

#include "FormDialogs/ComDialogBase.h"

#include "CommonKit/XmlParser.h"

#include <QStringList>

#include <memory>

class CSubFrame;
class CShChart;
class CPreviewBox;
class QTextEdit;
class QTreeWidget;

// The candle pattern dialog: the patterns found on a pane, with their pictures and descriptions.
// Keys: SetValuePtr "SUBFRAME" (CSubFrame*), "PATTERNSTRING" (const QString*, the pattern list,
// copied); SetValueLong "ARROWIDX", "PATTERNIDX".
class CCandlePatternDlg : public CComDialogBase {
public:
    explicit CCandlePatternDlg(QWidget* parent = nullptr);
    ~CCandlePatternDlg() override;

    int SetValuePtr(const QString& key, void* value) override;
    int SetValueLong(const QString& key, LONG value) override;

    QTreeWidget* List() const { return m_pList; }
    QString Description() const;
    CShChart* PreviewChart() const { return m_pPreviewChart.get(); }

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;

private:
    void BuildPreview();
    void FillList();
    void ShowDescription();

    CSubFrame* m_pSubFrame = nullptr;
    int m_nArrowIdx = -1;
    int m_nPatternIdx = 0;
    QString m_strPatterns;
    CXmlParser m_xmlPattern[4];
    std::unique_ptr<CShChart> m_pPreviewChart;
    CPreviewBox* m_pPreviewBox = nullptr;
    QTreeWidget* m_pList = nullptr;
    QTextEdit* m_pDescription = nullptr;
};
