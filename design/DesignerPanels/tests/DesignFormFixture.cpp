/*
 * Opens a small design form in a window and drives its grapper with hand-built messages, so that
 * tests can send mouse and key input and read back selection, rectangles and notifications. SetUp
 * has to succeed before the other helpers are called, since they go through the form, design and
 * grapper pointers it sets. Messages go straight to HandleMessage, whose result the helpers hand
 * back.
 */
#include "DesignFormFixture.h"

#include "CommonKit/XmlNode.h"

const QString kDesignForm = QStringLiteral(R"(
<form Name="main" Left="0" Top="0" Width="400" Height="300">
  <controls><self>
    <Standard.EditCtrl.1 Name="edit1" Left="13" Top="10" Width="100" Height="20"/>
    <Standard.EditCtrl.1 Name="over" Left="60" Top="15" Width="60" Height="20"/>
    <Standard.ButtonCtrl.1 Name="button1" Left="10" Top="50" Width="80" Height="24"/>
    <Standard.Panel.1 Name="panel1" Left="200" Top="100" Width="150" Height="150">
      <controls><self/></controls>
    </Standard.Panel.1>
    <Standard.HBox.1 Name="box1" Left="20" Top="200" Width="100" Height="40"/>
  </self></controls>
</form>)");

RecordingWindow::RecordingWindow()
{
    resize(406, 306);
    m_handle.Create(this, this);
}

LRESULT RecordingWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_USER is 1024, so this is message 1040, whose lParam is read as a zero-terminated UTF-16
    // string. The text is copied during the call; with a null lParam the plain number is noted
    // below.
    if (message == WM_USER + 16 && lParam)
        messages.append(QStringLiteral("%1:%2").arg(message).arg(
            QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam))));
    else if (message >= WM_USER)
        messages.append(QString::number(message));
    return DefWindowProc(m_handle.Get(), message, wParam, lParam);
}

void DesignFormTest::SetUp()
{
    host = std::make_unique<RecordingWindow>();
    mainWindow = std::make_unique<RecordingWindow>();
    app.mainWnd = mainWindow.get();
    host->show();
    form = CreateDesignForm();
    design = dynamic_cast<CDesignFormContainer*>(form);
    ASSERT_TRUE(design);
    grapper = &design->Grapper();
    ASSERT_TRUE(Load(kDesignForm));
    // Attached after the load, then emptied, so a test's first expected call is one it caused
    // itself.
    grapper->SetListener(&listener);
    listener.calls.clear();
}

void DesignFormTest::TearDown()
{
    // The form goes before the window it was opened in.
    DestroyDesignForm(form);
    host.reset();
}

bool DesignFormTest::Load(const QString& formXml)
{
    if (!m_parser.loadXML(formXml))
        return false;
    design->SetApplication(&app);
    return form->OpenFromXML(host->hwnd(), m_parser.GetRoot(), 1) != 0;
}

int DesignFormTest::Mouse(UINT message, int x, int y, WPARAM keys)
{
    MSG msg;
    msg.hwnd = form->GetFormHwnd();
    msg.message = message;
    msg.wParam = keys;
    msg.lParam = MAKELPARAM(WORD(x), WORD(y));
    return grapper->HandleMessage(&msg, form);
}

int DesignFormTest::Click(int x, int y, WPARAM keys)
{
    const int down = Mouse(WM_LBUTTONDOWN, x, y, keys);
    Mouse(WM_LBUTTONUP, x, y, keys);
    return down;
}

int DesignFormTest::Key(UINT key, Qt::KeyboardModifiers keys)
{
    MSG msg;
    msg.hwnd = form->GetFormHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    grapper->SetMessageModifiers(keys);
    const int result = grapper->HandleMessage(&msg, form);
    // Withdrawn again so that the next message does not inherit these modifiers.
    grapper->SetMessageModifiers(std::nullopt);
    return result;
}

CRect DesignFormTest::Grap(const QString& name)
{
    CRect rect;
    if (CCtrlBase* control = Control(name))
        control->GetGrapRect(rect);
    return rect;
}

// The order of selection is kept, with the primary control last.
QStringList DesignFormTest::SelectionNames()
{
    QStringList names;
    for (CCtrlBase* control : grapper->GetSelection())
        names.append(control == design ? QStringLiteral("<form>") : control->GetName());
    return names;
}
