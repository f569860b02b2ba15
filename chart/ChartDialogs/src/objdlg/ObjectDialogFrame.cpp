/*
 * Gives the object dialogs their common behaviour: reports and notices to the chart window, key
 * filtering, folding, help pages and the reset of an indicator to its definition. The reset takes
 * two steps: ReadIndicaDefinition loads the file and tells the user about a failure, then
 * ApplyIndicaDefinition copies the result into the dialog's record. Apply only after the read
 * returned Ok.
 */
#include "ChartDialogs/ObjectDialogFrame.h"

#include "ChartDialogs/ItemFiles.h"
#include "ChartDialogs/ObjectFieldNames.h"
#include "framework/UserOpacity.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubINDICA.h"
#include "ChartKernel/OutsidePrograms.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/PreTranslateChain.h"
#include "platform/Sound.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>
#include <string>

namespace object_dialog {

namespace {

const char* const kSwallowProperty = "kavraObjectDialogKeys";

bool IsEnterOrEscapeKey(const QEvent* event)
{
    // Qt sends ShortcutOverride before KeyPress, so both are matched. Both are QKeyEvents, which
    // the cast below relies on.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

// SendMessage returns only after the window has handled the message, so the record may be a local
// or a member of the caller. Without a window the result is 0, which a handler may return as well.
LRESULT Report(HWND chartWnd, UINT message, WPARAM wParam, const void* record)
{
    if (!chartWnd)
        return 0;
    return SendMessage(chartWnd, message, wParam, reinterpret_cast<LPARAM>(record));
}

void Notice(HWND chartWnd, const QString& text)
{
    if (!chartWnd)
        return;
    // The text lives for the call only: the chart window shows a copy.
    const std::u16string wide = text.toStdU16String();
    SendMessage(chartWnd, WM_CHART_USER_MESSAGE, kNoticeTime, reinterpret_cast<LPARAM>(wide.c_str()));
}

// With a room of 10, -3 becomes 0 and 14 becomes 10. The room must not be negative, as std::clamp
// needs ordered bounds.
int ClampCount(int count, int room)
{
    return std::clamp(count, 0, room);
}

void SwallowEnterAndEscape(CDialog& dialog)
{
    // The property is the mark that IsSwallowingKeys looks for, since being registered in the
    // chain does not tell which filter was installed.
    dialog.setProperty(kSwallowProperty, true);
    CPreTranslateChain::Register(&dialog, [](QWidget*, QEvent* event, CPreTranslateChain::Pass pass) {
        return pass == CPreTranslateChain::Pass::Input && IsEnterOrEscapeKey(event);
    });
}

bool IsSwallowingKeys(const CDialog& dialog)
{
    return dialog.property(kSwallowProperty).toBool() && CPreTranslateChain::IsRegistered(&dialog);
}

void OpenFrame(CDialog& dialog, const QString& userFolder, const QString& trNumber)
{
    chart_dialogs::ApplyUserOpacity(dialog, userFolder, trNumber);
    SwallowEnterAndEscape(dialog);
}

// Flips between the folded and full height and updates collapsed for the next call. At height 400
// with a detail of 150, a collapsed of 0 gives 250 and becomes 1; the next call gives 400 and 0
// again. The button then names the opposite action, and the height never drops below 1.
void ChangeDlgSize(CDialog& dialog, int& collapsed, int detailHeight, UINT detailButton)
{
    const int height = dialog.height() + (collapsed ? detailHeight : -detailHeight);
    dialog.resize(dialog.width(), std::max(height, 1));
    collapsed = collapsed ? 0 : 1;
    if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(detailButton)))
        button->setText(collapsed ? QStringLiteral("자세히▽") : QStringLiteral("간단히△"));
}

QString HelpPageAddress(const QString& sysFolder)
{
    return sysFolder + QStringLiteral("\\Help\\ChartObjectHelp.html");
}

QString EventHelpPageAddress(const QString& sysFolder)
{
    return sysFolder + QStringLiteral("\\Help\\ChartEventHelp.html");
}

// The file is looked for first, so a missing page gets its own message with the resolved path. A 0
// from RunHtmlFile is taken as a failed start.
void OpenHelpPage(QWidget* owner, const QString& page)
{
    if (!QFileInfo(ResolvePath(page)).isFile()) {
        MessageBox(owner, QStringLiteral("도움말 파일이 없습니다: %1").arg(QDir::toNativeSeparators(ResolvePath(page))),
                   QString(), MB_OK);
        return;
    }
    if (RunHtmlFile(page) == 0)
        MessageBox(owner, QStringLiteral("Cannot Find Internet Explorer"), QString(), MB_OK);
}

QString IndicaDefinitionFile(const QString& sysFolder, const QString& name)
{
    return GetPath_Logic_Indica(sysFolder) + name + QStringLiteral(".ind");
}

DefinitionRead ReadIndicaDefinition(HWND chartWnd, const QString& sysFolder, const QString& name,
                                    CDBSubINDICA& definition)
{
    // This path is only for the notices; the file that is loaded comes from FindItemFile, whose
    // empty answer counts as Missing.
    const QString shown = IndicaDefinitionFile(sysFolder, name);
    // Only the system folder's definitions count, and a name with a separator or ".." none.
    const QString file = FindItemFile(&GetPath_Logic_Indica, sysFolder, sysFolder, name, QStringLiteral(".ind"));
    ItemFileStatus status = file.isEmpty() ? ItemFileStatus::Missing : LoadItemRecord(file, definition);
    if (status == ItemFileStatus::Ok)
        return DefinitionRead::Ok;
    MessageBeep(MB_OK);
    if (status == ItemFileStatus::Missing) {
        Notice(chartWnd, QStringLiteral("%1파일이 존재하지 않습니다").arg(shown));
        return DefinitionRead::Missing;
    }
    Notice(chartWnd, QStringLiteral("%1파일을 열수 없습니다").arg(shown));
    return DefinitionRead::OpenError;
}

void ApplyIndicaDefinition(const CDBSubINDICA& definition, tagLogicIndicaDB& record, ResetSignal signal)
{
    std::array<int, 30>& s = record.nSettings;
    s[LIS_DECIMALS] = definition.m_decimalPlaces;
    s[LIS_SHOW_TITLE] = definition.m_showTitle;
    s[LIS_TITLE_MODE] = object_fields::TitleObjDsp(definition);
    // A definition without lines changes only the three settings above; the record's lines,
    // signal, parameters and base lines stay as they were.
    if (definition.m_lines.isEmpty())
        return;

    // The count is limited to the record's array, which keeps the loop inside both lists. Entries
    // past the new count are not cleared.
    record.nLineCount = ClampCount(int(definition.m_lines.size()), int(record.lines.size()));
    for (int i = 0; i < record.nLineCount; ++i) {
        const CDBSubINDICA_ELM& from = definition.m_lines[i];
        tagLogicIndicaLine& line = record.lines[size_t(i)];
        line.crColor = from.m_color;
        line.nStyle = from.m_lineStyle;
        line.nWidth = from.m_lineThickness;
        line.nDrawType = from.m_drawType;
        line.nSubValues[0] = object_fields::DrawOption(from);
        line.nSubValues[1] = object_fields::DrawOption2(from);
    }
    if (signal == ResetSignal::Copy) {
        // The signal's draw type stays the object's.
        s[LIS_SIGNAL_PERIOD] = object_fields::SignalPeriod(definition);
        s[LIS_SIGNAL_COLOR] = int(object_fields::SignalColor(definition));
        s[LIS_SIGNAL_STYLE] = object_fields::SignalStyle(definition);
        s[LIS_SIGNAL_WIDTH] = object_fields::SignalWeight(definition);
        s[LIS_SIGNAL_CALC] = object_fields::SignalMAType(definition);
        s[LIS_SIGNAL_BUY_SELL] = object_fields::SignalBuySell(definition);
    }
    // Only the values are taken, so the other fields of each parameter stay. A definition without
    // variables sets the count to 0.
    record.nParamCount = ClampCount(int(definition.m_variables.size()), int(record.params.size()));
    for (int i = 0; i < record.nParamCount; ++i)
        record.params[size_t(i)].dValue = definition.m_variables[i].m_value;
    record.nBaseCount = ClampCount(int(definition.m_baseLines.size()), int(record.bases.size()));
    for (int i = 0; i < record.nBaseCount; ++i) {
        const CDBSubINDICA_BASE& from = definition.m_baseLines[i];
        tagBaseParam& base = record.bases[size_t(i)];
        base.nIndex = from.m_type;
        base.dValue = from.m_value;
        base.nCalc = from.m_calculation;
        base.crColor = from.m_color;
        base.nStyle = from.m_lineStyle;
        base.nWeight = from.m_lineThickness;
    }
}

} // namespace object_dialog
