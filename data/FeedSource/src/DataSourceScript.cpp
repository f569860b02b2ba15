// The data source's script members, its design-time face and its start after loading.
#include "FeedSource/DataSourceImpl.h"

#include "CommonKit/ContextMenu.h"
#include "CommonKit/UtilFunc.h"
#include "RuntimeInterfaces/IField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QVariantList>

namespace {

// The designer's editor kinds of properties.
using enum CTypeInfo::EditKind;

// Identifies the menu entry added in OnContextMenu; the handler ignores the number because it
// serves this one command.
constexpr int kMakeSimpleScriptCommand = 10;

const QString kCategory = QStringLiteral("DataSource");

// Reduces each non-zero number to 1, so a flag set with "5" reads back as 1.
int toFlag(const QString& text)
{
    return CUtilFunc::ToInt(text) != 0 ? 1 : 0;
}

} // namespace

// Ties the names used by scripts and the designer to the members below. The base class registers
// its own members first. A property needs its getter and setter as a pair, and both work on text:
// the getter fills its argument, the setter converts the text and returns 1.
void CDataSourceImpl::InitTypeLibrary()
{
    CCtrlBase::InitTypeLibrary();
    AddProperty(QStringLiteral("Type"), kCategory, QStringLiteral("i"), EditPlain, &CDataSourceImpl::getType,
                &CDataSourceImpl::setType, QStringLiteral("Data source type"));
    AddProperty(QStringLiteral("DefFile"), kCategory, QStringLiteral("s"), EditPlain, &CDataSourceImpl::getDefFile,
                &CDataSourceImpl::setDefFile, QStringLiteral("Request layout file below the request folder"));
    AddProperty(QStringLiteral("OpenMode"), kCategory, QStringLiteral("i"), EditPlain, &CDataSourceImpl::getOpenMode,
                &CDataSourceImpl::setOpenMode, QStringLiteral("Open mode"));
    AddProperty(QStringLiteral("AutoSubmit"), kCategory, QStringLiteral("b"), EditBoolean,
                &CDataSourceImpl::getAutoSubmit, &CDataSourceImpl::setAutoSubmit,
                QStringLiteral("Submit when the screen has loaded"));
    AddProperty(QStringLiteral("AutoClear"), kCategory, QStringLiteral("b"), EditBoolean,
                &CDataSourceImpl::getAutoClear, &CDataSourceImpl::setAutoClear,
                QStringLiteral("Clear the output before an automatic submit"));
    AddProperty(QStringLiteral("ShowLogMessage"), kCategory, QStringLiteral("b"), EditBoolean,
                &CDataSourceImpl::getShowLogMessage, &CDataSourceImpl::setShowLogMessage,
                QStringLiteral("Show result messages in the screen's log"));
    AddProperty(QStringLiteral("OrderTR"), kCategory, QStringLiteral("b"), EditBoolean, &CDataSourceImpl::getOrderTR,
                &CDataSourceImpl::setOrderTR, QStringLiteral("Order request"));
    AddMethod(QStringLiteral("IsError"), QStringLiteral("()"), QString(), &CDataSourceImpl::fnIsError,
              QStringLiteral("Whether the last result is an error"));
    // Both arguments may be left out; the defaults come from fnDoSubmit, not from this table.
    AddMethod(QStringLiteral("DoSubmit"), QStringLiteral("(bKeep, bClear)"), QStringLiteral("|ii"),
              &CDataSourceImpl::fnDoSubmit, QStringLiteral("Send the request"));
    AddMethod(QStringLiteral("DoSubmitNext"), QStringLiteral("(bKeep)"), QStringLiteral("|i"),
              &CDataSourceImpl::fnDoSubmitNext, QStringLiteral("Request the next data"));
    AddMethod(QStringLiteral("DoSubmitPrev"), QStringLiteral("(bKeep)"), QStringLiteral("|i"),
              &CDataSourceImpl::fnDoSubmitPrev, QStringLiteral("Request the previous data"));
    AddMethod(QStringLiteral("ClearOutputRecord"), QStringLiteral("()"), QString(),
              &CDataSourceImpl::fnClearOutputRecord, QStringLiteral("Empty the output records"));
    AddMethod(QStringLiteral("MakeSimpleScript"), QStringLiteral("()"), QString(),
              &CDataSourceImpl::fnMakeSimpleScript, QStringLiteral("The output fields and their values as text"));
    // These names are what a script's handlers are found by, so renaming one here cuts off the
    // scripts that use it.
    AddEvent(QStringLiteral("OnBeforeSubmit"), QStringLiteral("(self)"), QStringLiteral("Invoked before a submit"));
    AddEvent(QStringLiteral("OnReceived"), QStringLiteral("(self)"), QStringLiteral("Invoked after a response"));
    AddEvent(QStringLiteral("OnError"), QStringLiteral("(self, nErrCode, strErrMsg)"),
             QStringLiteral("Invoked after an error"));
}

