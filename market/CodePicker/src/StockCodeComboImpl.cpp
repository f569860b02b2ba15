// The stock-code picker: construction, properties, windows and their layout.
#include "CodePicker/StockCodeComboImpl.h"

#include "CodeItemDelegate.h"
#include "CodePicker/ACListWnd.h"
#include "CodePicker/CodeFindButton.h"
#include "CodePicker/CodeNameText.h"
#include "LogService/Log.h"
#include "PickerLog.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/PreTranslateChain.h"
#include "platform/SystemMetrics.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

// Only names the bindable field and the class; the widgets beside the combo come with Create(), so
// a picker can hold properties before it has a window.
CStockCodeComboImpl::CStockCodeComboImpl()
{
    AddBindable(QStringLiteral("Selected"), 1);
    DefineClass(QStringLiteral("{ABB53AD9-B439-4B7B-A761-9FC70D78B383}"), QStringLiteral("StockCodeCombo.Stock.1"));
}

CStockCodeComboImpl::~CStockCodeComboImpl()
{
    DeleteWindows();
}

void CStockCodeComboImpl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const QString combo = QStringLiteral("Combo");
    using C = CStockCodeComboImpl;
    AddProperty("MaxLen", combo, "i", 1, &C::getMaxLen, &C::setMaxLen, "Max Length");
    AddProperty("AutoHScroll", combo, "b", 2, &C::getAutoHScroll, &C::setAutoHScroll, "Auto History");
    AddProperty("ItemHeight", combo, "i", 1, &C::getItemHeight, &C::setItemHeight, "Item Height");
    AddEvent("OnSelchange", "(self, strKey)", "Invoked when selection is changed");
    AddEvent("OnEnter", "(self)", "Invoked when enter key is pressed");
    AddEvent("OnKillFocus", "(self)", "Invoked when it lose focus");
}

int CStockCodeComboImpl::getMaxLen(QString& out)
{
    return ReturnInt(out, m_nMaxLen);
}

int CStockCodeComboImpl::setMaxLen(const QString& text)
{
    // Text that is no number gives 0.
    m_nMaxLen = text.toInt();
    return 1;
}

int CStockCodeComboImpl::getAutoHScroll(QString& out)
{
    return ReturnBool(out, m_bAutoHScroll);
}

int CStockCodeComboImpl::setAutoHScroll(const QString& text)
{
    m_bAutoHScroll = text.toInt();
    return 1;
}

int CStockCodeComboImpl::getItemHeight(QString& out)
{
    return ReturnInt(out, m_nItemHeight);
}

int CStockCodeComboImpl::setItemHeight(const QString& text)
{
    m_nItemHeight = text.toInt();
    // Before Create() there is no window to arrange; Create() ends with its own Layout() and picks
    // up the height then.
    if (m_hWnd)
        Layout();
    return 1;
}

int CStockCodeComboImpl::ItemHeightZoomed() const
{
    const double zoom = m_pFormCtrl ? m_pFormCtrl->GetZoomRate().m_dY : 1.0;
    // The zoomed height is cut to whole pixels, 15 at zoom 1.5 giving 22, and never falls below 1,
    // so that a tiny zoom or a height of 0 still leaves a row to draw.
    return std::max(1, int(m_nItemHeight * zoom));
}

// Runs at the start of each Create() as well as on destruction, so it must cope with windows that
// were never made; deleting null does nothing. The find button and the name text are children of
// the parent window, not of the picker, which therefore has to delete them itself.
void CStockCodeComboImpl::DeleteWindows()
{
    if (m_hWnd)
        CPreTranslateChain::Unregister(this);
    DetachWindow();
    delete m_pListWnd.data();
    delete m_pFindBtn.data();
    delete m_pNameText.data();
}

