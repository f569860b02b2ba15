// The scroll panel's script methods and kept values: the JSON exchange with its input
// controls, the pages of other forms it appends, and its "scrollpanel" element.
#include "FormContainers/StdScrollPanel.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/MessageBox.h"

#include <QVariantList>

namespace {

// Moves values between the panel's input controls and scripts as one flat JSON object keyed by
// control name. fnSetJsonData stores single values in m_mapJsonData and fnSetJsonDatatoPanel
// pushes the stored ones into the controls, while fnGetJsonData reads the controls directly and
// never the map. fnAddPage opens another form and records it in two lists that run in step, one
// for the form and one for its panel, which printing looks up by page number.
constexpr const char* kScrollPanelMethodSource = "StdScrollPanel";

// A JSON string (RFC 8259): quotes around it, the quote, the backslash and the control
// characters escaped; every other character stays as it is.
QString JsonString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    // The loop goes by UTF-16 units, so a character made of a surrogate pair passes through as its
    // two units unchanged.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

} // namespace

bool CStdScrollPanel::IsJsonInputClass(const QString& className)
{
    // The match is exact, version suffix included; a control of a class not listed takes part in
    // neither reading nor writing.
    static const QStringList inputs = {
        QStringLiteral("Standard.EditCtrl.1"),     QStringLiteral("Standard.CurEditCtrl.1"),
        QStringLiteral("Standard.ComboBoxCtrl.1"), QStringLiteral("Standard.CheckBoxCtrl.1"),
        QStringLiteral("Standard.DateTimeCtrl.1"), QStringLiteral("Standard.SpinEditCtrl.1"),
        QStringLiteral("Standard.RadioBoxCtrl.1"),
    };
    return inputs.contains(className);
}

QList<CCtrlBase*> CStdScrollPanel::ChildrenLastFirst()
{
    // Panes stay in order but each pane's controls are reversed: panes holding [a, b] and [c] give
    // b, a, c.
    QList<CCtrlBase*> result;
    for (CContainerPane* pane : std::as_const(m_arrPane)) {
        for (auto it = pane->m_arrCtrl.crbegin(); it != pane->m_arrCtrl.crend(); ++it)
            result.append(*it);
    }
    return result;
}

QString CStdScrollPanel::GetJsonData()
{
    QStringList pairs;
    for (CCtrlBase* control : ChildrenLastFirst()) {
        // Each value is written as a JSON string, whatever the control's kind. Names are not made
        // unique, so two inputs of the same name give the same key twice.
        if (IsJsonInputClass(control->GetClassNameW()))
            pairs.append(JsonString(control->GetName()) + u':' + JsonString(control->GetJsonParsorText()));
    }
    return u'{' + pairs.join(u',') + u'}';
}

void CStdScrollPanel::SetJsonDatatoPanel(bool clear)
{
    // Clearing comes before the loop, so with clear set no stored value is left and the controls
    // keep their text.
    if (clear)
        m_mapJsonData.clear();
    for (CCtrlBase* control : ChildrenLastFirst()) {
        // A control without a stored value gets an empty entry, as the map always had.
        const QString value = m_mapJsonData[control->GetName()];
        // An empty stored value is skipped, so it does not blank the control.
        if (!value.isEmpty() && IsJsonInputClass(control->GetClassNameW()))
            control->SetJsonParsorText(value);
    }
}

// ---- script methods

int CStdScrollPanel::fnPrintScreen(void*, const QString&, void*&)
{
    return 1;
}

int CStdScrollPanel::fnGetJsonData(void*, const QString&, void*& result)
{
    SetResultText(GetJsonData(), result);
    return 1;
}

int CStdScrollPanel::fnSetJsonData(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kScrollPanelMethodSource, CLog::LOG_ERROR) || values.size() < 2)
        return 0;
    const QString key = values.at(0).toString();
    // A later value replaces an earlier one under the same key, and no control changes until
    // fnSetJsonDatatoPanel runs. An empty key stores nothing but still counts as success.
    if (!key.isEmpty())
        m_mapJsonData.insert(key, values.at(1).toString());
    return 1;
}

int CStdScrollPanel::fnSetJsonDatatoPanel(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kScrollPanelMethodSource, CLog::LOG_ERROR) || values.isEmpty())
        return 0;
    SetJsonDatatoPanel(values.at(0).toBool());
    return 1;
}

int CStdScrollPanel::fnAddPage(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!ParseArgs(args, format, values, kScrollPanelMethodSource, CLog::LOG_WARNING) || values.size() < 2)
        return 0;
    const QString file = values.at(0).toString();
    if (file.isEmpty()) {
        MessageBox(m_hWnd, QStringLiteral("Please enter a filename."), QString());
        return 0;
    }
    const QString path = QStringLiteral("%1\\%2").arg(CMemoryImpl::GetFormDir(), file);
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    if (!application)
        return 1;
    IFormCtrl* page = application->OpenFormFile(m_pFormCtrl->GetFormHwnd(), path, TRUE, values.at(1).toString(),
                                                QString(), nullptr, CXmlNode(), 0);
    if (!page)
        return 1;
    // The form's own control part runs its load event.
    if (CCtrlBase* pageControl = page->FindControl(QString()))
        pageControl->InvokeOnLoadEvent();
    m_arrPageForm.append(page);
    // The cast gives null when the page has no such control or it is of another type. The null is
    // appended all the same, so that index n means the same page in both lists; printing tests for
    // it.
    m_arrPagePanel.append(dynamic_cast<CStdScrollPanel*>(page->FindControl(QStringLiteral("scrollpanel1"))));
    return 1;
}

// ---- kept values

int CStdScrollPanel::OnSaveKeepValue(QIODevice& file, int depth, int layout)
{
    // The element is written even when nothing inside it is kept.
    if (!CXMLData::WriteString(file, QStringLiteral("<scrollpanel Name=\"%1\">\n").arg(CXMLData::Escape(GetName())),
                               depth))
        return 0;
    // A failed opening line has already returned, so children are never written without their
    // enclosing element.
    if (m_bKeepValue)
        SaveControlListKeepValues(file, depth + 1, layout);
    CXMLData::WriteString(file, QStringLiteral("</scrollpanel>\n"), depth);
    return 1;
}
