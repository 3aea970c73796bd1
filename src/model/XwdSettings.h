#pragma once
// The settings store: named values in one per-user JSON file. Every read
// sees the file as it is now (another program may edit it), yet costs one
// stat while the file is unchanged; every write goes through at once and is
// announced. Integers and strings keep their kinds.

#include <QObject>
#include <QString>
#include <cstdint>

namespace XwdSettings {

class TSettingsNotifier : public QObject {
    Q_OBJECT
signals:
    // After a value was written to the file (never for a failed write).
    void Changed(const QString& name);
};

// The one notifier of the program's writes.
TSettingsNotifier& Notifier();

// The file: <config folder>/Lexaro32/Lexaro6Game.json
QString FilePath();

// The result has the default's kind; a missing value gives the default.
// A value stored with the other kind raises ESettingsError naming it.
QString ReadSetting(const QString& name, const QString& def);
QString ReadSetting(const QString& name, const char* def);
int ReadSetting(const QString& name, int def);

// Raises ESettingsError naming the value when it cannot be written.
void WriteSetting(const QString& name, const QString& value);
void WriteSetting(const QString& name, const char* value);
void WriteSetting(const QString& name, int value);
void WriteBounds(const QString& name, int left, int top, int width, int height);

} // namespace XwdSettings

// Colours are 0x00BBGGRR. Their text is one of twenty names ("clBlack" ...)
// or "$" and eight upper-case hex digits.
QString ColorToString(std::uint32_t color);
// Accepts a name, "$hex", "0xhex" or a decimal number; EConvertError else.
std::uint32_t StringToColor(const QString& text);
// Like Delphi-style StrToInt: optional sign, decimal or $/0x hex, 32 bits.
bool ParseInt32(const QString& text, std::int32_t* out);

struct TBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
QString BoundsToString(int left, int top, int width, int height);
// Four integers joined by commas; EConvertError for anything else.
TBounds StringToBounds(const QString& text);

// Font style bits.
enum : int { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4, StyleStrikeOut = 8 };
