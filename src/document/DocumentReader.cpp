/*
 * Opens a timeline document, decides from its header line which sections it has, and reads them in
 * file order into the program's shared state. App::LoadTheFile drives it: it opens the file, looks
 * it up in the database, records its name and path, then runs DocumentReader::Read. The sections
 * are read one after another from one stream, so a section wrongly skipped or misread shifts what
 * follows. Damage does not stop the load: claimed counts and lengths are cut to the bytes left,
 * problems are collected, and the user is told of them after reading.
 */
#include "document/DocumentReader.h"

#include "app/App.h"
#include "document/DocumentItemBytes.h"
#include "media/WmediaList.h"
#include "model/RecordsModule.h"
#include "model/ZORVtimezone.h"
#include "platform/BinaryStream.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/RecordSet.h"
#include "platform/RegularFileReader.h"
#include "platform/TextEncoding.h"
#include "platform/TextHelpers.h"
#include "platform/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {


// Digits with an optional fraction: the whole-number and fraction digits.
struct VersionParts {
    QString whole;
    QString fraction;
};

VersionParts versionParts(const QString &v)
{
    const qsizetype dot = v.indexOf(QLatin1Char('.'));
    VersionParts p{dot < 0 ? v : v.left(dot), dot < 0 ? QString() : v.mid(dot + 1)};
    // Without leading zeros a longer whole part is a larger number, which compareVersions relies
    // on; a lone "0" stays, so "00.9" gives "0" and "9".
    while (p.whole.size() > 1 && p.whole.startsWith(QLatin1Char('0')))
        p.whole.remove(0, 1);
    return p;
}

// Looks the document up in the timeline database's table of files, on the
// database window's connection or on one of its own for the look-up alone.
void lookUpInDatabase(const FolderItem &f)
{
    if (!App::databaseexists) {
        App::databasefilecode = 1;
        return;
    }
    // Without an open connection a new Database takes the place of RecordsModule::db and is closed
    // again below; a connection that was already open stays open.
    if (!App::weareconnected) {
        auto db = std::make_shared<Database>();
        db->DatabaseFile = App::fdatabase ? App::fdatabase->AbsolutePath() : QString();
        RecordsModule::db = db;
        if (!db->Connect())
            return;
    }
    auto &db = *RecordsModule::db;
    // The file name is bound as a value, so quotes in it need no doubling.
    std::shared_ptr<RecordSet> rs = db.SQLSelect(QStringLiteral("select * from zorv_files where filename=?"), {f.Name()});
    App::databaseHasFile = false;
    if (rs) {
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
            // The query finds files by name alone, so documents of the same name in other folders
            // are told apart by path, letter case ignored.
            if (rs->Field(QStringLiteral("filepath")).StringValue().compare(f.AbsolutePath(), Qt::CaseInsensitive) == 0) {
                App::databaseHasFile = true;
                break;
            }
        }
        rs->Close();
    }
    if (!App::weareconnected)
        db.Close();
    App::databasefilecode = 1;
}

} // namespace

// Documents of this program hold UTF-8; documents of its first versions may
// hold MacRoman text, which is never valid UTF-8 once it has a byte above 127.
QString DocumentReader::documentText(QByteArrayView bytes)
{
    // Plain ASCII reads the same in UTF-8 and Latin-1, so such text needs no decoder.
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    // Stateless makes a sequence cut off at the end count as an error at once, so such text goes
    // to MacRoman too instead of waiting for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return decodeText(bytes.toByteArray(), TextEncoding::MacRoman);
}

bool DocumentReader::isAscii(QByteArrayView bytes)
{
    // Eight bytes at a time and without an early exit, so the loop is vectorised.
    const char *p = bytes.data();
    const qsizetype n = bytes.size();
    quint64 any = 0;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        // memcpy reads eight bytes from an address of any alignment, which a cast pointer may not.
        quint64 word = 0;
        std::memcpy(&word, p + i, 8);
        any |= word;
    }
    for (; i < n; ++i)
        any |= static_cast<uchar>(p[i]);
    // The mask holds the top bit of each of the eight bytes: C3 A9, the two UTF-8 bytes of an
    // accented e, both have it set.
    return (any & 0x8080808080808080ULL) == 0;
}

// ---- the routine ---------------------------------------------------------------

bool App::LoadTheFile(const FolderItemPtr &f, std::shared_ptr<BinaryStream> opened)
{
    App::theerrorapp = QStringLiteral("A15");
    WaitCursor wait;
    if (!f) {
        Dialogs::MsgBox(DocumentReader::couldNotOpenText());
        return false;
    }
    // A stream the caller has already opened is taken over; otherwise Open tells the user why it
    // failed, so no message follows here.
    std::shared_ptr<BinaryStream> stream = opened ? std::move(opened) : DocumentReader::Open(f);
    if (!stream)
        return false;

    lookUpInDatabase(*f);
    // These globals change only once a stream is there, so a file that cannot be opened leaves the
    // previous name and path in place.
    App::fabsolutepath = f->AbsolutePath();
    App::fname = f->Name();
    App::frecord = stream;

    DocumentReader reader(stream);
    reader.Read();
    App::isNotNewFile = true;
    if (reader.Damaged()) {
        App::thefileissaved = false;
        Dialogs::MsgBox(DocumentReader::damagedFileText(reader.Problems()));
    }
    // Media files that moved with the document are looked for next to it.
    if (const FolderItemPtr folder = f->Parent(); folder && RecordsModule::MediaCount > 0)
        WmediaList::Instance()->theautofind(*folder);
    return true;
}

