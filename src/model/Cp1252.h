#pragma once
// Windows-1252 is the byte encoding of puzzle files. These convert at the
// edges, where bytes meet Qt strings.

#include <QByteArray>
#include <QString>

namespace Cp1252 {

// The Unicode code point of one byte. The five codes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of
// the same value, so every byte survives a round trip.
char32_t ToUnicode(unsigned char byte);

// The byte for a code point, or -1 when Windows-1252 has none.
int FromUnicode(char32_t codePoint);

QString ToQString(const QByteArray& bytes);
QString ToQString(const char* bytes, int length);

// Characters with no Windows-1252 byte become '?'; *ok tells whether all fit.
QByteArray FromQString(const QString& text, bool* ok = nullptr);

} // namespace Cp1252