int CDataSourceImpl::getType(QString& out)
{
    return ReturnInt(out, m_nType);
}

int CDataSourceImpl::setType(const QString& text)
{
    // Unlike the boolean properties, the number is stored as converted and not reduced to 0 or 1.
    m_nType = CUtilFunc::ToInt(text);
    return 1;
}

int CDataSourceImpl::getOpenMode(QString& out)
{
    return ReturnInt(out, m_nOpenMode);
}

int CDataSourceImpl::setOpenMode(const QString& text)
{
    m_nOpenMode = CUtilFunc::ToInt(text);
    return 1;
}

int CDataSourceImpl::getAutoSubmit(QString& out)
{
    return ReturnBool(out, m_bAutoSubmit);
}

int CDataSourceImpl::setAutoSubmit(const QString& text)
{
    m_bAutoSubmit = toFlag(text);
    return 1;
}

int CDataSourceImpl::getAutoClear(QString& out)
{
    return ReturnBool(out, m_bAutoClear);
}

int CDataSourceImpl::setAutoClear(const QString& text)
{
    m_bAutoClear = toFlag(text);
    return 1;
}

int CDataSourceImpl::getShowLogMessage(QString& out)
{
    return ReturnBool(out, m_bShowLogMessage);
}

int CDataSourceImpl::setShowLogMessage(const QString& text)
{
    m_bShowLogMessage = toFlag(text);
    return 1;
}

int CDataSourceImpl::getOrderTR(QString& out)
{
    return ReturnBool(out, m_bOrderTR);
}

int CDataSourceImpl::setOrderTR(const QString& text)
{
    m_bOrderTR = toFlag(text);
    return 1;
}

// Message types 'U' and 'G' count as notices and are not errors whatever their code. For other
// types a non-zero code decides: 'U' with 12 gives 0, 'X' with -1 gives 1, and 'E' with 0 gives 0.
int CDataSourceImpl::fnIsError(void*, const QString&, void*& result)
{
    const bool notice = m_chMsgType == 'U' || m_chMsgType == 'G';
    return SetResultText(QString::number(!notice && m_nErrCode != 0 ? 1 : 0), result);
}

namespace {

// The optional integer arguments of a submit call, with their defaults.
QList<int> submitArgs(CTypeImpl& object, void* args, const QString& format, QList<int> values)
{
    QVariantList parsed;
    object.ParseArgs(args, format, parsed, "DataSource");
    // The list arrives holding the defaults, and parsed arguments replace them from the front.
    // With the defaults 0, 1 and the single argument 1 the result is 1, 1. The double bound
    // ignores surplus arguments and leaves missing ones at their default, so callers can index the
    // list up to the number of defaults they passed.
    for (qsizetype i = 0; i < parsed.size() && i < values.size(); ++i)
        values[i] = parsed.at(i).toInt();
    return values;
}

} // namespace

int CDataSourceImpl::fnDoSubmit(void* args, const QString& format, void*&)
{
    // A bare DoSubmit() from a script means keep 0 and clear 1, so the old output is emptied
    // before sending.
    const QList<int> values = submitArgs(*this, args, format, {0, 1});
    return DoSubmit(values.at(0), values.at(1));
}

