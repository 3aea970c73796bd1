/*
 * Prints the current puzzle as a titled page with the grid, the Across clues and then the Down
 * clues, to a QPrinter or to any IPrinterCanvas put in CanvasOverride. PrintPuzzle stores the
 * canvas, puzzle and layout in members that the print helpers then share; FPen carries the writing
 * position and FColumnEmpty whether anything has been written in the current column yet. For PDF
 * output it picks a file name that never overwrites an existing file, and keeps a file the player
 * chose in Printer Setup for later jobs.
 */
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

#include <algorithm>

// The global only starts as nullptr here; no code below sets it.
TMiscWin* MiscWin = nullptr;

using namespace XwdPrint;

namespace {

const QColor White(Qt::white);
const QColor Black(Qt::black);

} // namespace

// An existing path gets " (n)" before its suffix, n counting up from 2; for example with
// PUZZLE.pdf present the name is PUZZLE (2).pdf, then PUZZLE (3).pdf.
QString UnusedFileName(const QString& path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // completeBaseName keeps inner dots, so a.b.pdf becomes a.b (2).pdf.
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
    // The printer is made on first use and then kept, so choices made in Printer Setup last for
    // later jobs.
    if (!FPrinter)
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *FPrinter;
}

QString TMiscWin::PdfFileFor(const QString& title)
{
    // An untitled puzzle prints as PUZZLE.pdf in the puzzle folder.
    const QString name = title.isEmpty() ? QStringLiteral("PUZZLE") : title;
    return UnusedFileName(QDir::cleanPath(PuzzleFolder() + QLatin1Char('/') + name + QLatin1String(".pdf")));
}

QString TMiscWin::NextPdfFile(const QString& title) const
{
    // A file the player chose wins over the default; either way an existing file gets a numbered
    // name.
    return FChosenPdf.isEmpty() ? PdfFileFor(title) : UnusedFileName(FChosenPdf);
}

void TMiscWin::PrinterSetup(QWidget* parent)
{
    QPrinter& printer = Printer();
    const QString title = PuzzleTitle(CurrentPuzzleFile);
    printer.setDocName(title);
    // The file box shows where the next PDF goes. (Naming a file would turn
    // a real printer into a PDF one, so that is left alone.)
    QString offered;
    // Only an existing PDF output gets a name offered, so a printer that was not PDF stays as it
    // was.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        offered = NextPdfFile(title);
        printer.setOutputFileName(offered);
    }

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // It chooses the printer; printing is the Print command's.
    if (auto* box = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    if (dialog.exec() != QDialog::Accepted)
        return; // the dialog changed nothing

    // A file other than the one offered is the player's own choice, kept
    // for later jobs; a real printer ends it.
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        FChosenPdf.clear();
        return;
    }
    const QString chosen = QDir::cleanPath(printer.outputFileName());
    // cleanPath makes a file that only differs in spelling compare equal to the one offered.
    if (chosen != offered)
        FChosenPdf = chosen;
}

void TMiscWin::PrintPuzzle()
{
    // With an override canvas the printer is never made or touched and FLastPdfFile is left as it
    // was.
    if (CanvasOverride) {
        PrintPuzzle(*CanvasOverride, Puzzle, CurrentPuzzleFile);
        return;
    }
    QPrinter& printer = Printer();
    printer.setResolution(PrintResolution);
    QString pdf;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Never over an existing file, the player's own included.
        pdf = NextPdfFile(PuzzleTitle(CurrentPuzzleFile));
        // The puzzle folder is made on demand; a file the player chose is assumed to be in a
        // folder they could pick.
        if (FChosenPdf.isEmpty())
            QDir().mkpath(QFileInfo(pdf).absolutePath());
        printer.setOutputFileName(pdf);
    }
    TQtPrinterCanvas canvas(printer);
    PrintPuzzle(canvas, Puzzle, CurrentPuzzleFile);
    // Stays empty for a real printer.
    FLastPdfFile = pdf;
}

