// The read-only walk of a document's records part, for the readers that
// look into documents on disk without loading them (the search of recent
// and dropped documents, the found record's text, Add to Memory).
//
// A document on disk is outside input: its counts and byte counts are
// checked against the bytes left, and the whole records part is walked
// once without handing anything on, so a damaged file gives nothing at
// all rather than a few items before the damage.

#include "document/DocumentReader.h"

#include "platform/BinaryStream.h"
#include "platform/TextHelpers.h"

#include <algorithm>

namespace {

using WalkItem = DocumentReader::RecordsItem;
using Visit = std::function<bool(const WalkItem &)>;

// A count line's number: plain digits without making a text (there is one
// per record text), anything else read as any number.
qint64 parsedNumber(QByteArrayView b)
{
    if (b.isEmpty() || b.size() > 15 || !std::all_of(b.begin(), b.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Int64(Val(QString::fromLatin1(b)));
    qint64 n = 0;
    for (char c : b)
        n = n * 10 + (c - '0');
    return n;
}

class RecordsWalk {
public:
    RecordsWalk(BinaryStream &s, bool zones, const Visit *visit) : m_s(s), m_zones(zones), m_visit(visit) {}

    // False when the file is damaged or the visitor stopped (m_stopped).
    bool run()
    {
        int events = 0;
        if (!part(WalkItem::Events, events))
            return false;
        const int categories = count();
        if (categories < 0)
            return false;
        for (int i = 0; i < categories; ++i) {
            if (!line())
                return false;
        }
        int spans = 0;
        return part(WalkItem::Spans, spans);
    }

    bool stopped() const { return m_stopped; }

private:
    qint64 left() const { return std::max<qint64>(0, m_s.Length() - m_s.Position()); }

    // A line; false when the file ended inside it.
    bool line(QByteArrayView *bytes = nullptr)
    {
        const QByteArrayView b = m_s.ReadPStringView();
        if (bytes)
            *bytes = b;
        return !m_s.ReadPastEnd();
    }

    // A count line: -1 when the file ends, or the count is negative or
    // larger than the bytes left could hold (every item takes a byte).
    int count(QByteArrayView *bytes = nullptr)
    {
        QByteArrayView b;
        if (!line(&b))
            return -1;
        if (bytes)
            *bytes = b;
        const qint64 n = parsedNumber(b);
        return n < 0 || n > left() ? -1 : int(n);
    }

    bool hand(WalkItem::Kind kind, int index, qint64 offset, QByteArrayView bytes)
    {
        if (!m_visit)
            return true;
        if (!(*m_visit)(WalkItem{kind, index, offset, bytes}))
            m_stopped = true;
        return !m_stopped;
    }

    // The count, the n record lines, the n text blocks and, above
    // version 1, the n zone lines of the events (first) or of the spans.
    bool part(WalkItem::Kind first, int &n)
    {
        const qint64 at = m_s.Position();
        n = count();
        if (n < 0 || !hand(first, n, at, {}))
            return false;
        const auto kind = [first](int step) { return WalkItem::Kind(int(first) + step); };
        for (int j = 1; j <= n; ++j) {
            const qint64 offset = m_s.Position();
            QByteArrayView b;
            if (!line(&b) || !hand(kind(1), j, offset, b))
                return false;
        }
        if (!hand(kind(2), 0, m_s.Position(), {}))
            return false;
        for (int j = 1; j <= n; ++j) {
            const qint64 offset = m_s.Position();
            const int c = count();
            if (c < 0)
                return false;
            const QByteArrayView text = m_s.ReadView(c);
            if (!hand(kind(3), j, offset, text))
                return false;
        }
        for (int j = 1; m_zones && j <= n; ++j) {
            const qint64 offset = m_s.Position();
            QByteArrayView b;
            if (!line(&b) || !hand(kind(4), j, offset, b))
                return false;
        }
        return true;
    }

    BinaryStream &m_s;
    bool m_zones;
    const Visit *m_visit;
    bool m_stopped = false;
};

// The file as a stream positioned after its header line, or nothing when
// it cannot be read or is not a timeline document; zones tells whether its
// version carries zone lines.
std::shared_ptr<BinaryStream> openDocument(const FolderItemPtr &f, bool &zones)
{
    std::shared_ptr<BinaryStream> s = DocumentReader::OpenFile(f);
    if (!s)
        return nullptr;
    const QString version = DocumentReader::versionOf(DocumentReader::documentText(s->ReadPStringView()));
    if (version.isEmpty() || s->ReadPastEnd())
        return nullptr;
    zones = DocumentReader::compareVersions(version, QStringLiteral("1")) > 0;
    // The document's own zone line.
    if (zones) {
        s->ReadPStringView();
        if (s->ReadPastEnd())
            return nullptr;
    }
    return s;
}

} // namespace

DocumentReader::WalkResult DocumentReader::WalkRecords(const FolderItemPtr &f,
                                                       const std::function<bool(const RecordsItem &)> &visit)
{
    bool zones = false;
    const std::shared_ptr<BinaryStream> s = openDocument(f, zones);
    if (!s)
        return WalkResult::Unreadable;
    const qint64 start = s->Position();
    if (!RecordsWalk(*s, zones, nullptr).run())
        return WalkResult::Unreadable;
    s->SetPosition(start);
    RecordsWalk walk(*s, zones, &visit);
    walk.run();
    return walk.stopped() ? WalkResult::Stopped : WalkResult::Done;
}
