#pragma once

#include "ChartWidgets/DropEffects.h"

#include "platform/Export.h"
#include "platform/WinGeometry.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QMimeData;
class QWidget;

// A chart window asks its owner to load what this message carries: wParam 0, lParam the
// dropped text as a NUL-terminated UTF-16 string (const char16_t*), valid during the call.
constexpr UINT WM_CHART_DROPTEXT = 2095;

// The chart library's drop target is kept apart from the generic drop registration of
// the common kit, which has the same class name: the inline namespace gives its symbols
// names of their own while the code writes CDropTarget.
inline namespace ChartWidgetsDrop {

// Lets the user drop stock or chart codes dragged from another program onto a chart
// window: text only, shown as a picture where the drag entered, confirmed by the user and
// handed to the window as WM_CHART_DROPTEXT with tabs turned into "," and every line ended
// by "\r\n".
class KAVRA_EXPORT CDropTarget : public QObject {
public:
    CDropTarget();
    ~CDropTarget() override;

    // Remembers the window and makes it accept drops; FALSE for none.
    BOOL Register(QWidget* window);
    virtual void Revoke();

    virtual DWORD OnDragEnter(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point);
    virtual DWORD OnDragOver(QWidget* window, const QMimeData* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave(QWidget* window);
    virtual BOOL OnDrop(QWidget* window, const QMimeData* data, DWORD effect, CPoint point);
    // Asks the user and, on OK, sends the text to the window.
    virtual BOOL OnDragReadData(const QString& text, int unicode);

    // What the picture of a dragged chart code shows: the text after the code prefix
    // "[ChartCode] : " (empty without the prefix).
    static QString DraggedCode(const QString& text);
    // The dropped text as it is delivered: its lines with tabs as "," and "\r\n" after each.
    static QString ConvertDroppedText(const QString& text);
    // What a drop carries for the window: the path of a file dragged from the desktop (its
    // first local file), else the dragged text; empty for neither.
    static QString DroppedText(const QMimeData* data);
    // The picture shown while a code is dragged over the window (null when none).
    const QImage& DragImage() const { return m_dragImage; }
    bool IsDragImageShown() const;
    // The registered window's drag and drop events come here (through the event filter);
    // answers whether the event was one of them.
    bool HandleDragEvent(QEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BOOL MakeDragImage(const QString& text);
    void DragImageInfoClear();

    QPointer<QWidget> m_pWnd;
    QFont m_dragFont;
    QImage m_dragImage;
    std::unique_ptr<QLabel> m_dragLabel;
};

} // namespace ChartWidgetsDrop
