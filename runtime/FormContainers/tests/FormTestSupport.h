#pragma once

#include "FakeScript.h"
#include "FormContainers/StdFormContainer.h"
#include "plugin/TestJournal.h"

#include "CommonKit/XmlParser.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <ostream>

// Texts in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A form of 400 x 300 named "main": a windowed control "a", a panel "panel1" holding the
// windowed control "inner", and a windowless label "label1".
extern const QString kScriptedForm;

// The journal of the test control library (see plugin/TestJournal.h).
QStringList& Journal();
// The journal lines that start with the prefix, in order.
QStringList JournalOf(const QString& prefix);

// A top-level window with a handle, standing for the view or dialog that hosts a form.
class HostWindow : public QWidget, public IWindowProc {
public:
    explicit HostWindow(QWidget* parent = nullptr);
    HWND hwnd() const { return m_handle.Get(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CWindowHandle m_handle;
};

// A form made by CreateMainForm in a host window, loaded from the text of a form
// element the way a form file is read: the form's properties, its window, then its
// panes and controls. A test that wants a script engine hands `engine` to the form; it
// outlives the form.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Destroys the form now (DestroyMainForm).
    void DestroyForm();
    // Destroys the form and checks that the data source went last, after each of the
    // bound controls let go of it.
    void DestroyFormExpectingSourceLast(const QString& source, const QStringList& bound);

    // Creates the window and the controls; false when the text does not parse.
    bool Load(const QString& formXml, HWND parent = 0);
    CStdFormContainer* Form() { return m_form; }
    CCtrlBase* Control(const QString& name) { return m_form->GetControlByName(name); }

    FakeScript engine;
    std::unique_ptr<HostWindow> host;
    IFormCtrl* form = nullptr;

private:
    CStdFormContainer* m_form = nullptr;
    CXmlParser m_parser;
};
