// Texts and message boxes in the user's language: translated screen texts, a standard box
// with a translated text, and button labels of the standard boxes in the user's language.
#include "AppImpl.h"

#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QThread>

namespace {

// The labels of the standard buttons, in the order they are set.
struct ButtonLabels {
    int id;
    QMessageBox::StandardButton button;
    const char* other;
    const char* korean;
    const char* vietnamese;
};

const ButtonLabels kButtonLabels[] = {
    {IDRETRY, QMessageBox::Retry, "Retry", "재시도", "Thử lại"},
    {IDNO, QMessageBox::No, "No", "아니오", "Không"},
    {IDYES, QMessageBox::Yes, "Yes", "예", "Đúng"},
    {IDIGNORE, QMessageBox::Ignore, "Ignore", "무시", "Làm lơ"},
    {IDABORT, QMessageBox::Abort, "Abort", "취소", "Thoát ra"},
    {IDCANCEL, QMessageBox::Cancel, "Cancel", "취소", "Hủy"},
    {IDOK, QMessageBox::Ok, "OK", "확인", "Đồng ý"},
};

// Labels the first message box that is shown or activated in the application's thread,
// then removes itself; events of other windows pass on untouched.
class CButtonLabeller : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowActivate && event->type() != QEvent::Show)
            return false;
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || m_done)
            return false;
        m_done = true;
        CAppImpl::LabelMessageBoxButtons(box, CMemoryImpl::GetLanguage());
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

QString CAppImpl::MessageBoxButtonLabel(int id, const QString& language)
{
    for (const ButtonLabels& labels : kButtonLabels) {
        if (labels.id != id)
            continue;
        if (language == u"ko")
            return QString::fromUtf8(labels.korean);
        if (language == u"vi")
            return QString::fromUtf8(labels.vietnamese);
        return QString::fromUtf8(labels.other);
    }
    return {};
}

void CAppImpl::LabelMessageBoxButtons(QMessageBox* box, const QString& language)
{
    for (const ButtonLabels& labels : kButtonLabels) {
        if (QAbstractButton* button = box->button(labels.button))
            button->setText(MessageBoxButtonLabel(labels.id, language));
    }
}

void CAppImpl::LocalizeMessageBoxButtons()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app))
        return;
    // Message boxes are shown on the user-interface thread, whichever thread asks for one;
    // the filter goes there too, queued before the box that follows it.
    const auto install = [app] { app->installEventFilter(new CButtonLabeller); };
    if (QThread::currentThread() == app->thread())
        install();
    else
        QMetaObject::invokeMethod(app, install, Qt::QueuedConnection);
}

QString CAppImpl::GetMultiText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    return CMemoryImpl::I18NScreen(text);
}

int CAppImpl::GetMultiMsg(const QString& text, UINT type)
{
    if (text.trimmed().isEmpty())
        return -1;
    return MessageBox(m_pMainWnd, CMemoryImpl::I18NScreen(text), QCoreApplication::applicationName(), type);
}
