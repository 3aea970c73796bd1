// The xd text format: "Key: value" metadata, the grid ("#" a black square,
// "_" no square, a lower-case letter a special square, a digit or symbol a
// rebus named in the "Rebus" metadata), then clues "A1. text ~ ANSWER".
// Sections are parted by two blank lines, or headed "## Grid" and so on;
// across and down clues by one blank line. What follows the clues is notes.

#include "XwdImport.h"

#include "Cp1252.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

enum class TSection { Metadata, Grid, Clues, Notes };

struct TBlock {
    // Blank lines just before the block; without headings one blank parts across from down clues,
    // while two or more after the clues start the notes.
    int BlanksBefore = 0;
    QStringList Lines;
    TSection Headed = TSection::Notes; // under a "## " heading, else unused
    // Copied from whether the file has any "## " heading at all, not from this block; when set,
    // Headed alone decides the block's kind.
    bool UnderHeading = false;
};

const QRegularExpression& ClueRe()
{
    // "a12. Capital ~ PARIS" gives "a", "12" and "Capital ~ PARIS"; the answer is cut off later.
    static const QRegularExpression re(QStringLiteral("^([AaDd])(\\d{1,4})\\s*\\.\\s?(.*)$"));
    return re;
}

bool IsMetadataLine(const QString& line)
{
    // The key may not start with a space or colon, and its colon must end the line or precede
    // whitespace, so "Title: X" matches and a grid row without a colon does not.
    static const QRegularExpression re(QStringLiteral("^[^\\s:][^:]*:(\\s|$)"));
    return re.match(line).hasMatch();
}

TSection SectionNamed(const QString& heading)
{
    const QString name = heading.mid(2).trimmed().toLower();
    if (name == QLatin1String("metadata"))
        return TSection::Metadata;
    if (name == QLatin1String("grid"))
        return TSection::Grid;
    if (name == QLatin1String("clues"))
        return TSection::Clues;
    return TSection::Notes;
}

// xd marks italics and the like as {/text/}, {*text*}, {_text_}, {-text-}.
QString PlainClue(QString text)
{
    // The back-reference makes each close match its opening mark and the lazy match stops at the
    // first close: "{/one/} and {/two/}" gives "one and two".
    static const QRegularExpression markup(QStringLiteral("\\{([/*_-])(.*?)\\1\\}"));
    return text.replace(markup, QStringLiteral("\\2")).trimmed();
}

QStringList DecodeLines(const QByteArray& bytes)
{
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(b);
    // Any invalid UTF-8 sends the whole file through Windows-1252, so a file is never read as a
    // mix of the two.
    if (utf8.hasError()) // older files are Windows-1252
        text = Cp1252::ToQString(b);
    // CRLF must be replaced before lone CR; the other order would turn each CRLF into two breaks
    // and add a blank line, shifting the blank counts that part the sections.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

} // namespace

