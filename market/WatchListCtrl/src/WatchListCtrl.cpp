// Construction, script members, window creation and the window's messages.
#include "WatchListCtrl/WatchListCtrl.h"

#include "WatchListCtrl/InterestGrid.h"
#include "WatchListCtrl/InterestPage.h"
#include "WatchListCtrl/WatchCellText.h"
#include "WatchDataWnd.h"
#include "WatchListLog.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QGuiApplication>
#include <QPainter>

// The flags are derived from the catalogue, so the catalogue has to be built first. The pages
// exist from here on, but they get their grids only in Create.
CWatchListCtrl::CWatchListCtrl()
{
    DefineClass(QStringLiteral("{AFF8A0AC-503F-46FA-803B-7E26031FF1E0}"), QStringLiteral("Extend.WatchListCtrl.1"));
    LoadSignColors();
    m_columns = watchlist::BuildColumnCatalogue();
    m_strNewFlags = watchlist::ColumnFlags(m_columns);
    // Same length as the new flags but all zero, so the two differ at each column that is shown.
    m_strOldFlags = QString(m_strNewFlags).replace(QLatin1Char('1'), QLatin1Char('0'));
    m_bKorean = CMemoryImpl::GetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"))
        == QLatin1String("ko");
    for (int i = 0; i < 3; ++i)
        m_pages[size_t(i)] = new CInterestPage(this, i);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// ClearList unregisters through m_pLink, so it must run before the own link is deleted. A link
// that was supplied from elsewhere is not deleted here, because m_pOwnLink is set only when Create
// makes one.
CWatchListCtrl::~CWatchListCtrl()
{
    if (m_hWnd)
        KillTimer(m_hWnd, kFlashTimer);
    ClearList();
    for (CInterestPage*& page : m_pages) {
        delete page;
        page = nullptr;
    }
    delete dynamic_cast<CWatchDataWnd*>(m_pOwnLink);
    m_pOwnLink = nullptr;
    DetachWindow();
}

// Slot i holds the colour of sign i + 1. Sign 3 has no case in SignColorId and so gets its default
// colour.
void CWatchListCtrl::LoadSignColors()
{
    const QString signs = QStringLiteral("12345");
    for (int i = 0; i < 5; ++i)
        m_signColors[size_t(i)].FromID(watchlist::SignColorId(signs.at(i)));
}

// A sign outside '1' to '5', a null one included, falls back to index 2, the colour of '3'. Sign
// '5' gives index 4.
QColor CWatchListCtrl::SignColor(QChar sign) const
{
    const int index = sign.unicode() >= '1' && sign.unicode() <= '5' ? sign.unicode() - '1' : 2;
    return m_signColors[size_t(index)].GetQColor();
}

QString CWatchListCtrl::Tr(const QString& text) const
{
    return I18NScreen(text);
}

// Registers what scripts and the designer can reach by name. The format given with a method states
// its argument types, "is" being an integer and then a string, and has to agree with the format
// the method itself passes to Begin.
void CWatchListCtrl::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    const QString category = QStringLiteral("Interest Group");
    AddProperty(QStringLiteral("GridCount"), category, QStringLiteral("i"), 1, &CWatchListCtrl::getGridCount,
                &CWatchListCtrl::setGridCount, QStringLiteral("Grid Count"));
    AddProperty(QStringLiteral("RowCount"), category, QStringLiteral("i"), 1, &CWatchListCtrl::getRowCount,
                &CWatchListCtrl::setRowCount, QStringLiteral("Row Count"));
    AddProperty(QStringLiteral("ColumnInfos"), category, QStringLiteral("s"), 1, &CWatchListCtrl::getColumnInfos,
                &CWatchListCtrl::setColumnInfos, QStringLiteral("Column Informations"));
    AddProperty(QStringLiteral("IsDesignTime"), category, QStringLiteral("i"), 1, &CWatchListCtrl::getIsDesignTime,
                &CWatchListCtrl::setIsDesignTime, QStringLiteral("Determine DesignTime or Not"));
    // There is no setter, so scripts can only read this one.
    AddProperty(QStringLiteral("ControlKeyPressed"), category, QStringLiteral("i"), 2,
                &CWatchListCtrl::getControlKeyPressed, nullptr, QStringLiteral("Determine Control Key Pressed"));
    AddProperty(QStringLiteral("OrderedInterestGroupList"), category, QStringLiteral("s"), 1,
                &CWatchListCtrl::getOrderedInterestGroupList, &CWatchListCtrl::setOrderedInterestGroupList,
                QStringLiteral("Ordered Interest Group List (volatile)"));
    AddProperty(QStringLiteral("KeepValue"), category, QStringLiteral("s"), 1, &CWatchListCtrl::getKeepValue,
                &CWatchListCtrl::setKeepValue, QStringLiteral("Keep Value"));
    AddMethod(QStringLiteral("SetItems"), QStringLiteral("(count, str)"), QStringLiteral("is"),
              &CWatchListCtrl::fnSetItems, QStringLiteral("Set Interest Group Items"));
    AddMethod(QStringLiteral("ItemChanged"), QStringLiteral("(count, str)"), QStringLiteral("is"),
              &CWatchListCtrl::fnItemChanged, QStringLiteral("On Interest Group Item Changed"));
    AddMethod(QStringLiteral("FitWindow"), QStringLiteral("(left, top)"), QStringLiteral("ii"),
              &CWatchListCtrl::fnFitWindow, QStringLiteral("Fit Window Size to full client area"));
    AddMethod(QStringLiteral("BeginLoad"), QStringLiteral("()"), QString(), &CWatchListCtrl::fnBeginLoad,
              QStringLiteral("Notify form being load"));
    AddMethod(QStringLiteral("EndLoad"), QStringLiteral("()"), QString(), &CWatchListCtrl::fnEndLoad,
              QStringLiteral("Notify form end load"));
    // The event signatures are kept as the designer has always listed them.
    AddEvent(QStringLiteral("OnInterestGroupMenu"), QStringLiteral("(self, sItemNo, sAction)"),
             QStringLiteral("Invoked when context menu clicked"));
    AddEvent(QStringLiteral("OnInsertItem"), QStringLiteral("(self, sItemNo, sCode"),
             QStringLiteral("Invoked when context menu [insert stock] clicked"));
    AddEvent(QStringLiteral("OnChangeItem"), QStringLiteral("(self, sItemNo, sNewCode"),
             QStringLiteral("Invoked when context menu [change stock] clicked"));
    AddEvent(QStringLiteral("OnDeleteItem"), QStringLiteral("(self, sItemNo"),
             QStringLiteral("Invoked when context menu [delete stock] clicked"));
    AddEvent(QStringLiteral("OnInsertBlank"), QStringLiteral("(self, sItemNo"),
             QStringLiteral("Invoked when context menu [insert blank] clicked"));
    AddEvent(QStringLiteral("OnMoveItem"), QStringLiteral("(self, srcIndex, destIndex"),
             QStringLiteral("Invoked when item-row dropped from different row"));
    AddEvent(QStringLiteral("OnViewItem"), QStringLiteral("(self, sItemNo"),
             QStringLiteral("Invoked when context menu [View Current Price Stock] clicked"));
}

