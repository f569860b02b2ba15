#include "FormMethodsSupport.h"

#include "RuntimeInterfaces/ScreenHostMessages.h"

RecordingWindow::RecordingWindow(QWidget* parent) : QWidget(parent)
{
    resize(640, 480);
    m_handle.Create(this, this);
}

LRESULT RecordingWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    ReceivedMessage received{message, wParam, lParam, {}};
    if (message == kWmStatusText && wParam)
        received.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(wParam));
    this->received.append(received);
    return answer;
}

QList<ReceivedMessage> RecordingWindow::Of(UINT message) const
{
    QList<ReceivedMessage> found;
    for (const ReceivedMessage& m : received) {
        if (m.message == message)
            found.append(m);
    }
    return found;
}

void ScriptedFormTest::SetUp()
{
    FormTest::SetUp();
    engine.callAnswer = 0;
}

bool ScriptedFormTest::LoadRunning(const QString& formXml, HWND parent)
{
    // Run mode from the start, as a form file is read; the controls are registered with the
    // engine under their names once the form is built.
    Form()->SetScript(&engine);
    if (!Load(formXml, parent))
        return false;
    Form()->SetScript(nullptr);
    Form()->SetScript(&engine);
    engine.calls.clear();
    return true;
}

int ScriptedFormTest::Call(const QString& method, const QVariantList& args, QVariant* result)
{
    return CallMethod(*Form(), method, args, result);
}

int CallMethod(CTypeImpl& object, const QString& method, const QVariantList& args, QVariant* result)
{
    CTypeInfo* info = object.GetTypeInfo(method);
    if (!info || !info->IsMethod()) {
        ADD_FAILURE() << "no method " << method.toStdString();
        return -1;
    }
    QVariantList pack = args;
    void* value = nullptr;
    const int answer = info->doFunction(&object, &pack, info->GetFormat(), value);
    if (result)
        *result = FakeScript::ValueOf(value);
    return answer;
}
