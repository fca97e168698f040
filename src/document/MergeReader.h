#pragma once
// Reading the document chosen in File > Merge into the merge's temporary
// stores, with the document reader's primitives and version gates: header
// and version, events, categories, spans, the auto-update list, the fonts
// (dropped), notes, media, and the saved views with their stamps. Window
// data and the closing blocks are passed over or left unread: the open
// document keeps its own.
//
// Nothing of the open document is touched here. Every count is bounded by
// the bytes left and a negative one is refused; a file that ends early or
// holds inconsistent values is refused whole, so the merge can tell the
// user and change nothing.
//
// It is DocumentReader's friend, so it uses the reader's bounded primitives
// and exact version gates; record lines are split by the shared
// RecordFields.h. Damage includes a stored media count beyond what the file
// can hold and a record date that gives no seconds or has a month below 1; the
// refusal ("could not merge file.") carries what was found wrong as its
// explanation. The open document's media count grows by the stored count and
// stops at the largest value.

#include "document/DocumentReader.h"
#include "document/MergeStores.h"

#include <memory>

class MergeReader : public DocumentReader {
public:
    // The file opened read-only with a timeline document's header line;
    // nothing (and no message) when it cannot be, as DocumentReader::OpenFile.
    static std::shared_ptr<BinaryStream> Open(const FolderItemPtr &f, QString *why = nullptr);

    MergeReader(std::shared_ptr<BinaryStream> stream, MergeStores &stores);

    // Reads the whole document into the stores and closes the stream; true
    // when it was complete and consistent.
    bool Read();

private:
    void readMergedEvents();
    void readMergedSpans();
    void checkMergedDates();
    // A kind's categories: count, then "name;r,g,b" lines; records naming a
    // category outside the table get "No Category".
    void readMergedCategories(int &count, std::vector<QString> &names, std::vector<Color> &colours,
                              std::vector<int> &recordCategory, int recordCount);
    void readMergedUpdateList();
    void readMergedNotes();
    void readMergedMedia();
    void readMergedMediaGroup();
    bool isMergedRecordKey(const QString &key) const;
    void readMergedViews();

    MergeStores &m_s;
};
