// The menu bar: its items, the ".cmb" file they come from, the accordion and the mouse.
#include "FormControls/StdMenuBarCtrl.h"

#include "CommonKit/UtilFunc.h"
#include "ControlLog.h"
#include "CtrlWindowOps.h"
#include "IniFolder.h"
#include "LogService/Log.h"
#include "MemberProperty.h"
#include "MenuBarWindow.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

#include <QFile>

using namespace formcontrols;

namespace {

// A ".cmb" line is read in pieces of at most this many bytes (a 512-byte buffer with its
// terminating zero); a longer line counts as several lines.
constexpr qsizetype kMenuLinePiece = 511;
constexpr QChar kMenuCodeEnd = QChar(0x7F);
// Items are this many units high.
constexpr int kMenuItemHeight = 30;

bool isTopLevel(const QString& level)
{
    return level == QLatin1String("1");
}

} // namespace

CStdMenuBarCtrl::CStdMenuBarCtrl()
{
    DefineClass(QStringLiteral("{9DB9C930-112F-4CB5-A442-25EE83540772}"), QStringLiteral("Standard.MenuBarCtrl.1"));
    m_bIgnoreRMenu = 1;
    m_nMargin = int(3 * CMemoryImpl::m_fdpi);
    OnThemeChanged();
}

CStdMenuBarCtrl::~CStdMenuBarCtrl()
{
    RemoveAll();
    DeleteWindow();
}

void CStdMenuBarCtrl::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    using C = CStdMenuBarCtrl;
    const QString look = QStringLiteral("Appearance");
    AddMemberProperty(*this, "ForeOverColor", look, "s", 13, &C::m_clrForeOver, &C::ReDraw);
    AddMemberProperty(*this, "BackOverColor", look, "s", 13, &C::m_clrBackOver, &C::ReDraw);
    AddMemberProperty(*this, "BoardOverColor", look, "s", 13, &C::m_clrBoardOver, &C::ReDraw);
    AddMemberProperty(*this, "ForeDownColor", look, "s", 13, &C::m_clrForeDown, &C::ReDraw);
    AddMemberProperty(*this, "BackDownColor", look, "s", 13, &C::m_clrBackDown, &C::ReDraw);
    AddMemberProperty(*this, "BoardDownColor", look, "s", 13, &C::m_clrBoardDown, &C::ReDraw);
    AddMemberProperty(*this, "ForeSelectColor", look, "s", 13, &C::m_clrForeSelect, &C::ReDraw);
    AddMemberProperty(*this, "BackSelectColor", look, "s", 13, &C::m_clrBackSelect, &C::ReDraw);
    AddMemberProperty(*this, "BoardSelectColor", look, "s", 13, &C::m_clrBoardSelect, &C::ReDraw);
    AddProperty("DataFile", QStringLiteral("Data"), "i", 16,
                CMemoryImpl::GetValue2(QStringLiteral("Directory"), QStringLiteral("Ini")),
                "Cmb Files (*.cmb)|*.cmb|INI Files (*.ini)|*.ini|All Files (*.*)|*.*||", &C::getDataFile,
                &C::setDataFile, "Data File");
    AddMethod("InsertMenu", "(parentcode, code, name)", "sss", &C::fnInsertMenu, "Add Menu");
    AddEvent("OnClick", "(self, code, name)", "Invoked when menu is clicked");
}

// ---- window

QWidget* CStdMenuBarCtrl::GetMenuWindow() const
{
    return m_pWindow.data();
}

void CStdMenuBarCtrl::DeleteWindow()
{
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

int CStdMenuBarCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    DeleteWindow();
    QWidget* holder = BeginCreate(*this, parent, form, id, kMenuBarLogSource);
    if (!holder)
        return 0;
    auto* window = new CMenuBarWindow(this, holder);
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::NoFocus);
    window->setGeometry(m_rcReal.GetRect().ToQRect());
    m_pWindow = window;
    ApplyFont(window, m_ZoomFont);
    AttachWindow(window, this);
    window->setVisible(m_bShow || IsDesignMode());
    return 1;
}

LRESULT CStdMenuBarCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

void CStdMenuBarCtrl::AfterLoad()
{
    m_bLoaded = 1;
    LoadData();
    RePaint(1);
}

void CStdMenuBarCtrl::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBase::OnParentZoom(zoom);
    m_Zoom = zoom;
}

