// The form's kept values: the file of a screen (by its TR code) or of a stock-code picker
// form (by its path) read as the form opens and written as it closes, the node a saved
// layout hands over, and the two script methods that fire the keep-value events.
#include "FormContainers/StdFormContainer.h"

#include "ContainerLog.h"
#include "FormContainers/FormFileReader.h"
#include "FormMethodArgs.h"
#include "FrameLookup.h"
#include "KeepValueElements.h"

#include "CommonKit/XMLData.h"
#include "CommonKit/XmlParser.h"
#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IApplication.h"
#include "RuntimeInterfaces/IFormFrame.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <cstdio>

using formcontainers::KeptElement;

namespace {

// Written with backslashes; WriteKeepValueFile passes the whole path through ResolvePath before Qt
// creates the directory.
const QString kKeepValueFolder = QStringLiteral("\\KeepValue\\");

// Only a TR code of digits alone names a screen file, so that a TR code coming from a
// form can never lead the path elsewhere. Empty and "0" are forms without a screen file;
// anything else that is not digits is refused with a log line.
bool IsScreenFileTrCode(const QString& trCode)
{
    if (trCode.isEmpty())
        return false;
    for (const QChar c : trCode) {
        // Compares with ASCII digits on purpose of the rule above: QChar::isDigit would also
        // accept the digits of other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            CLog::SetInfo(__LINE__, kFormLogSource, CLog::LOG_WARNING);
            CLog::Log("TR code \"%s\" is not a number: no keep-value file", trCode);
            return false;
        }
    }
    // "0000" converts to 0 and names no file. A run of digits too long for 64 bits also converts
    // to 0 and is turned down the same way.
    return trCode.toLongLong() > 0;
}

// The name of the stock-code picker file when the form's path contains the configured
// grid name (first) or tree name; empty otherwise.
QString CodePickerName(const QString& fullPath)
{
    for (const char* key : {"Grid", "Tree"}) {
        const QString name = CMemoryImpl::GetValue2(QStringLiteral("CodeCtrl"), QLatin1String(key));
        // The empty test matters: every string contains the empty string, so an unset name would
        // otherwise match every form.
        if (!name.isEmpty() && fullPath.contains(name))
            return name;
    }
    return {};
}

void LogVersionMismatch(const char* text)
{
    // __LINE__ is taken here, so both version checks log the same line number and are told apart
    // by their text.
    CLog::SetInfo(__LINE__, kFormLogSource, CLog::LOG_INFO);
    CLog::Log(QString::fromUtf8(text));
}

} // namespace

void CStdFormContainer::OpenKeepValuesOfScreen()
{
    const QString folder = CMemoryImpl::GetPrivateUserDataDir() + kKeepValueFolder;
    // TR code "1234" leads to 1234.xml in the KeepValue folder. This part and the picker part
    // below are independent, so one form can open both.
    const bool screenFile = IsScreenFileTrCode(m_strTrCode);
    if (screenFile) {
        const bool layout = CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LayoutState")) ==
                            QLatin1String("Layout");
        OpenKeepValue(m_hWnd, folder + m_strTrCode + QStringLiteral(".xml"), layout ? 1 : 0);
    }

    const QString grid = CMemoryImpl::GetValue2(QStringLiteral("CodeCtrl"), QStringLiteral("Grid"));
    const QString tree = CMemoryImpl::GetValue2(QStringLiteral("CodeCtrl"), QStringLiteral("Tree"));
    const bool inGrid = !grid.isEmpty() && m_strFullPath.contains(grid);
    const bool inTree = !tree.isEmpty() && m_strFullPath.contains(tree);
    // The grid file needs run mode and a TR code of 0, which toInt also returns for an empty or
    // non-numeric code. The tree file is opened without either condition. When the path contains
    // both names the grid name wins, as it does in CodePickerName when saving.
    if ((IsRunMode() && m_strTrCode.toInt() == 0 && inGrid) || inTree)
        OpenKeepValue(m_hWnd, folder + (inGrid ? grid : tree), 0);
}

void CStdFormContainer::SetKeepValue(const CXmlNode& keepValues)
{
    // Handing over the same node again while its copy is still pending does nothing, which saves a
    // second serialising and parsing.
    if (m_pKeepValueNode && keepValues == m_keepValueSource)
        return;
    m_pKeepValueNode.reset();
    m_keepValueSource = keepValues;
    // A null node therefore withdraws whatever was pending.
    if (keepValues.IsNull())
        return;
    // The pending values are a separate document parsed from the node's XML, so they do not depend
    // on the sender's document. If parsing fails nothing is pending, and the next call with the
    // same node tries again.
    auto copy = std::make_shared<CXmlParser>();
    if (copy->loadXML(keepValues.GetXml()))
        m_pKeepValueNode = std::move(copy);
}

