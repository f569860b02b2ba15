#pragma once

#include "FakeApplication.h"
#include "FakeFormCtrl.h"
#include "FakeFrames.h"
#include "FakeScript.h"
#include "FakeWindowForm.h"
#include "FormControls/CtrlBase.h"
#include "FormDialogs/FormDialogsEntry.h"
#include "RuntimeInterfaces/IFormView.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <ostream>

// The menu table the menu dialogs' tests load: two folders of two screens each.
inline const char kDialogTestMenu[] = R"(<Menu>
  <Item name="Market">
    <Item screen="0101" tr="0101" name="Quote" file="Quote.xml" type="1" kind="1"/>
    <Item screen="0102" tr="0102" name="Quote Chart" file="Chart.xml" type="1" kind="1"/>
  </Item>
  <Item name="Orders">
    <Item screen="0201" tr="0201" name="Order Entry" file="OrderEntry.xml" type="1" kind="1"/>
    <Item screen="0202" tr="0202" name="Order Book" file="OrderBook.xml" type="1" kind="1"/>
  </Item>
</Menu>)";

// Readable values in test failures.
inline void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << ", " << rect.top << ") - (" << rect.right << ", " << rect.bottom << ")";
}
inline void PrintTo(const CPoint& point, std::ostream* os)
{
    *os << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

class CFormDialog;

// An application object that opens one prepared form and has a main window.
class TestApp : public FakeApplication {
public:
    TestApp()
    {
        mainWindow.resize(800, 600);
        mainWnd = &mainWindow;
    }

    IFormCtrl* OpenFormFileInDialog(IComDialog* dialog, const QString& path, BOOL runtime, const QString& args,
                                    const QString& trCode, CCtrlBase*, const CXmlNode&, int openFlag) override
    {
        openedPath = path;
        openedArgs = args;
        openedTrCode = trCode;
        openedRuntime = runtime;
        openedFlag = openFlag;
        if (!formToOpen)
            return nullptr;
        if (QWidget* parent = CCtrlBase::WidgetOf(dialog->GetHwnd()))
            formToOpen->window->setParent(parent);
        formToOpen->SetFormDlg(dialog);
        formToOpen->application = this;
        return formToOpen;
    }
    void CloseForm(IFormCtrl* form) override { closedForms.append(form); }

    RecordingWindow mainWindow;
    TestForm* formToOpen = nullptr;
    QList<IFormCtrl*> closedForms;
    QString openedPath;
    QString openedArgs;
    QString openedTrCode;
    int openedRuntime = -1;
    int openedFlag = -1;
};

// The form dialog made through the library's entry, and the class behind it.
IComDialog* NewFormDialog(QWidget* parent = nullptr);
CFormDialog* AsFormDialog(IComDialog* dialog);
void DeleteFormDialog(IComDialog* dialog);
// Runs the deferred deletions and other posted events.
void ProcessEvents();
