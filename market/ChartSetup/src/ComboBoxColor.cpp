#include "ChartSetup/ComboBoxColor.h"

#include <QColorDialog>

CComboBoxColor::CComboBoxColor(QWidget* parent) : QComboBox(parent) {}

CComboBoxColor::~CComboBoxColor() = default;

QString CComboBoxColor::GetSelectedColor() const { return QString(); }

void CComboBoxColor::SetSelectedColor(const QString&) {}

void CComboBoxColor::PreSubclassWindow() {}

bool CComboBoxColor::ChooseCustomColor(QColor&) { return false; }

void CComboBoxColor::paintEvent(QPaintEvent* event) { QComboBox::paintEvent(event); }

void CComboBoxColor::Initialize() {}

void CComboBoxColor::OnActivated(int) {}