void CStdMenuBarCtrl::OnThemeChanged()
{
    ReDraw();
    m_clrForeOver.FromID(128);
    m_clrBackOver.FromID(129);
    m_clrBoardOver.FromID(130);
    m_clrForeDown.FromID(131);
    m_clrBackDown.FromID(132);
    m_clrBoardDown.FromID(133);
    m_clrForeNormal.FromID(134);
    m_clrBackNormal.FromID(135);
    m_clrBoardNormal.FromID(136);
    m_clrForeSelect.FromID(137);
    m_clrBackSelect.FromID(138);
    m_clrBoardSelect.FromID(139);
    // A disabled control draws its top-level items in the base's disabled colours.
    m_Color9.FromID(140);
    m_Color8.FromID(141);
    m_Color7.FromID(142);
    m_clrSubFore.FromID(143);
    m_clrSubBack.FromID(144);
    m_clrSubForeOver.FromID(146);
    m_clrSubBackOver.FromID(147);
}

int CStdMenuBarCtrl::setWidth(const QString& text)
{
    m_rcReal.m_dRight = m_rcReal.Left() + CUtilFunc::ToInt(text);
    if (m_bLoaded)
        RePaint(1);
    return 1;
}

int CStdMenuBarCtrl::setHeight(const QString& text)
{
    m_rcReal.m_dBottom = m_rcReal.Top() + CUtilFunc::ToInt(text);
    if (m_bLoaded)
        RePaint(1);
    return 1;
}

// ---- items

int CStdMenuBarCtrl::GetCountMenu() const
{
    const qsizetype count = m_arrRect.size();
    if (m_arrShow.size() != count || m_arrLevel.size() != count || m_arrName.size() != count ||
        m_arrCode.size() != count)
        return -1;
    return int(count);
}

void CStdMenuBarCtrl::RemoveAll()
{
    m_arrRect.clear();
    m_arrShow.clear();
    m_arrLevel.clear();
    m_arrName.clear();
    m_arrCode.clear();
}

void CStdMenuBarCtrl::AppendItem(const QString& level, const QString& code, const QString& name)
{
    m_arrRect.append(CRealRect());
    m_arrShow.append(isTopLevel(level) ? QStringLiteral("1") : QStringLiteral("0"));
    m_arrLevel.append(level);
    m_arrName.append(name);
    m_arrCode.append(code);
}

void CStdMenuBarCtrl::LoadData()
{
    if (!m_pWindow)
        return;
    RemoveAll();
    const QString path = ResolvePath(QStringLiteral("%1\\%2").arg(IniFolder(), m_strDataFile));
    // Only ".cmb" files hold menus; any other file leaves the menu empty.
    if (m_strDataFile.right(3).compare(QLatin1String("cmb"), Qt::CaseInsensitive) == 0)
        LoadCmbFile(path);
}

int CStdMenuBarCtrl::LoadCmbFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Read as text: a CR before a line feed is not part of the line.
    const QByteArray bytes = file.readAll().replace("\r\n", "\n");
    for (qsizetype from = 0; from < bytes.size();) {
        const qsizetype feed = bytes.indexOf('\n', from);
        const qsizetype end = std::min(feed < 0 ? bytes.size() : feed + 1, from + kMenuLinePiece);
        const QString line = FromAnsi(bytes.mid(from, end - from), GetACP());
        from = end;
        if (CUtilFunc::ToInt(line) < 0)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString level = equals < 0 ? QString() : line.left(equals);
        const qsizetype codeEnd = line.indexOf(kMenuCodeEnd, equals + 1);
        const qsizetype lineEnd = line.indexOf(QLatin1Char('\n'));
        QString code;
        QString name;
        if (codeEnd >= 0) {
            code = line.mid(equals + 1, codeEnd - equals - 1);
            if (lineEnd > codeEnd)
                name = line.mid(codeEnd + 1, lineEnd - codeEnd - 1);
        } else if (lineEnd >= 0) {
            name = line.left(lineEnd);
        }
        AppendItem(level, code, name);
    }
    return 1;
}

void CStdMenuBarCtrl::SelectMenu(int i)
{
    const int count = GetCountMenu();
    if (i < 0 || i >= count || !isTopLevel(m_arrLevel[i]))
        return;
    for (int j = i + 1; j < count && !isTopLevel(m_arrLevel[j]); ++j)
        m_arrShow[j] = m_arrShow[j] == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
}

