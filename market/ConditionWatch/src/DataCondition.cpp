/*
 * Checks a condition of the form min, sign, value, sign, max against the current quote of its code
 * and fires once when it holds. Limits, signs and target are kept as text in the item's dictionary
 * and parsed at each check, so an edit counts from the next one. Firing stops the item, updates
 * the list controls and posts a popup to the main window.
 */
#include "ConditionWatch/DataBase.h"

#include "ConditionWatch/ConditionDataKeeper.h"
#include "ConditionWatch/ConditionWatchManager.h"
#include "ConditionWatch/Sise.h"
#include "RuntimeInterfaces/MainWindowMessages.h"

#include <QTime>

#include <cmath>
#include <cstdlib>

namespace {

// Numbers of item texts read as C's atof and atoi do: the leading number, 0 without one.
double leadingDouble(const QString& text)
{
    // Text after the number is ignored: 12.5abc gives 12.5.
    const QByteArray bytes = text.toLatin1();
    return std::strtod(bytes.constData(), nullptr);
}

long long leadingInteger(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::strtoll(bytes.constData(), nullptr, 10);
}

// A zero-terminated heap copy that the receiver of a posted message frees with delete[].
char16_t* heapCopy(const QString& text)
{
    auto* copy = new char16_t[text.size() + 1];
    std::copy(text.utf16(), text.utf16() + text.size(), copy);
    copy[text.size()] = 0;
    return copy;
}

} // namespace

CDataCondition::CDataCondition(typeItem itemType, typeControl controlType)
    : CDataBase(itemType, controlType)
{
}

CDataCondition::~CDataCondition() = default;

void CDataCondition::GetLeftRightSign(typeSign& left, typeSign& right) const
{
    left = typeSign(leadingInteger(GetValue(QStringLiteral("LComparison"))));
    right = typeSign(leadingInteger(GetValue(QStringLiteral("RComparison"))));
}

void CDataCondition::GetMinMaxValue(double& min, double& max) const
{
    min = leadingDouble(GetValue(QStringLiteral("MinValue")));
    max = leadingDouble(GetValue(QStringLiteral("MaxValue")));
}

typeTargetIndex CDataCondition::GetTargetIndex() const
{
    return typeTargetIndex(leadingInteger(GetValue(QStringLiteral("TargetIndex"))));
}

CSise* CDataCondition::FindSise() const
{
    conditionwatch::CDataKeeper* keeper = GetDataKeeper();
    // The CSise belongs to the keeper and goes when the last item of the code is removed, so the
    // pointer must not be stored.
    return keeper ? keeper->GetSise(GetValue(QStringLiteral("Code"))) : nullptr;
}

double CDataCondition::GetTargetValue() const
{
    const CSise* sise = FindSise();
    return sise ? sise->GetValue(GetTargetIndex()) : 0.0;
}

QString CDataCondition::GetStringTargetValue() const
{
    const CSise* sise = FindSise();
    return sise ? sise->GetDisplayText(GetTargetIndex()) : QString();
}

double CDataCondition::GetBojungValue(int decimals)
{
    // Half a unit of the last decimal place: 0.5 for no decimals, 0.005 for two.
    return 0.5 * std::pow(0.1, decimals);
}

// Numbers closer than the tolerance count as equal, which absorbs floating-point noise. With two
// decimals, 10.00 against 10.004 differs by 0.004, within 0.005: less gives 0 and less-or-equal
// gives 1. Against 10.01 both give 1.
int CDataCondition::Compare(double left, typeSign sign, double right, int decimals)
{
    const double distance = std::fabs(right - left);
    const double tolerance = GetBojungValue(decimals);
    switch (sign) {
    case typeSignLess:
        return distance > tolerance && left < right ? 1 : 0;
    case typeSignLessEqual:
        return distance <= tolerance || left < right ? 1 : 0;
    default:
        return 0;
    }
}

QString CDataCondition::GetContents() const
{
    // A sign stored as 0 hides its side, number and sign text alike; the spaces left at the ends
    // by empty parts are trimmed off.
    const bool left = GetValue(QStringLiteral("LComparison")) != QLatin1String("0");
    const bool right = GetValue(QStringLiteral("RComparison")) != QLatin1String("0");
    const auto grouped = [this](const char* key) {
        return CSise::GroupDigits(QString::number(leadingInteger(GetValue(QLatin1String(key)))));
    };
    const QStringList parts = {
        left ? grouped("MinValue") : QString(),
        left ? GetValue(QStringLiteral("LComparison__Disp")) : QString(),
        GetValue(QStringLiteral("TargetIndex__Disp")),
        right ? GetValue(QStringLiteral("RComparison__Disp")) : QString(),
        right ? grouped("MaxValue") : QString(),
    };
    return parts.join(QLatin1Char(' ')).trimmed();
}

// Returns 1 when the item fires, and 0 when it is stopped, has no quote or does not hold.
int CDataCondition::OnCheck(CSise* given)
{
    if (!m_nRunning)
        return 0;
    double min = 0;
    double max = 0;
    GetMinMaxValue(min, max);
    typeSign leftSign = typeSignNone;
    typeSign rightSign = typeSignNone;
    GetLeftRightSign(leftSign, rightSign);
    const typeTargetIndex target = GetTargetIndex();
    // The store's snapshot of the code; an item outside any manager checks the one given.
    const CSise* sise = m_pManager ? FindSise() : given;
    if (!sise)
        return 0;
    const int precision = sise->GetPrecision(target);
    const double value = sise->GetValue(target);

    bool holds = false;
    // The left sign compares min with the value, the right sign the value with max, and both must
    // hold if both are set. With 100 and 200, less-or-equal twice and no decimals, 150 fires and
    // 250 fails on the right. An item without signs does not fire.
    if (leftSign != typeSignNone) {
        holds = Compare(min, leftSign, value, precision) == 1;
        if (holds && rightSign != typeSignNone)
            holds = Compare(value, rightSign, max, precision) == 1;
    } else if (rightSign != typeSignNone) {
        holds = Compare(value, rightSign, max, precision) == 1;
    }
    if (!holds)
        return 0;

    // Stopped before anyone is told, so a check that arrives while the controls handle the event
    // cannot fire it again. The time is set first too, so they find it when they redraw the row.
    m_nRunning = 0;
    const QTime now = QTime::currentTime();
    m_strFireTime = QString::asprintf("%02d:%02d:%02d", now.hour(), now.minute(), now.second());
    ConditionWatchManager* manager = GetCSManager();
    if (!manager)
        return 1;
    manager->SendEventToAllControl(m_controlType, QStringLiteral("UPDATEROW"), this);

    // The popup is posted: the main window frees both copies when it handles the message,
    // so the texts outlive this item if it is removed in between.
    const HWND mainWnd = manager->MainWindow();
    char16_t* id = heapCopy(GetID());
    char16_t* contents = heapCopy(GetContents());
    // The copies change owner only if the post succeeds; otherwise no receiver will free them, so
    // it is done here.
    if (!mainWnd || !PostMessage(mainWnd, WM_CONDITION_POPUP, WPARAM(id), LPARAM(contents))) {
        delete[] id;
        delete[] contents;
    }
    return 1;
}
