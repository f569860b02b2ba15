#include "ChartWidgets/HotEdit.h"

#include "HotFontDescription.h"

#include "platform/GdiColor.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QThread>

CHotEdit::CHotEdit(QWidget* parent) : QLineEdit(parent)
{
    applyColours();
}

CHotEdit::~CHotEdit() = default;

void CHotEdit::applyColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, ColorFromRef(m_crText));
    colours.setColor(QPalette::Base, ColorFromRef(m_crBrush));
    setPalette(colours);
}

COLORREF CHotEdit::textColor(COLORREF colour)
{
    const COLORREF previous = m_crText;
    m_crText = colour;
    applyColours();
    update();
    return previous;
}

COLORREF CHotEdit::backColor(COLORREF colour)
{
    const COLORREF previous = m_crBack;
    m_crBack = colour;
    update();
    return previous;
}

void CHotEdit::InitEdit()
{
    m_crBrush = m_crBack;
    applyColours();
}

void CHotEdit::replaceFont(const LOGFONT& description)
{
    m_font = std::make_unique<QFont>(CreateFontIndirect(description));
    QLineEdit::setFont(*m_font);
}

void CHotEdit::setFont(long height, long weight, const wchar_t* face)
{
    replaceFont(HotFontDescription(height, weight, face));
}

void CHotEdit::setFont(const LOGFONT* description)
{
    if (description)
        replaceFont(*description);
}

void CHotEdit::DrawBorder(QPainter* dc, bool show)
{
    if (!show)
        return;
    // The complement of the highlight colour xor-ed onto the inside: on the white
    // background it shows the highlight colour, and drawing it twice restores the picture.
    dc->save();
    dc->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    dc->fillRect(rect().adjusted(1, 1, -1, -1), ColorFromRef(~m_crHighLight & 0xFFFFFF));
    dc->restore();
}

void CHotEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter dc(this);
    DrawBorder(&dc, m_bHighLight);
    // A flash draws the highlight once more over what the box shows.
    if (m_bFlashing)
        DrawBorder(&dc, true);
}

void CHotEdit::Changeflash(int on)
{
    if (on != 1 || !isVisible())
        return;
    m_bFlashing = true;
    repaint();
    m_bFlashing = false;
    QThread::msleep(20);
    update();
}

void CHotEdit::timerEvent(QTimerEvent* event)
{
    // While a selection is dragged with the mouse outside the box, its scrolling timer is
    // dropped, so the selection does not run on by itself.
    if (QApplication::mouseButtons() != Qt::NoButton && !rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    QLineEdit::timerEvent(event);
}
