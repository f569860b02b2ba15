#include "RectBoolSetDlg.h"

CRectBoolSetDlg::CRectBoolSetDlg(QWidget* parent) : QDialog(parent) {}

CRectBoolSetDlg::~CRectBoolSetDlg() = default;

void CRectBoolSetDlg::SetText(const QString&) {}

QString CRectBoolSetDlg::GetText() const
{
    return QStringLiteral("%1,%2,%3,%4").arg(m_nLeft).arg(m_nTop).arg(m_nRight).arg(m_nBottom);
}

void CRectBoolSetDlg::paintEvent(QPaintEvent* event) { QDialog::paintEvent(event); }

void CRectBoolSetDlg::mousePressEvent(QMouseEvent* event) { QDialog::mousePressEvent(event); }

void CRectBoolSetDlg::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }

void CRectBoolSetDlg::SetGeometryFrom(const CRect&) {}

void CRectBoolSetDlg::ClickAt(const CPoint&) {}
