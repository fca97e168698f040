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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BinaryStream in(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const std::optional<Preferences::Contents> read = Preferences::read(in);
    if (!read)
        return 0;
    const QString path = FuzzSupport::scratchFile({}, QStringLiteral("ZORVpreferences"));
    const std::shared_ptr<BinaryStream> out = BinaryStream::Create(path);
    if (!out || !Preferences::write(*out, *read) || !out->Close())
        return 0; // a write the writer itself refused is reported to the user
    const std::shared_ptr<BinaryStream> again = BinaryStream::Open(path);
    const std::optional<Preferences::Contents> back = again ? Preferences::read(*again) : std::nullopt;
    if (!back || back->max != read->max || back->includeMerge != read->includeMerge || back->names != read->names
        || back->references != read->references)
        std::abort(); // the writer wrote what its reader refuses or reads otherwise
    return 0;
}