void TMiscWin::PrintPuzzle(IPrinterCanvas& canvas, const TXwdPuzzle& puzzle, const QString& fileName)
{
    const int size = puzzle.GridSize();
    if (size == 0)
        return; // no grid to lay out
    // Stored for the print helpers, which have no parameters for them.
    FCanvas = &canvas;
    FPuzzle = &puzzle;
    FPage = 1;
    FTitle = PuzzleTitle(fileName);
    canvas.SetTitle(FTitle);
    canvas.BeginDoc();
    try {
        // The layout comes first because the font sizes depend on the grid size.
        FLayout = BaseLayout(size, canvas.PageWidth(), canvas.PageHeight(), canvas.ResolutionX());
        canvas.SetFont(QLatin1String(SansFace), TextPoints(size), 0);
        // Line height is measured in the plain text font, before the bold header font replaces it.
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
    // A 2-pixel frame a few pixels outside the squares; the grid ends at R and spans G pixels
    // leftward from it.
    FCanvas->Rectangle(lay.R - lay.G - 3, lay.GT - 2, lay.R + 2, lay.GT + lay.G + 3);
    FCanvas->SetPenWidth(1);
    for (int y = 1; y <= lay.Size; ++y) {
        for (int x = 1; x <= lay.Size; ++x) {
            const int left = lay.R - lay.G + (x - 1) * lay.S;
            const int top = lay.GT + (y - 1) * lay.S;
            FCanvas->SetBrushColor(FPuzzle->IsBlack(x, y) ? Black : White);
            // One pixel over, so that neighbours share their border.
            FCanvas->Rectangle(left, top, left + lay.S + 1, top + lay.S + 1);
            // A square gets its number when it starts an Across or Down answer.
            if (IsAcrossStart(*FPuzzle, x, y) || IsDownStart(*FPuzzle, x, y))
                FCanvas->TextOut(left + 4, top + 2, QString::number(SquareNumber(*FPuzzle, x, y)));
        }
    }
    // Leaves the brush white for whatever is drawn next.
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
    // Measures in whichever font was set last, so callers set the font first.
    return FCanvas->TextWidth(text);
}

void TMiscWin::PrintAcross()
{
    FPen = {FLayout.M, FLayout.GT};
    SetTextFont(true);
    FCanvas->TextOut(FPen.X, FPen.Y, QStringLiteral("ACROSS"));
    SetTextFont(false);
    // Numbers are right-aligned in the width of "999", room for three digits.
    FLayout.NW = Width(QStringLiteral("999"));
    FPen.Y += FLayout.L;
    // The first clue under the heading skips the room check in PrintClue.
    FColumnEmpty = true;
    for (const TClueEntry& entry : ClueEntries(*FPuzzle, TClueList::Across)) {
        PrintClue(entry);
        MoveOn(NextColumn(FLayout, FPen));
    }
}

void TMiscWin::PrintDown()
{
    const std::vector<TClueEntry> entries = ClueEntries(*FPuzzle, TClueList::Down);
    // The heading never stands alone at a column's foot: it goes where its
    // first clue fits under it.
    const TPenPos firstClue{FPen.X, FPen.Y + 2 * FLayout.L};
    // With no Down clues the heading only needs room for one line after it.
    const int firstLines = entries.empty() ? 1 : LineCount(PrintedText(entries.front()), firstClue);
    if (PlaceDownHeading(FLayout, FPen, firstLines) == TColumnStep::NewPage)
        StartPage();
    // A column that starts at the grid top needs no blank line before the heading.
    if (FPen.Y != FLayout.GT)
        FPen.Y += FLayout.L; // a blank line before the heading
    SetTextFont(true);
    FCanvas->TextOut(FPen.X, FPen.Y, QStringLiteral("DOWN"));
    SetTextFont(false);
    FPen.Y += FLayout.L;
    FColumnEmpty = true;
    for (const TClueEntry& entry : entries) {
        PrintClue(entry);
        MoveOn(NextColumn(FLayout, FPen));
    }
}

QString TMiscWin::PrintedText(const TClueEntry& entry)
{
    return TypographicQuotes(Cp1252::ToQString(entry.Text));
}

QStringList TMiscWin::ClueTextLines(const QString& text, const TPenPos& at)
{
    return ClueLines(FLayout, at, text, [this](const QString& s) { return Width(s); });
}

int TMiscWin::LineCount(const QString& text, const TPenPos& at)
{
    // Never fewer than one line, so a clue with empty text still gets room for its number.
    return std::max(1, int(ClueTextLines(text, at).size())); // an empty text still has its number
}

void TMiscWin::PrintClue(const TClueEntry& entry)
{
    const QString text = PrintedText(entry);
    // A clue is never split: when its lines would run past the column's
    // end it starts the next column, where it may wrap differently.
    if (!FColumnEmpty)
        MoveOn(MakeRoom(FLayout, FPen, LineCount(text, FPen)));
    FColumnEmpty = false;

    const QString number = ClueNumberText(entry.Number);
    // The number ends at NW, so for example "7" and "17" share a right edge.
    FCanvas->TextOut(FPen.X + FLayout.NW - Width(number), FPen.Y, number);
    PrintClueText(text);
    // After the clue's last line; PrintClueText advances only between lines.
    FPen.Y += FLayout.L;
}

void TMiscWin::PrintClueText(const QString& text)
{
    const QStringList lines = ClueTextLines(text, FPen);
    // The clue text starts after the number column plus the width of "N" as a gap.
    const int indent = FPen.X + FLayout.NW + Width(QStringLiteral("N"));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            FPen.Y += FLayout.L;
        FCanvas->TextOut(indent, FPen.Y, lines[i]);
    }
}

void TMiscWin::MoveOn(TColumnStep step)
{
    if (step == TColumnStep::NewPage)
        StartPage();
    // Any move to another column or page makes the new column count as empty.
    if (step != TColumnStep::Same)
        FColumnEmpty = true;
}

void TMiscWin::StartPage()
{
    FCanvas->NewPage();
    ++FPage;
    SetTextFont(true);
    // The page heading goes at the current pen, then two lines are skipped before the text.
    FCanvas->TextOut(FPen.X, FPen.Y, PageHeading(FTitle, FPage));
    SetTextFont(false);
    FPen.Y += 2 * FLayout.L;
}