bool ReadXdSource(const QByteArray& bytes, TImportedPuzzle& out, QString& refusal)
{
    const QStringList lines = DecodeLines(bytes);
    bool headed = false;
    for (const QString& l : lines)
        headed = headed || l.startsWith(QLatin1String("## "));

    // Runs of non-blank lines, with the blank lines before each.
    std::vector<TBlock> blocks;
    int blanks = 0;
    TSection heading = TSection::Metadata;
    bool newBlock = true;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            ++blanks;
            newBlock = true;
            continue;
        }
        if (headed && line.startsWith(QLatin1String("## "))) {
            heading = SectionNamed(line);
            blanks = 2;
            newBlock = true;
            continue;
        }
        if (newBlock)
            blocks.push_back({blanks, {}, heading, headed});
        blocks.back().Lines << line;
        blanks = 0;
        newBlock = false;
    }

    QHash<QString, QString> rebus;
    QStringList rows;
    TSection state = TSection::Metadata;
    for (const TBlock& b : blocks) {
        TSection kind = b.Headed;
        if (!b.UnderHeading) {
            const bool anyClue = std::any_of(b.Lines.begin(), b.Lines.end(),
                                             [](const QString& l) { return ClueRe().match(l).hasMatch(); });
            // Before any grid, a block is metadata only if every line looks like "Key: value"; any
            // other block is taken as the grid.
            if (state == TSection::Metadata)
                kind = std::all_of(b.Lines.begin(), b.Lines.end(), IsMetadataLine) ? TSection::Metadata
                                                                                  : TSection::Grid;
            else if (state == TSection::Grid)
                kind = anyClue ? TSection::Clues : TSection::Grid; // a stray block before the clues
            else
                kind = anyClue && b.BlanksBefore < 2 ? TSection::Clues : TSection::Notes;
            // After the clues, across, one blank, then down gives two clue blocks; a block with no
            // clue line or a double blank before it starts the notes and ends the reading.
            if (kind == TSection::Notes)
                break; // everything after the clues is notes
        }
        // Metadata after a kept grid is ignored, so a headed metadata section below the grid adds
        // no rebus or notes.
        if (kind == TSection::Metadata && rows.isEmpty()) {
            for (const QString& l : b.Lines) {
                const QString key = l.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
                const QString value = l.section(QLatin1Char(':'), 1).trimmed();
                if (key == QLatin1String("rebus")) {
                    // "1=ONE 2=TWO" maps "1" to "ONE" and "2" to "TWO"; pairs may also be parted
                    // by commas or semicolons.
                    static const QRegularExpression pair(QStringLiteral("(\\S)=([^\\s,;]+)"));
                    auto it = pair.globalMatch(value);
                    while (it.hasNext()) {
                        const QRegularExpressionMatch m = it.next();
                        rebus.insert(m.captured(1), m.captured(2));
                    }
                } else if (key == QLatin1String("notes") && !value.isEmpty()) {
                    out.HasNotes = true;
                }
            }
        } else if (kind == TSection::Grid) {
            // Only the first grid block is kept; a stray block read as grid later is passed over.
            if (rows.isEmpty())
                rows = b.Lines;
            state = TSection::Grid;
        } else if (kind == TSection::Clues && !rows.isEmpty()) {
            // Reached only once a grid is kept, so a headed clue section above the grid yields no
            // clues.
            for (const QString& l : b.Lines) {
                const QRegularExpressionMatch m = ClueRe().match(l);
                if (!m.hasMatch())
                    continue; // "A1 ^Hint: ..." and other remarks on a clue
                QString text = m.captured(3);
                // Only the last " ~" ends the clue: "Up ~ down ~ UP" keeps "Up ~ down".
                const qsizetype tilde = text.lastIndexOf(QLatin1String(" ~"));
                if (tilde >= 0)
                    text.truncate(tilde);
                out.Clues.push_back({m.captured(2).toInt(), m.captured(1).toUpper() == QLatin1String("A") ? 1 : 2,
                                     PlainClue(text)});
            }
            state = TSection::Clues;
        }
    }

    if (rows.isEmpty()) {
        refusal = QStringLiteral("it has no grid");
        return false;
    }
    std::vector<QList<uint>> cells;
    for (const QString& r : rows)
        cells.push_back(r.toUcs4());
    const int w = int(cells[0].size());
    for (size_t y = 0; y < cells.size(); ++y)
        if (int(cells[y].size()) != w) {
            refusal = QStringLiteral("row %1 of its grid has %2 squares, the first row %3")
                          .arg(y + 1).arg(cells[y].size()).arg(w);
            return false;
        }
    out.Width = w;
    out.Height = int(cells.size());
    out.Cells.assign(size_t(out.Width) * size_t(out.Height), {});
    for (int y = 0; y < out.Height; ++y)
        for (int x = 0; x < w; ++x) {
            TImportedPuzzle::TCell& cell = out.Cells[size_t(y * w + x)];
            const char32_t c = cells[size_t(y)][x];
            const QString ch = QString::fromUcs4(&c, 1);
            if (c == U'#' || c == U'_') {
                cell.Black = true;
            } else if (rebus.contains(ch)) {
                cell.Answer = rebus.value(ch);
            } else if (QChar::isLower(c) && c != U'\u00DF') {
                cell.Answer = ch.toUpper();
                cell.Circled = true;
            } else {
                cell.Answer = ch;
            }
        }
    return true;
}
