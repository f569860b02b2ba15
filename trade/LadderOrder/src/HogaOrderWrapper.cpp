// The ladder's host window: creation, the ladder and data window it owns, keys, the order
// relay's answers, kept values and painting.
#include "LadderOrder/HogaOrderWrapper.h"

#include "LadderGrid/GridManBase.h"
#include "LadderOrder/LadderFactory.h"
#include "LadderOrder/LadderOrderBase.h"
#include "MarketRecords/RelayAnswer.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IDataSource.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/InputMessages.h"
#include "platform/WinStyles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr const char* kWrapperLogSource = "HogaOrderWrapper";
constexpr UINT kLeftShift = 160;
constexpr UINT kLeftControl = 162;
constexpr UINT kLeftAlt = 164;

} // namespace

// The wrapper's window: grey while no ladder covers it, framed when the wrapper has a
// border, and the first to see the keys pressed inside it.
class CHogaOrderWrapper::HostWindow : public QWidget {
public:
    HostWindow(CHogaOrderWrapper* owner, QWidget* parent)
        : QWidget(parent)
        , m_owner(owner)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        qApp->installEventFilter(this);
    }
    ~HostWindow() override
    {
        // The data window and the ladder go before the window's children do.
        if (m_owner)
            m_owner->ReleaseLadder();
    }

    void Forget() { m_owner = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_owner || event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != this && !isAncestorOf(widget))
            return false;
        MSG message;
        if (!PreTranslatedMessageOf(this, widget, event, m_seen, message))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        return m_owner->PreTranslateKey(UINT(message.wParam), modifiers & Qt::ShiftModifier,
                                        modifiers & Qt::ControlModifier, modifiers & Qt::AltModifier,
                                        key->isAutoRepeat())
            != FALSE;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!m_owner || !m_owner->GetLadder())
            painter.fillRect(rect(), QColor(200, 200, 200));
        if (m_owner && m_owner->m_bBorder == 1) {
            painter.setPen(m_owner->m_BorderColor.GetQColor());
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (m_owner)
            m_owner->OnHostResized(event->size());
    }

private:
    CHogaOrderWrapper* m_owner;
    CInputSeen m_seen;
};

CHogaOrderWrapper::CHogaOrderWrapper()
{
    DefineClass(QStringLiteral("{B291D390-7FB4-49C7-B323-25191B848D32}"), QStringLiteral("Extend.LadderOrder.1"));
    // The runtime's right-click menu is not offered over the ladder.
    m_bIgnoreRMenu = 1;
    AddKeepValue(QStringLiteral("Properties"));
}

CHogaOrderWrapper::~CHogaOrderWrapper()
{
    DeleteWindow();
}

int CHogaOrderWrapper::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    if (form)
        SetScript(form->GetScript());
    m_hParentWnd = parent;
    SetControlId(short(id));
    DeleteWindow();
    if (form)
        form->AdjustZoom(m_rcReal);
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, kWrapperLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create LadderOrder");
        return 0;
    }
    auto* window = new HostWindow(this, holder);
    m_pWindow = window;
    window->setObjectName(QStringLiteral("HogaOrderWrapper"));
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    window->show();
    m_fontMan.CreateFonts(form, nullptr, m_fontTable);
    AttachWindow(window, this, QStringLiteral("HogaOrderWrapper"));
    return 1;
}

void CHogaOrderWrapper::ReposWindow(const CRealRect& rect)
{
    m_rcReal = rect;
    if (m_pWindow)
        m_pWindow->setGeometry(rect.GetRect().ToQRect());
}

void CHogaOrderWrapper::DeleteWindow()
{
    ReleaseLadder();
    m_mapEmbedded.clear();
    if (m_hWnd)
        DetachWindow();
    if (auto* window = static_cast<HostWindow*>(m_pWindow.data())) {
        window->Forget();
        delete window;
    }
    m_pWindow = nullptr;
}

void CHogaOrderWrapper::FindDataSources()
{
    if (!m_pFormCtrl)
        return;
    const struct {
        const char* name;
        IDataSource** member;
    } sources[] = {
        {"dsOrder", &m_pDsOrder},
        {"dsmodCanOrder", &m_pDsAmendCancel},
        {"dsMulti", &m_pDsMulti},
    };
    for (const auto& source : sources) {
        if (*source.member)
            continue;
        CCtrlBase* control = m_pFormCtrl->FindControl(QString::fromLatin1(source.name));
        *source.member = control ? control->AsDataSource() : nullptr;
        // The data source answers its owner, the wrapper, when the relay's answer arrives.
        if (*source.member)
            (*source.member)->SetUpdateFuncPtr(static_cast<IBindable*>(this));
    }
}

