#include "document/MergeReader.h"
#include "document/DocumentItemBytes.h"

#include "document/RecordFields.h"
#include "media/MediaRefs.h"
#include "model/DateFields.h"
#include "model/ParametersModule.h"
#include "platform/Arrays.h"
#include "platform/BinaryStream.h"
#include "platform/Exceptions.h"
#include "platform/TextHelpers.h"
#include "timeline/windowViewPoint.h"

#include <QSet>

namespace {

template <typename T> void sizeTo(std::vector<T> &v, int upper)
{
    v.assign(static_cast<std::size_t>(upper) + 1, T());
}

} // namespace

std::shared_ptr<BinaryStream> MergeReader::Open(const FolderItemPtr &f, QString *why)
{
    return OpenFile(f, why);
}

MergeReader::MergeReader(std::shared_ptr<BinaryStream> stream, MergeStores &stores)
    : DocumentReader(std::move(stream)), m_s(stores)
{
}

bool MergeReader::Read()
{
    ReadHeader();
    m_s.mrgVersion = m_version;
    if (hasZones())
        zoneLine("FILETZNIL"); // the merged document's own zone plays no part
    readMergedEvents();
    readMergedCategories(m_s.mrgECategoryCount, m_s.mrgEcategorys, m_s.mrgEcategoryColor, m_s.mrgEcategory, m_s.mrgEcount);
    readMergedSpans();
    readMergedCategories(m_s.mrgScategoryCount, m_s.mrgSCategorys, m_s.mrgScategoryColor, m_s.mrgScategory, m_s.mrgScount);
    checkNotCut("records");
    checkMergedDates();
    if (hasUpdateList())
        readMergedUpdateList();
    if (hasFontBlock()) {
        for (int k = 0; k < 4; ++k)
            lineBytes(); // three fonts and the colour inversion: the open document keeps its own
        if (!atEnd())
            readMergedNotes();
        else if (isCurrentVersion())
            damage(QStringLiteral("the file ends before the notes"));
        if (hasMedia())
            readMergedMedia();
    }
    checkNotCut("notes and media");
    readMergedViews();
    m_stream->Close();
    return !Damaged();
}

// ---- Records ------------------------------------------------------------------

void MergeReader::readMergedEvents()
{
    const int n = boundedCount(countLine(), DocumentItemBytes::record(hasZones()), "events");
    for (auto *v : {&m_s.mrgEstring, &m_s.mrgEname, &m_s.mrgEtext})
        sizeTo(*v, n);
    sizeTo(m_s.mrgEcolor, n);
    sizeTo(m_s.mrgEcategory, n);
    sizeTo(m_s.mrgE_tz, n);
    m_s.mrgEcount = n;
    for (int i = 1; i <= n; ++i) {
        withRecordFields(lineBytes(), 2, 2, [&](const auto &f) {
            m_s.mrgEstring[std::size_t(i)] = f.text(0);
            m_s.mrgEname[std::size_t(i)] = f.text(2);
            m_s.mrgEcolor[std::size_t(i)] = f.color(3);
            m_s.mrgEcategory[std::size_t(i)] = f.number(4);
        });
    }
    for (int i = 1; i <= n; ++i)
        m_s.mrgEtext[std::size_t(i)] = textBlock();
    for (int i = 1; hasZones() && i <= n; ++i)
        m_s.mrgE_tz[std::size_t(i)] = zoneLine("RECORDNIL");
    checkNotCut("events");
}

void MergeReader::readMergedSpans()
{
    const int n = boundedCount(countLine(), DocumentItemBytes::record(hasZones()), "spans");
    sizeTo(m_s.mrgSstring, n);
    for (auto *v : {&m_s.mrgSname, &m_s.mrgStext})
        sizeTo(*v, n);
    sizeTo(m_s.mrgScolor, n);
    sizeTo(m_s.mrgScategory, n);
    sizeTo(m_s.mrgS_tz, n);
    m_s.mrgScount = n;
    for (int i = 1; i <= n; ++i) {
        withRecordFields(lineBytes(), 3, 2, [&](const auto &f) {
            m_s.mrgSstring[std::size_t(i)][1] = f.text(0);
            m_s.mrgSstring[std::size_t(i)][2] = f.text(1);
            m_s.mrgSname[std::size_t(i)] = f.text(3);
            m_s.mrgScolor[std::size_t(i)] = f.color(4);
            m_s.mrgScategory[std::size_t(i)] = f.number(5);
        });
    }
    for (int i = 1; i <= n; ++i)
        m_s.mrgStext[std::size_t(i)] = textBlock();
    for (int i = 1; hasZones() && i <= n; ++i)
        m_s.mrgS_tz[std::size_t(i)] = zoneLine("RECORDNIL");
    checkNotCut("spans");
}

// A date that gives no seconds (a month beyond 12) would stop the merge
// halfway through appending, and a month below 1 stops the time-zone shift
// that follows the merge; the document reader counts the first as damage,
// and so the file is refused whole here.
void MergeReader::checkMergedDates()
{
    const auto readable = [](const QString &date) {
        try {
            ParametersModule::GetSeconds(date);
            return DateFields::fieldValue(date, 2) >= 1;
        } catch (const RuntimeException &) {
            return false;
        }
    };
    bool all = true;
    for (int i = 1; all && i <= m_s.mrgEcount; ++i)
        all = readable(m_s.mrgEstring[std::size_t(i)]);
    for (int i = 1; all && i <= m_s.mrgScount; ++i)
        all = readable(m_s.mrgSstring[std::size_t(i)][1]) && readable(m_s.mrgSstring[std::size_t(i)][2]);
    if (!all)
        damage(QStringLiteral("a record date that cannot be read"));
}

