#include "ComboBoxLineWidth.h"

CComboBoxLineWidth::CComboBoxLineWidth(QWidget* parent) : QComboBox(parent) {}

CComboBoxLineWidth::~CComboBoxLineWidth() = default;

void CComboBoxLineWidth::PreSubclassWindow() {}

void CComboBoxLineWidth::paintEvent(QPaintEvent* event) { QComboBox::paintEvent(event); }

void CComboBoxLineWidth::Initialize() {}
