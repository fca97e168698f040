#pragma once
// The formats of record media, in one place for every reader and writer:
// the get-media window, the media list, the document reader and writer.
//
// Media key: "E" or "S" and the record's 1-based index ("E3", "S12") for a
// document record, the record id ("417") for a database record.
// Media string: a 12-character header of four two-digit counts (pictures,
// sounds, movies, web addresses) "02,00,01,00;", then the entries
// "kind TAB name", neighbours separated by two TABs. Entries are always read
// from the 13th character, whatever the counts say.
// Kinds: "p" picture, "s" sound, "v" movie, "w" web address, "wF" local web
// page; "w" and "wF" share the fourth count.
// File-info key (document media): media key + kind + name, no separator.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace MediaRefs {

struct Entry {
    QString kind;
    QString name;
};

using Counts = std::array<int, 4>; // pictures, sounds, movies, web addresses

inline constexpr int HeaderLength = 12;
// A count has two digits: a kind is full at this many entries.
inline constexpr int MaxPerKind = 99;
// The longest line of a document, which a file-info key must fit.
inline constexpr int MaxKeyBytes = 255;

// The count a kind adds to (0 pictures ... 3 web addresses), -1 for any
// other kind; letter case ignored.
int slotOf(const QString &kind);

// The four counts the header states: its comma-separated fields read as
// numbers (a missing field reads 0).
Counts headerCounts(const QString &media);
// The counts of the entries themselves.
Counts countEntries(const std::vector<Entry> &entries);
// "pp,ss,vv,ww;" (a count above 99 is written as 99, so the header keeps its width).
QString header(const Counts &counts);

// The entries from the 13th character on; none for an empty rest.
std::vector<Entry> entries(const QString &media);
// Entries joined with two TABs, none before the first or after the last.
QString joinEntries(const std::vector<Entry> &entries);
// A whole media string for entries, with the header counted from them.
QString mediaString(const std::vector<Entry> &entries);
// media (empty for a record without media) with e appended, header recounted.
QString appended(const QString &media, const Entry &e);

QString fileInfoKey(const QString &key, const QString &kind, const QString &name);
// True when the key's UTF-8 form fits on one document line.
bool keyFits(const QString &key, const QString &kind, const QString &name);

// "E" + index or "S" + index.
QString documentKey(bool span, int index);
// The parts of a document media key of the exact form "E12"/"S3" (no
// leading zeros); false for anything else.
bool parseDocumentKey(const QString &key, bool *span, int *index);
// A database record id: decimal digits only (at most 18), nothing otherwise.
std::optional<qint64> databaseId(const QString &text);

// A name that can name a file inside a folder and nothing else: not empty,
// not "." or "..", no "/", "\" or NUL.
bool isPlainName(const QString &name);
// The one test of a web address, for a drop and a paste alike: an http or
// https address (any letter case) with a host, and nothing around it.
bool isWebAddress(const QString &text);
// The name taken from an address or a web-location file name: its second
// full-stop field (the rest when there is no second full stop, empty when
// there is no full stop). TABs become blanks, since a TAB would split the entry.
QString webName(const QString &text);
// name cut at a character boundary so that key + kind + name fits on one line.
QString fittedName(const QString &key, const QString &kind, const QString &name);

// The kind a declared file type gives a dropped file; empty when none.
// "website" gives "w" (its name and path come from the drag, not the file).
QString kindOfType(const QString &typeName);
// Whether a found file of that declared type may stand for an entry of that
// kind: families "image", "audio", "video" for p, s, v; "text/html" or
// "Explorer" for wF; never for any other kind.
bool typeFitsKind(const QString &kind, const QString &typeName);

// A file's length as the media list shows it: megabytes as the default text
// of a real number (never an exponent) followed by "MB".
QString sizeText(qint64 bytes);
// The number a size text stands for ("0.5MB" gives 0.5).
double sizeOf(const QString &sizeText);

// The held text, and the noun of the duplicate-name warning, of each kind.
QString heldText(const QString &kind);
QString warningNoun(const QString &kind);

} // namespace MediaRefs
