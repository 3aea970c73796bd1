#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QUrl>

// The program's built-in pictures, cursors and sounds. Sizes below are
// logical pixels; each picture holds the pixels of the densest screen
// (size times its device pixel ratio), and the icons draw themselves at any
// size a screen asks for.
namespace XwdRes {

// Where each cursor clicks: the pencil's point and the hand's fingertip.
inline constexpr QPoint PencilHotSpot{1, 30};
inline constexpr QPoint HandHotSpot{8, 1};

// Number of built-in sounds; WaveResource() takes 1..WaveCount.
inline constexpr int WaveCount = 7;

QPixmap Logo();                            // 418 x 305
QPixmap LookInPicture();                   // 257 x 21, a folder drop-down field
QPixmap Fico2();                           // 16 x 16 page and pencil on pure white
QPixmap ImportPicture();                   // 16 x 16 page with an arrow in, on pure white
QIcon MenuPicture(int index);              // 0 page and pencil, 1 two arrows right, 2 arrow down
QIcon ToolPicture(const QString& name);    // open save letter word cheat score clock print dict exit
QPixmap ClockBackground();                 // 115 x 26, the clock's face
QIcon PauseGlyph();                        // 16 x 16, the clock's pause button
QPixmap ScoreCardPicture();                // 113 x 130, transparent around a rosette
QPixmap ArrangementPicture();              // 175 x 126, the main window with the puzzle's windows
QPixmap AboutLogo();                       // 73 x 77, transparent: the about box's emblem
QPixmap AboutName();                       // 241 x 56, transparent: the program's name
QCursor PencilCursor();                    // 32 x 32, hot spot PencilHotSpot (on X11 times the ratio)
QCursor HandCursor();                      // 32 x 32, hot spot HandHotSpot (on X11 times the ratio)
QString WaveResource(int n);               // ":/sounds/WAVE_n.wav"; empty outside 1..WaveCount
QUrl WaveUrl(int n);                       // the same as a qrc: URL; empty outside 1..WaveCount

}  // namespace XwdRes
