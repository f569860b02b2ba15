// The common script members of every control. The kit's own members are registered; the
// common properties and methods answer through their accessors, and setters that only
// keep a number store it. Setters with effects on the window, the form or the
// geometry refuse (0) for now.
#include "FormControls/CtrlBase.h"

#include "CommonKit/UtilFunc.h"

void CCtrlBase::InitTypeLibrary()
{
    CTypeImpl::InitTypeLibrary();
}

int CCtrlBase::getRect(QString& out)
{
    return ReturnStr(out, QStringLiteral("(%1, %2, %3, %4)")
                              .arg(m_rcDesign.left)
                              .arg(m_rcDesign.top)
                              .arg(m_rcDesign.Width())
                              .arg(m_rcDesign.Height()));
}

int CCtrlBase::getLeft(QString& out)
{
    return ReturnInt(out, m_rcDesign.left);
}

int CCtrlBase::setLeft(const QString&)
{
    return 0;
}

int CCtrlBase::getTop(QString& out)
{
    return ReturnInt(out, m_rcDesign.top);
}

int CCtrlBase::setTop(const QString&)
{
    return 0;
}

int CCtrlBase::getWidth(QString& out)
{
    return ReturnInt(out, m_rcDesign.Width());
}

int CCtrlBase::setWidth(const QString&)
{
    return 0;
}

int CCtrlBase::getHeight(QString& out)
{
    return ReturnInt(out, m_rcDesign.Height());
}

int CCtrlBase::setHeight(const QString&)
{
    return 0;
}

int CCtrlBase::getScreenLeft(QString& out)
{
    return ReturnInt(out, 0);
}

int CCtrlBase::getScreenTop(QString& out)
{
    return ReturnInt(out, 0);
}

int CCtrlBase::getEnable(QString& out)
{
    return ReturnBool(out, m_bEnable);
}

int CCtrlBase::setEnable(const QString&)
{
    return 0;
}

int CCtrlBase::getShow(QString& out)
{
    return ReturnBool(out, m_bShow);
}

int CCtrlBase::setShow(const QString&)
{
    return 0;
}

int CCtrlBase::getTabStop(QString& out)
{
    return ReturnBool(out, m_bTabStop);
}

int CCtrlBase::setTabStop(const QString& text)
{
    m_bTabStop = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getTabOrder(QString& out)
{
    return ReturnInt(out, m_nTabOrder);
}

int CCtrlBase::setTabOrder(const QString&)
{
    return 0;
}

int CCtrlBase::getTooltip(QString& out)
{
    return ReturnStr(out, m_strTooltip);
}

int CCtrlBase::setTooltip(const QString&)
{
    return 0;
}

int CCtrlBase::getKeepValue(QString& out)
{
    return ReturnBool(out, m_bKeepValue);
}

int CCtrlBase::setKeepValue(const QString& text)
{
    m_bKeepValue = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getIgnoreRMenu(QString& out)
{
    return ReturnBool(out, m_bIgnoreRMenu);
}

int CCtrlBase::setIgnoreRMenu(const QString& text)
{
    m_bIgnoreRMenu = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getFont(QString& out)
{
    return ReturnStr(out, m_Font.ToPropertyString());
}

int CCtrlBase::setFont(const QString&)
{
    return 0;
}

int CCtrlBase::getForeColor(QString& out)
{
    return ReturnStr(out, m_ForeColor.ToPropertyString());
}

int CCtrlBase::setForeColor(const QString&)
{
    return 0;
}

int CCtrlBase::getBackColor(QString& out)
{
    return ReturnStr(out, m_BackColor.ToPropertyString());
}

int CCtrlBase::setBackColor(const QString&)
{
    return 0;
}

int CCtrlBase::getBorderColor(QString& out)
{
    return ReturnStr(out, m_BorderColor.ToPropertyString());
}

int CCtrlBase::setBorderColor(const QString&)
{
    return 0;
}

int CCtrlBase::getLeftControlName(QString& out)
{
    return ReturnStr(out, m_strLeftCtrlName);
}

int CCtrlBase::setLeftControlName(const QString&)
{
    return 0;
}

int CCtrlBase::getRightControlName(QString& out)
{
    return ReturnStr(out, m_strRightCtrlName);
}

int CCtrlBase::setRightControlName(const QString&)
{
    return 0;
}

int CCtrlBase::getControlGap(QString& out)
{
    return ReturnInt(out, m_nCtrlGap);
}

int CCtrlBase::setControlGap(const QString& text)
{
    m_nCtrlGap = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getVAnchor(QString& out)
{
    return ReturnInt(out, m_nVAnchor);
}

int CCtrlBase::setVAnchor(const QString& text)
{
    m_nVAnchor = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getHAnchor(QString& out)
{
    return ReturnInt(out, m_nHAnchor);
}

int CCtrlBase::setHAnchor(const QString& text)
{
    m_nHAnchor = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::getDockingType(QString& out)
{
    return ReturnInt(out, m_nDocking);
}

int CCtrlBase::setDockingType(const QString&)
{
    return 0;
}

int CCtrlBase::getLinkInfoScope(QString& out)
{
    return ReturnInt(out, m_nLinkScope);
}

int CCtrlBase::setLinkInfoScope(const QString&)
{
    return 0;
}

int CCtrlBase::getLinkInfoKey(QString& out)
{
    return ReturnStr(out, m_strLinkKey);
}

int CCtrlBase::setLinkInfoKey(const QString&)
{
    return 0;
}

int CCtrlBase::getLinkIOType(QString& out)
{
    return ReturnInt(out, m_nLinkIOType);
}

int CCtrlBase::setLinkIOType(const QString& text)
{
    m_nLinkIOType = CUtilFunc::ToInt(text);
    return 1;
}

int CCtrlBase::fnUpdate(void*, const QString&, void*&)
{
    Update();
    return 1;
}

int CCtrlBase::fnRedraw(void*, const QString&, void*&)
{
    ReDraw();
    return 1;
}

int CCtrlBase::fnSetFocus(void*, const QString&, void*&)
{
    return 0;
}

int CCtrlBase::fnGetDesignRect(void*, const QString&, void*&)
{
    return 0;
}

int CCtrlBase::fnSetDesignRect(void*, const QString&, void*&)
{
    return 0;
}

int CCtrlBase::fnGetOriginRect(void*, const QString&, void*&)
{
    return 0;
}

int CCtrlBase::fnGetRealRect(void*, const QString&, void*&)
{
    return 0;
}

int CCtrlBase::fnSetRealRect(void*, const QString&, void*&)
{
    return 0;
}
