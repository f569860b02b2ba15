// Every screen of the sample's menu maximised in a main window of 1600 x 1000, as a trader
// with a large screen uses it: opened while another screen is maximised (it comes
// maximised), then restored and maximised again with its caption's button. Maximised, the
// frame fills the area of the screens and its form fills the frame; a form that follows its
// window's size by zoom is zoomed by the frame's ratio to its design, one that stretches
// keeps its zoom; no two controls the user sees overlap (but a container and what it holds),
// none runs past its form, and a chart fills the part of the form its design gives it.
#include "SampleScreens.h"

#include "ScreenShell/ScreenShellView.h"

#include "CommonKit/ITypeImpl.h"
#include "DataKeeper/MenuItemData.h"
#include "DataKeeper/MenuStore.h"
#include "FormControls/CtrlBase.h"

#include <QComboBox>
#include <QMdiArea>

namespace {

// A control as the user sees it: its place on the screen, its own window (none for a
// control drawn on its parent's window) and the window it is drawn on.
struct Placed {
    CCtrlBase* control = nullptr;
    QString name;
    QRect global;
    QWidget* window = nullptr;
    QWidget* host = nullptr;
};

QString NameOf(CCtrlBase* control)
{
    return QStringLiteral("%1 (%2)").arg(PropertyOf(control, "Name"), control->GetClassNameW());
}

// What the windows holding a place leave of it on the screen: a control scrolled out of its
// panel's view, or past the pane of a box, is cut there.
QRect ShownPart(QRect place, const QWidget* window)
{
    for (const QWidget* w = window; w && !w->isWindow(); w = w->parentWidget())
        place &= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return place;
}

// The controls of a form that show something: data sources and controls without a place
// of their own on a shown window are left out.
QList<Placed> PlacedControls(IFormCtrl* form)
{
    QList<Placed> placed;
    for (CCtrlBase* control : ShownControls(form)) {
        if (control->GetControlType() & CTL_TYPE_DATASOURCE)
            continue;
        Placed p;
        p.control = control;
        p.name = NameOf(control);
        if (QWidget* window = control->GetCtrlWindow(); window && !(control->GetControlType() & CTL_TYPE_WINDOWLESS)) {
            if (!window->isVisible())
                continue;
            p.window = window;
            p.host = window->parentWidget();
            p.global = ShownPart(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()), p.host);
        } else {
            p.host = CCtrlBase::WidgetOf(control->m_hParentWnd);
            if (!p.host || !p.host->isVisible())
                continue;
            const QRect local = control->m_rcReal.GetRect().ToQRect();
            p.global = ShownPart(QRect(p.host->mapToGlobal(local.topLeft()), local.size()), p.host);
        }
        if (!p.global.isEmpty())
            placed << p;
    }
    return placed;
}

// Whether one control holds the other: its window holds the other's, it is the other's
// parent control (a container of the form), or it is a shape drawn round the other (a frame
// that groups controls).
bool Holds(const Placed& outer, const Placed& inner)
{
    if (outer.control->GetClassNameW() == u"Standard.ShapeCtrl.1" && outer.global.contains(inner.global))
        return true;
    if (outer.window && inner.host && (outer.window == inner.host || outer.window->isAncestorOf(inner.host)))
        return true;
    for (CCtrlBase* parent = inner.control->GetParentControl(); parent; parent = parent->GetParentControl())
        if (parent == outer.control)
            return true;
    return false;
}

// The pairs of controls the user sees that overlap, containers and what they hold aside; a
// pixel of overlap that the rounding of a zoomed place gives does not count.
QStringList Overlaps(const QList<Placed>& placed)
{
    QStringList overlaps;
    for (qsizetype i = 0; i < placed.size(); ++i)
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed.at(i);
            const Placed& b = placed.at(j);
            const QRect common = a.global.intersected(b.global);
            if (common.width() < 2 || common.height() < 2 || Holds(a, b) || Holds(b, a))
                continue;
            overlaps << QStringLiteral("%1 and %2 share %3 x %4 at %5,%6")
                            .arg(a.name, b.name)
                            .arg(common.width())
                            .arg(common.height())
                            .arg(common.x())
                            .arg(common.y());
        }
    return overlaps;
}