int CDataSourceImpl::fnDoSubmitNext(void* args, const QString& format, void*&)
{
    // The result of the submit is passed on as the method's own return value; the result object is
    // left untouched.
    return DoSubmitNext(submitArgs(*this, args, format, {0}).at(0));
}

int CDataSourceImpl::fnDoSubmitPrev(void* args, const QString& format, void*&)
{
    return DoSubmitPrev(submitArgs(*this, args, format, {0}).at(0));
}

int CDataSourceImpl::fnClearOutputRecord(void*, const QString&, void*&)
{
    // The script call takes no argument, so the flag that ClearOutputRecord tests is fixed at 1.
    ClearOutputRecord(1);
    return 1;
}

// Builds one line for each output field, such as "ds1.Out.name : a, b", with its rows joined by
// commas. A field without rows still gets its line, with nothing after the colon. Without a
// definition the text is empty.
QString CDataSourceImpl::MakeSimpleScript()
{
    QString text;
    if (!m_pParseInfo)
        return text;
    for (const CRecordInfo* record : std::as_const(m_pParseInfo->m_arrOutput)) {
        if (!record)
            continue;
        for (IField* field : record->m_arrFields) {
            if (!field)
                continue;
            QStringList values;
            for (int row = 0; row < field->GetCount(); ++row)
                values.append(field->GetAtStr(row));
            text += field->GetFieldFullName() + QStringLiteral(" : ") + values.join(QStringLiteral(", "))
                + QLatin1Char('\n');
        }
    }
    return text;
}

int CDataSourceImpl::fnMakeSimpleScript(void*, const QString&, void*& result)
{
    return SetResultText(MakeSimpleScript(), result);
}

// Puts the same text on the clipboard that the script method returns. The clipboard pointer is
// tested before use, so without one the command does nothing.
void CDataSourceImpl::OnMakeSimpleScriptCommand(int, const QString&, const CPoint&)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(MakeSimpleScript());
}

void CDataSourceImpl::OnContextMenu(CContextMenu* menu, CPoint& point)
{
    // The base class fills the menu first, so this entry follows the ones it adds.
    CCtrlBase::OnContextMenu(menu, point);
    if (menu)
        menu->AddRMenu(QStringLiteral("Make Simple Print Script"), kMakeSimpleScriptCommand, CContextMenu::KindDesign,
                       this, &CDataSourceImpl::OnMakeSimpleScriptCommand, 0);
}

// Draws the control as a filled, framed box with the data source's name in the middle.
void CDataSourceImpl::OnDrawProc(QPainter* dc, RECT* rect, CColorRes& backColor)
{
    if (!dc || !rect)
        return;
    // RECT's right and bottom lie just outside the area, while QRect takes a width and a height,
    // hence the differences.
    const QRect area(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    // The pen and font set below are undone by restore(), so the caller gets its painter back as
    // it was. A return added between the two would break that pairing.
    dc->save();
    dc->fillRect(area, backColor.GetQColor());
    dc->setPen(m_ForeColor.GetQColor());
    // A one pixel pen draws the right and bottom edges one pixel beyond the rectangle's size. For
    // an area 100 wide the frame is therefore given 99, which keeps it inside the filled area.
    dc->drawRect(area.adjusted(0, 0, -1, -1));
    dc->setFont(m_ZoomFont.GetFont());
    dc->drawText(area, Qt::AlignCenter, GetDataSourceName());
    dc->restore();
}

// The base class finishes its loading before a request may go out. The automatic submit happens in
// run mode only, so opening a form in the designer sends nothing. Keep is 0 here, which leaves it
// to AutoClear whether the old output is emptied.
void CDataSourceImpl::AfterLoad()
{
    CCtrlBase::AfterLoad();
    if (m_bAutoSubmit && IsRunMode())
        DoSubmit(0, m_bAutoClear);
}
