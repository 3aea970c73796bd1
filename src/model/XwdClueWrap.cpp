#include "XwdClueWrap.h"

namespace {

const QChar Space(QLatin1Char(' '));

// Moves characters one at a time from the end of s to the front of the rest
// until stop(split) holds or s.left(split) holds no space; returns split, the
// length of what stays. The cheap tests come first, so the width function
// runs about once per word rather than once per character.
template <typename Stop>
int BreakBack(const QString& s, Stop stop)
{
    const int firstSpace = int(s.indexOf(Space));
    int split = int(s.size());
    while (split > 0) {
        --split;
        if (firstSpace < 0 || firstSpace >= split)
            break; // what stays holds no space
        if (stop(split))
            break;
    }
    return split;
}

QString WithoutLeadingSpace(const QString& s)
{
    return s.startsWith(Space) ? s.mid(1) : s;
}

} // namespace

int MeasureClueEntry(const QString& entry, int available, int nominal, const TTextWidth& width)
{
    if (width(entry) <= available)
        return nominal + 2;

    // The head keeps the words that fit with their trailing space; the tail
    // goes to the second line.
    const int room = available + width(QString(Space));
    const int split = BreakBack(entry, [&](int n) {
        return entry.at(n - 1) == Space && width(entry.left(n)) <= room;
    });
    int height = 2 * nominal;
    if (width(QLatin1Char('M') + entry.mid(split)) > available)
        height += nominal;
    return height + 2;
}

TClueEntryLines WrapClueEntry(const QString& entry, bool numbered, int available, int rectHeight,
                              int nominal, const TTextWidth& width)
{
    TClueEntryLines out;
    const int avail = available - 4;

    if (numbered) {
        const int space = int(entry.indexOf(Space));
        out.Number = space < 0 ? entry : entry.left(space);
        out.Text = space < 0 ? QString() : entry.mid(space);
        const int column = width(QStringLiteral("999"));
        out.NumberLeft = 2 + column - width(out.Number);
        out.TextLeft = 2 + column;
        out.Indent = 2 + width(QStringLiteral("999 "));
    } else {
        out.Text = entry;
        out.TextLeft = 2;
        out.Indent = 2 + width(QStringLiteral("M"));
    }

    if (rectHeight <= nominal + 2)
        return out;

    if (width(out.Text) > avail) {
        const QString all = out.Text;
        const int split = BreakBack(all, [&](int n) {
            return all.at(n) == Space && width(all.left(n)) < avail;
        });
        out.Text = all.left(split);
        out.Line2 = WithoutLeadingSpace(all.mid(split));
        out.Lines = 2;
    }
    if (width(out.Line2) > avail) {
        // The third line is indented too, so the second must leave room.
        const int limit = avail - width(QStringLiteral("M"));
        const QString all = out.Line2;
        const int split = BreakBack(all, [&](int n) {
            return all.at(n) == Space && width(all.left(n)) < limit;
        });
        out.Line2 = all.left(split);
        out.Line3 = WithoutLeadingSpace(all.mid(split));
        out.Lines += 1;
    }
    return out;
}
