// The code combo: construction, properties, window, binding, links and kept values.
#include "TradeControls/CodeCtrl.h"

#include "CodeCtrlLog.h"
#include "CodeCtrlWindow.h"
#include "CodeKeyRules.h"
#include "LiveDataHub/OpenDataWnd.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "ResourceStore/MenuXP.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IField.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QAbstractItemView>
#include <QLineEdit>

using namespace tradecontrols;

namespace {

const QString kCodeTextField = QStringLiteral("TextField");
constexpr int kCodeEditId = 9999;
constexpr int kButtonBitmapIds[] = {30, 31, 32, 33};

int codeFlag(const QString& text)
{
    return text.trimmed().toInt() != 0 ? 1 : 0;
}

} // namespace

CCodeCtrl::CCodeCtrl()
{
    m_nTextHeightBase = int(17 * CMemoryImpl::m_fdpi);
    m_nItemHeight = m_nTextHeightBase;
    m_nDefWidth = 170;
    m_nDefHeight = 195;
    m_nCountOfShowItem = 10;
    m_bKeepValue = 0;
    LoadThemeResources();
    // The code combo binds only its text, and keeps only its code.
    m_arrBindable.clear();
    m_mapBind.clear();
    m_strDefBindable.clear();
    AddBindable(kCodeTextField, 1);
    m_arrKeepValue.clear();
    AddKeepValue(QStringLiteral("Text"));
    m_pListMenu = std::make_unique<CMenuXP>();
    m_pGroupMenu = std::make_unique<CMenuXP>();
    m_pListMenu->AppendMenuX(MF_STRING | MF_CHECKED, kRecentCommand,
                             CMemoryImpl::I18N(QStringLiteral("core_CodeCtrl_Recent_Codelist")));
    DefineClass(QStringLiteral("{BF252E53-5389-47C1-AF84-645F583A1805}"), QStringLiteral("TradeControls.CodeCtrl.1"));
}

CCodeCtrl::~CCodeCtrl()
{
    DeleteCodeWindow();
}

void CCodeCtrl::LoadThemeResources()
{
    m_ForeColor.FromID(152);
    m_BackColor.FromID(153);
    m_hBackBrush = m_BackColor;
    m_clrSpinArrow.FromID(154);
    m_clrSpinArrowOver.FromID(155);
    m_clrSpinArrowDown.FromID(156);
    m_clrSpinFill.FromID(79);
    for (int i = 0; i < 4; ++i)
        m_bmpButtons[i].FromID(kButtonBitmapIds[i]);
}

void CCodeCtrl::DeleteCodeWindow()
{
    if (m_hPopupWnd && IsWindow(m_hPopupWnd))
        PostMessage(m_hPopupWnd, WM_CLOSE, 0, 0);
    m_hPopupWnd = 0;
    if (m_pDataWnd) {
        delete m_pDataWnd;
        m_pDataWnd = nullptr;
    }
    DetachWindow();
    delete m_pWindow.data();
    m_pWindow = nullptr;
}

