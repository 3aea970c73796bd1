#pragma once
// Every setting the program uses: its name, its kind and the default that
// each reading site passes. No other file spells a key or a default. Each
// Read() asks the store afresh; each Write() writes through.

#include "XwdSettings.h"

#include <QString>
#include <cstdint>

namespace XwdKeys {

struct TIntSetting {
    const char* Name;
    int Default;
    int Read() const { return XwdSettings::ReadSetting(QString::fromLatin1(Name), Default); }
    void Write(int value) const { XwdSettings::WriteSetting(QString::fromLatin1(Name), value); }
};

struct TTextSetting {
    const char* Name;
    const char* Default;
    QString Read() const { return XwdSettings::ReadSetting(QString::fromLatin1(Name), Default); }
    void Write(const QString& value) const { XwdSettings::WriteSetting(QString::fromLatin1(Name), value); }
};

// Colour text ("clBlack", "$00C0C000"); a text that is no colour raises
// EConvertError at the reading site.
struct TColorSetting {
    const char* Name;
    const char* Default;
    QString ReadText() const { return XwdSettings::ReadSetting(QString::fromLatin1(Name), Default); }
    std::uint32_t Read() const { return StringToColor(ReadText()); }
    void Write(std::uint32_t value) const
    {
        XwdSettings::WriteSetting(QString::fromLatin1(Name), ColorToString(value));
    }
};

// Window bounds text "left,top,width,height"; empty means automatic placement.
struct TBoundsSetting {
    const char* Name;
    QString Read() const { return XwdSettings::ReadSetting(QString::fromLatin1(Name), ""); }
    void Write(int left, int top, int width, int height) const
    {
        XwdSettings::WriteBounds(QString::fromLatin1(Name), left, top, width, height);
    }
    void Clear() const { XwdSettings::WriteSetting(QString::fromLatin1(Name), ""); }
};

// Main window.
inline constexpr TIntSetting BackgroundColor{"BackgroundColor", 12632064}; // colour value, not text
inline constexpr TIntSetting ClassicLook{"ClassicLook", 0};
inline constexpr TIntSetting MouseDir{"MouseDir", 1};          // 1 left = across; else swapped
inline constexpr TIntSetting CluesOnBottom{"CluesOnBottom", 1};
inline constexpr TIntSetting PlaySounds{"PlaySounds", 1};
inline constexpr TTextSetting DictPath{"DictPath", ""};
inline constexpr TTextSetting ThesPath{"ThesPath", ""};

// Grid letters and squares.
inline constexpr TColorSetting BlankSqColor{"BlankSqColor", "clWhite"};
inline constexpr TColorSetting FilledSqColor{"FilledSqColor", "clBlack"};
inline constexpr TColorSetting FontColor{"FontColor", "clBlack"};
inline constexpr TTextSetting FontName{"FontName", "Arial"};
inline constexpr TIntSetting FontSize{"FontSize", 11};
inline constexpr TIntSetting FontStyle{"FontStyle", 0};
inline constexpr TIntSetting UseDork{"UseDork", 0};
// The preferences dialog reads the same default as the windows, so that it
// shows the cursors the player sees.
inline constexpr TIntSetting UseCursors{"UseCursors", 1};

// Clue lists.
inline constexpr TColorSetting SolveFontColor{"SolveFontColor", "clBlack"};
inline constexpr TTextSetting SolveFontName{"SolveFontName", "Times New Roman"};
inline constexpr TIntSetting SolveFontSize{"SolveFontSize", 11};
inline constexpr TIntSetting SolveFontStyle{"SolveFontStyle", 0};

// Puzzle and history.
inline constexpr TTextSetting CurrentPuzzle{"CurrentPuzzle", ""};
inline constexpr TTextSetting HistoryPuzzle1{"HistoryPuzzle1", ""};
inline constexpr TTextSetting HistoryPuzzle2{"HistoryPuzzle2", ""};
inline constexpr TTextSetting HistoryPuzzle3{"HistoryPuzzle3", ""};
// item 1..3
inline const TTextSetting& HistoryPuzzle(int item)
{
    return item <= 1 ? HistoryPuzzle1 : item == 2 ? HistoryPuzzle2 : HistoryPuzzle3;
}

// Window arrangement.
inline constexpr TBoundsSetting ScreenBoundsGrid{"ScreenBoundsGrid"};
inline constexpr TBoundsSetting ScreenBoundsClues{"ScreenBoundsClues"};
inline constexpr TBoundsSetting ScreenBoundsDownClues{"ScreenBoundsDownClues"};
inline constexpr TIntSetting ScreenSquare{"ScreenSquare", 0}; // written only

// Printing.
inline constexpr TIntSetting PageLength{"PageLength", 0};

} // namespace XwdKeys
