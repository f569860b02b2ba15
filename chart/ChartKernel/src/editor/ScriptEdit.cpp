/*
 * Edits a formula with coloured syntax and two helpers: a completion list and a function tip.
 * OnReflect receives the editor's notices and passes them to handlers that open, move, narrow or
 * close the helpers. F1 opens the list and F2 the tip; both remember an anchor, the line and
 * character index where the word begins, and m_bListActive and m_bTipActive decide which handlers
 * act. The function texts come from record files under m_root, which InitBasicFunctionList sets.
 */
#include "ChartKernel/ScriptEdit.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartKernel/DBSubFUNCT.h"
#include "ChartKernel/NameListFile.h"

#include "platform/Archive.h"
#include "platform/InputMessages.h"
#include "platform/Paths.h"
#include "platform/WinStyles.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

constexpr int kScanF1 = 0x3B;
constexpr int kScanF2 = 0x3C;

bool isCompletionChar(int c)
{
    // The code 8 is backspace: it counts as a word character here so that erasing keeps the list
    // open.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == 8;
}

// The function record of a file; a missing file or one that is no valid record gives the
// record's defaults (empty texts).
struct FunctionTexts {
    QString name;
    QString formula;
    QString comment;
};

FunctionTexts readFunction(const QString& path)
{
    CDBSubFUNCT record;
    QFile file(ResolvePath(path));
    if (file.open(QIODevice::ReadOnly)) {
        CArchive ar(file.readAll());
        record.Serialize(ar);
    }
    return {record.m_name, record.m_formula, record.m_description};
}

} // namespace

CScriptEdit::CScriptEdit(QWidget* parent) : CCrystalEditWnd(parent), m_list(this), m_tip(this)
{
    m_list.onAccept = [this] { onDblclkList(); };
    // Esc in the list and its timer end completion: a later Enter types a line break instead
    // of taking an item from the hidden list.
    m_list.onHidden = [this] { HideList(); };
}

CScriptEdit::~CScriptEdit()
{
    m_tip.Hide();
    m_list.Hide();
    DetachFromBuffer();
}

void CScriptEdit::InitWindow()
{
    m_buffer.InitNew();
    AttachToBuffer(LocateTextBuffer());
}

void CScriptEdit::InitBasicFunctionList(const QString& root, const QString& s2, const QString& s3, int kind)
{
    m_root = root;
    m_s2 = s2;
    m_s3 = s3;
    m_syntax.SetDataKind(kind);
    const QStringList names = ReadNameList(GetPath_Logic_Funct(root) + QStringLiteral("New_Function.dat"));
    m_syntax.SetFunctionNames(names);
    // The list is not emptied: a second call adds every name again.
    for (const QString& name : names)
        m_list.AddItem(name, 0);
    for (const QString& name : CScriptSyntax::BaseFunctions())
        m_list.AddItem(name, 0);
    // Word colours depend on the data kind and the names set above, so lines already coloured have
    // to be done again.
    RecolourAll();
}

BOOL CScriptEdit::IsBasicFunction(const QString& word, int length) const
{
    return m_syntax.IsBasicFunction(QStringView(word).left(std::max(0, length)));
}

QString CScriptEdit::functionFile(const QString& name, const char* extension) const
{
    return GetPath_Logic_Funct(m_root) + name + QLatin1String(extension);
}

QString CScriptEdit::GetBasicComment(const QString& name) const
{
    return name.isEmpty() ? QString() : readFunction(functionFile(name, ".bic")).comment;
}

// The text is built from the record's name: MyAvg becomes MyAvg(), while a name that already holds
// () stays as it is. An empty result lets insertionText go on to the base functions.
QString CScriptEdit::GetBasicFormular(const QString& name) const
{
    if (name.isEmpty())
        return QString();
    QString form = readFunction(functionFile(name, ".bic")).name;
    if (!form.isEmpty() && !form.contains(QLatin1String("()")))
        form += QLatin1String("()");
    return form;
}

QString CScriptEdit::GetCoreComment(const QString& name) const
{
    return name.isEmpty() ? QString() : readFunction(functionFile(name, ".fct")).comment;
}

QString CScriptEdit::GetCoreFormular(const QString& name) const
{
    return name.isEmpty() ? QString() : readFunction(functionFile(name, ".fct")).formula;
}

// On entry count is the capacity of blocks, on return the number written. Blocks beyond it are
// dropped, yet the returned cookie covers the whole line; with null blocks just the cookie is
// worked out and count becomes 0.
DWORD CScriptEdit::ParseLine(DWORD cookie, int line, TEXTBLOCK* blocks, int& count)
{
    const int capacity = count;
    QList<TEXTBLOCK> list;
    const DWORD result = m_syntax.ParseLine(cookie, GetLineChars(line), blocks ? &list : nullptr);
    count = 0;
    if (blocks) {
        for (const TEXTBLOCK& block : list) {
            if (count >= capacity)
                break;
            blocks[count++] = block;
        }
    }
    return result;
}

