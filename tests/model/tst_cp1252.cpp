// The code page of puzzle files, where clue bytes meet Qt strings.

#include "Cp1252.h"

#include <QtTest>

class TstCp1252 : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips();
    void knownCharacters_data();
    void knownCharacters();
    void characterWithoutByte_data();
    void characterWithoutByte();
};

// Clue texts are edited as QStrings and saved back as bytes: no byte may
// change on the way, the five undefined ones included.
void TstCp1252::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        // Each byte is checked alone first, so a failure names the byte; then the whole block goes
        // through the string conversions.
        QCOMPARE(Cp1252::FromUnicode(Cp1252::ToUnicode((unsigned char)b)), b);
        all.append(char(b));
    }
    const QString text = Cp1252::ToQString(all);
    // One QChar per byte: no byte maps to a character outside the Basic Multilingual Plane.
    QCOMPARE(text.size(), 256);
    bool ok = false;
    QCOMPARE(Cp1252::FromQString(text, &ok), all);
    QVERIFY(ok);
}

void TstCp1252::knownCharacters_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<uint>("codePoint");
    QTest::newRow("euro") << 0x80 << 0x20ACu;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178u;
    QTest::newRow("S caron") << 0x8A << 0x0160u;
    QTest::newRow("trade mark") << 0x99 << 0x2122u;
    // Undefined bytes map to the C1 control with the same value, which is how they survive the
    // round trip.
    QTest::newRow("undefined 81") << 0x81 << 0x0081u;
    QTest::newRow("undefined 9D") << 0x9D << 0x009Du;
    QTest::newRow("nbsp") << 0xA0 << 0x00A0u;
    QTest::newRow("e acute") << 0xE9 << 0x00E9u;
    QTest::newRow("block") << 0xDB << 0x00DBu;
    QTest::newRow("A") << 0x41 << 0x0041u;
}

void TstCp1252::knownCharacters()
{
    QFETCH(int, byte);
    QFETCH(uint, codePoint);
    QCOMPARE(uint(Cp1252::ToUnicode((unsigned char)byte)), codePoint);
    QCOMPARE(Cp1252::FromUnicode(codePoint), byte);
    const QByteArray one(1, char(byte));
    // fromUcs4 builds the expected one-character string from the code point.
    QCOMPARE(Cp1252::ToQString(one), QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1));
}

void TstCp1252::characterWithoutByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("A macron") << QString::fromUtf8("a\u0100b") << QByteArray("a?b");
    // U+0080 has the same value as byte 0x80, but that byte stands for the euro sign, so U+0080
    // has no byte of its own.
    QTest::newRow("C1 control 80") << QString(QChar(0x80)) << QByteArray("?");
    // The emoji is a surrogate pair in the QString yet yields one '?', and the euro after it still
    // becomes 0x80.
    QTest::newRow("emoji, one character") << QString::fromUtf8("x\U0001F600\u20ac")
                                          << QByteArray("x?\x80");
}

void TstCp1252::characterWithoutByte()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // ok starts true, so the test sees FromQString clear it.
    bool ok = true;
    QCOMPARE(Cp1252::FromQString(text, &ok), bytes);
    QVERIFY(!ok);
    // FromUnicode reports a missing byte as -1, not as '?'.
    QCOMPARE(Cp1252::FromUnicode(0x0100), -1);
    QCOMPARE(Cp1252::FromUnicode(0x1F600), -1);
}

QTEST_GUILESS_MAIN(TstCp1252)
#include "tst_cp1252.moc"
