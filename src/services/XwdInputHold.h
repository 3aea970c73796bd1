#pragma once
// Holds the player's input while the program waits, and hands it on in
// order once the wait is over.
//
// A wait (a Delay, the wait for the window manager) keeps handling events
// so that timers run and windows paint. Without a hold, a click or key in
// that time would run a command in the middle of the one that is waiting:
// a puzzle trashed while its save is pending, another puzzle opened under
// a celebration. So while any wait runs, mouse, keys, wheel, shortcuts and
// close requests go into a queue; afterwards each is delivered again, one
// per pass of the event loop, so that a command it starts (a modal card, a
// new wait) runs as if the player had acted then. Input that arrives while
// earlier input is still queued joins the queue behind it.
//
// What is dropped instead: input aimed past a modal window that was not up
// when it arrived (or that has closed since), input for a window that has
// gone, and touch and tablet input. A modal window opened during a wait
// (an error box) gets its input at once, or nobody could close it.

#include <QObject>
#include <QPointer>

#include <deque>
#include <memory>

class QWidget;

class TInputHold : public QObject {
    Q_OBJECT
public:
    explicit TInputHold(QObject* parent = nullptr);
    ~TInputHold() override;

    // A wait starts and ends; waits may nest.
    void BeginWait();
    void EndWait();
    // Input waiting to be delivered.
    int Held() const { return int(FQueue.size()); }
    // A wait runs or held input is still to be delivered.
    bool Busy() const { return FDepth > 0 || !FQueue.empty(); }

    // Marks the span of one wait.
    class TScope {
    public:
        explicit TScope(TInputHold& hold) : FHold(hold) { FHold.BeginWait(); }
        ~TScope() { FHold.EndWait(); }
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        TInputHold& FHold;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    struct THeld {
        QPointer<QObject> Target;
        std::unique_ptr<QEvent> Event;
        QPointer<QWidget> Modal; // the modal window up when it arrived
        bool HadModal = false;
        int ModalGeneration = 0; // FModalGeneration when it arrived
    };

    void PostStep();
    void DeliverNext();
    void Watch(bool on);
    bool Applies(const THeld& held) const;
    // Notes a modal window that came or went since the last look.
    void ObserveModal();

    std::deque<THeld> FQueue;
    int FDepth = 0;       // waits running
    int FDelivering = 0;  // held events being delivered (a modal loop can nest them)
    bool FWatching = false;
    bool FStepPosted = false;
    // The modal window up when the outermost wait began; another one means a
    // box opened during the wait, which must get its input.
    QPointer<QWidget> FModalAtStart;
    // Counts the changes of the modal window seen while input was held: a
    // modal window can come and go between two deliveries (a card answered
    // at once), and input from before it must not reach the window behind.
    QPointer<QWidget> FLastModal;
    int FModalGeneration = 0;
};
