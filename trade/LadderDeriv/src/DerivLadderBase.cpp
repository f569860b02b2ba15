/*
 * Runs the board's window from creation to destruction and routes its messages. CreateLadder
 * registers the window and prepares the fonts; after that WindowProc passes sizes to the grid
 * manager and real-time records to OnRealData. Property changes land in the bag first and reach
 * the grid manager only if one exists. Either the destroy message or the destructor releases the
 * grid, whichever comes first.
 */
#include "DerivLadderBase.h"

#include "DerivDataLink.h"
#include "LadderGrid/GridManBase.h"
#include "platform/CodePage.h"

#include <QResizeEvent>

namespace LadderDeriv {

CLadderOrderBase::CLadderOrderBase(const LadderCreateParams& params)
    : m_pFormCtrl(params.Pointer<IFormCtrl>(LadderCreateParams::Form)),
      m_pDataWnd(params.Pointer<IDerivDataLink>(LadderCreateParams::DataWnd)),
      m_pOmsOrders(params.Pointer<CMyJMOmsDataCtrl>(LadderCreateParams::OmsOrders)),
      m_pOmsPositions(params.Pointer<CMyJMOmsDataCtrl>(LadderCreateParams::OmsPositions))
{
}

CLadderOrderBase::~CLadderOrderBase()
{
    // The destroy message normally released the grid; a board deleted with its window
    // still up releases it here so that nothing is left behind.
    if (m_hWnd) {
        const HWND hwnd = m_hWnd;
        m_hWnd = 0;
        // Inside a destructor this call resolves to this class's own OnDestroyWindow, because the
        // derived parts are already gone.
        OnDestroyWindow();
        UnregisterWindow(hwnd);
    }
}

BOOL CLadderOrderBase::CreateLadder(QWidget* parent, UINT id)
{
    if (!parent)
        return FALSE;
    setParent(parent);
    setObjectName(QStringLiteral("LadderDeriv%1").arg(id));
    setGeometry(0, 0, 0, 0);
    m_hWnd = RegisterWindow(this, this);
    m_fontMan.Init(m_pFormCtrl, nullptr, m_fonts);
    show();
    return m_hWnd ? TRUE : FALSE;
}

void CLadderOrderBase::SetSubType(int subType)
{
    m_nSubType = subType;
}

void CLadderOrderBase::OnReceiveData(int, const char*, int) {}

void CLadderOrderBase::OnRealData(int, const char*, int, int) {}

QString CLadderOrderBase::GetPropertyText() const
{
    return m_property.GetText();
}

void CLadderOrderBase::SetPropertyText(const QString& text)
{
    m_property.SetText(text);
    // Without a grid manager the text just stays in the bag.
    if (m_pGridMan)
        m_pGridMan->LoadProperties(&m_property);
}

void CLadderOrderBase::SetPropertyValue(const QString& key, const QString& value)
{
    m_property.SetValue(key, value);
    if (m_pGridMan)
        m_pGridMan->LoadProperties(&m_property);
}

QByteArray CLadderOrderBase::CopyMessageBody(WPARAM wParam, LPARAM lParam)
{
    if (!wParam)
        return QByteArray();
    // A negative length counts as zero, which gives an empty body.
    const int length = lParam > 0 ? int(lParam) : 0;
    // QByteArray keeps a zero byte after its data, as the handlers expect.
    return QByteArray(reinterpret_cast<const char*>(wParam), length);
}

LRESULT CLadderOrderBase::OnRealMessage(WPARAM wParam, LPARAM lParam)
{
    if (!wParam)
        return 0;
    // The handlers work on a copy, so they don't depend on the sender's buffer.
    const QByteArray copy = CopyMessageBody(wParam, lParam);
    const QString type = m_pDataWnd ? m_pDataWnd->GetReceiveRTTrCode() : QString();
    // The first letter tells the market (K domestic, F overseas), the second the kind.
    static const struct {
        const char* type;
        int kind;
        int overseas;
    } kRealTypes[] = {{"KA", 1, 0}, {"KB", 0, 0}, {"KC", 3, 0}, {"FA", 1, 1}, {"FB", 0, 1}};
    // The match is exact and the first hit ends the search: "FA" calls OnRealData with kind 1 and
    // overseas 1. A type outside the table, or the empty one without a data window, is dropped.
    for (const auto& entry : kRealTypes) {
        if (type == QLatin1String(entry.type)) {
            OnRealData(entry.kind, copy.constData(), int(copy.size()), entry.overseas);
            break;
        }
    }
    return 0;
}

void CLadderOrderBase::OnDestroyWindow()
{
    if (!m_pGridMan)
        return;
    m_pGridMan->ReleaseGrid();
    delete m_pGridMan;
    // The null pointer makes a second call return at once, so the grid is released only once.
    m_pGridMan = nullptr;
}

void CLadderOrderBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt resizes take the same path as WM_SIZE, with the width in the low word and the height in
    // the high word.
    WindowProc(WM_SIZE, 0, MAKELPARAM(event->size().width(), event->size().height()));
}

LRESULT CLadderOrderBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        OnDestroyWindow();
        return 0;
    case WM_NCDESTROY:
        // With the handle cleared, the destructor skips its own cleanup.
        m_hWnd = 0;
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_SIZE:
        if (m_pGridMan)
            m_pGridMan->Resize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_DERIV_REAL_DATA:
        return OnRealMessage(wParam, lParam);
    case WM_DERIV_REAL_END:
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

QByteArray ToMultiByte(const QString& source, UINT codePage)
{
    return ToAnsi(source, codePage);
}

} // namespace LadderDeriv
