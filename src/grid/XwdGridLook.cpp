/*
 * Reads a grid's look from the stored settings and sizes its letter font for the square size,
 * scaling FontSize points at BaseCellSize in proportion to cellSize.
 */
#include "XwdGridLook.h"

#include "XwdGameProcsUnit.h"
#include "XwdSettingKeys.h"

#include <algorithm>
#include <cmath>

TGridLook TGridLook::FromSettings(int cellSize)
{
    TGridLook look;
    look.FilledSqColor = ColorOf(XwdKeys::FilledSqColor.Read());
    look.BlankSqColor = ColorOf(XwdKeys::BlankSqColor.Read());
    look.LetterColor = ColorOf(XwdKeys::FontColor.Read());
    look.LetterFont.setFamily(XwdKeys::FontName.Read());
    look.FontSize = XwdKeys::FontSize.Read();
    // FontSize must already hold the setting, since FitLetters reads it.
    look.FitLetters(cellSize);
    ApplyStyleBits(look.LetterFont, XwdKeys::FontStyle.Read());
    look.Classic = ClassicMode;
    look.Pointer = XwdKeys::UseDork.Read() != 0;
    look.Cursor = XwdKeys::UseCursors.Read() == 1 ? ScreenCursor(2) : QCursor(Qt::ArrowCursor);
    return look;
}

void TGridLook::FitLetters(int cellSize)
{
    // Qt refuses sizes below one point.
    LetterFont.setPointSize(std::max(1, LetterPointSize(FontSize, cellSize, BaseCellSize)));
}

int TGridLook::LetterPointSize(int fontSize, int cellSize, int baseCellSize)
{
    // With fontSize 11, cellSize 30 and baseCellSize 20 the product is 16.5, which rounds to 16; a
    // base that is not positive leaves fontSize unscaled.
    if (baseCellSize <= 0)
        return fontSize;
    // The default rounding mode rounds halves to even.
    return int(std::nearbyint(double(fontSize) * cellSize / baseCellSize));
}