void MergeReader::readMergedCategories(int &count, std::vector<QString> &names, std::vector<Color> &colours,
                                       std::vector<int> &recordCategory, int recordCount)
{
    count = boundedCount(countLine(), DocumentItemBytes::categoryLine, "categories");
    if (count > 0) {
        sizeTo(names, count);
        sizeTo(colours, count);
    }
    for (int j = 1; j <= count; ++j) {
        withRecordFields(lineBytes(), 0, 1, [&](const auto &f) {
            names[std::size_t(j)] = f.text(0);
            colours[std::size_t(j)] = f.color(1);
        });
    }
    for (int i = 1; i <= recordCount; ++i) {
        int &k = recordCategory[std::size_t(i)];
        if (k < 0 || k > count)
            k = 0;
    }
}

// Field 1 is not used; a number listed twice gives one entry.
void MergeReader::readMergedUpdateList()
{
    const QStringList fields = textBlock().split(QLatin1Char(','));
    for (qsizetype k = 1; k < fields.size(); ++k)
        m_s.mrgD_updateString.SetValue(fields[k], Int32(Val(fields[k])));
}

// ---- Notes and media ------------------------------------------------------------

// Note 0 named "where they go" is every document's default note and is not
// carried over; every other note is.
void MergeReader::readMergedNotes()
{
    const int highest = boundedCount(countLine(), DocumentItemBytes::note, "notes");
    for (int k = 0; k <= highest; ++k) {
        if (k > 0 && atEnd()) {
            damage(QStringLiteral("the file ends inside the notes"));
            break;
        }
        const QString name = line();
        const QString text = textBlock();
        if (k == 0 && textIs(name, "where they go"))
            continue;
        m_s.notenames.push_back(name);
        m_s.filenotes.push_back(text);
    }
}

// The open document's media count grows by the count the merged document
// stored (the header's second field) rather than by the entries read: it is
// a running count that deleting media never lowered. Like every count of
// the file it is bounded by the entries the bytes left could hold.
void MergeReader::readMergedMedia()
{
    const QString header = line();
    m_s.mediaCount = boundedCount(numberField(header, 2), DocumentItemBytes::mediaEntry, "media entries");
    const int groups = boundedCount(numberField(header, 1), DocumentItemBytes::mediaGroup, "media records");
    for (int g = 0; g < groups; ++g) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the media"));
            break;
        }
        readMergedMediaGroup();
    }
}

// A group names a record of the merged document; its entries are plain file
// names or web addresses, and each has its path line before "allforthat".
void MergeReader::readMergedMediaGroup()
{
    const QString key = line();
    const QString media = textBlock();
    if (!isMergedRecordKey(key))
        damage(QStringLiteral("media of a record that does not exist"));
    QSet<QString> entryKeys;
    for (const MediaRefs::Entry &e : MediaRefs::entries(media)) {
        if (e.kind != QLatin1String("w") && !e.name.isEmpty() && !MediaRefs::isPlainName(e.name))
            damage(QStringLiteral("a media name that is not a plain file name"));
        entryKeys.insert(MediaRefs::fileInfoKey(key, e.kind, e.name));
    }
    for (;;) {
        if (atEnd()) {
            damage(QStringLiteral("the file ends inside the media"));
            break;
        }
        const QString entryKey = line();
        const QString path = textBlock();
        if (textIs(entryKey, "allforthat"))
            break;
        if (!entryKeys.contains(entryKey))
            damage(QStringLiteral("a media entry its record does not list"));
        m_s.mrgGetfileinfodic.SetValue(entryKey, path);
    }
    m_s.mrgMediaDic.SetValue(key, media);
}

bool MergeReader::isMergedRecordKey(const QString &key) const
{
    bool span = false;
    int index = 0;
    return MediaRefs::parseDocumentKey(key, &span, &index) && index >= 1 && index <= (span ? m_s.mrgScount : m_s.mrgEcount);
}

// ---- Views and stamps -----------------------------------------------------------

// The window data and further settings before the views are read over
// line by line; the blocks behind the stamps stay unread.
void MergeReader::readMergedViews()
{
    if (atEnd())
        return;
    QString l = line();
    while (!isViewsLine(l) && !atEnd())
        l = line();
    if (!isViewsLine(l))
        return; // a document without saved views
    const int n = boundedCount(numberField(l, 2), DocumentItemBytes::view, "views");
    for (int m = 0; m < n; ++m) {
        auto v = std::make_shared<windowViewPoint>();
        readViewItems(*v);
        m_s.views.push_back(v);
    }
    line(); // "StampData"
    for (const auto &v : m_s.views) {
        readStamps(v->Stamps_L, v->stamps_Lcount);
        readStamps(v->Stamps_C, v->stamps_Ccount);
    }
    checkNotCut("views");
}
