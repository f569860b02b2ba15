#include "ChartDialogs/Dialog.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartDialogs/DialogResources.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiColor.h"
#include "platform/MessageBox.h"
#include "platform/WinMessages.h"
#include "platform/WinStyles.h"

#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdint>

namespace {

const char* const kClassProperty = "kavraWindowClass";
const char* const kStyleProperty = "kavraWindowStyle";

Qt::Alignment staticAlignment(DWORD style)
{
    Qt::Alignment alignment = (style & SS_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    return alignment | ((style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop);
}

// The border a template control's style asks for: a line (WS_BORDER) or, for a static, a
// sunken edge (SS_SUNKEN). A control that draws a frame of its own keeps it.
void ApplyTemplateBorder(QWidget* widget, const QString& className, DWORD style)
{
    auto* frame = qobject_cast<QFrame*>(widget);
    if (!frame || frame->frameShape() != QFrame::NoFrame)
        return;
    if (className == QLatin1String("Static") && (style & SS_SUNKEN)) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setLineWidth(1);
    } else if (style & WS_BORDER) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
    }
}

QWidget* makeControl(const chart_dialogs::ControlTemplate& control, CDialog* dialog)
{
    QWidget* widget = nullptr;
    if (control.className == QLatin1String("Static")) {
        auto* label = new QLabel(control.text, dialog);
        label->setAlignment(staticAlignment(control.style));
        widget = label;
    } else if (control.className == QLatin1String("Button")) {
        const DWORD type = control.style & BS_TYPEMASK;
        QAbstractButton* button = nullptr;
        if (type == BS_AUTOCHECKBOX || type == 2)
            button = new QCheckBox(control.text, dialog);
        else if (type == BS_AUTORADIOBUTTON || type == 4)
            button = new QRadioButton(control.text, dialog);
        if (type == BS_GROUPBOX) {
            widget = new QGroupBox(control.text, dialog);
        } else {
            if (!button) {
                auto* push = new QPushButton(control.text, dialog);
                push->setAutoDefault(false);
                push->setDefault(type == BS_DEFPUSHBUTTON);
                button = push;
            }
            const UINT id = control.id;
            QObject::connect(button, &QAbstractButton::clicked, dialog, [dialog, id] { dialog->OnCommand(id); });
            widget = button;
        }
    } else if (control.className == QLatin1String("Edit")) {
        widget = new QLineEdit(control.text, dialog);
    } else if (control.className == QLatin1String("msctls_progress32")) {
        auto* bar = new QProgressBar(dialog);
        bar->setTextVisible(false);
        widget = bar;
    } else {
        widget = new QWidget(dialog);
    }
    widget->setProperty(kClassProperty, control.className);
    widget->setProperty(kStyleProperty, uint(control.style));
    ApplyTemplateBorder(widget, control.className, control.style);
    SetDlgCtrlID(widget, int(control.id));
    widget->setGeometry(dialog->MapDialogRect(control.units));
    widget->setVisible(control.visible);
    return widget;
}

} // namespace

CDialog::CDialog(UINT templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId)
{
    m_hWnd.Create(this, this);
}

CDialog::CDialog(const wchar_t* templateName, QWidget* parent)
    : CDialog(chart_dialogs::TemplateIdOfName(templateName), parent)
{
}

CDialog::~CDialog() = default;

QRect CDialog::MapDialogRect(const QRect& units) const
{
    // The dialog base units of the font: its average character width and its height.
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const int baseX = qMax(1, (width / 26 + 1) / 2);
    const int baseY = qMax(1, metrics.height());
    return QRect(units.x() * baseX / 4, units.y() * baseY / 8, units.width() * baseX / 4, units.height() * baseY / 8);
}

bool CDialog::build(QWidget* parent)
{
    const chart_dialogs::DialogTemplate* dialog = chart_dialogs::FindDialogTemplate(m_templateId);
    if (!dialog)
        return false;
    m_style = dialog->style;
    if (m_style & WS_CHILD) {
        setParent(parent, Qt::Widget);
    } else {
        setParent(parent, windowFlags() | Qt::Dialog);
    }
    setFont(QFont(dialog->fontFace, dialog->pointSize));
    setWindowTitle(dialog->caption);
    for (const chart_dialogs::ControlTemplate& control : dialog->controls)
        makeControl(control, this);
    const QRect client = MapDialogRect(QRect(QPoint(0, 0), dialog->units));
    resize(client.size());
    m_created = true;
    OnInitDialog();
    return true;
}

BOOL CDialog::Create(UINT templateId, QWidget* parent)
{
    if (m_created)
        return FALSE;
    m_templateId = templateId;
    return build(parent) ? TRUE : FALSE;
}

int CDialog::DoModal()
{
    if (!m_created && !build(parentWidget()))
        return -1;
    return exec();
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnCommand(UINT id)
{
    if (id == UINT(IDOK))
        OnOK();
    else if (id == UINT(IDCANCEL))
        OnCancel();
}

void CDialog::EndDialog(int result)
{
    done(result);
}

BOOL CDialog::DestroyWindow()
{
    if (!m_created)
        return FALSE;
    OnDestroy();
    m_created = false;
    hide();
    return TRUE;
}

QWidget* CDialog::findDlgItem(UINT id) const
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (GetDlgCtrlID(child) == int(id))
            return child;
    }
    return nullptr;
}