QWidget* FormWindowOf(IFormCtrl* form)
{
    return form ? CCtrlBase::WidgetOf(form->GetFormHwnd()) : nullptr;
}

// The controls placed right on a form's window that run past it.
QStringList PastTheirForm(IFormCtrl* form, const QList<Placed>& placed)
{
    QStringList past;
    QWidget* window = FormWindowOf(form);
    if (!window)
        return past;
    const QRect bounds = QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).adjusted(-1, -1, 1, 1);
    for (const Placed& p : placed)
        if (p.host == window && !bounds.contains(p.global))
            past << QStringLiteral("%1 at %2,%3 %4 x %5 in a form of %6 x %7")
                        .arg(p.name)
                        .arg(p.global.x() - bounds.x() - 1)
                        .arg(p.global.y() - bounds.y() - 1)
                        .arg(p.global.width())
                        .arg(p.global.height())
                        .arg(window->width())
                        .arg(window->height());
    return past;
}

bool IsChart(CCtrlBase* control)
{
    static const QStringList charts = {QStringLiteral("ChartBox.ShChart.1"), QStringLiteral("TradeControls.MiniChartCtrl.1"),
                                       QStringLiteral("TradeControls.CommonGraph.1"), QStringLiteral("Standard.BarChartCtrl.1")};
    return charts.contains(control->GetClassNameW());
}

// The charts placed on a form's window that leave more of the form beside them than their
// design does, grown with the form: a chart that keeps its design size while the form grows
// leaves the rest of the form empty.
QStringList ChartsNotFilling(IFormCtrl* form, const QList<Placed>& placed)
{
    QStringList faults;
    QWidget* window = FormWindowOf(form);
    const CRect design = form->GetDesignFormRect();
    if (!window || design.Width() <= 0 || design.Height() <= 0)
        return faults;
    const double scaleX = qMax(1.0, double(window->width()) / design.Width());
    const double scaleY = qMax(1.0, double(window->height()) / design.Height());
    for (const Placed& p : placed) {
        if (p.host != window || !IsChart(p.control))
            continue;
        const CRect planned = p.control->m_rcDesign;
        const QRect now(window->mapFromGlobal(p.global.topLeft()), p.global.size());
        const struct {
            const char* side;
            int designGap, gap;
            double scale;
        } sides[] = {{"left", int(planned.left), now.left(), scaleX},
                     {"right", int(design.Width() - planned.right), window->width() - now.right() - 1, scaleX},
                     {"top", int(planned.top), now.top(), scaleY},
                     {"bottom", int(design.Height() - planned.bottom), window->height() - now.bottom() - 1, scaleY}};
        for (const auto& side : sides)
            if (side.gap > side.designGap * side.scale + 2)
                faults << QStringLiteral("%1 leaves %2 pixels at its %3 (%4 in the design)")
                              .arg(p.name)
                              .arg(side.gap)
                              .arg(QLatin1String(side.side))
                              .arg(side.designGap);
    }
    return faults;
}

