/*
 * Hosts the quote board inside a form: a plain window is made first, and the board with its data
 * link later, when a script picks a control type. Create makes the window, SetControlType puts a
 * link and a board into it, and both can run again, each tearing down what stood before. The
 * wrapper owns window, link and board, and releases them through DestroyBoard and DeleteWindow. A
 * code selected on the board comes back as a window message, which WindowProc turns into the
 * script event OnSelectCode.
 */
#include "QuoteBoard/DisplayboardWrapper.h"

#include "BoardDataWnd.h"
#include "QuoteBoard/BoardDataLink.h"
#include "QuoteBoard/BoardRecords.h"
#include "QuoteBoard/QuoteBoardBase.h"
#include "LogService/Log.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "RuntimeInterfaces/IScript.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {

constexpr const char* kWrapperLogSource = "DisplayboardWrapper";

// The wrapper's window: grey until a board is made, with its one-pixel frame.
class DisplayboardWindow : public QWidget {
public:
    DisplayboardWindow(CDisplayboardWrapper* owner, QWidget* parent)
        : QWidget(parent)
        , m_owner(owner)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!m_owner->GetBoard())
            painter.fillRect(rect(), QColor(200, 200, 200));
        if (m_owner->m_nBorder == 1) {
            painter.setPen(m_owner->m_BorderColor.GetQColor());
            // Qt draws an outline one pixel beyond a rectangle's width and height, so in a window
            // 100 wide the right edge would fall on column 100, outside it. Taking one off puts it
            // on column 99.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The board fills the whole window, so each resize of the window is handed on to it.
        if (QWidget* board = m_owner->GetBoard())
            board->setGeometry(QRect(QPoint(0, 0), event->size()));
    }

private:
    CDisplayboardWrapper* m_owner;
};

// The default link factory. The hub is created on the wrapper's window, because the board's does
// not exist yet, and the caller owns it; DestroyBoard deletes it.
IBoardDataLink* MakeHubLink(HWND wrapper, IFormCtrl* form, int id)
{
    auto* hub = new CBoardDataWnd;
    hub->Create(wrapper, form, id);
    return hub;
}

} // namespace

CDisplayboardWrapper::CDisplayboardWrapper()
    : m_linkFactory(MakeHubLink)
{
    DefineClass(QStringLiteral("{B291D390-7FB4-49C7-B323-25191B848D32}"), QStringLiteral("Extend.QuoteBoard.1"));
}

CDisplayboardWrapper::~CDisplayboardWrapper()
{
    DeleteWindow();
}

// Each format must match the one its handler passes to Begin: "s" stands for a text and "i" for an
// integer, so "ssi" is two texts and a number. Changing one side alone breaks the parsing of the
// arguments.
void CDisplayboardWrapper::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const auto method = [this](const char* name, const char* signature, const char* format, auto handler,
                               const QString& help) {
        AddMethod(QString::fromLatin1(name), QString::fromLatin1(signature), QString::fromLatin1(format), handler,
                  help);
    };
    method("SetControlType", "(nControlType, nControlSubType)", "ii", &CDisplayboardWrapper::fnSetControlType,
           QStringLiteral("컨트롤 타입 설정"));
    method("GetControlType", "()", "", &CDisplayboardWrapper::fnGetControlType, QStringLiteral("컨트롤 타입"));
    method("ShowPropertyDlg", "(strSettingType)", "s", &CDisplayboardWrapper::fnShowPropertyDlg,
           QStringLiteral("종목설정창 표시"));
    method("ShowDlg", "(strXMLFile)", "s", &CDisplayboardWrapper::fnShowDlg, QString());
    method("SetItemCode", "(strCode, strIndexCode)", "ss", &CDisplayboardWrapper::fnSetItemCode,
           QStringLiteral("종목코드 설정"));
    // The third value is read as an integer: non-zero asks without the code list.
    method("SetItemCodeNoCodeList", "(strCode, strIndexCode, bNoCodeList)", "ssi",
           &CDisplayboardWrapper::fnSetItemCodeNoCodeList, QStringLiteral("종목코드 설정"));
    method("SetItemCodeList", "(strCode, strIndexCode)", "s", &CDisplayboardWrapper::fnSetItemCodeList,
           QStringLiteral("종목코드 설정"));
    method("SetName", "(strName)", "s", &CDisplayboardWrapper::fnSetName, QStringLiteral("컨트롤 이름 설정"));
    method("SetXMLFile", "(strXMLFile)", "s", &CDisplayboardWrapper::fnSetXMLFile, QStringLiteral("XML파일 설정"));
    method("SetProperty", "(strPropertyType, strValue)", "ss", &CDisplayboardWrapper::fnSetProperty,
           QStringLiteral("환경 설정"));
    method("SetAlarm", "(strKey, strPrice)", "ss", &CDisplayboardWrapper::fnSetAlarm, QStringLiteral("알람 설정"));
    method("LoadProperty", "(strPropery)", "s", &CDisplayboardWrapper::fnLoadProperty, QStringLiteral("환경 설정"));
    method("GetProperty", "()", "", &CDisplayboardWrapper::fnGetProperty, QStringLiteral("컨트롤 속성"));
    // A second script name for the same handler.
    method("GetProperty2", "()", "", &CDisplayboardWrapper::fnGetProperty, QStringLiteral("컨트롤 속성"));
    method("SetUseFlash", "(UseFlash)", "s", &CDisplayboardWrapper::fnSetUseFlash, QStringLiteral("0/1"));
    method("SetCurRow", "(nRow)", "i", &CDisplayboardWrapper::fnSetCurRow, QStringLiteral("Set Current Row Index"));
    method("FindCodeIndex", "(strCode)", "s", &CDisplayboardWrapper::fnFindCodeIndex,
           QStringLiteral("Find the index of StockCode on the grid"));
    AddEvent(QStringLiteral("OnSelectCode"), QStringLiteral("(self, strCode)"), QStringLiteral("preopenprice "));
}

