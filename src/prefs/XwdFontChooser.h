#pragma once
// A font chooser that also offers the text colour: Qt's font dialog (face,
// style, size, underline, strike-out; scalable fonts only) above a row of the
// sixteen standard colours.

#include <QColor>
#include <QDialog>
#include <QFont>

#include <optional>

class QComboBox;
class QFontDialog;

struct TChosenFont {
    QFont Font;
    QColor Colour;
};

class TXwdFontChooser : public QDialog {
    Q_OBJECT
public:
    TXwdFontChooser(const TChosenFont& start, QWidget* parent = nullptr);

    TChosenFont Chosen() const;
    QFontDialog* FontPart() const { return FFontPart; }
    QComboBox* ColourBox() const { return FColourBox; }

    // Shows the chooser modally; nothing when it was cancelled.
    static std::optional<TChosenFont> Choose(const TChosenFont& start, QWidget* parent);

private:
    QFontDialog* FFontPart;
    QComboBox* FColourBox;
};
