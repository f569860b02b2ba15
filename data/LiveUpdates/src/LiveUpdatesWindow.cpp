// The real-time control's own window and its designer binding: the window only shows
// the control's name, and only in the designer.
#include "LiveUpdates/LiveUpdatesImpl.h"

#include "CommonKit/ContextMenu.h"
#include "LiveUpdatesLog.h"
#include "RuntimeInterfaces/DesignBindDrag.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QMimeData>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int kSettingCommand = 120;
const QString kBindingDialog = QStringLiteral("Design.Binding.1");

// Paints the control's name centred on one line.
class CLiveUpdatesWindow : public QWidget {
public:
    CLiveUpdatesWindow(CLiveUpdatesImpl* owner, QWidget* parent)
        : QWidget(parent)
        , m_owner(owner)
    {
        setWindowTitle(owner->Profile().windowTitle);
        // paintEvent fills the whole rectangle itself, so Qt need not paint a background first.
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        // A one-pixel outline reaches one pixel past the width and height it is given, so the
        // rectangle is shrunk by one to keep the right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_owner->GetName());
    }

private:
    // Not owned, but read on each paint, so the owner must be alive whenever the window paints.
    CLiveUpdatesImpl* m_owner;
};

} // namespace

// Returns 1 once the window exists and 0 when the parent handle has no widget. The form, script,
// parent and id are already stored by then, so a failed call still leaves them set.
int CLiveUpdatesImpl::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    if (form)
        SetScript(form->GetScript());
    m_hParentWnd = parent;
    SetControlId(short(id));
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        LiveUpdatesLog(__LINE__, CLog::LOG_ERROR, "Cannot Create CDataSource");
        return 0;
    }
    // The zoom is applied to m_rcReal before the geometry is taken from it; in the other order the
    // window would get the unzoomed rectangle.
    if (form)
        form->AdjustZoom(m_rcReal);
    // The holder becomes the Qt parent, so destroying it deletes this window too.
    auto* window = new CLiveUpdatesWindow(this, holder);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    m_pWindow = window;
    AttachWindow(window, this, m_profile.windowTitle);
    if (!m_ZoomFont.IsEmpty())
        window->setFont(m_ZoomFont.GetFont());
    // Shown in the designer only; without a form or script it stays hidden.
    IScript* script = GetScript();
    window->setVisible(script && !IsRunMode());
    return 1;
}

LRESULT CLiveUpdatesImpl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CLiveUpdatesImpl::OnContextMenu(CContextMenu* menu, CPoint& point)
{
    CCtrlBindableBase::OnContextMenu(menu, point);
    if (menu)
        menu->AddRMenu(m_profile.settingText, kSettingCommand, 1, this,
                       &CLiveUpdatesImpl::OnSettingCommand, 0);
}

// Runs the binding dialog modally and returns its answer, where OnDrop takes 1 as accepted. A
// missing form, application or dialog gives 0, the same as a dialog that was not accepted.
int CLiveUpdatesImpl::RunBindingDialog(const QStringList& names, IDataSource* dragged)
{
    IApplication* application = m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
    IComDialog* dialog = application ? application->CreateDialogByType(kBindingDialog, 0, GetCtrlWindow()) : nullptr;
    if (!dialog)
        return 0;
    // The dialog gets a pointer to this local copy, which lives until the modal call has returned;
    // the caller's const list is not exposed to changes.
    QStringList strings = names;
    dialog->SetValuePtr(QStringLiteral("BINDABLE"), static_cast<IBindable*>(this));
    if (dragged)
        dialog->SetValuePtr(QStringLiteral("DATASOURCE"), dragged);
    else
        dialog->SetValuePtr(QStringLiteral("FORMCTRL"), m_pFormCtrl);
    dialog->SetValuePtr(QStringLiteral("STRINGS"), &strings);
    const int answer = dialog->DoModalDlg(nullptr);
    if (answer == 1) {
        QString text;
        dialog->GetValueString(QString(), text);
    }
    // The application created the dialog, so it also destroys it, whatever the answer was.
    application->DestroyDialogByType(kBindingDialog, dialog, 0);
    return answer;
}

void CLiveUpdatesImpl::OnSettingCommand(int, const QString&, const CPoint& point)
{
    CPoint at = point;
    const QString names = FindBindablesByPoint(at);
    if (names.isEmpty()) {
        LiveUpdatesLog(__LINE__, CLog::LOG_WARNING, "Nothing to bind");
        return;
    }
    // The dialog opens even for a single name, unlike in OnDrop, where one bindable is bound
    // directly.
    RunBindingDialog(names.split(QLatin1Char(',')), nullptr);
}

// The dragged text has the form key=value. A running form refuses the drop; text without an equals
// sign is accepted and changes nothing, and another key than kDesignBindField just causes a
// redraw.
BOOL CLiveUpdatesImpl::OnDrop(QWidget* window, const QMimeData* data, DWORD dropEffect, CPoint point)
{
    if (FormRunning())
        return FALSE;
    const QString text = data && data->hasFormat(kDesignBindMimeType)
                             ? QString::fromUtf8(data->data(kDesignBindMimeType))
                             : QString();
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return TRUE;
    if (text.left(equals) != kDesignBindField) {
        ReDraw();
        return TRUE;
    }
    // The split is at the first equals sign, so "key=a=b" gives the name "a=b". The name is merely
    // tested for being empty here; the base class receives the same mime data.
    const QString fieldName = text.mid(equals + 1);
    if (fieldName.isEmpty())
        return FALSE;
    m_nBindType = BindByField;
    const QString names = FindBindablesByPoint(point);
    if (names.isEmpty()) {
        LiveUpdatesLog(__LINE__, CLog::LOG_WARNING, "Nothing to bind");
        return FALSE;
    }
    const QStringList list = names.split(QLatin1Char(','));
    if (list.size() > 1) {
        if (RunBindingDialog(list, nullptr) != 1)
            return TRUE;
        ReDraw();
        return TRUE;
    }
    // One bindable: the base binds the dragged field to it by name.
    return CCtrlBindableBase::OnDrop(window, data, dropEffect, point);
}
