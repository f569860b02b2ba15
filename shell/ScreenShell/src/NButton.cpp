#include "ScreenShell/NButton.h"

#include "Memory/MemoryImpl.h"
#include "platform/GdiColor.h"
#include "platform/GdiRaster.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"
#include "platform/Paths.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr COLORREF kNButtonDark = RGB(115, 113, 100);
constexpr COLORREF kNButtonLight = RGB(171, 168, 153);
constexpr COLORREF kNButtonWhite = RGB(255, 255, 255);
// A disabled picture is its image ANDed with this grey.
constexpr COLORREF kNButtonDisabledGrey = RGB(140, 140, 140);

// How many images one picture of each kind holds side by side.
int imagesPerPicture(int kind)
{
    switch (kind) {
    case CNButton::kOneFile:
        return 3;
    case CNButton::kThemeStrip:
        return 4;
    default:
        return 1;
    }
}

} // namespace

CNButton::CNButton(UINT id, COLORREF colour, int borderStyle, bool systemFace)
    : m_bSystemFace(systemFace)
    , m_nBorderStyle(borderStyle)
    , m_nID(id)
    , m_crBack(colour)
    , m_crHover(colour)
{
    setMouseTracking(true);
}

CNButton::~CNButton() = default;

BOOL CNButton::Create(QWidget* parent, HWND notify, const QRect& rect)
{
    if (!parent)
        return FALSE;
    setParent(parent);
    m_hNotify = notify;
    setGeometry(rect);
    show();
    return TRUE;
}

void CNButton::set_Image(int bitmap, int kind, int newId)
{
    if (kind != kThemeStrip)
        return;
    m_nImageKind = kThemeStrip;
    m_bImageMode = true;
    m_strNormal.clear();
    m_strHover.clear();
    m_strPressed.clear();
    m_nImage = bitmap;
    m_bitmap.FromID(bitmap);
    if (newId != -1)
        m_nID = UINT(newId);
    update();
}

void CNButton::set_Image(const QString& name, int kind)
{
    if (kind == kSeparateFiles) {
        const QString folder = CMemoryImpl::GetImageDir();
        m_strNormal = QStringLiteral("%1/%2.bmp").arg(folder, name);
        m_strHover = QStringLiteral("%1/%2_en.bmp").arg(folder, name);
        m_strPressed = QStringLiteral("%1/%2_dn.bmp").arg(folder, name);
    } else if (kind == kOneFile) {
        m_strNormal = m_strHover = m_strPressed = name;
    } else {
        return;
    }
    m_bImageMode = true;
    m_nImageKind = kind;
}

void CNButton::set_ToolTipText(const QString& text, BOOL activate)
{
    if (text.isEmpty())
        return;
    setToolTip(activate ? CMemoryImpl::I18NScreen(text) : QString());
}

QImage CNButton::GetBitmap(const QString& name)
{
    // The names come from Windows installations, where case does not matter.
    const QString path = name.contains(QLatin1String(".BMP"), Qt::CaseInsensitive)
        ? name
        : QStringLiteral("%1/%2.BMP").arg(CMemoryImpl::GetImageDir(), name);
    return QImage(ResolvePath(path));
}

bool CNButton::DrawImg(QPainter* painter)
{
    const int look = m_bPressed ? 2 : m_bHover ? 1 : 0;
    QImage picture;
    int index = look;
    switch (m_nImageKind) {
    case kSeparateFiles:
        picture = GetBitmap(look == 2 ? m_strPressed : look == 1 ? m_strHover : m_strNormal);
        index = 0;
        break;
    case kOneFile:
        picture = GetBitmap(m_strNormal);
        break;
    case kThemeStrip:
        picture = m_bitmap.GetImage();
        break;
    default:
        break;
    }
    if (picture.isNull())
        return false;
    const int width = picture.width() / imagesPerPicture(m_nImageKind);
    BitBlt(painter, 0, 0, width, picture.height(), picture, width * index, 0, SRCCOPY);
    if (!isEnabled()) {
        FillSolidRect(painter, 0, 0, width, picture.height(), kNButtonDisabledGrey);
        BitBlt(painter, 0, 0, width, picture.height(), picture, width * index, 0, SRCAND);
    }
    return true;
}

void CNButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A picture that cannot be found leaves the flat face, so the button stays usable.
    if (m_bImageMode && DrawImg(&painter))
        return;
    drawFlat(&painter);
}

void CNButton::drawFlat(QPainter* painter)
{
    const CRect client(rect());
    COLORREF face = m_bHover && !m_bPressed ? m_crHover : m_crBack;
    if (m_bSystemFace)
        face = GetSysColor(COLOR_BTNFACE);
    FillSolidRect(painter, client, face);
    if (m_bPressed && m_bHover) {
        Draw3dRect(painter, CRect(0, 0, client.right - 1, client.bottom - 1), kNButtonDark, kNButtonWhite);
        Draw3dRect(painter, client, kNButtonDark, kNButtonLight);
    } else if (!m_bPressed && (m_nBorderStyle == 1 || m_bHover)) {
        Draw3dRect(painter, client, kNButtonLight, kNButtonDark);
        Draw3dRect(painter, CRect(1, 1, client.right, client.bottom), kNButtonWhite, kNButtonDark);
    } else {
        Draw3dRect(painter, client, kNButtonLight, kNButtonLight);
    }
    // Without a picture the button's name, where it fits, tells what it does.
    const QString name = accessibleName();
    if (!name.isEmpty() && GetTextExtent(painter, name).cx <= client.Width() - 4) {
        CRect text = client;
        painter->setPen(ColorFromRef(GetSysColor(COLOR_BTNTEXT)));
        DrawText(painter, name, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void CNButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Qt keeps the mouse with the pressed widget until the release.
    m_bPressed = true;
    m_bHover = true;
    update();
}

void CNButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool over = rect().contains(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        if (over && m_hNotify)
            PostMessage(m_hNotify, kNButtonRightUp, m_nID, 0);
        return;
    }
    if (event->button() != Qt::LeftButton || !m_bPressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_bPressed = false;
    // The release's own position counts as the last move: one outside reports nothing.
    setHover(over);
    update();
    if (over && m_hNotify)
        PostMessage(m_hNotify, kNButtonClicked, m_nID, 0);
}

void CNButton::mouseMoveEvent(QMouseEvent* event)
{
    setHover(rect().contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void CNButton::enterEvent(QEnterEvent*)
{
    setHover(true);
}

void CNButton::leaveEvent(QEvent*)
{
    // While pressed the button keeps the mouse; the moves tell where it is.
    if (!m_bPressed)
        setHover(false);
}

void CNButton::setHover(bool hover)
{
    if (m_bHover == hover)
        return;
    m_bHover = hover;
    update();
}
