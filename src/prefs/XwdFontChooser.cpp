/*
 * A modal font-and-colour dialog. A QFontDialog is embedded as a plain child widget above a combo
 * box of the sixteen palette colours, and a single OK/Cancel box closes the whole dialog. Each
 * combo item carries its QColor as item data. Choose builds the dialog from a starting font and
 * colour, runs it, and returns Chosen only when it was accepted.
 */
#include "XwdFontChooser.h"

#include "XwdColorGrid.h"
#include "XwdGameProcsUnit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The names of GridPalette's colours, in its order.
const char* const ColourNames[16] = {"Black", "Maroon", "Green", "Olive",   "Navy",   "Purple",
                                     "Teal",  "Silver", "Gray",  "Red",     "Lime",   "Yellow",
                                     "Blue",  "Fuchsia", "Aqua", "White"};

// A solid 16 by 12 pixmap that serves as the combo item's colour icon.
QIcon Swatch(const QColor& colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

TXwdFontChooser::TXwdFontChooser(const TChosenFont& start, QWidget* parent)
    : QDialog(parent), FFontPart(new QFontDialog(this)), FColourBox(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Font"));
    // NoButtons leaves OK and Cancel to the outer box. The non-native dialog together with
    // Qt::Widget lets the font dialog sit inside the layout instead of opening as its own window.
    FFontPart->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog
                          | QFontDialog::ScalableFonts);
    FFontPart->setWindowFlags(Qt::Widget);
    FFontPart->setCurrentFont(start.Font);

    for (std::size_t i = 0; i < GridPalette.size(); ++i) {
        const QColor c = ColorOf(GridPalette[i]);
        FColourBox->addItem(Swatch(c), QString::fromLatin1(ColourNames[i]), c);
    }
    // The start colour is found only when it exactly equals one of the palette's stored colours.
    int index = FColourBox->findData(start.Colour);
    if (index < 0) {
        // A colour from the settings outside the palette stays choosable.
        FColourBox->addItem(Swatch(start.Colour), QStringLiteral("Custom"), start.Colour);
        index = FColourBox->count() - 1;
    }
    FColourBox->setCurrentIndex(index);

    auto* colourRow = new QFormLayout;
    colourRow->addRow(QStringLiteral("&Color:"), FColourBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FFontPart);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

TChosenFont TXwdFontChooser::Chosen() const
{
    // currentData holds the QColor given to addItem, so the custom item is read back as well.
    return TChosenFont{FFontPart->currentFont(), FColourBox->currentData().value<QColor>()};
}

std::optional<TChosenFont> TXwdFontChooser::Choose(const TChosenFont& start, QWidget* parent)
{
    TXwdFontChooser chooser(start, parent);
    // Cancel or closing the window both give nullopt.
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.Chosen();
}
