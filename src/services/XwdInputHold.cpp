#include "XwdInputHold.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {

enum class TKind {
    Other, // not input: timers, paints, moves of windows... go on
    Hold,  // kept and delivered after the wait
    Drop,  // input that cannot be replayed faithfully
};

TKind KindOf(const QObject* receiver, const QEvent* event)
{
    switch (event->type()) {
    // Sent to the action, button or menu bar that owns the key sequence,
    // after the key itself was taken as a shortcut.
    case QEvent::Shortcut:
    case QEvent::InputMethod:
        return TKind::Hold;
    default:
        break;
    }
    // The rest of the input reaches the top-level window first; Qt hands it
    // on to the widget inside from there.
    if (!receiver->isWindowType())
        return TKind::Other;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return TKind::Hold;
    case QEvent::Close: {
        // Tool tips and menus close themselves; only a request to close a
        // real window is the player's.
        const Qt::WindowType type = static_cast<const QWindow*>(receiver)->type();
        return type == Qt::ToolTip || type == Qt::Popup ? TKind::Other : TKind::Hold;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return TKind::Drop;
    default:
        return TKind::Other;
    }
}

std::unique_ptr<QEvent> CopyOf(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        // Made afresh rather than copied: a copy shares its point with the
        // device's record of the pointer, which later motion changes.
        const auto* m = static_cast<const QMouseEvent*>(event);
        auto copy = std::make_unique<QMouseEvent>(m->type(), m->position(), m->scenePosition(),
                                                  m->globalPosition(), m->button(), m->buttons(),
                                                  m->modifiers(), m->pointingDevice());
        copy->setTimestamp(m->timestamp());
        return copy;
    }
    case QEvent::Wheel: {
        const auto* w = static_cast<const QWheelEvent*>(event);
        auto copy = std::make_unique<QWheelEvent>(
            w->position(), w->globalPosition(), w->pixelDelta(), w->angleDelta(), w->buttons(),
            w->modifiers(), w->phase(), w->inverted(), w->source(), w->pointingDevice());
        copy->setTimestamp(w->timestamp());
        return copy;
    }
    default:
        return std::unique_ptr<QEvent>(event->clone());
    }
}

const QEvent::Type StepEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

TInputHold::TInputHold(QObject* parent) : QObject(parent) {}

TInputHold::~TInputHold()
{
    Watch(false);
}

void TInputHold::BeginWait()
{
    if (FDepth++ == 0)
        FModalAtStart = QApplication::activeModalWidget();
    Watch(true);
}

void TInputHold::EndWait()
{
    --FDepth;
    if (FDepth == 0 && !FQueue.empty())
        PostStep();
    Watch(FDepth > 0 || !FQueue.empty());
}

void TInputHold::Watch(bool on)
{
    if (on == FWatching || !QCoreApplication::instance())
        return;
    FWatching = on;
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool TInputHold::eventFilter(QObject* watched, QEvent* event)
{
    const TKind kind = KindOf(watched, event);
    if (kind == TKind::Other)
        return false;
    if (FDepth == 0) {
        // Between waits: held input is being delivered. What it sets off goes
        // through; the player's next input queues behind what is left. A
        // window closing now closes itself (a dialog's done() takes the same
        // road as a close request): only a wait holds those.
        if (FDelivering > 0 || FQueue.empty() || event->type() == QEvent::Close)
            return false;
    } else if (QApplication::activeModalWidget() != FModalAtStart) {
        return false; // a box opened during the wait: it needs its input
    }
    if (kind == TKind::Hold) {
        THeld held;
        held.Target = watched;
        held.Event = CopyOf(event);
        held.Modal = QApplication::activeModalWidget();
        held.HadModal = held.Modal != nullptr;
        FQueue.push_back(std::move(held));
    }
    // A close request is refused for now: the window stays until it is
    // delivered again.
    event->setAccepted(event->type() != QEvent::Close);
    return true;
}

void TInputHold::PostStep()
{
    if (FStepPosted)
        return;
    FStepPosted = true;
    QCoreApplication::postEvent(this, new QEvent(StepEvent));
}

void TInputHold::customEvent(QEvent* event)
{
    if (event->type() != StepEvent)
        return;
    FStepPosted = false;
    DeliverNext();
}

bool TInputHold::Applies(const THeld& held) const
{
    if (!held.Target)
        return false;
    // A modal window that came or went since: Qt would not have let the
    // input past it, and what the player aimed at is no longer in front.
    QWidget* modal = QApplication::activeModalWidget();
    return held.HadModal ? held.Modal && modal == held.Modal : modal == nullptr;
}

void TInputHold::DeliverNext()
{
    // A wait that began meanwhile delivers the rest when it ends.
    if (FDepth > 0 || FQueue.empty())
        return;
    THeld held = std::move(FQueue.front());
    FQueue.pop_front();
    // Posted before delivering: if this input opens a modal window, the
    // rest is delivered (or dropped) inside its loop, not after it closed.
    if (!FQueue.empty())
        PostStep();
    if (Applies(held)) {
        struct TCount {
            int& n;
            explicit TCount(int& c) : n(c) { ++n; }
            ~TCount() { --n; }
        } delivering(FDelivering);
        QCoreApplication::sendEvent(held.Target.data(), held.Event.get());
    }
    Watch(FDepth > 0 || !FQueue.empty());
}
