#pragma once

#include "FormControls/CtrlBase.h"
#include "platform/Export.h"
#include "platform/Window.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

// The control a form file names for an ActiveX object ("Standard.ActiveXWrap.1"). This
// system hosts no ActiveX objects: the wrapper is a placeholder window that shows which
// object stood there, in design and run mode, with the common members (no font and no
// colours), geometry and zoom. The object's persisted state ("persist", two hexadecimal
// digits a byte) is kept as read and written back unchanged, so a form holding such an
// object opens, its scripts reach the common members, and saving loses nothing.
class KAVRA_EXPORT CStdActiveXWrap : public CCtrlBase, public IWindowProc {
public:
    CStdActiveXWrap();
    ~CStdActiveXWrap() override;

    int LoadXML(const CXmlNode& node) override;
    int SaveXMLChild(QIODevice& file, int depth) override;
    int Create(HWND parent, IFormCtrl* form, int id) override;
    // The placeholder is a child of the holding window itself: it moves there.
    void ReposWindow(const CRealRect& rect) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The persisted state as bytes: pairs of hexadecimal digits, the first the high nibble.
    static QByteArray DecodePersist(const QString& text);

    // The text the placeholder shows: which object would be here.
    QString PlaceholderText();
    QWidget* GetPlaceholderWindow() const { return m_pWindow; }

    // The persisted state as read from the form file.
    QString m_bstrPersist;

private:
    void DeleteWindow();
    QPointer<QWidget> m_pWindow;
};
