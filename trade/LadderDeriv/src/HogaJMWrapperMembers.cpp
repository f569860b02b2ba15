// The ten script members of the boards' script type.
#include "LadderDeriv/HogaJMWrapper.h"

#include "LadderDerivBase.h"
#include "LadderDerivLog.h"
#include "LadderDeriv/GridManJM.h"

#include <QVariantList>

// The letters give the argument types, i for integer and s for string. Each handler passes the
// same letters to Unpack, so a changed signature has to be changed in both places. Members
// registered without letters do not unpack anything.
void CHogaJMWrapper::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    AddMethod(QStringLiteral("SetControlType"), QStringLiteral("(nControlType, nControlSubType)"), QStringLiteral("ii"),
              &CHogaJMWrapper::fnSetControlType, QStringLiteral("컨트롤 타입 설정"));
    AddMethod(QStringLiteral("SetUnderlying"), QStringLiteral("(strSortOption, strUnderlying, strYearMonth)"),
              QStringLiteral("sss"), &CHogaJMWrapper::fnSetUnderlying, QStringLiteral("기초자산설정"));
    AddMethod(QStringLiteral("ShowPropertyDlg"), QStringLiteral("()"), QString(), &CHogaJMWrapper::fnShowPropertyDlg,
              QStringLiteral("속성창"));
    AddMethod(QStringLiteral("SetCurPriceMode"), QStringLiteral("(nCurPriceMode)"), QStringLiteral("i"),
              &CHogaJMWrapper::fnSetCurPriceMode, QStringLiteral("현재가 보이기 모드"));
    AddMethod(QStringLiteral("SetAccount"), QStringLiteral("(strAccountList)"), QStringLiteral("s"),
              &CHogaJMWrapper::fnSetAccount, QStringLiteral("계좌 설정"));
    AddMethod(QStringLiteral("SetItemCode"), QStringLiteral("(strCode, strDomestic)"), QStringLiteral("ss"),
              &CHogaJMWrapper::fnSetItemCode, QStringLiteral("종목코드 설정"));
    AddMethod(QStringLiteral("ShowNextIndex"), QStringLiteral("()"), QString(), &CHogaJMWrapper::fnShowNextIndex,
              QString());
    AddMethod(QStringLiteral("SetNightMode"), QStringLiteral("()"), QString(), &CHogaJMWrapper::fnSetNightMode,
              QString());
    AddMethod(QStringLiteral("SetUseFlash"), QStringLiteral("(UseFlash)"), QStringLiteral("s"),
              &CHogaJMWrapper::fnSetUseFlash, QStringLiteral("0/1"));
    AddMethod(QStringLiteral("SetProperty"), QStringLiteral("(strPropertyType, strValue)"), QStringLiteral("ss"),
              &CHogaJMWrapper::fnSetProperty, QStringLiteral("환경 설정"));
}

// Turns the number ParseArgs returns into a yes or no, and names the wrapper as the log source for
// all handlers.
bool CHogaJMWrapper::Unpack(void* args, const QString& format, QVariantList& values)
{
    return ParseArgs(args, format, values, kHogaJMWrapperLogSource) != 0;
}

// As in the other members that take arguments, 0 means that there is no window yet or that the
// arguments could not be read. An unknown type still returns 1, because SetControlType reports no
// result.
int CHogaJMWrapper::fnSetControlType(void* args, const QString&, void*&)
{
    if (!m_hWnd)
        return 0;
    QVariantList values;
    if (!Unpack(args, QStringLiteral("ii"), values))
        return 0;
    SetControlType(values.value(0).toInt(), values.value(1).toInt());
    return 1;
}

int CHogaJMWrapper::fnSetUnderlying(void* args, const QString&, void*&)
{
    if (!m_hWnd)
        return 0;
    QVariantList values;
    if (!Unpack(args, QStringLiteral("sss"), values))
        return 0;
    const QString underlying = values.value(1).toString();
    // An empty underlying or a missing board is passed over, yet the call still counts as done and
    // returns 1. The script's order is kept: sort option, underlying, year and month.
    if (m_pLadder && !underlying.isEmpty())
        m_pLadder->SetUnderlying(values.value(0).toString(), underlying, values.value(2).toString());
    return 1;
}

