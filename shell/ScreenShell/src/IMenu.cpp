/*
 * Builds a menu bar from a QMenu: each top-level entry becomes a caption with its own popup, and
 * captions that do not fit give way to a chevron. LoadFromMenu copies the source into popups,
 * LayoutItems places the captions side by side, and RecalcFit finds the first one to hide.
 * Captions, rectangles and m_arrPopups share one index, whereas m_arrAllPopups also holds the
 * submenus and is the list used for deleting, theming and checking.
 */
#include "ScreenShell/IMenu.h"

#include "Memory/MemoryImpl.h"
#include "ResourceStore/MenuXP.h"

#include <QAction>
#include <QFontMetrics>

namespace {

constexpr int kMenuChevronBitmap = 126;
constexpr int kMenuTextColor = 228;
constexpr int kMenuFirstSlotColor = 226;
constexpr int kMenuCaptionFont = 15;
// Width added to a caption's text, and the chevron cell without its bitmap.
constexpr int kMenuCaptionPadding = 27;
const QSize kMenuDefaultChevron(19, 10);
constexpr int kMenuMaxCaption = 1024;

} // namespace

CIMenu::CIMenu(QWidget* parent, HWND owner)
    : QWidget(parent)
    , m_hOwner(owner)
{
    m_hWnd.Create(this, this);
    setMouseTracking(true);
    // Tells Qt not to clear the background, so painting has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    LoadResources();
    m_font.FromID(kMenuCaptionFont, 100.0 * CMemoryImpl::m_fdpi);
}

CIMenu::~CIMenu()
{
    // Detached first, so that the event filter no longer reaches this bar while its popups are
    // deleted.
    RemoveHook();
    ClearMenus();
}

void CIMenu::LoadResources()
{
    m_clrText.FromID(kMenuTextColor);
    for (int slot = 0; slot < 9; ++slot)
        m_colors[slot].FromID(kMenuFirstSlotColor + slot);
    // Three cells side by side: normal, hover, pressed.
    if (m_bmpChevron.FromID(kMenuChevronBitmap))
        m_szChevron = QSize(m_bmpChevron.GetWidth() / 3, m_bmpChevron.GetHeight());
    else
        m_szChevron = kMenuDefaultChevron;
}

void CIMenu::ApplyTheme()
{
    LoadResources();
    for (CMenuXP* popup : std::as_const(m_arrAllPopups))
        ApplyPopupColors(popup);
    // The new theme's chevron may have another width, which changes how many captions fit. The
    // caption rectangles stay valid because the font is not reloaded.
    RecalcFit();
    update();
}

void CIMenu::ApplyPopupColors(CMenuXP* popup) const
{
    const auto color = [](int id) {
        CColorRes res;
        res.FromID(id);
        return res.GetColor();
    };
    popup->SetBackColor(color(235));
    popup->SetSelectedBarColor(color(237));
    popup->SetTextColor(color(236));
    popup->SetSelectedTextColor(color(238));
    popup->SetIconAreaColor(color(239));
    popup->SetSeparatorColor(color(240));
}

CMenuXP* CIMenu::GetPopup(int index) const
{
    // An index outside the list, -1 included, gives null.
    return m_arrPopups.value(index);
}

void CIMenu::ClearMenus()
{
    if (m_pShown)
        m_pShown->close();
    m_pShown = nullptr;
    // The members are emptied before the popups are deleted, so code that runs during the deletion
    // finds no half-deleted popup in them.
    const QList<CMenuXP*> popups = m_arrAllPopups;
    m_arrAllPopups.clear();
    m_arrPopups.clear();
    qDeleteAll(popups);
    m_arrCaptions.clear();
    m_arrRects.clear();
    m_nFirstHidden = -1;
    m_rcChevron = QRect();
    m_nHot = m_nOpen = m_nPending = -1;
}

CMenuXP* CIMenu::NewPopup()
{
    auto* popup = new CMenuXP(this);
    popup->SetFont(m_font.GetFont());
    ApplyPopupColors(popup);
    m_arrAllPopups.append(popup);
    return popup;
}

void CIMenu::LoadFromMenu(QMenu* source)
{
    // A null source therefore leaves an empty bar, and the hook is not installed for it.
    ClearMenus();
    if (!source) {
        update();
        return;
    }
    for (QAction* entry : source->actions()) {
        if (entry->isSeparator())
            continue;
        CMenuXP* popup = NewPopup();
        // An entry without a submenu still gets an empty popup, which keeps popup and caption
        // indexes equal.
        m_arrPopups.append(popup);
        m_arrCaptions.append(entry->text().left(kMenuMaxCaption));
        if (QMenu* submenu = entry->menu())
            FillPopup(popup, submenu, true);
    }
    update();
    if (!m_arrCaptions.isEmpty())
        LayoutItems();
    InstallHook();
}

