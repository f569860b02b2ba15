/*
 * Stands in for an ActiveX object with a grey box that names it, while carrying the object's saved
 * state through loading and saving. LoadXML keeps the persisted text undecoded and SaveXMLChild
 * writes the same text back, so a form that is opened and saved does not lose it. Create builds
 * the placeholder window, which asks the control for its text on each paint.
 */
#include "FormControls/StdActiveXWrap.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlNode.h"
#include "CtrlWindowOps.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiColor.h"

#include <QPainter>
#include <QWidget>

using namespace formcontrols;

namespace {

const char* const kActiveXWrapLogSource = "StdActiveXWrap";
const QString kPersistElement = QStringLiteral("persist");

// The placeholder: a grey box with a frame and the name of the missing object.
class ActiveXPlaceholderWindow : public QWidget {
public:
    ActiveXPlaceholderWindow(CStdActiveXWrap* ctrl, QWidget* parent) : QWidget(parent), m_pCtrl(ctrl) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ColorFromRef(GetSysColor(COLOR_BTNFACE)));
        painter.setPen(ColorFromRef(GetSysColor(COLOR_BTNSHADOW)));
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle: a box
        // 100 wide would get its edge at x = 100, outside 0 to 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(ColorFromRef(GetSysColor(COLOR_BTNTEXT)));
        painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, m_pCtrl->PlaceholderText());
    }

private:
    CStdActiveXWrap* m_pCtrl;
};

// Accepts both letter cases. A character that is no hex digit counts as 0, so bad input gives a
// wrong byte and not an error.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return 0;
}

} // namespace

CStdActiveXWrap::CStdActiveXWrap()
{
    // No font, no colours and no "OnDragDrop" among the common members.
    SetControlType(GetControlType() | CTL_TYPE_ACTIVEX);
}

CStdActiveXWrap::~CStdActiveXWrap()
{
    DeleteWindow();
}

QString CStdActiveXWrap::PlaceholderText()
{
    // The class name comes first; the tag is used only when that is empty.
    QString object = GetClassNameW();
    if (object.isEmpty())
        object = GetTag();
    return QStringLiteral("ActiveX %1 is not available").arg(object);
}

QByteArray CStdActiveXWrap::DecodePersist(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    // Two digits make one byte, high half first: "4F6b" gives 0x4F and 0x6B. The bound i + 1 drops
    // a single digit left at the end, and empty text gives an empty array.
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        bytes.append(char(HexDigit(text.at(i)) << 4 | HexDigit(text.at(i + 1))));
    return bytes;
}

int CStdActiveXWrap::LoadXML(const CXmlNode& node)
{
    const int loaded = CCtrlBase::LoadXML(node);
    // The persisted text and the form's script exclude each other: the script is taken only when
    // nothing is persisted and a form is there.
    if (m_bPersist)
        m_bstrPersist = node.GetChild(kPersistElement).GetText();
    else if (m_pFormCtrl)
        SetScript(m_pFormCtrl->GetScript());
    return loaded;
}

int CStdActiveXWrap::SaveXMLChild(QIODevice& file, int depth)
{
    if (!CCtrlBase::SaveXMLChild(file, depth))
        return 0;
    // Nothing to persist is still a success; 0 is kept for a failed write.
    if (!m_bPersist)
        return 1;
    // Written back as it was read: the object that could change it is not here.
    return CXMLData::WriteString(file,
                                 QStringLiteral("<%1>%2</%1>\r\n").arg(kPersistElement, CXMLData::Escape(m_bstrPersist)),
                                 depth + 1)
               ? 1
               : 0;
}

void CStdActiveXWrap::DeleteWindow()
{
    if (m_hWnd)
        DetachWindow();
    delete m_pWindow.data();
}

int CStdActiveXWrap::Create(HWND parent, IFormCtrl* form, int id)
{
    // A repeated Create replaces the earlier window, so there is one placeholder at a time.
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kActiveXWrapLogSource);
    if (!holder)
        return 0;
    auto* window = new ActiveXPlaceholderWindow(this, holder);
    window->setAccessibleName(QStringLiteral("ActiveXWrap"));
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::NoFocus);
    // The designer shows it even while "Show" is off.
    window->setVisible(m_bShow || !IsRunMode());
    m_pWindow = window;
    AttachWindow(window, this, QStringLiteral("ActiveXWrap"));
    return 1;
}

void CStdActiveXWrap::ReposWindow(const CRealRect& rect)
{
    CCtrlBase::ReposWindow(rect);
    if (m_pWindow) {
        // The rectangle is in form coordinates while the widget sits in the scrolled parent: left
        // 100 with a scroll of 30 puts it at x = 70.
        const CPoint scroll = ScrollPosition(m_hParentWnd);
        const CRealRect place(rect);
        m_pWindow->setGeometry(place.Left() - scroll.x, place.Top() - scroll.y, place.Width(), place.Height());
    }
}

LRESULT CStdActiveXWrap::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}