QString CScriptEdit::caretLine() const
{
    return GetLineChars(GetCursorPos().y);
}

int CScriptEdit::caretCharPos() const
{
    const CPoint caret = GetCursorPos();
    return CharIndexOf(caret.y, caret.x);
}

// The flag is cleared before hiding and a second call returns at once, so this may run from the
// list's own onHidden callback as well as from the editor.
void CScriptEdit::HideList()
{
    if (!m_bListActive)
        return;
    m_bListActive = false;
    m_list.Hide();
}

void CScriptEdit::HideTip()
{
    if (!m_bTipActive)
        return;
    m_bTipActive = false;
    m_tip.Hide();
}

void CScriptEdit::UpdateIntelliToolsPosition()
{
    const QRect caret = cursorRect();
    // The point lies one line below the caret's top. It is mapped from the viewport to this widget
    // because both pop-ups convert from editor coordinates to the screen.
    const QPoint point = viewport()->mapTo(this, QPoint(caret.left(), caret.top() + GetLineHeight()));
    if (m_bListActive)
        m_list.SetPosition(point.x(), point.y());
    if (m_bTipActive)
        m_tip.SetCursorPoint(CPoint(point.x(), point.y()));
}

bool CScriptEdit::RouteKeyPress(QKeyEvent* event)
{
    const UINT key = VirtualKeyOf(event->key());
    if (m_bListActive) {
        m_list.RestartTimer();
        if (key == VK_RETURN || key == VK_ESCAPE || key == VK_END || key == VK_HOME || key == VK_UP || key == VK_DOWN) {
            m_list.HandleKey(key);
            return true;
        }
    }
    return CCrystalEditWnd::RouteKeyPress(event);
}

void CScriptEdit::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    HideList();
    HideTip();
    CCrystalEditWnd::mousePressEvent(event);
}

BOOL CScriptEdit::OnReflect(UINT code, int a, int b, LRESULT* result)
{
    switch (code) {
    case EWN_CHAR: onCharEditClr(a, b); return FALSE;
    case EWN_CARET_PLACED: onCurPosChangeEditClr(a, b); return FALSE;
    case EWN_MOVE_KEY: *result = onKeyDownEditClr(a); return TRUE;
    case EWN_SCROLL:
    case EWN_CARET: UpdateIntelliToolsPosition(); return FALSE;
    case EN_CHANGE: onChangeEditClr(); return FALSE;
    default: return FALSE;
    }
}

void CScriptEdit::openList()
{
    if (!QueryEditable())
        return;
    int p = caretCharPos();
    const QString word = GetPrevWord1(caretLine(), p);
    m_list.m_nAnchorPos = p;
    m_list.m_nAnchorLine = GetCursorPos().y;
    m_list.FindPrefix(word);
    // Set before the position update, which skips an inactive list. Show comes last and clears the
    // choice made by FindPrefix, so Enter takes the highlighted row but a space typed next inserts
    // nothing.
    m_bListActive = true;
    UpdateIntelliToolsPosition();
    m_list.Show();
}

void CScriptEdit::showTip()
{
    int p = caretCharPos();
    const QString name = GetPrevWord2(caretLine(), p);
    if (name.isEmpty())
        return;
    QString form = GetCoreFormular(name);
    QString comment;
    if (form.isEmpty()) {
        form = GetBasicFormular(name);
        comment = GetBasicComment(name);
    } else {
        comment = GetCoreComment(name);
    }
    QString text = form;
    if (!comment.isEmpty()) {
        if (!text.endsWith(u'\n'))
            text += u'\n';
        text += comment;
    }
    while (text.startsWith(u'(') || text.startsWith(u')'))
        text.remove(0, 1);
    m_tip.SetFunctionName(text);
    m_tip.m_nAnchorPos = p;
    m_tip.m_nAnchorLine = GetCursorPos().y;
    m_bTipActive = true;
    UpdateIntelliToolsPosition();
    m_tip.Show();
}

// Tries the core formula, then the basic name with (), then the item itself if it is a base
// function spelled in exactly this case.
QString CScriptEdit::insertionText(const QString& item) const
{
    QString text = GetCoreFormular(item);
    if (text.isEmpty())
        text = GetBasicFormular(item);
    if (text.isEmpty() && CScriptSyntax::BaseFunctions().contains(item, Qt::CaseSensitive))
        text = item;
    return text;
}

