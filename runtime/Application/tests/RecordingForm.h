#pragma once

#include "AppImpl.h"
#include "FakeFormCtrl.h"
#include "FormControls/CtrlBase.h"

#include <QStringList>

// Forms made by the two test form makers ("run" and "design"): every call the application
// makes on a form is written into the journal, with the library that made it.
namespace recording {

// The lines written so far; tests clear it.
QStringList& Journal();
// What the next forms answer to Open and OpenFromXML.
extern int g_openAnswer;

// The form's own control part, which a parent control is handed to.
class SelfControl : public CCtrlBase {
public:
    void SetParentControl(CCtrlBase* parent) override;
};

class Form : public FakeFormCtrl {
public:
    explicit Form(const char* maker);
    ~Form() override;

    int Open(HWND parent, const QString& path, int show) override;
    int OpenFromXML(HWND parent, const CXmlNode& form, int show) override;
    void SetApplication(IApplication* app) override;
    void SetFormDlg(IComDialog* dialog) override;
    void SetKeepValue(const CXmlNode& node) override;
    void SetArgument(const QString& argument) override;
    void SetMenuItem(IMenuItemData* item) override;
    void SetTrCode(const QString& code) override;
    QString GetTrCode() override { return trCode; }

    const char* const maker;
    SelfControl selfControl;
};

// The run-time and design-time form libraries of the tests.
CFormMaker RunMaker();
CFormMaker DesignMaker();

} // namespace recording