// Builds the picker inside the parent window and returns 1, or logs and returns 0 if the handle
// has no widget. Windows of an earlier call are removed first, so they are gone even when the call
// then fails. The button, the name text and the attached window must exist before Layout(), which
// skips what is missing.
int CStockCodeComboImpl::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    SetScript(form ? form->GetScript() : nullptr);
    DeleteWindows();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, kPickerLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create");
        return 0;
    }
    m_hParentWnd = parent;
    SetControlId(short(id));
    if (form && !IsImportCtrl())
        form->AdjustZoom(m_rcReal);
    setParent(holder);
    // Must come before the calls below that need the edit part: lineEdit() is null while the combo
    // is not editable, and a completer can only be set on an editable one.
    setEditable(true);
    // The picker does its own matching: no completion, and Enter never adds an item.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setItemDelegate(new CCodeItemDelegate(this));
    setEnabled(m_bEnable != 0);
    setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    QWidget::setFont(m_ZoomFont.GetFont());
    lineEdit()->installEventFilter(this);
    // textEdited reports the user's typing and not setEditText(), so a lookup that rewrites the
    // text does not come back in through OnEditChange().
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { OnEditChange(text); });
    // activated is sent for the user's choice and not for setCurrentIndex(), so Lookup() can move
    // the current row without causing another lookup.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) { OnSelChange(index); });
    // Only key presses of the Input pass reach PreTranslateKey(); all other events are answered
    // with false.
    CPreTranslateChain::Register(this, [this](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        if (pass != CPreTranslateChain::Pass::Input || event->type() != QEvent::KeyPress)
            return false;
        return PreTranslateKey(static_cast<QKeyEvent*>(event)->key());
    });

    m_pListWnd = new CACListWnd(this);
    m_pFindBtn = new CCodeFindButton(this, holder);
    m_pNameText = new CCodeNameText(this, holder);
    m_pFindBtn->setVisible(m_bShowFindBtn != 0);
    m_pNameText->setVisible(m_bShowNameText != 0);
    AttachWindow(this, this, QStringLiteral("ComboBox"));
    Layout();
    // Outside run mode the picker is shown even if its own visibility is off.
    setVisible(m_bShow || !IsRunMode());
    return 1;
}

// Shares out the control's rectangle from the right edge inwards: name text, find button, then the
// combo in what remains. At zoom 1 a span from 10 to 330 with a name 150 wide and a button 17 wide
// puts the name at 180, the button at 163 and leaves the combo 153. A hidden part takes no room.
void CStockCodeComboImpl::Layout()
{
    if (!m_hWnd)
        return;
    const CZoomRate zoom = m_pFormCtrl ? m_pFormCtrl->GetZoomRate() : CZoomRate();
    const CRect place = m_rcReal.GetRect();
    // The height comes from the item height and not from the stored rectangle; the 6 pixels on top
    // are not zoomed. An item height of 16 gives 22 at zoom 1.
    const int height = ItemHeightZoomed() + 6;
    int right = place.right;
    if (m_pNameText && m_bShowNameText) {
        const int width = int(m_nNameWidth * zoom.m_dX);
        right -= width;
        m_pNameText->setGeometry(right, place.top, width, height);
    }
    if (m_pFindBtn && m_bShowFindBtn) {
        const int width = int(GetSystemMetrics(SM_CXHTHUMB) * zoom.m_dX);
        right -= width;
        m_pFindBtn->setGeometry(right, place.top, width, height);
    }
    // If the name and the button use up the whole width, the combo gets width 0 rather than a
    // negative one.
    setGeometry(place.left, place.top, std::max(0, right - place.left), height);
    view()->update();
}

void CStockCodeComboImpl::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBase::OnParentZoom(zoom);
    // The rate is read again from the form, not taken from the argument.
    Layout();
}

void CStockCodeComboImpl::ReposWindow(const CRealRect& rect)
{
    m_rcReal = CRealRect(rect);
    Layout();
}

void CStockCodeComboImpl::GetRectForHitTest(RECT* rect)
{
    CCtrlBindableBase::GetRectForHitTest(rect);
    // The base class's bottom is replaced by one that follows the item height: 16 gives top + 22.
    rect->bottom = rect->top + m_nItemHeight + 6;
}

void CStockCodeComboImpl::GetGrapRectForHitTest(RECT* rect)
{
    CCtrlBindableBase::GetGrapRectForHitTest(rect);
    rect->bottom = rect->top + m_nItemHeight + 6;
}

// Lets window messages set and read the code. A text set this way takes the same path as any
// outside change, SetCodeText(), whose result is the message's result.
LRESULT CStockCodeComboImpl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT) {
        const auto* text = reinterpret_cast<const char16_t*>(lParam);
        return SetCodeText(text ? QString::fromUtf16(text) : QString());
    }
    if (message == WM_GETTEXTLENGTH)
        return currentText().size();
    if (message == WM_GETTEXT) {
        auto* buffer = reinterpret_cast<char16_t*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        const QString text = currentText();
        // One unit of the buffer is kept for the closing zero: with room for 4, "005930" is copied
        // as "005" and 3 is returned. The check for 0 above keeps this count from going negative.
        const qsizetype count = std::min<qsizetype>(text.size(), qsizetype(wParam) - 1);
        std::copy_n(text.utf16(), count, buffer);
        buffer[count] = 0;
        return count;
    }
    // A result of 1 tells the sender that the background needs no further erasing.
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

bool CStockCodeComboImpl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::FocusOut) {
        // The combo's own drop-down takes the focus for a while; that is no leaving.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            // The edit is tidied first, so a script handling OnKillFocus already finds an
            // incomplete code and its bound field emptied.
            OnEditKillFocus();
            OnKillFocus();
        }
    }
    return QComboBox::eventFilter(watched, event);
}