// Returns 1 on success and 0 when the parent handle has no widget. The order matters: the window
// is attached before the grids, the data link and the timer are set up, because the link is built
// on m_hWnd. The columns are rebuilt before the pages are emptied and laid out.
int CWatchListCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    if (form)
        SetScript(form->GetScript());
    // A repeated call first gives up the window of the earlier one.
    if (m_hWnd)
        DetachWindow();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, "CWatchListCtrl", CLog::LOG_ERROR);
        CLog::Log("Cannot Create WatchListCtrl");
        return 0;
    }
    m_hParentWnd = parent;
    SetControlId(short(id));
    setParent(holder);
    setGeometry(m_rcReal.GetRect().ToQRect());
    AttachWindow(this, this, GetClassNameW());
    show();
    for (CInterestPage* page : m_pages) {
        page->CreateGrid(this, form, id);
        page->SetRows(m_nRowCount);
    }
    // Until now resizeEvent returns at once, which it must, since setGeometry and show above can
    // trigger it before the first page has a grid.
    m_bCreated = true;
    if (form) {
        m_rcDesignForm = form->GetDesignFormRect();
        m_pApplication = form->GetApplication();
    }
    // A link that is already set is kept. Otherwise the control makes its own and remembers it in
    // m_pOwnLink for the destructor.
    if (!m_pLink) {
        auto* hub = new CWatchDataWnd(m_hWnd);
        hub->Create(m_hWnd, form, 9999);
        m_pOwnLink = hub;
        m_pLink = hub;
    }
    RebuildColumns();
    for (CInterestPage* page : m_pages)
        page->EmptyAll();
    // Set only around the first layout, the fitting of the frame and the start of the timer.
    m_bCreating = true;
    LayoutPages();
    FitFrame(false);
    LayoutPages();
    StartFlashTimer();
    m_bCreating = false;
    return 1;
}

LRESULT CWatchListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Reports the background as erased, so that the default handling does not do it.
    case WM_ERASEBKGND:
        return 1;
    case WM_TIMER:
        if (wParam == kFlashTimer)
            OnFlashTimer();
        return 0;
    // The timer goes with its window, and the state -1 records that none is running.
    case WM_DESTROY:
        KillTimer(m_hWnd, kFlashTimer);
        m_nTimerState = -1;
        return 0;
    case WM_WATCH_RQ_DATA:
        return OnRecvRQData(wParam, lParam);
    case WM_WATCH_REAL_DATA:
        return OnRecvRealData(wParam, lParam);
    // wParam carries a pointer to a QString. The text is copied into the event arguments, so the
    // string has to stay alive only until this message has been handled.
    case WM_WATCH_VIEW_ITEM:
        if (const auto* position = reinterpret_cast<const QString*>(wParam))
            FireListEvent(QStringLiteral("OnViewItem"), {*position});
        return 0;
    default:
        return DefWindowProc(m_hWnd, message, wParam, lParam);
    }
}

void CWatchListCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_nIsDesignTime)
        painter.fillRect(rect(), QColor(200, 200, 200));
}

void CWatchListCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Sizes that arrive during a fit are ignored, so that the fit does not set off another layout
    // of its own.
    if (!m_bCreated || m_bFitting)
        return;
    CInterestGrid* first = m_pages[0]->GetGrid();
    // The first page's base rectangle is set once, as an equal share of the width: 900 wide with 3
    // grids gives 300. Later resizes keep it and only lay the pages out again.
    if (first->m_rcBase.isEmpty()) {
        first->m_rcBase = QRect(0, 0, width() / m_nGridCount, height());
        first->setGeometry(first->m_rcBase);
    }
    LayoutPages();
}

void CWatchListCtrl::OnThemeChanged()
{
    CCtrlBindableBase::OnThemeChanged();
    // The sign colours are cached, so they must be reloaded before the pages apply them and
    // repaint.
    LoadSignColors();
    for (CInterestPage* page : m_pages)
        page->ApplyColors();
    RefreshAll();
}

int CWatchListCtrl::getIsDesignTime(QString& out)
{
    return ReturnInt(out, m_nIsDesignTime);
}

int CWatchListCtrl::setIsDesignTime(const QString& text)
{
    // A text that is not a number counts as 0, which is run time.
    m_nIsDesignTime = text.trimmed().toInt();
    update();
    return 1;
}

int CWatchListCtrl::getControlKeyPressed(QString& out)
{
    // Asks for the state of the keyboard at this moment, not the one delivered with the last
    // event, so a script gets a current answer at any time.
    return ReturnInt(out, (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) ? 1 : 0);
}

bool CWatchListCtrl::Begin(void* args, const QString& format, QVariantList& values)
{
    return ParseArgs(args, format, values, "CWatchListCtrl") != 0;
}

// Without a window nothing is changed and 0 is returned. The count decides how many rows are made,
// not the number of pieces in the string.
int CWatchListCtrl::fnSetItems(void* args, const QString&, void*&)
{
    if (!m_hWnd)
        return 0;
    QVariantList values;
    if (!Begin(args, QStringLiteral("is"), values))
        return 0;
    SetItems(values.value(0).toInt(), values.value(1).toString());
    return 1;
}

// Second half of an edit. The menu or a drag has stored the command in m_pending and fired an
// event, and the script answers by calling this. The change comes from m_pending alone; the
// arguments are parsed but their values are not used.
int CWatchListCtrl::fnItemChanged(void* args, const QString&, void*&)
{
    if (!m_hWnd)
        return 0;
    ApplyPendingCommand();
    QVariantList values;
    if (!Begin(args, QStringLiteral("is"), values))
        return 0;
    // Painting is held back so that the grids do not show the list while its positions are being
    // rebuilt.
    for (CInterestPage* page : m_pages)
        page->GetGrid()->EnableUpdate(FALSE);
    Distribute();
    for (CInterestPage* page : m_pages)
        page->GetGrid()->EnableUpdate(TRUE);
    RefreshAll();
    if (m_pending.id == CmdMove) {
        // With 20 rows per page a destination of 25 becomes 24, which is page 1, row 4. A
        // destination of 0 becomes -1 and leaves the grids where they are.
        const int destination = m_pending.destination - 1;
        const int pageIndex = destination >= 0 ? destination / m_nRowCount : -1;
        const int row = destination >= 0 ? destination % m_nRowCount : -1;
        if (pageIndex >= 0 && pageIndex < 3 && row >= 0) {
            CInterestGrid* grid = m_pages[size_t(pageIndex)]->GetGrid();
            // The page may have fewer rows than m_nRowCount, so the row is held to the last one
            // present.
            grid->GotoRow(qMin<long>(row, grid->GetNumberRows() - 1));
        }
    }
    return 1;
}

int CWatchListCtrl::fnFitWindow(void* args, const QString&, void*&)
{
    QVariantList values;
    // The two numbers are only checked for form, and the fit does not depend on them.
    if (!Begin(args, QStringLiteral("ii"), values))
        return 0;
    FitFrame(true);
    return 1;
}

// Opens a bracket that fnEndLoad closes: the form stays at a fixed size while m_bLoading is set.
int CWatchListCtrl::fnBeginLoad(void*, const QString&, void*&)
{
    m_bLoading = true;
    SetResizeType(RESIZE_FIXED);
    return 1;
}

int CWatchListCtrl::fnEndLoad(void*, const QString&, void*&)
{
    m_bLoading = false;
    SetResizeType(RESIZE_NOT_SPECIFIED);
    return 1;
}

void CWatchListCtrl::SetResizeType(int type)
{
    if (m_pFormCtrl)
        m_pFormCtrl->SetResizeType(e_ResizeType(type));
}

// Each argument is passed as text, with one 's' in the format for each: an index and a code give
// "ss". Handlers therefore receive indexes as strings.
void CWatchListCtrl::FireListEvent(const QString& name, const QVariantList& args)
{
    QVariantList texts;
    QString format;
    for (const QVariant& arg : args) {
        texts.append(arg.toString());
        format += QLatin1Char('s');
    }
    EventCallV(name, nullptr, format, texts, true);
}
