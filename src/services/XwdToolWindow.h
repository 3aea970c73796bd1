#pragma once
// The frame of the puzzle's child windows: a sizeable sub window of the main
// window's client area with a caption and nothing else on it (no buttons, no
// system menu), whose caption always looks active, so the grid and the clue
// lists read as one group however the focus moves between them.

#include <QMdiSubWindow>

class QMdiArea;
class QStyleOptionTitleBar;

class TXwdToolWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // Creates the frame inside area; it is not shown yet.
    explicit TXwdToolWindow(QMdiArea* area);

    // Height of the caption bar as the style draws it for this frame.
    int SmallCaptionHeight() const;
    // Outer width less client width, outer height less client height.
    int FrameWidth() const;
    int FrameHeight() const;
    QSize OuterSizeFor(const QSize& client) const;

signals:
    // The frame became visible (not sent for a spontaneous show, such as the
    // main window coming back from the task bar).
    void Shown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QStyleOptionTitleBar TitleBarOption() const;
    bool HasBorder(const QStyleOptionTitleBar& option) const;
};
