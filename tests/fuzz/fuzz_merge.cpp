// A second timeline document: the bytes merged by File > Merge into an open
// document that has categories, media, notes and a view of its own, so the
// merged counts, category clashes and media keys meet the open ones.

#include "FuzzSupport.h"
#include "../common/UnattendedMerge.h"

#include "app/App.h"
#include "document/DocumentMerge.h"
#include "model/RecordsModule.h"
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"

#include <QFile>

namespace {

QByteArray g_open;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    QFile open(QStringLiteral(ZORV_TEST_DATA_DIR "/writer_full.zorv"));
    if (!open.open(QIODevice::ReadOnly))
        qFatal("fuzz_merge: the open document %s cannot be read", qPrintable(open.fileName()));
    g_open = open.readAll();
    Window::setModalHook(UnattendedMerge::answer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // As fuzz_document: the store's own reset and no menus to update, so
    // neither is the recent-files menu after the merge.
    App::setMenuBar(nullptr);
    App::RecentFilesIncludeMerge = false;
    App::f = nullptr;
    RecordsModule::resetToEmptyDocument();
    App::LoadTheFile(FolderItem::GetFolderItem(FuzzSupport::scratchFile({}, QStringLiteral("open.zorv"))),
                     std::make_shared<BinaryStream>(g_open));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const FolderItemPtr merged = FolderItem::GetFolderItem(FuzzSupport::scratchFile(bytes, QStringLiteral("merged.zorv")));
    DocumentMerge::Merge(*merged, QStringLiteral("open.zorv"));
    FuzzSupport::forgetDialogs();
    return 0;
}