int CHogaJMWrapper::fnShowPropertyDlg(void*, const QString&, void*&)
{
    return 1;
}

int CHogaJMWrapper::fnSetCurPriceMode(void* args, const QString&, void*&)
{
    if (!m_hWnd)
        return 0;
    QVariantList values;
    if (!Unpack(args, QStringLiteral("i"), values))
        return 0;
    // The mode is passed on only when the board also has its window; otherwise the call returns 1
    // without effect.
    if (m_pLadder && m_pLadder->GetHwnd())
        m_pLadder->SetCurPriceMode(values.value(0).toInt());
    return 1;
}

int CHogaJMWrapper::fnSetAccount(void* args, const QString&, void*&)
{
    if (!m_hWnd)
        return 0;
    QVariantList values;
    if (!Unpack(args, QStringLiteral("s"), values))
        return 0;
    // The whole list arrives as one string, and SetAccountList splits it at the semicolons.
    SetAccountList(values.value(0).toString());
    return 1;
}

int CHogaJMWrapper::fnSetItemCode(void* args, const QString&, void*&)
{
    if (!m_hWnd)
        return 0;
    QVariantList values;
    if (!Unpack(args, QStringLiteral("ss"), values))
        return 0;
    // The board may exist without a grid, so both are checked before the series is selected.
    if (m_pLadder && m_pLadder->GetGridMan())
        m_pLadder->GetGridJM()->SelectSeries(values.value(0).toString());
    return 1;
}

// Moves the board to its next value and gives the script that value's title. Without a board the
// script gets the text "-1" and the call returns 0; with a board but no grid it returns 0 and sets
// no text.
int CHogaJMWrapper::fnShowNextIndex(void*, const QString&, void*& result)
{
    if (!m_pLadder) {
        SetResultText(QStringLiteral("-1"), result);
        return 0;
    }
    if (!m_pLadder->GetGridMan())
        return 0;
    SetResultText(m_pLadder->GetGridJM()->ShowNextValue(), result);
    return 1;
}

int CHogaJMWrapper::fnSetNightMode(void*, const QString&, void*&)
{
    if (!m_pLadder)
        return 0;
    // The flag sits on the current board, not on the wrapper, so it is gone once SetControlType
    // replaces the board. This member only switches it on.
    m_pLadder->m_bNightMode = 1;
    return 1;
}

int CHogaJMWrapper::fnSetUseFlash(void* args, const QString&, void*&)
{
    if (!m_hWnd)
        return 0;
    QVariantList values;
    if (!Unpack(args, QStringLiteral("s"), values))
        return 0;
    // The argument is a string, and only exactly "1" turns flashing on; "0", an empty text or
    // "true" turn it off.
    if (m_pLadder && m_pLadder->GetGridMan())
        m_pLadder->GetGridMan()->SetFlash(values.value(0).toString() == QLatin1String("1") ? 1 : 0);
    return 1;
}

// Changes one setting, named by its type, on the current board. An empty type is refused with 0,
// while a missing board leaves everything as it was and returns 1.
int CHogaJMWrapper::fnSetProperty(void* args, const QString&, void*&)
{
    if (!m_hWnd)
        return 0;
    QVariantList values;
    if (!Unpack(args, QStringLiteral("ss"), values))
        return 0;
    const QString type = values.value(0).toString();
    if (type.isEmpty())
        return 0;
    if (m_pLadder) {
        m_pLadder->SetPropertyValue(type, values.value(1).toString());
        // The full text is read back after the change, so it contains this setting together with
        // the others. SetControlType applies it to the next board.
        m_strProperty = m_pLadder->GetPropertyText();
    }
    return 1;
}
