#pragma once

#include <QString>

class CDialog;
class QEvent;

namespace optimize_pages {

// Takes a settings page's number fields one after another, as the dialog framework's data
// exchange takes them: the first field that holds no number is told to the user ("Please
// enter an integer." or "Please enter a number.") and ends the taking, so that it and every
// field after it keep the values they had.
class NumberFields {
public:
    explicit NumberFields(CDialog& page) : m_page(page) {}
    // False once a field failed (this one or an earlier one); the value is then unchanged.
    bool Take(unsigned id, int& value);
    bool Take(unsigned id, double& value);
    bool Ok() const { return m_ok; }

private:
    bool Refuse(unsigned id, const QString& message);
    CDialog& m_page;
    bool m_ok = true;
};

// A key-down of Enter or Escape: the optimizer's pages swallow it, so that neither closes the
// page or its dialog.
bool IsEnterOrEscapeDown(const QEvent* event);

} // namespace optimize_pages
