#include "XwdDlgUnit.h"

#include "XwdFolders.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdImport.h"
#include "XwdPuzzle.h"
#include "XwdResources.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QtMath>

namespace {

constexpr QRgb Cream = qRgb(0xFF, 0xFB, 0xF0); // 00F0FBFF as 00BBGGRR

// Item data: the real file name, and whether it is a crossword to import.
constexpr int FileNameRole = Qt::UserRole;
constexpr int ImportRole = Qt::UserRole + 1;

// Every item 17 pixels high: the FICO2 picture, then the name.
class XwdListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(option.rect.width(), 17);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        const QColor back = selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base);
        const QColor text = selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text);
        const QRect r = option.rect;
        p->fillRect(r, back);
        const QPixmap pic = Picture(back, index.data(ImportRole).toBool());
        p->drawPixmap(r.left() + 2, r.top(), pic);
        p->setPen(text);
        p->setFont(option.font);
        // The picture holds the screen's pixels; the layout counts logical ones.
        const int picWidth = qCeil(pic.deviceIndependentSize().width());
        const QRect textRect(r.left() + picWidth + 6, r.top(), r.width() - picWidth - 6, r.height());
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
    }

private:
    // The picture with its white pixels in the item's background colour.
    static QPixmap Picture(const QColor& back, bool toImport)
    {
        const QPixmap source = toImport ? XwdRes::ImportPicture() : XwdRes::Fico2();
        QImage img = source.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                    line[x] = back.rgb();
        }
        return QPixmap::fromImage(img);
    }
};

class CreamPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(Cream));
    }
};

} // namespace

TXwdDlgForm::TXwdDlgForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("Open puzzle for solving"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // An inner border of 8 pixels round a 536 x 365 client area.
    constexpr int B = 8;
    setFixedSize(536 + 2 * B, 365 + 2 * B);
    auto at = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(x + B, y + B, width, height);
    };

    auto* lookIn = new QLabel(QStringLiteral("Look in:"), this);
    lookIn->move(52 + B, 14 + B);
    lookIn->adjustSize();
    auto* folderPic = new QLabel(this);
    folderPic->setPixmap(XwdRes::LookInPicture());
    at(folderPic, 96, 12, 257, 21);

    ColorPanel = new CreamPanel(this);
    at(ColorPanel, 0, 40, 88, 313);

    XwdList = new QListWidget(this);
    XwdList->setItemDelegate(new XwdListDelegate(XwdList));
    XwdList->setSortingEnabled(false);
    XwdList->setUniformItemSizes(true);
    XwdList->setSelectionMode(QAbstractItemView::SingleSelection);
    at(XwdList, 96, 40, 440, 265);

    auto* nameLabel = new QLabel(QStringLiteral("File name:"), this);
    nameLabel->move(100 + B, 316 + B);
    nameLabel->adjustSize();
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    at(Edit1, 200, 314, 225, 21);

    auto* typeLabel = new QLabel(QStringLiteral("Files of type:"), this);
    typeLabel->move(100 + B, 344 + B);
    typeLabel->adjustSize();
    Edit2 = new QLineEdit(QStringLiteral("Lexaro Crossword Puzzle"), this);
    at(Edit2, 200, 342, 225, 21);

    OpenBtn = new QPushButton(QStringLiteral("Open"), this);
    at(OpenBtn, 462, 314, 75, 22);
    OpenBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    at(CancelBtn, 462, 342, 75, 22);

    // A selection, by mouse or keys, is a choice; the current row alone (set
    // when the list takes the focus) is not.
    connect(XwdList, &QListWidget::itemSelectionChanged, this, [this] {
        if (!XwdList->selectedItems().isEmpty())
            XwdListClick();
    });
    connect(OpenBtn, &QPushButton::clicked, this, &TXwdDlgForm::OpenBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TXwdDlgForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // Centred on the screen, not over the main window.
        if (QScreen* s = screen())
            move(s->availableGeometry().center()
                 - QRect(QPoint(0, 0), frameGeometry().size()).center());
        RunGuarded([this] { FormShow(); });
    }
}

void TXwdDlgForm::FormShow()
{
    FOpenResultOk = false;
    FChosenFile.clear();
    FChosenImport = false;
    const QSignalBlocker quiet(XwdList); // filling is no choice of the user's
    XwdList->clear();
    // The puzzle folder itself, never the current folder: the open puzzle's
    // path must not depend on where the program runs.
    // Saves cut short leave hidden temporary files; nothing else clears them.
    RemoveLeftoverSaveFiles(PuzzleFolder());
    QDir dir(PuzzleFolder());
    dir.setNameFilters({QStringLiteral("*.xwd")}); // any case, as listed
    dir.setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Unsorted);
    QSet<QString> puzzles; // base names, in lower case
    for (const QString& name : dir.entryList()) {
        // The item shows the name without its extension and keeps the real
        // name, so "CAPS.XWD" opens as itself.
        auto* item = new QListWidgetItem(name.left(name.size() - 4), XwdList);
        item->setData(FileNameRole, name);
        puzzles.insert(name.left(name.size() - 4).toLower());
    }
    // Then the crosswords of other formats that have no puzzle beside them
    // yet, under their whole names: opening one imports it first.
    dir.setNameFilters({QStringLiteral("*.puz"), QStringLiteral("*.ipuz"), QStringLiteral("*.xd")});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString& name : dir.entryList()) {
        if (puzzles.contains(QFileInfo(name).completeBaseName().toLower()))
            continue;
        auto* item = new QListWidgetItem(name, XwdList);
        item->setData(FileNameRole, name);
        item->setData(ImportRole, true);
    }
    XwdList->setCurrentRow(-1);
    XwdList->clearSelection();
}

void TXwdDlgForm::XwdListClick()
{
    const QList<QListWidgetItem*> chosen = XwdList->selectedItems();
    if (!chosen.isEmpty()) {
        Edit1->setText(chosen.first()->text());
        FChosenFile = PuzzleFilePath(chosen.first()->data(FileNameRole).toString());
        FChosenImport = chosen.first()->data(ImportRole).toBool();
    }
    FOpenResultOk = true;
}

void TXwdDlgForm::OpenBtnClick()
{
    if (!FOpenResultOk)
        return;
    if (FChosenImport) {
        // A refusal writes nothing and leaves the dialog open for another choice.
        const QString out = ImportForOpening(FChosenFile);
        if (out.isEmpty())
            return;
        FChosenFile = out;
        FChosenImport = false;
    }
    accept();
}

QString TXwdDlgForm::ImportForOpening(const QString& source)
{
    const QFileInfo info(source);
    const QString out = info.dir().filePath(info.completeBaseName() + QStringLiteral(".xwd"));
    // A puzzle already beside it holds the player's progress: open that.
    if (QFileInfo::exists(out))
        return out;
    const TImportResult r = ImportPuzzleFile(source, out, false);
    if (!r.Ok) {
        XwdProcs->ShowError(QStringLiteral("%1 cannot be opened: %2.").arg(info.fileName(), r.Refusal));
        return QString();
    }
    return out;
}
