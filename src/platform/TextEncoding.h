#pragma once
// The text encodings files are read and written in. Inside the program text
// is QString; bytes on disk are made and read here, in one place.
//
// MacRoman is what older files and the user's "MacRoman (ASCII)" choice
// mean; it goes through glibc's iconv ("MACINTOSH"). System is the
// encoding of the user's locale, as Qt knows it.

#include <QByteArray>
#include <QString>

enum class TextEncoding { UTF8, MacRoman, System };

// Converts bytes between two iconv character sets; an input sequence the
// target cannot hold becomes standIn and is skipped (one UTF-8 character when
// the source is UTF-8). Throws IOException when this system has no converter
// between the two, for empty text would lose the user's text without a word.
// When replaced is given, each stand-in written is counted into it.
QByteArray convertCharset(const QByteArray &in, const char *to, const char *from, const QByteArray &standIn,
                          bool sourceIsUtf8, qsizetype *replaced = nullptr);

// Text to bytes. A character the encoding cannot hold becomes "?", so the
// result has one stand-in per lost character and never stops short. When
// lost is given, the number of lost characters is added to it.
QByteArray encodeText(const QString &text, TextEncoding enc, qsizetype *lost = nullptr);

// Bytes to text. Bytes that are not valid in the encoding become U+FFFD
// (every byte is valid MacRoman). Both throw IOException when the
// encoding's converter is missing.
QString decodeText(const QByteArray &bytes, TextEncoding enc);