// Selects the word at the anchor so that ReplaceSelText swaps it whole, even where it runs past
// the caret. With no word there, the caret moves to the anchor and the text is simply inserted.
void CScriptEdit::selectAnchoredWord()
{
    const int line = m_list.m_nAnchorLine;
    const QString text = GetLineChars(line);
    int end = m_list.m_nAnchorPos;
    GetNextWord(text, end);
    const CPoint anchor(ColumnOf(line, m_list.m_nAnchorPos), line);
    if (end != m_list.m_nAnchorPos)
        SetSelection(anchor, CPoint(ColumnOf(line, end), line));
    else
        SetCursorPos(anchor);
}

void CScriptEdit::onCharEditClr(int a, int b)
{
    if (m_bTipActive) {
        const CPoint caret = GetCursorPos();
        if (caret.x == 0) {
            HideTip();
            return;
        }
        if (a == ')') {
            HideTip();
            return;
        }
        const int p = caretCharPos();
        // A space closes the tip unless the character before the caret is a comma. The p > 0 test
        // guards at() against index -1.
        if (a == ' ' && !(p > 0 && caretLine().at(p - 1) == u',')) {
            HideTip();
            return;
        }
    }
    // VK_F1 has the value 0x70, which is also the letter p, so the scan code in the low word tells
    // the key from typed text. F2 and q are told apart below in the same way.
    if (a == int(VK_F1) && (b & 0xFFFF) == kScanF1) {
        openList();
        return;
    }
    if (a == int(VK_F1 + 1) && (b & 0xFFFF) == kScanF2) {
        showTip();
        return;
    }
    if (!m_bListActive)
        return;
    if (isCompletionChar(a)) {
        CPoint start, end;
        GetSelection(start, end);
        int p = IsSelection() ? CharIndexOf(end.y, end.x) : caretCharPos();
        m_list.FindPrefix(GetPrevWord1(caretLine(), p) + QChar(char16_t(a)));
        return;
    }
    // Another character ends completion. It takes an item only if one was chosen since
    // m_chosenItem was last cleared; a row highlighted by SelectPrefix does not count.
    const QString item = m_list.m_chosenItem;
    if (!item.isEmpty()) {
        const QString text = insertionText(item);
        selectAnchoredWord();
        ReplaceSelText(text);
        SetCursorPos(GetCursorPos());
    }
    HideList();
}

void CScriptEdit::onChangeEditClr()
{
    if (!m_bListActive)
        return;
    int e = m_list.m_nAnchorPos;
    const QString line = caretLine();
    const QString word = GetNextWord(line, e);
    // If the line now ends before the anchor, for instance after erasing back past it, there is no
    // word left to complete.
    if (line.size() >= e)
        m_list.SelectPrefix(word);
    else
        HideList();
}

// Returns 0 when the open list has used the key to move its selection and 1 otherwise.
LRESULT CScriptEdit::onKeyDownEditClr(int key)
{
    if (m_bListActive) {
        switch (key) {
        case VK_UP: m_list.RestartTimer(), m_list.SelectPrev(); return 0;
        case VK_DOWN: m_list.RestartTimer(), m_list.SelectNext(); return 0;
        case VK_PRIOR: m_list.RestartTimer(), m_list.SelectPageUp(); return 0;
        case VK_NEXT: m_list.RestartTimer(), m_list.SelectPageDown(); return 0;
        case VK_ESCAPE: HideList(), HideTip(); return 1;
        default: return 1;
        }
    }
    if (m_bTipActive) {
        const int p = caretCharPos();
        if (key == int(VK_ESCAPE) || key == int(VK_HOME) || key == int(VK_UP) || key == int(VK_DOWN)
            || !caretLine().left(p).contains(m_tip.GetFunction()))
            HideTip();
    }
    return 1;
}

void CScriptEdit::onCurPosChangeEditClr(int column, int line)
{
    if (!m_bTipActive)
        return;
    const int x = CharIndexOf(line, column);
    if (line != m_tip.m_nAnchorLine || x <= m_tip.m_nAnchorPos) {
        HideTip();
        return;
    }
    int param = 0;
    const int from = m_tip.m_nAnchorPos + int(m_tip.GetFunction().size());
    if (x > from) {
        const QString text = GetLineChars(line);
        // Counts parameters from 1: for a function text MA at anchor 0, from is 2, and a caret at
        // 7 in "MA(a, b" has one comma behind it, giving 2. Up to the end of the name the result
        // stays 0. std::min keeps a caret beyond the text within it.
        param = 1 + int(text.mid(from, std::min<qsizetype>(x, text.size()) - from).count(u','));
    }
    m_tip.SetCurParam(param);
}

void CScriptEdit::onDblclkList()
{
    const QString item = m_list.m_chosenItem;
    if (item.isEmpty())
        return;
    const QString text = insertionText(item);
    // Closed before the insertion, so that onChangeEditClr ignores a change notice raised by it.
    // The anchor stays in m_list for selectAnchoredWord.
    HideList();
    selectAnchoredWord();
    ReplaceSelText(text);
}
