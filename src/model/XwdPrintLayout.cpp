#include "XwdPrintLayout.h"

#include <QFileInfo>

#include <algorithm>

namespace XwdPrint {

int Columns(int size)
{
    return size >= 19 ? 5 : 3;
}

int FontStep(int size)
{
    if (size >= 11 && size <= 15)
        return 3;
    if (size == 17)
        return 2;
    if (size == 19)
        return 1;
    return 0;
}

int SquareNumberPoints(int size)
{
    if (size >= 11 && size <= 15)
        return 9;
    if (size == 17)
        return 8;
    if (size == 23)
        return 6;
    return 7;
}

TPrintLayout BaseLayout(int size, int pageWidth, int pageHeight, int resolutionX)
{
    TPrintLayout lay;
    lay.PW = pageWidth;
    lay.PH = pageHeight;
    lay.Size = size;
    lay.S = (pageWidth / 28) * 17 / size;
    lay.G = lay.S * size;
    lay.M = resolutionX / 4;
    lay.N = Columns(size);
    lay.CW = (pageWidth - 2 * lay.M) / lay.N;
    lay.R = lay.M + lay.N * lay.CW;
    lay.B = FontStep(size);
    return lay;
}

void SetLineHeight(TPrintLayout& lay, int textHeightOfI)
{
    lay.L = textHeightOfI + 2;
}

void SetColumnLength(TPrintLayout& lay, int pageLength)
{
    lay.LPC = lay.PH / lay.L - 2 - pageLength;
    lay.GT = 3 * lay.L + 10;
}

QString HeaderText(const QString& title)
{
    return QChar(0x201C) + title + QChar(0x201D) + QLatin1String("  a Lexaro puzzle DEMO");
}

QString PageHeading(const QString& title, int page)
{
    return QChar(0x201C) + title + QChar(0x201D) + QLatin1String(" / page ") + QString::number(page);
}

QString TypographicQuotes(const QString& text)
{
    QString out = text;
    bool left = true;
    for (QChar& ch : out) {
        if (ch == QLatin1Char('"')) {
            ch = QChar(left ? 0x201C : 0x201D);
            left = !left;
        } else if (ch == QLatin1Char('\'')) {
            ch = QChar(0x2019);
        }
    }
    return out;
}

QString ClueNumberText(int number)
{
    return QStringLiteral("%1").arg(number, 3);
}

namespace {

// The top of column X on the first page's pattern: level with the grid's top
// for the columns left of it, below the grid (less `below`) for the others.
int ColumnTop(const TPrintLayout& lay, int x, int below)
{
    return x <= lay.M + (lay.N / 5) * lay.CW ? lay.GT : lay.GT + lay.G + below;
}

// Moves to the next column, or to a new page past the last one.
TColumnStep Advance(const TPrintLayout& lay, TPenPos& pen, int below)
{
    pen.X += lay.CW;
    if (pen.X > lay.M + (lay.N - 1) * lay.CW) {
        pen.X = lay.M;
        pen.Y = lay.L;
        return TColumnStep::NewPage;
    }
    pen.Y = ColumnTop(lay, pen.X, below);
    return TColumnStep::NextColumn;
}

} // namespace

TColumnStep NextColumn(const TPrintLayout& lay, TPenPos& pen)
{
    if (lay.LPC * lay.L >= pen.Y)
        return TColumnStep::Same;
    return Advance(lay, pen, lay.L);
}

TColumnStep MakeRoom(const TPrintLayout& lay, TPenPos& pen, int lines)
{
    if (pen.Y + (lines - 1) * lay.L <= lay.LPC * lay.L)
        return TColumnStep::Same;
    return Advance(lay, pen, lay.L);
}

TColumnStep PlaceDownHeading(const TPrintLayout& lay, TPenPos& pen, int firstClueLines)
{
    // The blank line and the heading, then the clue's lines down to its last.
    const int needed = std::max(3, firstClueLines + 1);
    if (pen.Y + needed * lay.L <= lay.LPC * lay.L)
        return TColumnStep::Same;
    // Below the grid the blank line that the caller puts before "DOWN" is
    // the step down from the grid.
    return Advance(lay, pen, 0);
}

QStringList ClueLines(const TPrintLayout& lay, const TPenPos& pen, const QString& text,
                      const TTextMeasure& width)
{
    if (text.size() < 2)
        return text.isEmpty() ? QStringList() : QStringList{text};
    const QString reserve = QStringLiteral("999NM");
    const int reserved = width(reserve);
    // Beside the grid the second column may run on up to the grid's frame.
    if (pen.X == lay.M + lay.CW && pen.Y < lay.GT + lay.G + 3
        && width(text + reserve) + pen.X > lay.M + 5 * lay.CW - lay.G - 3)
        return WrapClueText(text, 4 * lay.CW - lay.G - reserved, width);
    if (width(text) > lay.CW - reserved)
        return WrapClueText(text, lay.CW - reserved, width);
    return {text};
}

QStringList WrapClueText(const QString& text, int limit, const TTextMeasure& width)
{
    QStringList lines;
    const int m = width(QStringLiteral("M"));
    QString rest = text;
    for (;;) {
        QString head = rest;
        rest.clear();
        if (head.size() < 2) {
            lines << head;
            return lines;
        }
        // Back from the end to the last space that leaves a narrow enough line.
        do {
            rest.prepend(head.back());
            head.chop(1);
        } while (!(rest.startsWith(QLatin1Char(' ')) && width(head) < limit) && head.size() > 1);

        if (head.size() == 1) {
            // No usable space: cut the shortest beginning that is too wide.
            while (!rest.isEmpty()) {
                head += rest.front();
                rest.remove(0, 1);
                if (width(head) > limit - m)
                    break;
            }
            if (rest.isEmpty()) { // it all fitted after all
                lines << head;
                return lines;
            }
            head += QLatin1Char('-');
            rest.prepend(QLatin1Char(' '));
        }
        rest.remove(0, 1); // the space at the break
        lines << head;
        if (width(rest) <= limit) {
            // A trailing space at the break leaves nothing for another line.
            if (!rest.isEmpty())
                lines << rest;
            return lines;
        }
    }
}

} // namespace XwdPrint
