#pragma once

#include "platform/WinTypes.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <array>

class CStdIpAddressCtrl;

namespace formcontrols {

class CIpAddressWindow;

// One of the four number fields: up to three digits, at most 255.
class CIpFieldEdit : public QLineEdit {
public:
    CIpFieldEdit(CIpAddressWindow* owner, int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Puts a typed digit at the caret; a full field passes it to the next one.
    void TypeDigit(QKeyEvent* event);

    CIpAddressWindow* m_pOwner;
    int m_nIndex;
};

// The window of the IP address control: the control paints it, the four fields lie over
// it, and their changes, keys and focus go to the control.
class CIpAddressWindow : public QWidget {
public:
    CIpAddressWindow(CStdIpAddressCtrl* ctrl, QWidget* parent);

    CStdIpAddressCtrl* Ctrl() const { return m_pCtrl; }
    CIpFieldEdit* Field(int index) const { return m_fields[size_t(index)]; }
    // "a.b.c.d" with each field's number ("010" reads 10); an empty field reads as 0.
    QString Text() const;
    // Splits a dotted text into the fields (numbers above 255 become 255); raises no change.
    void SetText(const QString& text);
    // The focus and a selected field at the index (0 to 3); nothing outside.
    void FocusField(int index, bool selectAll);
    void SetFieldColors(COLORREF back, COLORREF text);
    void SetFieldAlign(int align);
    void SetFieldsReadOnly(bool readOnly);

    // From the fields.
    void FieldEdited();
    void FieldFocusIn();
    void FieldFocusOut();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutFields();

    CStdIpAddressCtrl* m_pCtrl;
    std::array<CIpFieldEdit*, 4> m_fields{};
    // The focus is in one of the fields: moving between them is no focus change.
    bool m_bHasFocus = false;
};

} // namespace formcontrols
