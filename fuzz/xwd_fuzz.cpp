// libFuzzer target: any bytes as a puzzle file, through the loader, the
// numbering, the clue lists and xwdtool's check and listings. Besides looking
// for crashes it checks that these agree with each other.

#include "XwdErrors.h"
#include "XwdNumbering.h"
#include "XwdPuzzle.h"
#include "XwdToolCore.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// One in-memory file for the whole run: the loader opens it by name through
// /proc, so nothing touches the disk.
class TMemFile {
public:
    TMemFile()
    {
        FFd = ::memfd_create("xwd_fuzz", 0);
        if (FFd < 0)
            std::abort();
        FName = QStringLiteral("/proc/self/fd/%1").arg(FFd);
    }
    void Set(const std::uint8_t* data, size_t size)
    {
        if (::ftruncate(FFd, 0) != 0)
            std::abort();
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(FFd, data + done, size - done, off_t(done));
            if (n <= 0)
                std::abort();
            done += size_t(n);
        }
    }
    const QString& Name() const { return FName; }

private:
    int FFd = -1;
    QString FName;
};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void Exercise(const TXwdPuzzle& p, std::uint8_t pick)
{
    const int n = p.GridSize();

    // Word starts and the three counts against a running count of the starts.
    int number = 0, across = 0, down = 0;
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const bool a = IsAcrossStart(p, x, y);
            const bool d = IsDownStart(p, x, y);
            Require(!(a || d) || !p.IsBlack(x, y));
            number += a || d;
            across += a;
            down += d;
            // All counts on the first and last column, one more picked square.
            if (x == 1 || x == n || x == 1 + pick % n) {
                Require(SquareNumber(p, x, y) == number);
                Require(AcrossIndex(p, x, y) == across);
                Require(DownIndex(p, x, y) == down);
            }
        }
    }
    for (int c : {-1, 0, n + 1, XwdMaxSize, XwdMaxSize + 1, 30000}) {
        IsAcrossStart(p, c, 1);
        IsDownStart(p, 1, c);
        IsAcrossStart(p, c, c);
        SquareNumber(p, c, 1);
        SquareNumber(p, 1, c);
        AcrossIndex(p, c, c);
        DownIndex(p, c, -c);
    }

    const std::vector<TClueEntry> all = ClueEntries(p, TClueList::Combined);
    const std::vector<TClueEntry> acrossList = ClueEntries(p, TClueList::Across);
    const std::vector<TClueEntry> downList = ClueEntries(p, TClueList::Down);
    Require(int(acrossList.size()) == across && int(downList.size()) == down);
    Require(all.size() == acrossList.size() + downList.size());
    int k = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const TClueEntry& e = all[i];
        Require(e.Text.size() <= XwdMaxClueLength);
        Require(SquareNumber(p, e.X, e.Y) == e.Number);
        if (e.Direction == 1) {
            ++k;
            Require(AcrossClueSlot(p, k) == int(i) + 1);
        }
    }
    Require(AcrossClueSlot(p, k + 1) == int(all.size()));
    AcrossClueSlot(p, 0);
    AcrossClueSlot(p, -1);

    // A record the check passes is one the clue windows can rely on, and
    // one whose every answer the grid lets the solver type.
    const QStringList problems = CheckPuzzle(p);
    const TAllowedKeys keys = AllowedKeysFor(p.Alphabet);
    Require(keys.Contains('A') && keys.Contains('Z') && keys.Contains(' '));
    if (problems.isEmpty()) {
        Require(n > 0 && all.size() <= size_t(XwdClueSlots));
        for (size_t i = 0; i < all.size(); ++i)
            Require(all[i].Slot == int(i) + 1);
        for (int y = 1; y <= n; ++y)
            for (int x = 1; x <= n; ++x)
                Require(p.IsBlack(x, y) || IsAllowedKey(keys, p.Answer(x, y)));
    }
    Require(problems.isEmpty() == CheckPuzzleBytes(QByteArray(p.Bytes(), int(XwdRecordSize))).isEmpty());

    Require((n == 0) == ClueListing(p).isEmpty());
    Require((n == 0) == GridListing(p).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static TMemFile file;
    file.Set(data, size);

    // A shorter input still reaches everything below, padded with zeros.
    TXwdPuzzle p;
    std::memset(&p, 0, sizeof p);
    std::memcpy(&p, data, std::min(size, XwdRecordSize));

    TXwdPuzzle loaded;
    std::memset(&loaded, 0x5A, sizeof loaded);
    try {
        LoadPuzzleRecord(loaded, file.Name());
        Require(size >= XwdRecordSize);
        Require(std::memcmp(&loaded, &p, XwdRecordSize) == 0);
    } catch (const EInOutError& e) {
        // Only a short file may fail, and it leaves the record alone.
        Require(size < XwdRecordSize && e.Code() == 100);
        TXwdPuzzle untouched;
        std::memset(&untouched, 0x5A, sizeof untouched);
        Require(std::memcmp(&loaded, &untouched, XwdRecordSize) == 0);
    }

    const QStringList report = CheckPuzzleBytes(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(std::min<size_t>(size, 1 << 20))));
    Require(size >= XwdRecordSize || report.size() == 1);

    Exercise(p, size > 0 ? data[size - 1] : 0);
    return 0;
}
