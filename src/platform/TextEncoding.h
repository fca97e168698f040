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

// Text to bytes. A character the encoding cannot hold becomes "?", so the
// result has one stand-in per lost character and never stops short.
QByteArray encodeText(const QString &text, TextEncoding enc);

// Bytes to text. Bytes that are not valid in the encoding become U+FFFD
// (every byte is valid MacRoman).
QString decodeText(const QByteArray &bytes, TextEncoding enc);
