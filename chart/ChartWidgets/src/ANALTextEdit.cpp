/*
 * Runs a text box that grows with what is typed and hands the result back when editing ends. Each
 * text change goes through WindowText to SetRect, which has measure find the widest line and then
 * resizes the box. Escape and the loss of focus both lead to endEditing, which sends the text and
 * the box's rectangle to the parent and hides the box. The m_bWindow flag, raised by the second
 * constructor, gates both the sizing and the ending.
 */
#include "ChartWidgets/ANALTextEdit.h"

#include "Notify.h"

#include "ChartKernel/FontSizes.h"
#include "ChartKernel/GdiObjects.h"

#include "platform/DlgCtrlId.h"
#include "platform/GdiFont.h"
#include "platform/GdiText.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kControlId = 40000;
// A full-width syllable: its extent is the spare width kept after the widest line and the line
// height of an empty box.
const QString kReferenceCharacter = QStringLiteral("한");

// The lines of a text: each ends at a line feed, without the character before it (the
// carriage return); the rest after the last line feed is the last line, even when empty.
QStringList SplitAnalLines(const QString& text)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), start);
        if (feed < 0) {
            lines << text.mid(start);
            return lines;
        }
        // Expects CR LF pairs, as WindowText makes them: in "ab\r\ncd" the feed is at 3, so the
        // first line is mid(0, 2), "ab". A feed with nothing before it would give -1, which mid
        // reads as the whole rest, hence the floor of 0.
        lines << text.mid(start, std::max<qsizetype>(0, feed - start - 1));
        start = feed + 1;
    }
}

} // namespace

CANALTextEdit::CANALTextEdit() : m_strInitial(QStringLiteral("텍스트")) {}

CANALTextEdit::CANALTextEdit(QWidget* parent, CPoint pt, int first, int second, const wchar_t* text, const CFont* font)
    : QPlainTextEdit(parent), m_nFirst(first), m_nSecond(second),
      m_strInitial(text ? QString::fromWCharArray(text) : QString())
{
    if (font)
        m_font = std::make_unique<QFont>(font->GetFont());
    else
        InitANALFont();
    SetDlgCtrlID(this, kControlId);
    setUpBox();
    // Must come before SetRect, which returns at once while the flag is down. SetRect then
    // replaces the 16 by 16 size and keeps the position.
    m_bWindow = true;
    setGeometry(pt.x, pt.y, 16, 16);
    QPlainTextEdit::setFont(*m_font);
    setPlainText(m_strInitial);
    SetRect(WindowText());
    connect(this, &QPlainTextEdit::textChanged, this, [this] { SetRect(WindowText()); });
    show();
}

CANALTextEdit::~CANALTextEdit() = default;

// A bordered box whose text starts at its edge, so that the measured size fits it.
void CANALTextEdit::setUpBox()
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    document()->setDocumentMargin(0);
    setViewportMargins(0, 0, 0, 0);
}

void CANALTextEdit::InitANALFont()
{
    LOGFONT description = SetDefaultLogFont();
    description.lfHeight = 12;
    m_font = std::make_unique<QFont>(CreateFontIndirect(description));
}

void CANALTextEdit::SetANALFont(std::unique_ptr<QFont> font)
{
    m_font = std::move(font);
    QPlainTextEdit::setFont(m_font ? *m_font : QFont());
}

BOOL CANALTextEdit::GetFromClipboard(QString& out) const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return FALSE;
    const QString text = clipboard->text();
    if (text.isEmpty())
        return FALSE;
    out = text;
    return TRUE;
}

// Qt separates lines by a bare line feed, but SplitAnalLines drops the character before each feed;
// without the added carriage return, lines before the last would lose their final letter.
QString CANALTextEdit::WindowText() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// Also refreshes m_nRefWidth and m_nRefHeight, which SetRect, GetRect and the Enter key rely on.
// An empty text gives 0 lines and a 1 by 1 extent.
CSize CANALTextEdit::measure(QPainter* dc, const QString& text, int* lines)
{
    const QStringList parts = SplitAnalLines(text);
    CSize widest(1, 1);
    for (const QString& line : parts) {
        const CSize extent = GetTextExtent(dc, line);
        widest.cx = std::max<LONG>(widest.cx, extent.cx);
        widest.cy = std::max<LONG>(widest.cy, extent.cy);
    }
    const CSize reference = GetTextExtent(dc, kReferenceCharacter);
    m_nRefWidth = reference.cx;
    m_nRefHeight = reference.cy;
    *lines = int(parts.size());
    return widest;
}