void CCodeCtrl::InitTypeLibrary()
{
    CCtrlBindableBase::InitTypeLibrary();
    const QString look = QStringLiteral("Appearance");
    const QString combo = QStringLiteral("Combo");
    using C = CCodeCtrl;
    AddProperty("Text", look, "s", 1, &C::getText, &C::setText, "Text");
    AddProperty("CodeNmLabel", combo, "s", 1, &C::getCodeNmLabel, &C::setCodeNmLabel, "Use CodeName Label-");
    AddProperty("PointSpinNm", combo, "s", 1, &C::getPointSpinNm, &C::setPointSpinNm, "Use Spin Control for HogaPoint");
    AddProperty("UseCodeSearchBtn", combo, "b", 2, &C::getUseCodeSearchBtn, &C::setUseCodeSearchBtn,
                "Use code search button");
    AddProperty("UseHistoryBtn", combo, "b", 2, &C::getUseHistoryBtn, &C::setUseHistoryBtn, "Use history button");
    AddProperty("UseListBtn", combo, "b", 2, &C::getUseListBtn, &C::setUseListBtn, "Use list button");
    AddProperty("UseFavoriteBtn", combo, "b", 2, &C::getUseFavoriteBtn, &C::setUseFavoriteBtn, "Use favorite button");
    AddProperty("NoSearchOnPopup", combo, "b", 2, &C::getNoSearchOnPopup, &C::setNoSearchOnPopup,
                "Don't allow search on the popup");
    AddProperty("CodeDlgType", combo, "i", 3,
                "0. All\n1. SFEB\n2. SFECF\n3. Index\n4. Futures\n5. Stock\n6. Fund\n7. ETF\n8. CW\n9. Bond\n10. "
                "SFEC\n10. SBFEC",
                {}, &C::getCodeDlgType, &C::setCodeDlgType, "Select the type of Code Dialog");
    AddProperty("CodeDlgItem", combo, "s", 1, &C::getCodeDlgItem, &C::setCodeDlgItem,
                "S:Stock,F:Future,U:Fund,C:CW,B:Bond,I:Index,E:ETF");

    AddMethod("ClearCode", "()", "", &C::fnClearCode, "Clear Code");
    AddMethod("GetCodeName", "([nType])", "|i", &C::fnGetCodeName, "Get Code Name [0:Viet(default), 1:Eng]");
    AddMethod("GetCodeType", "([bOrder])", "|b", &C::fnGetCodeType, "Get Code Type (bOrder:FALSE)");
    AddMethod("GetCodeMarket", "([bOrder])", "|b", &C::fnGetCodeMarket, "Get Code Market (bOrder:FALSE)");
    AddMethod("GetCodeCredit", "()", "", &C::fnGetCodeCredit, "Get Code Credit(Y, N)");
    AddMethod("GetPriceByTick", "(strPrc, nTick)", "si", &C::fnGetPriceByTick, "+- Tick size Value");
    AddMethod("UserGroupReload", "()", "", &C::fnUserGroupReload, "UserGroupReload");
    AddMethod("GetCodeHistory", "([bTop])", "|b", &C::fnGetCodeHistory, "GetCodeHistory");
    AddMethod("UpdateSpinControl", "()", "", &C::fnUpdateSpinControl, "UpdateSpinControl");
    AddMethod("SetSel", "([nStart, nEnd, bScroll])", "|iib", &C::fnSetSel, "Set Focus & Select");

    AddEvent("OnSelchange", "(self, strCode, strCodeNm)", "Invoked when selection is changed");
    AddEvent("OnEnter", "(self)", "Invoked when enter key is pressed");
    AddEvent("OnFavoriteCodeAdded", "(self, strCode, strCodeNm)", "Invoked after adding to Favorite successfully");
}

// ---- properties

int CCodeCtrl::getText(QString& out)
{
    if (m_pEdit)
        m_strCode = EditText();
    return ReturnStr(out, m_strCode);
}

int CCodeCtrl::setText(const QString& text)
{
    if (!m_pWindow)
        return 1;
    m_strCode = EditText();
    if (m_strCode != text) {
        m_bSetByProgram = 1;
        SetCode(text);
    }
    return 1;
}

int CCodeCtrl::getCodeNmLabel(QString& out)
{
    return ReturnStr(out, m_strCodeNmLabel);
}

int CCodeCtrl::setCodeNmLabel(const QString& text)
{
    m_strCodeNmLabel = text;
    return 1;
}

int CCodeCtrl::getPointSpinNm(QString& out)
{
    return ReturnStr(out, m_strPointSpinNm);
}

int CCodeCtrl::setPointSpinNm(const QString& text)
{
    m_strPointSpinNm = text;
    return 1;
}

#define CODECTRL_BUTTON_FLAG(Name, member)                                                                             \
    int CCodeCtrl::get##Name(QString& out)                                                                             \
    {                                                                                                                  \
        return ReturnBool(out, member);                                                                                \
    }                                                                                                                  \
    int CCodeCtrl::set##Name(const QString& text)                                                                      \
    {                                                                                                                  \
        member = codeFlag(text);                                                                                         \
        Layout();                                                                                                      \
        if (m_pWindow)                                                                                                 \
            m_pWindow->update();                                                                                       \
        return 1;                                                                                                      \
    }

CODECTRL_BUTTON_FLAG(UseCodeSearchBtn, m_bUseCodeSearchBtn)
CODECTRL_BUTTON_FLAG(UseHistoryBtn, m_bUseHistoryBtn)
CODECTRL_BUTTON_FLAG(UseListBtn, m_bUseListBtn)
CODECTRL_BUTTON_FLAG(UseFavoriteBtn, m_bUseFavoriteBtn)
#undef CODECTRL_BUTTON_FLAG

