// A timeline document: the bytes loaded as File > Open loads a file.

#include "FuzzSupport.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The record store's own reset; no menus or recent files to update,
    // which would take most of the time.
    App::setMenuBar(nullptr);
    App::f = nullptr;
    RecordsModule::resetToEmptyDocument();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    App::LoadTheFile(FolderItem::GetFolderItem(FuzzSupport::scratchFile({}, QStringLiteral("fuzz.zorv"))),
                     std::make_shared<BinaryStream>(bytes));
    FuzzSupport::forgetDialogs();
    return 0;
}
