// libFuzzer target: any bytes as a crossword of one format (IMPORT_FORMAT,
// set per target: Puz, Ipuz or Xd). An import that succeeds must give a
// well-formed record; a refusal must be one line.

#include "XwdImport.h"
#include "XwdRecordBuild.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const TImportResult r = ImportPuzzleBytes(QByteArray(reinterpret_cast<const char*>(data), int(size)),
                                              TImportFormat::IMPORT_FORMAT);
    if (r.Ok && !CheckPuzzle(r.Record).isEmpty())
        std::abort();
    if (!r.Ok && (r.Refusal.isEmpty() || r.Refusal.contains(QLatin1Char('\n'))))
        std::abort();
    return 0;
}
