#pragma once

#include "LayoutConverter.h"

#include "BundleMaker/MessageListLog.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class CXListBox;

// The converter's dialog: the input path with its browse button, the fields-only switch,
// Convert and Exit, and the coloured log of the conversions.
class CXmlBuilderDlg : public QDialog {
public:
    explicit CXmlBuilderDlg(QWidget* parent = nullptr);

    void SetInputPath(const QString& path); // test seam
    CXListBox* LogList() const { return m_log; } // test seam
    CLayoutConverter& Converter() { return m_converter; } // test seam

    void OnBrowse();
    void OnConvert();
    // One log line in the colour of its level; the list is emptied at 5000 lines.
    void AddLog(int level, const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowAbout();

    QLineEdit* m_input = nullptr;
    QCheckBox* m_fieldsOnly = nullptr;
    CXListBox* m_log = nullptr;
    CMessageListLog m_messageLog {nullptr};
    QString m_requestName;
    CLayoutConverter m_converter;
};