int CCodeCtrl::getNoSearchOnPopup(QString& out)
{
    return ReturnBool(out, m_bNoSearchOnPopup);
}

int CCodeCtrl::setNoSearchOnPopup(const QString& text)
{
    m_bNoSearchOnPopup = codeFlag(text);
    return 1;
}

int CCodeCtrl::getCodeDlgType(QString& out)
{
    return ReturnInt(out, m_nCodeDlgType);
}

int CCodeCtrl::setCodeDlgType(const QString& text)
{
    m_nCodeDlgType = text.trimmed().toInt();
    return 1;
}

int CCodeCtrl::getCodeDlgItem(QString& out)
{
    return ReturnStr(out, m_strCodeDlgItem);
}

int CCodeCtrl::setCodeDlgItem(const QString& text)
{
    m_strCodeDlgItem = text;
    return 1;
}

// ---- window

QComboBox* CCodeCtrl::GetCodeWindow() const
{
    return m_pWindow.data();
}

QLineEdit* CCodeCtrl::GetCodeEdit() const
{
    return m_pEdit.data();
}

QString CCodeCtrl::EditText() const
{
    return m_pEdit ? m_pEdit->text() : QString();
}

void CCodeCtrl::SetEditText(const QString& text)
{
    if (m_pEdit)
        m_pEdit->setText(text);
}

IApplication* CCodeCtrl::Application() const
{
    return m_pFormCtrl ? m_pFormCtrl->GetApplication() : nullptr;
}