// The first control with the id. A page shows and hides its controls by id many at a time:
// walking every control and reading its id property for each look-up was most of the time
// of switching an indicator page's object, and reading the id of the control found, to check
// it, a fifth. The table is made again when a control came or went or any control was given
// an id since; anything not found in it is looked up by the walk.
namespace {

// The first slot of an id in a table of mask + 1 slots: the high half of a multiplicative hash.
std::size_t DlgItemSlot(UINT id, std::size_t mask)
{
    return std::size_t((std::uint64_t(id) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

} // namespace

QWidget* CDialog::GetDlgItem(UINT id) const
{
    const unsigned long long ids = DlgCtrlIdChanges();
    if (!m_dlgItemsKnown || m_dlgItemsIds != ids) {
        std::vector<DlgItem> controls;
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            controls.push_back({UINT(GetDlgCtrlID(child)), child});
        std::sort(controls.begin(), controls.end(), [](const DlgItem& a, const DlgItem& b) { return a.id < b.id; });
        std::size_t room = 16;
        while (room < 2 * controls.size())
            room *= 2;
        m_dlgItems.assign(room, DlgItem());
        const std::size_t mask = room - 1;
        for (std::size_t i = 0; i < controls.size();) {
            std::size_t next = i + 1;
            while (next < controls.size() && controls[next].id == controls[i].id)
                ++next;
            // Ids carried more than once are left to the walk, which finds the first control
            // in the current order of the children (a raise changes it, no child coming or
            // going).
            if (next == i + 1 && controls[i].id != 0) {
                std::size_t at = DlgItemSlot(controls[i].id, mask);
                while (m_dlgItems[at].id != 0)
                    at = (at + 1) & mask;
                m_dlgItems[at] = std::move(controls[i]);
            }
            i = next;
        }
        m_dlgItemsKnown = true;
        m_dlgItemsIds = ids;
    }
    const std::size_t mask = m_dlgItems.size() - 1;
    for (std::size_t at = DlgItemSlot(id, mask); m_dlgItems[at].id != 0; at = (at + 1) & mask) {
        if (m_dlgItems[at].id != id)
            continue;
        QWidget* control = m_dlgItems[at].control;
        if (control && control->parent() == this)
            return control;
        break;
    }
    return findDlgItem(id);
}

void CDialog::childEvent(QChildEvent* event)
{
    if (event->added() || event->removed())
        m_dlgItemsKnown = false;
    QDialog::childEvent(event);
}

bool CDialog::bindDlgItem(UINT id, QWidget* control)
{
    QWidget* placeholder = GetDlgItem(id);
    if (!placeholder || placeholder == control)
        return false;
    control->setProperty(kClassProperty, placeholder->property(kClassProperty));
    control->setProperty(kStyleProperty, placeholder->property(kStyleProperty));
    // The dialog's own control gets the border the template gives its place.
    ApplyTemplateBorder(control, placeholder->property(kClassProperty).toString(),
                        DWORD(placeholder->property(kStyleProperty).toUInt()));
    QRect place = placeholder->geometry();
    // A combo box's template height is that of its dropped list: the box itself is one
    // line high, or it would cover the controls under it.
    if (auto* combo = qobject_cast<QComboBox*>(control);
        combo && placeholder->property(kClassProperty).toString() == QLatin1String("ComboBox"))
        place.setHeight(std::min(place.height(), combo->sizeHint().height()));
    control->setGeometry(place);
    control->stackUnder(placeholder);
    control->setVisible(!placeholder->isHidden());
    delete placeholder;
    SetDlgCtrlID(control, int(id));
    return true;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        OnCommand(UINT(wParam & 0xFFFF));
        return 0;
    }
    if (message == WM_CLOSE) {
        OnCancel();
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

namespace chart_dialogs {

QString WindowClassName(const QWidget* widget)
{
    if (!widget)
        return QString();
    const QVariant stored = widget->property(kClassProperty);
    if (stored.isValid())
        return stored.toString();
    if (qobject_cast<const QLabel*>(widget))
        return QStringLiteral("Static");
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget))
        return QStringLiteral("Button");
    if (qobject_cast<const QLineEdit*>(widget))
        return QStringLiteral("Edit");
    return QString::fromLatin1(widget->metaObject()->className());
}

DWORD ButtonType(const QWidget* widget)
{
    if (const auto* push = qobject_cast<const QPushButton*>(widget))
        return push->isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (qobject_cast<const QCheckBox*>(widget))
        return BS_AUTOCHECKBOX;
    if (qobject_cast<const QRadioButton*>(widget))
        return BS_AUTORADIOBUTTON;
    if (qobject_cast<const QGroupBox*>(widget))
        return BS_GROUPBOX;
    return widget ? DWORD(widget->property(kStyleProperty).toUInt()) & BS_TYPEMASK : 0;
}

} // namespace chart_dialogs

namespace chart_dialogs {

QColor ControlBackground(const QWidget* dialog, const QWidget* widget, COLORREF background,
                         Qt::CaseSensitivity classCase)
{
    if (widget == dialog)
        return ColorFromRef(background);
    const QString className = WindowClassName(widget);
    if (className.compare(QLatin1String("Static"), classCase) == 0 ||
        (className.compare(QLatin1String("Button"), classCase) == 0 && ButtonType(widget) != BS_PUSHBUTTON))
        return ColorFromRef(background);
    return QColor();
}

void ApplyControlBackgrounds(QWidget* dialog, COLORREF background, Qt::CaseSensitivity classCase)
{
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QColor colour = ControlBackground(dialog, child, background, classCase);
        if (!colour.isValid())
            continue;
        QPalette palette = child->palette();
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Button, colour);
        child->setPalette(palette);
        child->setAutoFillBackground(true);
    }
}

} // namespace chart_dialogs