void CStdMenuBarCtrl::ResizeHeight()
{
    const int count = GetCountMenu();
    int y = m_nMargin;
    bool firstChild = true;
    for (int i = 0; i < count; ++i) {
        CRealRect& rect = m_arrRect[i];
        if (m_arrShow[i] == QLatin1String("0")) {
            rect.m_dRight = rect.m_dLeft;
            rect.m_dBottom = rect.m_dTop;
            continue;
        }
        const bool top = isTopLevel(m_arrLevel[i]);
        if (!top) {
            // Further children share a border line with the child above.
            if (firstChild)
                firstChild = false;
            else
                y -= m_nMargin;
        }
        rect.SetRect(m_nMargin, y, m_rcReal.Width() - 2 * m_nMargin, y + kMenuItemHeight);
        y = rect.Bottom() + m_nMargin - 1;
        if (top)
            firstChild = true;
    }
}

void CStdMenuBarCtrl::RePaint(int relayout)
{
    if (relayout)
        ResizeHeight();
    if (m_pWindow)
        m_pWindow->repaint();
}

// ---- mouse

int CStdMenuBarCtrl::HitItem(int x, int y, bool shownOnly) const
{
    const int count = GetCountMenu();
    for (int i = 0; i < count; ++i) {
        if (shownOnly && m_arrShow[i] == QLatin1String("0"))
            continue;
        CRealRect zoomed(m_arrRect[i]);
        zoomed.AdjustZoom(m_Zoom);
        if (zoomed.PtInRect(CPoint(x, y)))
            return i;
    }
    return -1;
}

void CStdMenuBarCtrl::OnMouseMove(int x, int y)
{
    if (!m_bTracking) {
        m_bTracking = 1;
        RePaint(0);
    }
    const int hover = HitItem(x, y, true);
    if (hover != m_nHover) {
        m_nHover = hover;
        RePaint(0);
    }
}

void CStdMenuBarCtrl::OnMouseLeave()
{
    m_bPressed = 0;
    m_bTracking = 0;
    RePaint(0);
}

void CStdMenuBarCtrl::OnLButtonDown(int x, int y)
{
    // A click that comes while the handler of an earlier one still runs (a modal dialog
    // of the script, say) is dropped.
    if (m_bBusy)
        return;
    m_bBusy = 1;
    m_bPressed = 1;
    const int i = HitItem(x, y, false);
    if (i >= 0) {
        SelectMenu(i);
        ResizeHeight();
        const bool changed = m_nSelected != i;
        m_nSelected = i;
        if (changed)
            RePaint(0);
        // The handler may close the screen: the control is gone when its window is.
        const QPointer<QWidget> alive = m_pWindow;
        EventCallV(QStringLiteral("OnClick"), nullptr, QStringLiteral("ss"), {m_arrCode[i], m_arrName[i]}, true);
        if (!alive)
            return;
    }
    m_bBusy = 0;
}

void CStdMenuBarCtrl::OnLButtonUp()
{
    m_bPressed = 0;
    RePaint(0);
}

// ---- script

int CStdMenuBarCtrl::fnInsertMenu(void* args, const QString& format, void*&)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, kMenuBarLogSource))
        return 0;
    const QString parent = v.value(0).toString().trimmed();
    const QString code = v.value(1).toString();
    const QString name = v.value(2).toString();
    const int count = GetCountMenu();
    int at = -1;
    for (int i = 0; i < count && at < 0; ++i) {
        if (m_arrCode[i] == parent && isTopLevel(m_arrLevel[i]))
            at = i;
    }
    if (at < 0)
        return 0;
    // The new child is shown exactly when the parent's group is open.
    const int next = at + 1;
    const QString shown =
        next < count && m_arrLevel[next] == QLatin1String("2") ? m_arrShow[next] : QStringLiteral("0");
    m_arrRect.insert(next, CRealRect());
    m_arrShow.insert(next, shown);
    m_arrLevel.insert(next, QStringLiteral("2"));
    m_arrName.insert(next, IsRunMode() ? I18NScreen(name) : name);
    m_arrCode.insert(next, code);
    m_nSelected = -1;
    m_nHover = -1;
    m_bPressed = 0;
    m_bTracking = 0;
    RePaint(1);
    return 1;
}

int CStdMenuBarCtrl::getDataFile(QString& out)
{
    return ReturnStr(out, m_strDataFile);
}

int CStdMenuBarCtrl::setDataFile(const QString& text)
{
    m_strDataFile = text;
    if (m_pWindow && m_pFormCtrl) {
        LoadData();
        RePaint(1);
    }
    return 1;
}
