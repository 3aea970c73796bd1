// The sounds as a module of their own: the program loads it the first time
// a sound is asked for (LoadSoundsModule).

#include "SFXUnit.h"

extern "C" Q_DECL_EXPORT ISounds* LexaroMakeSounds(QObject* parent)
{
    return new TSoundFX(parent);
}
