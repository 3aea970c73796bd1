#include "XwdGameMiscUnit.h"

#include "Cp1252.h"
#include "XwdFolders.h"
#include "XwdGameProcsUnit.h"
#include "XwdNumbering.h"
#include "XwdPrinterCanvas.h"
#include "XwdQtPrinterCanvas.h"
#include "XwdSettingKeys.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

TMiscWin* MiscWin = nullptr;

using namespace XwdPrint;

namespace {

const QColor White(Qt::white);
const QColor Black(Qt::black);

} // namespace

QString UnusedFileName(const QString& path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

TMiscWin::TMiscWin(QObject* parent) : QObject(parent) {}

TMiscWin::~TMiscWin() = default;

QPrinter& TMiscWin::Printer()
{
    if (!FPrinter)
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *FPrinter;
}

QString TMiscWin::PdfFileFor(const QString& title)
{
    const QString name = title.isEmpty() ? QStringLiteral("PUZZLE") : title;
    return UnusedFileName(QDir::cleanPath(PuzzleFolder() + QLatin1Char('/') + name + QLatin1String(".pdf")));
}

void TMiscWin::PrinterSetup(QWidget* parent)
{
    QPrinter& printer = Printer();
    const QString title = PuzzleTitle(CurrentPuzzleFile);
    printer.setDocName(title);
    // A PDF always goes to the puzzle folder; the dialog shows where.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(PdfFileFor(title));

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // It chooses the printer; printing is the Print command's.
    if (auto* box = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    dialog.exec();
}

void TMiscWin::PrintPuzzle()
{
    if (CanvasOverride) {
        PrintPuzzle(*CanvasOverride, Puzzle, CurrentPuzzleFile);
        return;
    }
    QPrinter& printer = Printer();
    printer.setResolution(PrintResolution);
    QString pdf;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        pdf = PdfFileFor(PuzzleTitle(CurrentPuzzleFile));
        QDir().mkpath(QFileInfo(pdf).absolutePath());
        printer.setOutputFileName(pdf);
    }
    TQtPrinterCanvas canvas(printer);
    PrintPuzzle(canvas, Puzzle, CurrentPuzzleFile);
    FLastPdfFile = pdf;
}

void TMiscWin::PrintPuzzle(IPrinterCanvas& canvas, const TXwdPuzzle& puzzle, const QString& fileName)
{
    const int size = puzzle.GridSize();
    if (size == 0)
        return; // no grid to lay out
    FCanvas = &canvas;
    FPuzzle = &puzzle;
    FPage = 1;
    FTitle = PuzzleTitle(fileName);
    canvas.SetTitle(FTitle);
    canvas.BeginDoc();
    try {
        FLayout = BaseLayout(size, canvas.PageWidth(), canvas.PageHeight(), canvas.ResolutionX());
        canvas.SetFont(QLatin1String(SansFace), TextPoints(size), 0);
        SetLineHeight(FLayout, canvas.TextHeight(QStringLiteral("I")));
        canvas.SetFont(QLatin1String(SansFace), HeaderPoints(size), BoldStyle);

        canvas.SetPenWidth(4);
        canvas.Line(FLayout.M, FLayout.L, FLayout.R + 2, FLayout.L);
        canvas.SetPenWidth(1);
        canvas.TextOut(FLayout.M, FLayout.L + 8, HeaderText(FTitle));

        SetColumnLength(FLayout, XwdKeys::PageLength.Read());
        PrintGrid();
        PrintAcross();
        PrintDown();
        canvas.EndDoc();
    } catch (...) {
        canvas.Abort();
        FCanvas = nullptr;
        throw;
    }
    FCanvas = nullptr;
}

void TMiscWin::PrintGrid()
{
    const TPrintLayout& lay = FLayout;
    FCanvas->SetFont(QLatin1String(SansFace), SquareNumberPoints(lay.Size), 0);
    FCanvas->SetBrushColor(White);
    FCanvas->SetPenWidth(2);
    FCanvas->Rectangle(lay.R - lay.G - 3, lay.GT - 2, lay.R + 2, lay.GT + lay.G + 3);
    FCanvas->SetPenWidth(1);
    for (int y = 1; y <= lay.Size; ++y) {
        for (int x = 1; x <= lay.Size; ++x) {
            const int left = lay.R - lay.G + (x - 1) * lay.S;
            const int top = lay.GT + (y - 1) * lay.S;
            FCanvas->SetBrushColor(FPuzzle->IsBlack(x, y) ? Black : White);
            // One pixel over, so that neighbours share their border.
            FCanvas->Rectangle(left, top, left + lay.S + 1, top + lay.S + 1);
            if (IsAcrossStart(*FPuzzle, x, y) || IsDownStart(*FPuzzle, x, y))
                FCanvas->TextOut(left + 4, top + 2, QString::number(SquareNumber(*FPuzzle, x, y)));
        }
    }
    FCanvas->SetBrushColor(White);
}

void TMiscWin::SetTextFont(bool bold)
{
    if (bold)
        FCanvas->SetFont(QLatin1String(SansFace), TextPoints(FLayout.Size), BoldStyle);
    else
        FCanvas->SetFont(QLatin1String(SerifFace), TextPoints(FLayout.Size), 0);
}

int TMiscWin::Width(const QString& text)
{
    return FCanvas->TextWidth(text);
}

void TMiscWin::PrintAcross()
{
    FPen = {FLayout.M, FLayout.GT};
    SetTextFont(true);
    FCanvas->TextOut(FPen.X, FPen.Y, QStringLiteral("ACROSS"));
    SetTextFont(false);
    FLayout.NW = Width(QStringLiteral("999"));
    FPen.Y += FLayout.L;
    for (const TClueEntry& entry : ClueEntries(*FPuzzle, TClueList::Across)) {
        PrintClue(entry);
        ApplyColumnRule();
    }
}

void TMiscWin::PrintDown()
{
    if (PlaceDownHeading(FLayout, FPen) == TColumnStep::NewPage)
        StartPage();
    if (FPen.Y != FLayout.GT)
        FPen.Y += FLayout.L; // a blank line before the heading
    SetTextFont(true);
    FCanvas->TextOut(FPen.X, FPen.Y, QStringLiteral("DOWN"));
    SetTextFont(false);
    FPen.Y += FLayout.L;
    for (const TClueEntry& entry : ClueEntries(*FPuzzle, TClueList::Down)) {
        PrintClue(entry);
        ApplyColumnRule();
    }
}

void TMiscWin::PrintClue(const TClueEntry& entry)
{
    const QString number = ClueNumberText(entry.Number);
    FCanvas->TextOut(FPen.X + FLayout.NW - Width(number), FPen.Y, number);
    PrintClueText(Cp1252::ToQString(entry.Text));
    FPen.Y += FLayout.L;
}

void TMiscWin::PrintClueText(const QString& text)
{
    const QStringList lines =
        ClueLines(FLayout, FPen, TypographicQuotes(text), [this](const QString& s) { return Width(s); });
    const int indent = FPen.X + FLayout.NW + Width(QStringLiteral("N"));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            FPen.Y += FLayout.L;
        FCanvas->TextOut(indent, FPen.Y, lines[i]);
    }
}

void TMiscWin::ApplyColumnRule()
{
    if (NextColumn(FLayout, FPen) == TColumnStep::NewPage)
        StartPage();
}

void TMiscWin::StartPage()
{
    FCanvas->NewPage();
    ++FPage;
    SetTextFont(true);
    FCanvas->TextOut(FPen.X, FPen.Y, PageHeading(FTitle, FPage));
    SetTextFont(false);
    FPen.Y += 2 * FLayout.L;
}
