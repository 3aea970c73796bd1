/*
 * Holds the two clue-list selections and the clue bar text, and signals on every set, even an
 * unchanged one. ChooseWord and TypeInGrid only pass their arguments on as signals.
 */
#include "XwdSession.h"

TXwdSession::TXwdSession(QObject* parent)
    : QObject(parent)
{
}

int TXwdSession::Selection(TClueListId list) const
{
    return FSelection[int(list)];
}

void TXwdSession::SetSelection(TClueListId list, int index)
{
    // Any negative index is stored as -1, so -5 reads back as -1.
    FSelection[int(list)] = index < 0 ? -1 : index;
    emit ClueSelectionChanged(list, FSelection[int(list)]);
}

void TXwdSession::SetClueBarText(const QString& text)
{
    FClueBarText = text;
    emit ClueBarTextChanged(text);
}

void TXwdSession::ChooseWord(QPoint square, int direction)
{
    emit WordChosen(square, direction);
}

void TXwdSession::TypeInGrid(int code)
{
    emit CharacterTyped(code);
}

