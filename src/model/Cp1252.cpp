/*
 * Converts between Windows-1252 bytes and Unicode. Only bytes 0x80 to 0x9F differ from Latin-1;
 * they are looked up in High, and FromUnicode searches that table for them in reverse. FromQString
 * replaces each character that has no byte with a question mark.
 */
#include "Cp1252.h"

#include <QVector>

namespace Cp1252 {

namespace {
// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char16_t High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

char32_t ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return High[byte - 0x80];
    return byte;
}

int FromUnicode(char32_t cp)
{
    // Code points 0x80 to 0x9F are not passed straight through, because those bytes stand for
    // other characters. For example, 0x81 is still found in the table and gives 0x81, but 0x80 is
    // not in it and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return int(cp);
    for (int i = 0; i < 32; ++i)
        if (High[i] == cp)
            return 0x80 + i;
    return -1;
}

QString ToQString(const char* bytes, int length)
{
    QString out;
    out.reserve(length);
    for (int i = 0; i < length; ++i)
        out.append(QChar(char16_t(ToUnicode(static_cast<unsigned char>(bytes[i])))));
    return out;
}

QString ToQString(const QByteArray& bytes)
{
    return ToQString(bytes.constData(), int(bytes.size()));
}

QByteArray FromQString(const QString& text, bool* ok)
{
    QByteArray out;
    bool all = true;
    // Working on UCS-4 means a character outside the BMP counts as one code point and becomes a
    // single question mark.
    const QVector<uint> ucs = text.toUcs4();
    out.reserve(ucs.size());
    for (uint cp : ucs) {
        int b = FromUnicode(cp);
        if (b < 0) {
            all = false;
            b = '?';
        }
        out.append(char(b));
    }
    if (ok)
        *ok = all;
    return out;
}

} // namespace Cp1252