// ---- opening -------------------------------------------------------------------

QString DocumentReader::damagedFileText(const QStringList &problems)
{
    return QStringLiteral("This file is damaged (%1). What could be read has been loaded; "
                          "use Save As to keep it under a new name.")
        .arg(problems.join(QStringLiteral("; ")));
}

std::shared_ptr<BinaryStream> DocumentReader::Open(const FolderItemPtr &f)
{
    QString why;
    std::shared_ptr<BinaryStream> stream = OpenFile(f, &why);
    if (!stream)
        Dialogs::MsgBox(couldNotOpenText(), why);
    return stream;
}

std::shared_ptr<BinaryStream> DocumentReader::OpenFile(const FolderItemPtr &f, QString *why)
{
    RegularFileReader file;
    const auto failed = [why](const QString &reason) {
        if (why)
            *why = reason;
        return nullptr;
    };
    if (!f)
        return nullptr;
    if (!file.open(f->AbsolutePath()))
        return failed(file.reason());
    // The header line is a length byte and at most 255 bytes: a file that
    // is no document is known before the rest of it is read.
    constexpr qint64 kHeaderBytes = 1 + 255;
    QByteArray bytes;
    if (!file.readUpTo(bytes, kHeaderBytes))
        return failed(file.reason());
    if (versionOf(documentText(BinaryStream(bytes).ReadPStringView())).isEmpty())
        return failed(notADocumentText());
    // Tested before the rest is read. The size in the message is rounded up, so one byte over the
    // limit reads as 4097 MB against 4096 and not as equal.
    if (file.length() > DocumentItemBytes::maxDocument)
        return failed(QStringLiteral("At %1 MB it is larger than any timeline document can be (%2 MB at most).")
                          .arg((file.length() + (1 << 20) - 1) >> 20)
                          .arg(DocumentItemBytes::maxDocument >> 20));
    if (!file.readUpTo(bytes, file.length()))
        return failed(file.reason());
    return std::make_shared<BinaryStream>(std::move(bytes));
}

QString DocumentReader::versionOf(const QString &header)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    if (NthField(header, QStringLiteral(","), 1).compare(QLatin1String("ZORVversion"), Qt::CaseInsensitive) != 0)
        return {};
    const QString field = NthField(header, QStringLiteral(","), 2);
    if (!number.match(field).hasMatch())
        return {};
    if (field.count(QLatin1Char('.')) >= 2 || field == QLatin1String("0.9"))
        return QStringLiteral("0");
    return field;
}

int DocumentReader::compareVersions(const QString &a, const QString &b)
{
    VersionParts x = versionParts(a), y = versionParts(b);
    if (x.whole.size() != y.whole.size())
        return x.whole.size() < y.whole.size() ? -1 : 1;
    if (const int c = x.whole.compare(y.whole))
        return c;
    // Fractions are padded with zeros on the right and compared as decimals: 0.96 against 0.95104
    // becomes 96000 against 95104, so 0.96 is the higher, and 1 equals 1.0.
    const qsizetype n = std::max(x.fraction.size(), y.fraction.size());
    return x.fraction.leftJustified(n, QLatin1Char('0')).compare(y.fraction.leftJustified(n, QLatin1Char('0')));
}

DocumentReader::DocumentReader(std::shared_ptr<BinaryStream> stream) : m_stream(std::move(stream)) {}

void DocumentReader::Read()
{
    ReadHeader();
    readRecords();
    if (hasUpdateList())
        readUpdateList();
    if (hasFontBlock())
        readFontBlock();
    if (hasWindowData())
        readWindowData();
    else
        readOldParameterBlock();
    readViews();
    readAxisDefaults();
    readFontGlobals();
    finishLoad();
}

void DocumentReader::ReadHeader()
{
    m_header = line();
    m_version = versionOf(m_header);
    if (m_version.isEmpty()) {
        damage(QStringLiteral("no timeline document header"));
        m_version = QStringLiteral("0");
    }
    // Strictly above 1: a document of version 1 or 1.0 has no zone lines.
    m_hasZones = compareVersions(m_version, QStringLiteral("1")) > 0;
}

// ---- version gates -------------------------------------------------------------

namespace {
bool headerIs(const QString &header, const char *text)
{
    return header.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}
} // namespace