int CCodeCtrl::Create(HWND parent, IFormCtrl* form, int id)
{
    m_pFormCtrl = form;
    SetScript(form ? form->GetScript() : nullptr);
    DeleteCodeWindow();
    QWidget* holder = WidgetOf(parent);
    if (!holder) {
        CLog::SetInfo(__LINE__, kCodeLogSource, CLog::LOG_ERROR);
        CLog::Log("Cannot Create CodeCtrl");
        return 0;
    }
    m_hParentWnd = parent;
    SetControlId(short(id));
    if (form && !IsImportCtrl())
        form->AdjustZoom(m_rcReal);
    auto* window = new CCodeComboWindow(this, holder);
    m_pWindow = window;
    window->setEnabled(m_bEnable != 0);
    window->setFocusPolicy(m_bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    window->setFont(m_ZoomFont.GetFont());
    const QRect place = m_rcReal.GetRect().ToQRect();
    window->setGeometry(place.x(), place.y(), place.width(), FieldHeight() + 6);
    window->setFixedHeight(FieldHeight() + 6);

    auto* edit = new CCodeEditCtrl(this, window);
    m_pEdit = edit;
    edit->setMaxLength(kCodeMaxLength);
    edit->setFont(m_ZoomFont.GetFont());
    edit->m_pFormCtrl = form;
    edit->setFocusPolicy(Qt::ClickFocus);
    window->setFocusProxy(nullptr);
    m_bSetByProgram = 1;
    edit->setText(m_strCode);
    m_bSetByProgram = 0;
    OnCtlColor(edit);
    AttachWindow(window, this, QStringLiteral("ComboBox"));
    Layout();

    m_pDataWnd = new COpenDataWnd;
    m_pDataWnd->Create(m_hWnd, nullptr, kCodeEditId);
    BuildFavoriteGroupMenu();
    window->setVisible(m_bShow || !IsRunMode());
    return 1;
}

void CCodeCtrl::AfterLoad()
{
    CCtrlBindableBase::AfterLoad();
    if (!IsRunMode())
        return;
    if (m_strCode.isEmpty()) {
        if (!m_bKeepValue)
            m_strCode = GetLatestHistoryCode();
        // The restored or latest code is applied afresh, with its whole chain.
        const QString code = m_strCode;
        m_strCode.clear();
        m_bSetByProgram = 1;
        SetCode(code);
    }
}

int CCodeCtrl::OnLoadKeepValue(const QString& property, const QString& value, int)
{
    if (!m_bKeepValue)
        return 0;
    CTypeInfo* info = GetTypeInfo(property);
    if (!info || !info->IsProperty())
        return 0;
    const QString kept = value.isEmpty() ? GetLatestHistoryCode() : value;
    if (property == u"Text") {
        m_bSetByProgram = 1;
        SetCode(kept);
    } else {
        info->setPropAsString(this, kept);
    }
    return 1;
}

void CCodeCtrl::FindBindables()
{
    CCtrlBindableBase::FindBindables();
    if (!IsRunMode())
        return;
    m_pTextField = GetBind(kCodeTextField);
    WriteTextField(m_strCode);
}

void CCodeCtrl::WriteTextField(const QString& value)
{
    if (m_pTextField)
        m_pTextField->SetAtValid(0, value);
}

void CCodeCtrl::Fire(const char* event, const char* format, const QVariantList& args)
{
    if (IsRunMode())
        EventCallV(QString::fromLatin1(event), nullptr, QString::fromLatin1(format), args, true);
}

QString CCodeCtrl::GetLinkValue()
{
    if (m_pEdit)
        m_strCode = EditText();
    return m_strCode;
}

void CCodeCtrl::ApplyLinkInfo(_enum_LINKINFO_SCOPE scope, QString& value)
{
    if (!m_pWindow || !m_bEnable || !(m_nLinkIOType & LINKIO_RECV))
        return;
    IApplication* app = Application();
    if (app && app->IsValidCode(value, m_nCodeDlgType, QString())) {
        m_bApplyingLink = 1;
        m_bSetByProgram = 1;
        SetCode(value);
        m_bApplyingLink = 0;
    }
    // A code of another kind still travels on through a control that passes links on.
    if (int(scope) == 5 && (m_nLinkIOType & LINKIO_SEND) && m_pFormCtrl) {
        QString text = m_strLinkKey + QLatin1Char('\t') + value + QLatin1Char('\n');
        m_pFormCtrl->BroadLinkInfo(m_nLinkScope, this, text);
    }
}

void CCodeCtrl::OnBroadMessage(CCtrlBase*, const QString& message, const QString& data, const QString& old, int)
{
    const bool codeChange = message == u"CodeChange";
    if (!(codeChange || message == u"UseRAROV") || data == old || m_strCode.isEmpty())
        return;
    if (codeChange)
        m_bApplyingLink = 1;
    SetEditText(QString());
    SetEditText(m_strCode);
    if (codeChange)
        m_bApplyingLink = 0;
}

int CCodeCtrl::NeedUpDownKey()
{
    return m_pWindow && m_pWindow->view()->isVisible() ? 1 : 0;
}

BOOL CCodeCtrl::CtrlHitTest(CPoint& point)
{
    if (!m_bShow || !m_bEnable)
        return FALSE;
    RECT rect;
    GetRectForHitTest(&rect);
    return CRect(&rect).PtInRect(point);
}

void CCodeCtrl::GetRectForHitTest(RECT* rect)
{
    CCtrlBindableBase::GetRectForHitTest(rect);
    rect->bottom = rect->top + FieldHeight() + 6;
}

void CCodeCtrl::GetGrapRectForHitTest(RECT* rect)
{
    CCtrlBindableBase::GetGrapRectForHitTest(rect);
    rect->bottom = rect->top + FieldHeight() + 6;
}

void CCodeCtrl::OnParentZoom(CZoomRate& zoom)
{
    CCtrlBindableBase::OnParentZoom(zoom);
    if (!m_pWindow)
        return;
    m_pWindow->setFixedHeight(FieldHeight() + 6);
    m_pWindow->setFont(m_ZoomFont.GetFont());
    if (m_pEdit)
        m_pEdit->setFont(m_ZoomFont.GetFont());
    Layout();
    m_pWindow->update();
}

void CCodeCtrl::OnThemeChanged()
{
    CCtrlBindableBase::OnThemeChanged();
    LoadThemeResources();
    ColorMenus();
    if (m_pEdit)
        OnCtlColor(m_pEdit);
    if (m_pWindow)
        m_pWindow->update();
}

LRESULT CCodeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 27) {
        // The search popup's choice: a string the popup made for us to free.
        std::unique_ptr<QString> chosen(reinterpret_cast<QString*>(wParam));
        const QString code = chosen ? *chosen : QString();
        if (!code.trimmed().isEmpty()) {
            m_bSetByProgram = 1;
            SetCode(code);
        }
        return 1;
    }
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}