// What is wrong with the maximised screen.
QStringList MaximizedFaults(CShellChildFrame* screen, QMdiArea* area)
{
    QStringList faults;
    if (!screen->isMaximized())
        return {QStringLiteral("not maximised")};
    if (screen->geometry() != area->viewport()->rect())
        faults << QStringLiteral("the frame %1,%2 %3 x %4 does not fill the area of %5 x %6")
                      .arg(screen->x())
                      .arg(screen->y())
                      .arg(screen->width())
                      .arg(screen->height())
                      .arg(area->viewport()->width())
                      .arg(area->viewport()->height());
    // The form fills the view, down to its status line when it shows one.
    auto* view = dynamic_cast<CScreenShellView*>(screen->widget());
    QWidget* body = BodyOf(screen);
    IFormCtrl* form = screen->GetActiveForm();
    if (!view || !body || !form)
        return faults << QStringLiteral("no view, form or form window");
    // The status line: the view's own combo box.
    auto* status = view->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
    const int bottom = status && status->isVisible() ? status->y() : view->height();
    if (body->x() != 0 || body->width() != view->width() || body->geometry().bottom() + 1 < bottom - 4)
        faults << QStringLiteral("the form %1,%2 %3 x %4 does not fill its view of %5 x %6 (status line at %7)")
                      .arg(body->x())
                      .arg(body->y())
                      .arg(body->width())
                      .arg(body->height())
                      .arg(view->width())
                      .arg(view->height())
                      .arg(bottom);
    // Zoomed by the frame's ratio to the design, or stretched at its own size.
    const CRect design = form->GetDesignFormRect();
    const CZoomRate zoom = form->GetZoomRate();
    const int resizeType = int(form->GetResizeType());
    if (resizeType <= 1 && design.Width() > 0 && design.Height() > 0) {
        const double ratioX = double(body->width()) / design.Width();
        const double ratioY = double(body->height()) / design.Height();
        if (qAbs(zoom.m_dX - ratioX) > 0.02 || qAbs(zoom.m_dY - ratioY) > 0.02)
            faults << QStringLiteral("zoomed %1 x %2 for a ratio of %3 x %4 to the design")
                          .arg(zoom.m_dX, 0, 'f', 2)
                          .arg(zoom.m_dY, 0, 'f', 2)
                          .arg(ratioX, 0, 'f', 2)
                          .arg(ratioY, 0, 'f', 2);
    } else if (zoom != 1.0) {
        faults << QStringLiteral("a form that stretches zoomed %1 x %2").arg(zoom.m_dX).arg(zoom.m_dY);
    }
    QList<Placed> all;
    for (IFormCtrl* shown : ShownForms(screen)) {
        const QList<Placed> placed = PlacedControls(shown);
        faults << PastTheirForm(shown, placed) << ChartsNotFilling(shown, placed);
        all << placed;
    }
    faults << Overlaps(all);
    return faults;
}

QString Listed(const QStringList& faults)
{
    return faults.join(QStringLiteral("\n  "));
}

// The menu folder and name of another screen of the sample than the number.
std::pair<QString, QString> AnotherScreen(const QString& number)
{
    return number == u"0101" ? std::pair{QStringLiteral("0102"), QStringLiteral("Code Lookup")}
                             : std::pair{QStringLiteral("0101"), QStringLiteral("Quote")};
}

} // namespace

TEST_P(SampleScreens, OpensMaximizedWithoutOverlaps)
{
    const SampleScreenRow& row = GetParam();
    const QString number = QString::fromLatin1(row.number);
    terminal.frame->resize(1600, 1000);
    QMdiArea* area = terminal.frame->GetMDIClient();

    // Another screen is open and maximised: the new one comes maximised too.
    const auto [otherNumber, otherName] = AnotherScreen(number);
    CShellChildFrame* other = Open(QStringLiteral("Market"), otherNumber, otherName);
    ASSERT_TRUE(other);
    other->showMaximized();
    ASSERT_TRUE(WaitUntil([&] { return other->isMaximized(); }));
    CShellChildFrame* screen = Open(QString::fromLatin1(row.menu), number, QString::fromLatin1(row.name));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(WaitUntil([&] { return Unanswered(screen, row).isEmpty(); }, 20000))
        << "not shown: " << Unanswered(screen, row).join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return MaximizedFaults(screen, area).isEmpty(); }))
        << "opened maximised:\n  " << Listed(MaximizedFaults(screen, area)).toStdString();

    // Restored, it shows its form at its design size again.
    screen->showNormal();
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    const CRect design = form->GetDesignFormRect();
    EXPECT_TRUE(WaitUntil([&] {
        QWidget* body = BodyOf(screen);
        return !screen->isMaximized() && body && body->width() >= design.Width() && body->height() >= design.Height()
               && form->GetZoomRate() == 1.0;
    })) << "restored: the form " << BodyOf(screen)->width() << " x " << BodyOf(screen)->height() << " of "
        << design.Width() << " x " << design.Height() << ", zoom " << form->GetZoomRate().m_dX << " x "
        << form->GetZoomRate().m_dY;
    EXPECT_TRUE(Overlaps(PlacedControls(form)).isEmpty()) << "restored:\n  " << Listed(Overlaps(PlacedControls(form))).toStdString();

    // Maximised with its caption's button, it fills the area again.
    screen->showMaximized();
    EXPECT_TRUE(WaitUntil([&] { return MaximizedFaults(screen, area).isEmpty(); }))
        << "maximised:\n  " << Listed(MaximizedFaults(screen, area)).toStdString();
}