bool DocumentReader::hasUpdateList() const { return !headerIs(m_header, "ZORVversion,0.9"); }
bool DocumentReader::hasFontBlock() const
{
    return headerIs(m_header, "ZORVversion,0.9.3.0") || headerIs(m_header, "ZORVversion,0.9.4.0") || hasMedia();
}
bool DocumentReader::hasFourFieldInversion() const { return headerIs(m_header, "ZORVversion,0.9.3.0"); }
bool DocumentReader::hasMedia() const { return compareVersions(m_version, QStringLiteral("0.943")) >= 0; }
bool DocumentReader::hasWindowData() const { return compareVersions(m_version, QStringLiteral("0.95104")) >= 0; }
bool DocumentReader::hasViewAxis() const { return compareVersions(m_version, QStringLiteral("0.96")) >= 0; }
bool DocumentReader::hasViewAxisByDate() const { return compareVersions(m_version, QStringLiteral("0.9601")) >= 0; }

// ---- primitives ----------------------------------------------------------------

bool DocumentReader::textIs(const QString &text, const char *word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

int DocumentReader::numberField(const QString &text, int k)
{
    return Int32(Val(NthField(text, QStringLiteral(","), k)));
}

QByteArrayView DocumentReader::lineBytes()
{
    return m_stream->ReadPStringView();
}

QString DocumentReader::line()
{
    return documentText(lineBytes());
}

int DocumentReader::countLine()
{
    // Counts are plain digits, read without making a text (a document has
    // one per record text); anything else is read as any number.
    const QByteArrayView b = lineBytes();
    // Nine digits at most keep n below 1,000,000,000, within an int; longer, signed or empty
    // counts go through Val and Int32.
    if (!b.isEmpty() && b.size() <= 9 && std::all_of(b.begin(), b.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int n = 0;
        for (char c : b)
            n = n * 10 + (c - '0');
        return n;
    }
    return Int32(Val(documentText(b)));
}

QString DocumentReader::textBlock()
{
    return rawText(countLine());
}

QString DocumentReader::rawText(qint64 n)
{
    if (n < 0) {
        damage(QStringLiteral("a text of negative length"));
        return {};
    }
    if (n > bytesLeft())
        damage(QStringLiteral("a text longer than the rest of the file"));
    // The length is cut to the bytes left: a claim of 500 with 20 left gives a text from those 20
    // bytes and a reported problem.
    return documentText(m_stream->ReadView(std::min<qint64>(n, bytesLeft())));
}

std::shared_ptr<ZORVtimezone> DocumentReader::zoneLine(const char *nilWord)
{
    const QByteArrayView bytes = lineBytes();
    // An empty line is no packed zone: only a cut file has one here.
    const QByteArrayView nil(nilWord);
    if (bytes.isEmpty() || bytes == nil || bytes.compare(nil, Qt::CaseInsensitive) == 0)
        return nullptr;
    bool readable = true;
    std::shared_ptr<ZORVtimezone> zone = App::Unpack_tz(documentText(bytes), &readable);
    // A null zone from the nil word or an empty line is no damage here; an unreadable zone is
    // reported, and what Unpack_tz gave for it is still returned.
    if (!readable)
        damage(QStringLiteral("a time zone whose hours cannot be read"));
    return zone;
}

qint32 DocumentReader::readLong()
{
    return m_stream->ReadLong();
}

bool DocumentReader::readBoolean()
{
    return m_stream->ReadBoolean();
}

bool DocumentReader::atEnd() const
{
    return m_stream->Eof();
}

qint64 DocumentReader::bytesLeft() const
{
    return std::max<qint64>(0, m_stream->Length() - m_stream->Position());
}

int DocumentReader::boundedCount(int n, qint64 minBytes, const char *what)
{
    if (n < 0) {
        damage(QStringLiteral("a negative %1 count").arg(QLatin1String(what)));
        return 0;
    }
    // The most items the rest of the file can hold: with 100 bytes left and at least 3 bytes an
    // item, 33 fit, so a claim of 1000 is reported and cut to 33. Taking at least 1 for minBytes
    // keeps the division from dividing by zero.
    const qint64 fit = bytesLeft() / std::max<qint64>(1, minBytes);
    if (n > fit) {
        damage(QStringLiteral("more %1 than the file can hold").arg(QLatin1String(what)));
        return static_cast<int>(fit);
    }
    return n;
}

void DocumentReader::checkNotCut(const char *where)
{
    // Only the first place found past the end is named: once the data has run out, later sections
    // would run past it too.
    if (m_stream->ReadPastEnd() && !m_cutReported) {
        m_cutReported = true;
        damage(QStringLiteral("the file ends inside the %1").arg(QLatin1String(where)));
    }
}

void DocumentReader::damage(const QString &problem)
{
    // Problems may name values: a file with thousands of them is told by
    // its first few, so the message stays readable.
    constexpr qsizetype kNamed = 12;
    // Each text is kept once, so a problem repeated in thousands of records fills one place.
    if (m_problems.contains(problem))
        return;
    // Twelve problems are named, the thirteenth different one adds "more", and after that the list
    // stays at 13 entries.
    if (m_problems.size() < kNamed)
        m_problems << problem;
    else if (m_problems.size() == kNamed)
        m_problems << QStringLiteral("more");
}