int CStdFormContainer::OpenKeepValue(HWND, const QString& path, int layout)
{
    // A form that keeps no values reports success and leaves a pending node where it is.
    if (!m_bKeepValue)
        return 1;
    // A pending node takes precedence over the file: the path is not looked at in that case. The
    // local pointer keeps the document alive while its nodes are being applied.
    if (m_pKeepValueNode) {
        // The pending node goes before it is applied: the load events may set another.
        const std::shared_ptr<CXmlParser> pending = std::move(m_pKeepValueNode);
        m_pKeepValueNode.reset();
        m_keepValueSource = CXmlNode();
        return OnLoadKeepValue(pending->GetRoot().SelectSingleNode(QStringLiteral("controls")), layout);
    }
    if (path.isEmpty())
        return 0;
    CXmlParser parser;
    ICompress* compress = m_pApplication ? m_pApplication->GetCompress() : nullptr;
    if (formcontainers::ReadFormFile(path, compress, parser) != formcontainers::FormFileRead::Read)
        return 0;
    const CXmlNode root = parser.GetRoot();
    if (root.IsNull())
        return 0;
    return OnLoadKeepValue(root, layout);
}

int CStdFormContainer::OnLoadKeepValue(const CXmlNode& node, int layout)
{
    if (!IsRunMode())
        return 0;
    const QList<QPair<QString, QString>> attributes = node.GetAttributes();
    for (const auto& [name, value] : attributes) {
        // OnSaveKeepValue writes left, top, width and height, as in "120,80,640,480". Only the
        // first two are used, so "120,80" is enough, while a text with fewer than two numbers is
        // ignored.
        if (name.compare(QLatin1String("LastPos"), Qt::CaseInsensitive) == 0) {
            int left = 0;
            int top = 0;
            int width = 0;
            int height = 0;
            const QByteArray text = value.toLatin1();
            if (std::sscanf(text.constData(), "%d,%d,%d,%d", &left, &top, &width, &height) >= 2) {
                CPoint point(left, top);
                SetLastPos(point);
            }
        } else if (name.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0 && value != m_strScreenVersion) {
            LogVersionMismatch("버전이 달라 저장된 KeepValue를 무시합니다.");
            // Attributes are handled in the order GetAttributes returns them, so a LastPos ahead
            // of the version has already been taken. The mismatch counts as handled, hence 1 and
            // not 0.
            return 1;
        }
    }
    CXmlNode controls = node;
    // With layout the node itself is the parent of the kept elements. Without it the first element
    // child is, which in a file from WriteKeepValueFile is the controls element; the loop steps
    // over line breaks and comments before it.
    if (!layout) {
        controls = node.GetFirstChild();
        while (!controls.IsNull() && !controls.IsElement())
            controls = controls.GetNextSibling();
    }
    if (controls.IsNull())
        return 1;
    for (CXmlNode child = controls.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
        if (!child.IsElement())
            continue;
        const KeptElement kind = formcontainers::KeptElementKind(child.GetNodeName());
        if (kind == KeptElement::Version) {
            const QList<QPair<QString, QString>> version = child.GetAttributes();
            // Only the first attribute is examined, and it must be named exactly "Value".
            // OnSaveKeepValue writes this element ahead of the others, so a mismatch stops before
            // any control is changed; placed later, it would stop only the elements after it.
            if (!version.isEmpty() && version.first().first == QLatin1String("Value") &&
                version.first().second != m_strScreenVersion) {
                LogVersionMismatch("버전이 일치하지 않아 저장된 KeepValue를 적용하지 않습니다.");
                return 1;
            }
        } else if (kind != KeptElement::Skip) {
            ApplyKeepValueElement(child, layout, kind == KeptElement::WithContent);
        }
    }
    return 1;
}

int CStdFormContainer::OnSaveKeepValue(QIODevice& file, int depth, int layout)
{
    // The version goes first because OnLoadKeepValue applies the elements in file order and has to
    // meet it before the controls.
    if (!CXMLData::WriteString(
            file, QStringLiteral("<Version Value=\"%1\"/>\n").arg(CXMLData::Escape(m_strScreenVersion)), depth))
        return 0;
    QString text;
    // The script is asked with an empty name and the layout flag; an empty answer writes no
    // element at all.
    EventCall(QStringLiteral("OnSaveKeepValue"), &text, QStringLiteral("si"), QString(), layout);
    if (!text.isEmpty()) {
        // Both values go into one arg call, which replaces the markers in a single pass; with
        // chained calls a "%2" inside an earlier value would be replaced too.
        const QString element = QStringLiteral("<UserKeepValue Name=\"%1\" Text=\"%2\"/>\n")
                                    .arg(QLatin1String(formcontainers::kUserKeepValueName), CXMLData::Escape(text));
        if (!CXMLData::WriteString(file, element, depth))
            return 0;
    }
    // Every control of the form once, also those inside containers of no element.
    return SaveControlListKeepValues(file, depth, layout);
}

