#pragma once
// A name the user gave (a file's, a view's) where it shares a line with
// other text: a question, a message, a menu item. A name may be 255 bytes
// long, far wider than the screen; one wider than a name's room is cut in
// the middle with "…", so that its start and its end (a file's type, the
// number a copy was given) both still show.

class QFont;
class QString;

namespace ShownName {

// The most a name takes in font: fifty of its average characters.
int room(const QFont &font);
// name, cut in the middle to room(font) where it is wider in font.
QString cut(const QString &name, const QFont &font);
// The same in the application's font, which messages are shown in.
QString cut(const QString &name);

} // namespace ShownName
