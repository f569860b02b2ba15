#pragma once

#include "DataKeeper/MenuStore.h"
#include "FakeApplication.h"
#include "StdControlFixture.h"
#include "platform/MessageBox.h"

#include <QPair>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

// A form opened inside a hosting control: a real child window of the control's window, a
// recording script part, and the link information it received.
class HostedTestForm : public FakeFormCtrl {
public:
    HostedTestForm(QWidget* parent, int width, int height) : window(new TestParentWindow(width, height, parent))
    {
        formHwnd = window->hwnd();
        formRect = CRect(0, 0, width, height);
        selfCtrl.SetName(QStringLiteral("main"));
        selfCtrl.SetScript(&childScript);
        self = &selfCtrl;
        script = &childScript;
    }
    void ApplyLinkInfo(CCtrlBase*, int scope, QString& text) override { applied.append({scope, text}); }
    void GoFirstTab() override { focusMoves << QStringLiteral("first"); }
    void GoLastTab() override { focusMoves << QStringLiteral("last"); }

    ~HostedTestForm() override { delete window.data(); }

    // Owned by the hosting control's window while that lives, as a form window is.
    QPointer<TestParentWindow> window;
    FakeScript childScript;
    TestWindowlessCtrl selfCtrl;
    QList<QPair<int, QString>> applied;
    QStringList focusMoves;
};

// An application that opens every form file as a HostedTestForm of a fixed size, except
// the paths a test names as missing, and records what was opened and closed.
class HostingTestApp : public FakeApplication {
public:
    struct Opened {
        QString path;
        QString trCode;
        QString args;
        int flag = 0;
    };

    IFormCtrl* OpenFormFile(HWND parent, const QString& path, BOOL, const QString& args, const QString& trCode,
                            CCtrlBase*, const CXmlNode&, int flag) override
    {
        opened.append({path, trCode, args, flag});
        if (missing.contains(path.section(QLatin1Char('/'), -1)))
            return nullptr;
        auto form = std::make_unique<HostedTestForm>(CCtrlBase::WidgetOf(parent), formWidth, formHeight);
        form->application = this;
        form->fullPath = path;
        made.push_back(std::move(form));
        return made.back().get();
    }
    void CloseForm(IFormCtrl* form) override { closed.append(form); }

    HostedTestForm* Made(int index) { return made.at(size_t(index)).get(); }
    QStringList OpenedFiles() const
    {
        QStringList files;
        for (const Opened& o : opened)
            files << o.path.section(QLatin1Char('/'), -1);
        return files;
    }

    int formWidth = 200;
    int formHeight = 100;
    QStringList missing;
    QList<Opened> opened;
    QList<IFormCtrl*> closed;
    std::vector<std::unique_ptr<HostedTestForm>> made;
};

// A run-time form whose application knows the screens 0101 (Quote) and 0102 (Chart) and
// answers every message box, recording its text.
class HostingFixture : public StdControlFixture {
protected:
    HostingFixture()
    {
        menu.LoadFromText(R"(<Menu><Item name="Market">
            <Item screen="0101" tr="0101" name="Quote" file="Quote.xml" type="1"/>
            <Item screen="0102" tr="0102" name="Chart" file="Chart.xml" type="1"/>
            </Item></Menu>)");
        app.menuStore = &menu;
        form.application = &app;
        m_previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
    }
    ~HostingFixture() override { SetMessageBoxHook(m_previousHook); }

    CMenuStore menu;
    HostingTestApp app;
    QStringList boxes;

private:
    MessageBoxHook m_previousHook;
};