int CStdFormContainer::OnSaveKeepValue(const QString& property, QString& value, int)
{
    // LastPos is the one property answered here; for another name the value stays untouched and 0
    // is returned.
    if (property != QLatin1String("LastPos"))
        return 0;
    // Without a hosting frame the default rectangle is written, giving "0,0,0,0".
    QRect rect;
    QWidget* frame = formcontainers::HostingFrameCandidate(GetCtrlWindow());
    if (frame) {
        // Both branches give screen coordinates: a top-level frame with its decoration, an
        // embedded one by mapping its position through its parent. A widget without a parent is a
        // window in Qt, so parentWidget() is not null in the second branch.
        rect = frame->isWindow() ? frame->frameGeometry()
                                 : QRect(frame->parentWidget()->mapToGlobal(frame->pos()), frame->size());
    }
    value = QStringLiteral("%1,%2,%3,%4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
    return 1;
}

bool CStdFormContainer::WriteKeepValueFile(const QString& path, bool withLastPos)
{
    const QString local = ResolvePath(path);
    // The result is not checked, because a folder that could not be made shows up as a failed
    // open.
    QDir().mkpath(QFileInfo(local).absolutePath());
    // Written beside the file and renamed over it, so that a failed write keeps the old one.
    CAtomicFile file(local);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString start = QStringLiteral("<formscr Name=\"%1\" Version=\"%2\"")
                        .arg(CXMLData::Escape(GetName()), CXMLData::Escape(m_strScreenVersion));
    if (withLastPos) {
        QString lastPos;
        OnSaveKeepValue(QStringLiteral("LastPos"), lastPos, 0);
        start += QStringLiteral(" LastPos=\"%1\"").arg(CXMLData::Escape(lastPos));
    }
    // The chain stops at the first failed write, and the file is then not committed. The order is
    // the file's own: byte order mark and declaration, root, then the contents at depth 2.
    const bool written =
        CXMLData::StartUniCode(file) &&
        CXMLData::WriteString(file, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"), 0) &&
        CXMLData::WriteString(file, start + QStringLiteral(">\n"), 0) &&
        CXMLData::WriteString(file, QStringLiteral("<controls>\n"), 1) && OnSaveKeepValue(file, 2, 0) &&
        CXMLData::WriteString(file, QStringLiteral("</controls>\n"), 1) &&
        CXMLData::WriteString(file, QStringLiteral("</formscr>\n"), 0);
    return written && file.commit();
}

void CStdFormContainer::SaveKeepValue()
{
    // OnClose fires before anything is read for saving, so values the handler changes are still
    // written. It fires even when no file is written afterwards.
    EventCall(QStringLiteral("OnClose"), nullptr, QString());
    const QString folder = CMemoryImpl::GetPrivateUserDataDir() + kKeepValueFolder;
    const QString layoutState =
        CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("LayoutState"), QStringLiteral("No"));
    // Only the outermost form writes a screen file, so a nested form with the same TR code cannot
    // overwrite it. The cast compares both sides as the same interface type.
    const bool topMost = GetTopMostParent(nullptr) == static_cast<IFormCtrl*>(this);
    if (topMost && !m_bLoading && IsRunMode() && layoutState != QLatin1String("Saved") &&
        IsScreenFileTrCode(m_strTrCode)) {
        WriteKeepValueFile(folder + m_strTrCode + QStringLiteral(".xml"), true);
        // A form that qualifies for a screen file stops here even if the write failed; the picker
        // file is considered only for the others, and it carries no LastPos.
        return;
    }
    const QString picker = CodePickerName(m_strFullPath);
    if (!picker.isEmpty())
        WriteKeepValueFile(folder + picker, false);
}

int CStdFormContainer::fnCallLoadKeepValue(void* args, const QString& format, void*&)
{
    QVariantList values;
    if (!formcontainers::UnpackArgs(*this, args, format, 1, values))
        return 0;
    // Only the script event is fired; no file is read. A missing second argument gives an empty
    // variant from value(1), so the layout flag becomes 0.
    EventCall(QStringLiteral("OnLoadKeepValue"), nullptr, QStringLiteral("si"), values.value(0).toString(),
              values.value(1).toInt());
    return 1;
}

int CStdFormContainer::fnCallSaveKeepValue(void* args, const QString& format, void*& result)
{
    QVariantList values;
    if (!formcontainers::UnpackArgs(*this, args, format, 1, values))
        return 0;
    QString text;
    EventCall(QStringLiteral("OnSaveKeepValue"), &text, QStringLiteral("si"), values.value(0).toString(),
              values.value(1).toInt());
    // The text goes back to the calling script, not to a file, and an empty text is handed over as
    // well.
    SetResultText(text, result);
    return 1;
}
