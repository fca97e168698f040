// The preferences file: read, and what the writer makes of the contents
// read must read back the same.

#include "FuzzSupport.h"

#include "app/Preferences.h"
#include "platform/BinaryStream.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

namespace {

// The contents written to the scratch file and read back: nullopt when the
// writer refused or its reader refuses what it wrote.
std::optional<Preferences::Contents> writtenAndRead(const Preferences::Contents &c)
{
    const QString path = FuzzSupport::scratchFile({}, QStringLiteral("ZORVpreferences"));
    const std::shared_ptr<BinaryStream> out = BinaryStream::Create(path);
    if (!out || !Preferences::write(*out, c) || !out->Close())
        std::abort(); // a scratch file in a private folder cannot refuse a write
    const std::shared_ptr<BinaryStream> again = BinaryStream::Open(path);
    return again ? Preferences::read(*again) : std::nullopt;
}

bool same(const Preferences::Contents &a, const Preferences::Contents &b)
{
    return a.max == b.max && a.includeMerge == b.includeMerge && a.names == b.names && a.references == b.references;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BinaryStream in(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const std::optional<Preferences::Contents> read = Preferences::read(in);
    if (!read)
        return 0;
    // The first write may leave out what no file can hold (a name past one
    // line, a reference grown past its limit by bytes that were no UTF-8);
    // what it writes must read back, and from then on nothing changes.
    const std::optional<Preferences::Contents> first = writtenAndRead(*read);
    if (!first)
        std::abort(); // the writer wrote what its reader refuses
    const std::optional<Preferences::Contents> second = writtenAndRead(*first);
    if (!second || !same(*first, *second))
        std::abort(); // a saved list changes each time it is saved
    return 0;
}