void CHogaOrderWrapper::ReleaseLadder()
{
    // The data window first: nothing may be delivered to a ladder on its way out.
    if (COpenDataWnd* dataWnd = m_pDataWnd) {
        m_pDataWnd = nullptr;
        if (IsWindow(dataWnd->GetHwnd()))
            DestroyWindow(dataWnd->GetHwnd());
        delete dataWnd;
    }
    if (CLadderOrderBase* ladder = m_pLadder) {
        m_pLadder = nullptr;
        if (IsWindow(ladder->GetSafeHwnd()))
            DestroyWindow(ladder->GetSafeHwnd());
        delete ladder;
    }
    if (m_pWindow)
        m_pWindow->update();
}

int CHogaOrderWrapper::SetControlType(int controlType, int subType)
{
    if (!m_pWindow)
        return 0;
    ReleaseLadder();

    m_pDataWnd = new COpenDataWnd;
    m_pDataWnd->Create(m_hWnd, m_pFormCtrl, DATA_WND_ID_BASE + controlType);

    LadderCreateInfo info;
    info.nCtrlType = controlType;
    info.pSharedSettings = m_fontTable;
    info.hOwnerWnd = m_hWnd;
    info.pSpreadParent = nullptr;
    info.pFormCtrl = m_pFormCtrl;
    info.pDsOrder = m_pDsOrder;
    info.pDsAmendCancel = m_pDsAmendCancel;
    info.pDsMulti = m_pDsMulti;
    info.pDataWnd = m_pDataWnd;
    info.pEmbeddedCtrls = controlType == 5 ? &m_mapEmbedded : nullptr;
    m_pLadder = CreateLadderOfType(controlType, subType, info);
    if (!m_pLadder)
        return 0;

    const BOOL created = m_pLadder->CreateLadder(m_pWindow, controlType);
    if (created) {
        m_pLadder->setGeometry(m_pWindow->rect());
        m_pLadder->InitLadder(m_nBoard == 10 ? 5 : subType);
        m_pLadder->SetPropertyText(m_strProperty);
    }
    m_pLadder->SetBoard(m_nBoard);
    m_pWindow->update();
    return created ? 1 : 0;
}

int CHogaOrderWrapper::Update()
{
    if (!m_pLadder || !m_pDsOrder || m_pDsOrder->IsUpdate() != 1)
        return 0;
    int length = 0;
    const char* body = m_pDsOrder->GetRecvBuffer(&length);
    QString text;
    if (!ReadRelayAnswer(body, length, &text))
        return 0;
    if (IFormCtrl* form = m_pLadder->GetFormCtrl())
        form->CallOnUserEvent(EVENT_ORDER_RELAY, text);
    return 1;
}

void CHogaOrderWrapper::OnThemeChanged()
{
    if (CGridManBase* grid = GridMan()) {
        grid->LoadColors(1);
        grid->ApplyGridColors();
    }
}

int CHogaOrderWrapper::OnLoadKeepValue(const QString& name, const QString& value, int flag)
{
    Q_UNUSED(name);
    Q_UNUSED(flag);
    // Applied when SetControlType makes a ladder.
    m_strProperty = value;
    return 1;
}

int CHogaOrderWrapper::OnSaveKeepValue(const QString& name, QString& value, int flag)
{
    Q_UNUSED(name);
    Q_UNUSED(flag);
    if (!GridMan())
        return 0;
    value = m_pLadder->GetPropertyText();
    return 1;
}

CGridManBase* CHogaOrderWrapper::GridMan() const
{
    return m_pLadder ? m_pLadder->GetGridMan() : nullptr;
}

BOOL CHogaOrderWrapper::PreTranslateKey(UINT virtualKey, bool shift, bool control, bool alt, bool repeated)
{
    CGridManBase* grid = GridMan();
    if (!grid)
        return FALSE;
    // Either key of a pair reports the left key's code, as the short-key table names them.
    UINT key = virtualKey;
    if (shift || virtualKey == VK_SHIFT || virtualKey == kLeftShift || virtualKey == kLeftShift + 1)
        key = kLeftShift;
    else if (control || virtualKey == VK_CONTROL || virtualKey == kLeftControl || virtualKey == kLeftControl + 1)
        key = kLeftControl;
    else if (alt || virtualKey == VK_MENU || virtualKey == kLeftAlt || virtualKey == kLeftAlt + 1)
        key = kLeftAlt;
    return grid->HandleShortKey(int(key), repeated ? 1 : 0) != 0 ? TRUE : FALSE;
}

void CHogaOrderWrapper::OnHostResized(const QSize& size)
{
    if (!m_pLadder || !m_pLadder->GetSafeHwnd())
        return;
    m_fontMan.Rezoom();
    m_pLadder->setGeometry(0, 0, size.width(), size.height());
}

LRESULT CHogaOrderWrapper::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return TRUE;
    case WM_LADDER_OPEN_PRICE:
        EventCall(QStringLiteral("OnOpenPrice"), nullptr, QStringLiteral("s"),
                  QString::asprintf("%d", int(wParam)));
        return 0;
    case WM_DESTROY:
        ReleaseLadder();
        m_mapEmbedded.clear();
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}
