#include "ScreenShell/FramePosition.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "platform/Profile.h"

#include "platform/AtomicFile.h"

namespace {

QString formatRect(const RECT& r)
{
    return QStringLiteral(" (%1,%2,%3,%4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

RECT nextRect(CLayoutIntScanner& scanner)
{
    RECT r;
    r.left = scanner.Next();
    r.top = scanner.Next();
    r.right = scanner.Next();
    r.bottom = scanner.Next();
    return r;
}

} // namespace

QString FormatFramePosition(const FramePositionState& state, const RECT& newsPopup, const RECT& orderPopup)
{
    WindowPlacement placement = state.placement;
    if (placement.showCmd == SW_SHOWMINIMIZED)
        placement.showCmd = placement.flags == WPF_RESTORETOMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOW;
    return FormatPlacement(placement)
        + QStringLiteral(" %1 %2 %3 %4 %5")
              .arg(state.virtualScreen)
              .arg(state.themeNo)
              .arg(state.spanAllMonitors ? 1 : 0)
              .arg(0)
              .arg(state.sideToolBarVisible ? 1 : 0)
        + formatRect(newsPopup) + formatRect(orderPopup);
}

bool SaveFramePositionFile(const QString& path, const FramePositionState& state, const RECT& newsPopup,
                           const RECT& orderPopup)
{
    CAtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool ok = CXMLData::StartUniCode(file)
        && CXMLData::WriteString(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0)
        && CXMLData::WriteString(file, QStringLiteral("<position>"), 0)
        && CXMLData::WriteString(file, FormatFramePosition(state, newsPopup, orderPopup), 0)
        && CXMLData::WriteString(file, QStringLiteral("</position>"), 0);
    return CommitWhole(file, ok);
}

FramePositionText ParseFramePosition(const QString& text)
{
    FramePositionText result;
    CLayoutIntScanner scanner(text);
    result.placement = scanner.NextPlacement();
    result.virtualScreen = qMax(0, int(scanner.Next()));
    scanner.Next(); // the theme number is not read back
    result.spanAllMonitors = scanner.Next() != 0 ? 1 : 0;
    scanner.Next();
    if (scanner.AtEnd())
        return result;
    result.sideToolBarVisible = int(scanner.Next());
    if (scanner.AtEnd())
        return result;
    result.hasPopups = true;
    result.newsPopup = nextRect(scanner);
    result.orderPopup = nextRect(scanner);
    return result;
}

bool ReadFramePositionFile(const QString& path, QString* text)
{
    CXmlParser parser;
    if (!parser.Open(path))
        return false;
    const CXmlNode root = parser.GetRoot();
    if (!root)
        return false;
    *text = root.GetText();
    return true;
}

bool WriteCloseInfo(const QString& path, int themeNo)
{
    const bool normal = WritePrivateProfileString(QStringLiteral("CloseInfo"), QStringLiteral("NormalClose"),
                                                  QStringLiteral("1"), path);
    const bool theme = WritePrivateProfileString(QStringLiteral("CloseInfo"), QStringLiteral("ThemeNo"),
                                                 QString::number(themeNo - 1), path);
    return normal && theme;
}