void CIMenu::FillPopup(CMenuXP* target, QMenu* source, bool withSubmenus)
{
    const QList<QAction*> entries = source->actions();
    for (int j = 0; j < entries.size(); ++j) {
        QAction* entry = entries.at(j);
        if (QMenu* submenu = entry->menu()) {
            // One level of submenus; deeper ones are left out.
            if (!withSubmenus)
                continue;
            // The child joins m_arrAllPopups through NewPopup but not m_arrPopups, as it has no
            // caption on the bar.
            CMenuXP* child = NewPopup();
            target->InsertMenuX(UINT(j), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(static_cast<QMenu*>(child)),
                                entry->text());
            FillPopup(child, submenu, false);
            continue;
        }
        if (entry->isSeparator()) {
            target->AppendMenuX(MF_SEPARATOR, 0);
            continue;
        }
        // A grayed entry is left out; one that is also checked is not merely grayed.
        if (!entry->isEnabled() && !entry->isChecked())
            continue;
        // The command id is the action's data. Missing data or data that is not a number reads as
        // 0, and such an entry becomes a separator, as does one whose text is a single dash.
        const int id = entry->data().toInt();
        const QString text = id == 0 ? QStringLiteral("-") : entry->text();
        if (text == QLatin1String("-"))
            target->AppendMenuX(MF_SEPARATOR, 0);
        else
            target->AppendMenuX(MF_STRING | (entry->isChecked() ? MF_CHECKED : 0), UINT_PTR(UINT(id)), text);
    }
}

void CIMenu::CheckCommand(UINT id, bool checked)
{
    // A command may sit in a submenu or in several popups, so all of them are told.
    for (CMenuXP* popup : std::as_const(m_arrAllPopups))
        popup->CheckMenuItem(id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void CIMenu::LayoutItems()
{
    // Without an area the old rectangles stay; the next move or resize event lays the captions out
    // again.
    if (rect().isEmpty())
        return;
    const QFontMetrics metrics(m_font.GetFont());
    const int top = 2;
    const int height = qMax(0, this->height() - 4);
    m_arrRects.clear();
    int left = 0;
    for (const QString& caption : std::as_const(m_arrCaptions)) {
        // A text 40 wide takes 67, so the next caption starts at 67. Captions that do not fit get
        // rectangles too, and Fits sorts them out.
        const int width = metrics.horizontalAdvance(caption) + kMenuCaptionPadding;
        m_arrRects.append(QRect(left, top, width, height));
        left += width;
    }
    RecalcFit();
    update();
}

int CIMenu::ChevronWidth() const
{
    return m_szChevron.width();
}

bool CIMenu::Fits(int index) const
{
    if (index < 0 || index >= m_arrRects.size())
        return false;
    const QRect& r = m_arrRects.at(index);
    // Room for the chevron is required of every caption, even the last. In a bar 200 wide with a
    // chevron of 19, a caption ending at 180 fits and one ending at 181 does not.
    return r.x() + r.width() + ChevronWidth() < width();
}

void CIMenu::RecalcFit()
{
    m_nFirstHidden = -1;
    // Captions run left to right, so once one does not fit, those after it do not either.
    for (int i = 0; i < m_arrRects.size(); ++i) {
        if (!Fits(i)) {
            m_nFirstHidden = i;
            break;
        }
    }
    if (m_nFirstHidden == -1) {
        m_rcChevron = QRect();
        return;
    }
    const int chevronWidth = int(ChevronWidth() * CMemoryImpl::m_fdpi);
    // In a bar 200 wide at scale 1, a chevron of 19 starts at 181 and is moved to 179, 6 down from
    // the top.
    m_rcChevron = QRect(width() - chevronWidth, 0, chevronWidth, height()).translated(-2, 6);
}

// Gives a caption's index, kChevron, or -1 for neither. The loop ends at the first caption that
// does not fit, so a hidden one cannot be hit under the chevron.
int CIMenu::ItemFromPoint(const QPoint& point) const
{
    for (int i = 0; i < m_arrRects.size() && Fits(i); ++i) {
        if (m_arrRects.at(i).contains(point))
            return i;
    }
    if (!m_rcChevron.isEmpty() && m_rcChevron.contains(point))
        return kChevron;
    return -1;
}

bool CIMenu::PreTranslateMsg(MSG*)
{
    return false;
}

void CIMenu::moveEvent(QMoveEvent*)
{
    LayoutItems();
}

void CIMenu::resizeEvent(QResizeEvent*)
{
    LayoutItems();
}
