#include "ColorRichEdit.h"

CColorRichEdit::CColorRichEdit(QWidget* parent) : QTextEdit(parent) {}

CColorRichEdit::~CColorRichEdit() = default;

void CColorRichEdit::InitEditorFormat() {}

void CColorRichEdit::SetWindowText(const QString& text) { setPlainText(text); }

QString CColorRichEdit::GetWindowText() const { return toPlainText(); }

void CColorRichEdit::RecolourAll() {}

void CColorRichEdit::RecolourLines(int, int) {}

void CColorRichEdit::RecolourRange(int, int) {}

void CColorRichEdit::keyPressEvent(QKeyEvent* event) { QTextEdit::keyPressEvent(event); }

bool CColorRichEdit::event(QEvent* event) { return QTextEdit::event(event); }
