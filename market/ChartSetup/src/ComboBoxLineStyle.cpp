#include "ComboBoxLineStyle.h"

CComboBoxLineStyle::CComboBoxLineStyle(QWidget* parent) : QComboBox(parent) {}

CComboBoxLineStyle::~CComboBoxLineStyle() = default;

void CComboBoxLineStyle::PreSubclassWindow() {}

void CComboBoxLineStyle::paintEvent(QPaintEvent* event) { QComboBox::paintEvent(event); }

void CComboBoxLineStyle::Initialize() {}
