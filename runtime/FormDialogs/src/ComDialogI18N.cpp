// The texts of a dialog's controls in the user's language, from "<name>.xml" in the
// I18N folder: ITEM elements with the control id in hexadecimal (0 the dialog itself),
// the text and what to do with it.
#include "FormDialogs/ComDialogBase.h"

#include "CommonKit/XmlParser.h"
#include "Memory/MemoryImpl.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// A "%x" read: optional blanks and "0x", then hexadecimal digits up to the first other
// character; false when there is no digit.
bool readHex(const QString& text, int& value)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    qsizetype end = 0;
    while (end < digits.size() && isHexDigit(digits.at(end)))
        ++end;
    if (end == 0)
        return false;
    bool ok = false;
    const uint parsed = digits.left(end).toUInt(&ok, 16);
    if (!ok)
        return false;
    value = int(parsed);
    return true;
}

void setWindowText(QWidget* window, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(window))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(window))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(window))
        group->setTitle(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(window))
        edit->setText(text);
    else
        window->setWindowTitle(text);
}

} // namespace

int CComDialogBase::LoadI18NResource(const QString& name)
{
    CXmlParser parser;
    if (!parser.Open(CMemoryImpl::GetI18NDir() + QLatin1Char('/') + name + QStringLiteral(".xml"), 0))
        return 0;
    int id = -1;
    QString text;
    QString function;
    for (const CXmlNode& item : parser.GetRoot().GetChildNodes()) {
        if (item.GetNodeName().compare(QLatin1String("ITEM"), Qt::CaseInsensitive) != 0)
            continue;
        for (const auto& [attribute, value] : item.GetAttributes()) {
            if (attribute.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
                readHex(value, id);
            else if (attribute.compare(QLatin1String("TEXT"), Qt::CaseInsensitive) == 0)
                text = value;
            else if (attribute.compare(QLatin1String("FUNCTION"), Qt::CaseInsensitive) == 0)
                function = value;
        }
        if (id >= 0) {
            QWidget* target = id == 0 ? this : GetDlgItem(id);
            if (target) {
                if (function == QLatin1String("SetWindowText")) {
                    if (target == this && GetHwnd())
                        SetWindowText(GetHwnd(), text);
                    else
                        setWindowText(target, text);
                } else if (function == QLatin1String("CommboText")) {
                    if (auto* combo = qobject_cast<QComboBox*>(target)) {
                        combo->clear();
                        combo->addItems(text.split(QLatin1Char(',')));
                    }
                } else if (function == QLatin1String("ListBixText")) {
                    if (auto* list = qobject_cast<QListWidget*>(target)) {
                        list->clear();
                        list->addItems(text.split(QLatin1Char(',')));
                    }
                }
            }
        }
        id = -1;
    }
    return 1;
}