int CDisplayboardWrapper::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    SetScript(form ? form->GetScript() : nullptr);
    m_hParentWnd = parent;
    SetControlId(short(id));
    // The form adjusts the rectangle for its zoom before the window takes its geometry from it.
    if (form)
        form->AdjustZoom(m_rcReal);
    // A repeated call drops the earlier window and board first, so if the parent has no widget the
    // wrapper is left with neither.
    DeleteWindow();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, kWrapperLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create QuoteBoard");
        return 0;
    }
    m_pWindow = new DisplayboardWindow(this, holder);
    m_pWindow->setGeometry(m_rcReal.GetRect().ToQRect());
    m_pWindow->show();
    AttachWindow(m_pWindow, this, QStringLiteral("DisplayboardWrapper"));
    return 1;
}

// Registrations are dropped while the link still exists. The link goes before the board, so that
// no link is left holding the window of a deleted board. Both pointers end up null, which makes a
// second call harmless: WM_DESTROY and DeleteWindow may both lead here.
void CDisplayboardWrapper::DestroyBoard()
{
    if (m_pBoard && m_pDataLink)
        m_pDataLink->DoUnRegisterAll();
    delete m_pDataLink;
    m_pDataLink = nullptr;
    delete m_pBoard.data();
    m_pBoard = nullptr;
}

// Works from the inside out: the board goes first, then the tie between wrapper and window, then
// the window that held the board.
void CDisplayboardWrapper::DeleteWindow()
{
    DestroyBoard();
    if (m_hWnd)
        DetachWindow();
    delete m_pWindow.data();
}

// Replaces the current board with one of the given type. The link is made first because the
// board's constructor takes it. The old board is already gone when a step fails, so a return of 0
// leaves the wrapper without a board.
int CDisplayboardWrapper::SetControlType(int type, int subType)
{
    if (!m_pWindow)
        return 0;
    DestroyBoard();
    // The link's id is derived from the type: type 3 gives 1203.
    m_pDataLink = m_linkFactory ? m_linkFactory(m_hWnd, m_pFormCtrl, type + 1200) : nullptr;
    if (!m_pDataLink)
        return 0;
    m_pBoard = new CQuoteBoardCommon(type, m_hWnd, m_pFormCtrl, m_pDataLink);
    if (!m_pBoard->CreateBoard(m_pWindow, type)) {
        DestroyBoard();
        return 0;
    }
    // The board has a window handle only after CreateBoard. Setting it before InitBoard means that
    // answers to anything requested from there on have the board's window to go to.
    m_pDataLink->SetOwnerWindow(m_pBoard->GetSafeHwnd());
    m_pBoard->setGeometry(m_pWindow->rect());
    m_pBoard->InitBoard(type, subType);
    // Repaints the window, which leaves out its grey fill now that a board exists.
    m_pWindow->update();
    return 1;
}

void CDisplayboardWrapper::ReposWindow(const CRealRect& rect)
{
    m_rcReal = rect;
    if (m_pWindow)
        m_pWindow->setGeometry(rect.GetRect().ToQRect());
}

void CDisplayboardWrapper::OnParentSize(int dx, int dy)
{
    CCtrlBindableBase::OnParentSize(dx, dy);
    // Fitted after the base class has handled the new parent size, so the board takes the window's
    // rectangle as it then stands.
    if (m_pBoard && m_pWindow)
        m_pBoard->setGeometry(m_pWindow->rect());
}

void CDisplayboardWrapper::OnContextMenu(CContextMenu* menu, CPoint& point)
{
    if (m_pBoard)
        m_pBoard->ForwardContextMenu(nullptr, QPoint(point.x, point.y));
}

int CDisplayboardWrapper::OnLoadKeepValue(const QString& property, const QString& value, int arg)
{
    // The property name is not kept, so a later call overwrites the value whatever property it was
    // for.
    m_strKeepValue = value;
    return 1;
}

LRESULT CDisplayboardWrapper::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Tells Windows that the background is done, so that no default erase runs before the
        // window paints itself.
        return 1;
    case WM_BOARD_SELECT_CODE: {
        // wParam carries the address of the sender's QString, so the message must be sent rather
        // than posted: the text has to live until the event call returns. A null pointer raises
        // the event with an empty code.
        const auto* code = reinterpret_cast<const QString*>(wParam);
        EventCall(QStringLiteral("OnSelectCode"), nullptr, QStringLiteral("s"), code ? *code : QString());
        return 0;
    }
    case WM_DESTROY:
        DestroyBoard();
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}
