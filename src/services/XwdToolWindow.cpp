#include "XwdToolWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QPaintEvent>
#include <QStyleOptionFrame>
#include <QStyleOptionTitleBar>
#include <QStylePainter>

namespace {

// A caption and a sizeable frame, nothing more. QMdiArea files every frame
// as a sub window whatever type is asked for, so a tool window's smaller
// caption is not available here; the style's caption is used as it is.
constexpr Qt::WindowFlags FrameFlags =
    Qt::SubWindow | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

QFont CaptionFont()
{
    return QApplication::font("QMdiSubWindowTitleBar");
}

} // namespace

TXwdToolWindow::TXwdToolWindow(QMdiArea* area)
{
    area->addSubWindow(this, FrameFlags);
    setWindowFlags(FrameFlags);
    // No system menu: no keyboard short cut may close or minimise the frame.
    setSystemMenu(nullptr);
}

bool TXwdToolWindow::HasBorder(const QStyleOptionTitleBar& option) const
{
    return !style()->styleHint(QStyle::SH_TitleBar_NoBorder, &option, this);
}

QStyleOptionTitleBar TXwdToolWindow::TitleBarOption() const
{
    // The same option QMdiSubWindow builds for its own caption, so that the
    // repainted caption lands exactly on the one the base class drew; always
    // in the active state, which is how the caption is drawn.
    QStyleOptionTitleBar o;
    o.initFrom(this);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = windowFlags();
    o.titleBarState = int(windowState());
    o.palette = palette();
    o.palette.setColor(QPalette::Active, QPalette::Base,
                       o.palette.color(QPalette::Active, QPalette::Highlight));
    o.palette.setColor(QPalette::Inactive, QPalette::Highlight,
                       o.palette.color(QPalette::Inactive, QPalette::Dark));
    o.palette.setColor(QPalette::Inactive, QPalette::Base,
                       o.palette.color(QPalette::Inactive, QPalette::Dark));
    o.palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                       o.palette.color(QPalette::Inactive, QPalette::Window));
    o.state |= QStyle::State_Active;
    o.titleBarState |= QStyle::State_Active;
    o.palette.setCurrentColorGroup(QPalette::Active);
    o.fontMetrics = QFontMetrics(CaptionFont());
    const int border = HasBorder(o) ? 4 : 0;
    const int height = SmallCaptionHeight() + (border ? 4 : 0);
    o.rect = QRect(border, border, width() - 2 * border, height - border);
    const QRect label = style()->subControlRect(QStyle::CC_TitleBar, &o,
                                                QStyle::SC_TitleBarLabel, this);
    o.text = o.fontMetrics.elidedText(windowTitle(), Qt::ElideRight, label.width());
    return o;
}

int TXwdToolWindow::SmallCaptionHeight() const
{
    QStyleOptionTitleBar o;
    o.initFrom(this);
    o.titleBarFlags = windowFlags();
    o.titleBarState = int(windowState());
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, this);
}

int TXwdToolWindow::FrameWidth() const
{
    const QMargins m = contentsMargins();
    return m.left() + m.right();
}

int TXwdToolWindow::FrameHeight() const
{
    const QMargins m = contentsMargins();
    return m.top() + m.bottom();
}

QSize TXwdToolWindow::OuterSizeFor(const QSize& client) const
{
    return client + QSize(FrameWidth(), FrameHeight());
}

void TXwdToolWindow::paintEvent(QPaintEvent* event)
{
    // Only the caption and the frame are ours to paint; a repaint of the
    // inside alone (a list scrolled under the client) leaves them as they are.
    if (widget() && widget()->isVisible() && widget()->geometry().contains(event->region().boundingRect()))
        return;
    QMdiSubWindow::paintEvent(event);
    if (!mdiArea() || isMinimized() || isMaximized()
        || (windowFlags() & Qt::FramelessWindowHint))
        return;

    // Caption and frame once more in the active state. Done every time: the
    // base class may think itself inactive even while it is the area's
    // active sub window (the main window lost the focus).
    QStylePainter painter(this);
    const QStyleOptionTitleBar title = TitleBarOption();
    painter.setFont(CaptionFont());
    painter.drawComplexControl(QStyle::CC_TitleBar, title);

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_Active;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    frame.midLineWidth = 1;
    if (!HasBorder(title))
        painter.setClipRect(rect().adjusted(0, title.rect.bottom() + 1, 0, 0),
                            Qt::IntersectClip);
    painter.drawPrimitive(QStyle::PE_FrameWindow, frame);
}

void TXwdToolWindow::showEvent(QShowEvent* event)
{
    QMdiSubWindow::showEvent(event);
    if (!event->spontaneous())
        emit Shown();
}