void CANALTextEdit::SetRect(const QString& text)
{
    if (!m_bWindow)
        return;
    QImage surface(1, 1, QImage::Format_RGB32);
    QPainter dc(&surface);
    dc.setFont(m_font ? *m_font : font());
    int lines = 0;
    const CSize widest = measure(&dc, text, &lines);
    // With two lines, the widest 40 by 12, and a 12 by 12 reference, the box is 40 + 12 + 2 = 54
    // wide and 2 * 12 + 4 = 28 high. Empty text counts 0 lines, so the reference height keeps room
    // for one.
    const int width = std::max<int>(widest.cx + m_nRefWidth + 2, m_nRefWidth + 1);
    const int height = std::max<int>(lines * widest.cy + 4, m_nRefHeight + 4);
    setGeometry(x(), y(), width, height);
    // Typing may have scrolled the view to follow the cursor before the box grew; the text fits
    // now, so the view returns to its start.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

CRect CANALTextEdit::GetRect(QPainter* dc, const QString& text, const QString& faceName, int pointSize, int weight,
                             int italic)
{
    if (!dc)
        return CRect();
    LOGFONT description{};
    description.lfHeight = FontHeightFromPoints(pointSize, dc);
    description.lfWeight = LONG(weight);
    description.lfItalic = BYTE(italic & 0xFF);
    description.lfCharSet = HANGEUL_CHARSET;
    SetLogFontFaceName(description, faceName);
    const QFont previous = dc->font();
    dc->setFont(CreateFontIndirect(description));
    int lines = 0;
    const CSize widest = measure(dc, text, &lines);
    dc->setFont(previous);
    return CRect(1, 1, m_nRefWidth + widest.cx + 2, std::max<int>(lines * widest.cy + 4, m_nRefHeight + 4) + 1);
}

void CANALTextEdit::paste()
{
    QString clip;
    if (!GetFromClipboard(clip))
        return;
    // The clip goes after the existing text wherever the cursor stands. setPlainText puts the
    // cursor at the start, so it is moved to the end for further typing.
    setPlainText(toPlainText() + clip.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    moveCursor(QTextCursor::End);
    SetRect(WindowText());
}

BOOL CANALTextEdit::OnCmdMsg(UINT id, int code)
{
    if (id != ID_ANALTEXT_PASTE || code != 0)
        return FALSE;
    paste();
    return TRUE;
}

void CANALTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Escape does not discard: the text goes to the parent as on a focus loss.
    if (event->key() == Qt::Key_Escape) {
        endEditing();
        return;
    }
    if (event->key() == Qt::Key_Control)
        m_nCtrl = 1;
    if (event->key() == Qt::Key_V && m_nCtrl) {
        paste();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Room for the new line at once; the change that follows sizes the box exactly.
        setGeometry(x(), y(), width(), height() + m_nRefHeight);
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CANALTextEdit::keyReleaseEvent(QKeyEvent* event)
{
    m_nCtrl = 0;
    QPlainTextEdit::keyReleaseEvent(event);
}

void CANALTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* pasteItem = menu.addAction(QStringLiteral("붙여넣기(Ctrl+V)"));
    if (menu.exec(event->globalPos()) == pasteItem)
        OnCmdMsg(ID_ANALTEXT_PASTE, 0);
}

void CANALTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    endEditing();
}

// Hands the text to the parent once, however editing ends (Escape, then the focus loss
// that hiding causes, must not report twice), and closes the box.
void CANALTextEdit::endEditing()
{
    if (m_bEnded || !m_bWindow)
        return;
    m_bEnded = true;
    tagANALTextKillFocus record;
    record.nFirst = m_nFirst;
    record.nSecond = m_nSecond;
    record.strText = WindowText();
    record.rect = CRect(geometry());
    // An empty text is not reported, but the box still closes. The record is a local, so the
    // receiver has to copy what it keeps before returning.
    if (!record.strText.isEmpty())
        SendToParent(this, WM_CHART_ANAL_TEXT_KILLFOCUS, 0, LPARAM(&record));
    m_bWindow = false;
    hide();
    m_font.reset();
}
