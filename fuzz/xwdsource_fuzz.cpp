// libFuzzer target: any bytes as a puzzle source for xwdtool make. A source
// it accepts must give a record that its own check passes.

#include "XwdNumbering.h"
#include "XwdToolCore.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const TPuzzleSource made =
        ReadPuzzleSource(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (made.Problems.empty()) {
        if (!CheckPuzzle(made.Record).isEmpty())
            std::abort();
        if (ClueEntries(made.Record, TClueList::Combined).empty())
            std::abort();
    } else {
        int line = 0;
        for (const TSourceProblem& p : made.Problems) {
            if (p.Line < 1 || p.Line < line || p.Message.isEmpty())
                std::abort();
            line = p.Line;
        }
    }
    return 0;
}
