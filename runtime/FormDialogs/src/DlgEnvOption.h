#pragma once

#include "FormDialogs/ComDialogBase.h"

#include <QPointer>
#include <QString>

class COptionPage;
class QFrame;
class QListWidget;

// The environment options dialog ("Runtime.DlgEnvOption.1"): a list on the left picks
// one of three pages on the right: the favourites, the hot keys and the start screen.
// The pages keep their state while the user switches between them; they are destroyed
// with the dialog's window however it ends, and each saves its own data then. Only OK
// makes the run answer 1.
//
// Values: ptr with any name is the application object; string with any name the display
// text of the current screen, which the pages select in their menu trees.
class KAVRA_EXPORT DLGenvoption : public CComDialogBase {
public:
    enum {
        IDD = 4003,
        IDC_LIST_PAGES = 4006,
        IDC_BTN_OK = 4005,
        IDC_STATIC_FRAME = 4008,
    };
    enum { PageCount = 3 };

    explicit DLGenvoption(QWidget* parent);
    ~DLGenvoption() override;

    int SetValuePtr(const QString& key, void* value) override;
    int GetValuePtr(const QString& key, void*& value) override;
    int SetValueString(const QString& key, const QString& value) override;
    int GetValueString(const QString& key, QString& value) override;

    COptionPage* GetPage(int index) const;
    // Shows the page of the index and hides the others; other indexes change nothing.
    void ShowPage(int index);

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;

private:
    void BuildControls();
    void CreatePages();
    void DestroyPages();

    QString m_strName;
    QListWidget* m_listPages = nullptr;
    QFrame* m_framePages = nullptr;
    QPointer<COptionPage> m_pages[PageCount];
};
