// The text a job prints after the picture: the records a timeline window
// shows, or a picture's own text listing, with a title and the notes. Lines
// end with CR (a paragraph of the buffer), but the lines of one record's
// long block are one paragraph broken by line separators: a paragraph costs
// the document several times what a line break does, and a long listing is
// mostly such blocks. Either reads back as lines of plain text. Text goes
// in as plain text in runs of one colour; nothing in a record is read as
// markup.

#include "printing/PrintingModule.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "model/ZORVtimezone.h"
#include "picture/NewGraph.h"
#include "picture/wPicText.h"
#include "platform/Arrays.h"
#include "platform/Graphics.h"
#include "platform/ListingArea.h"
#include "platform/TextHelpers.h"
#include "timeline/NewTimelineW.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace PrintingModule {

namespace {

const QString kReturnText(QChar(13));
const QString LS{QChar(QChar::LineSeparator)}; // a line break within a paragraph
const Color black = RGB(0, 0, 0);

// Appends runs at the end of the buffer, each in its colour.
class Appender {
public:
    explicit Appender(QTextDocument &buffer) : m_cursor(&buffer)
    {
        m_cursor.beginEditBlock();
        m_cursor.movePosition(QTextCursor::End);
    }
    ~Appender() { m_cursor.endEditBlock(); }
    void add(const QString &text, const Color &colour)
    {
        QTextCharFormat format;
        format.setForeground(colour);
        m_cursor.insertText(text, format);
    }
    // In the style the text has at its end.
    void add(const QString &text) { m_cursor.insertText(text); }
    void addFragment(const QTextDocumentFragment &fragment) { m_cursor.insertFragment(fragment); }

private:
    QTextCursor m_cursor;
};

bool notesAtTop()
{
    return pusenotes && pnotesAtTop;
}

QString noteEntry(std::size_t i)
{
    return QString::number(i) + QStringLiteral(") ") + RecordsModule::notenames[i] + QStringLiteral(":") + kReturnText +
           (i < RecordsModule::filenotes.size() ? RecordsModule::filenotes[i] : QString()) + kReturnText;
}

void addNotes(Appender &out, const Color *colour)
{
    for (std::size_t i = 0; i < RecordsModule::notenames.size(); ++i) {
        if (colour)
            out.add(noteEntry(i), *colour);
        else
            out.add(noteEntry(i));
    }
}

QString dateOf(const QString &recordDate)
{
    return RecordsModule::makedatestring(recordDate, useMonthnames, ptime);
}

QString zoneSuffix(const std::vector<std::shared_ptr<ZORVtimezone>> &zones, int r)
{
    const std::shared_ptr<ZORVtimezone> &zone = at(zones, r);
    return zone ? QStringLiteral(" [") + zone->zoneText() + QStringLiteral("]") : QString();
}

QString categoryOf(const std::vector<QString> &names, int category)
{
    return category >= 0 && std::size_t(category) < names.size() ? names[std::size_t(category)] : QString();
}

QString spanLength(int s)
{
    const auto &dates = RecordsModule::Sstring[std::size_t(s)];
    const QString d = RecordsModule::SubtractDates(dates[2], dates[1]);
    const QString comma = QStringLiteral(",");
    const auto f = [&](int n) { return NthField(d, comma, n); };
    using RecordsModule::addzero;
    return f(1) + QStringLiteral("/") + addzero(f(2)) + QStringLiteral("/") + addzero(f(3)) + QStringLiteral(".") +
           f(4) + QStringLiteral(":") + addzero(f(5)) + QStringLiteral(":") + addzero(f(6));
}

QString eventBlock(int k, int e)
{
    using namespace RecordsModule;
    const std::size_t i = std::size_t(e);
    const QString date = dateOf(Estring[i]) + zoneSuffix(E_tz, e);
    if (pdescriptions)
        return QString::number(k) + QStringLiteral(") ") + Ename[i] + QStringLiteral("   (") +
               categoryOf(Ecategorys, Ecategory[i]) + QStringLiteral(")") + LS + date + LS + QStringLiteral("   ") +
               Etext[i] + LS + kReturnText;
    return QString::number(k) + QStringLiteral(") ") + Ename[i] + QStringLiteral("   [") + date + QStringLiteral("]") +
           kReturnText;
}

QString spanBlock(int k, int s)
{
    using namespace RecordsModule;
    const std::size_t i = std::size_t(s);
    const QString dates = dateOf(Sstring[i][1]) + QStringLiteral(" TO ") + dateOf(Sstring[i][2]) + zoneSuffix(S_tz, s);
    if (pdescriptions)
        return QString::number(k) + QStringLiteral(") ") + Sname[i] + QStringLiteral("   (") +
               categoryOf(SCategorys, Scategory[i]) + QStringLiteral(")") + LS + dates + LS +
               QStringLiteral("Length = ") + spanLength(s) + LS + QStringLiteral("   ") + Stext[i] + LS + kReturnText;
    return QString::number(k) + QStringLiteral(") ") + Sname[i] + QStringLiteral("   [") + dates + QStringLiteral("]") +
           kReturnText;
}

// Record k of a list, or 0 when the list is shorter or the record is no
// longer in the store (deleted since the window was drawn).
int recordAt(const std::vector<int> &list, int k, int count, std::size_t size)
{
    if (k < 0 || std::size_t(k) >= list.size())
        return 0;
    const int r = list[std::size_t(k)];
    return r >= 1 && r <= count && std::size_t(r) < size ? r : 0;
}

QString openingBlock()
{
    const bool titled = !ptitle.isEmpty();
    const QString title = QStringLiteral("***** ") + ptitle + QStringLiteral(" *****") + kReturnText;
    if (notesAtTop())
        return titled ? title + QStringLiteral("*** Notes:") + kReturnText : QStringLiteral("*** Notes: ") + kReturnText;
    return titled ? title + QStringLiteral("*** EVENTS:") + kReturnText : QStringLiteral("*** EVENTS:  ") + kReturnText;
}

} // namespace

void writeTimelineText(QTextDocument &buffer, int index, const std::vector<int> &theevents,
                       const std::vector<int> &thespans)
{
    using namespace RecordsModule;
    App::theErrorMethod = QStringLiteral("T10a");
    QFont font = buffer.defaultFont();
    font.setFamily(Graphics::makeFont(printfont, 12).family());
    buffer.setDefaultFont(font);
    const NewTimelineW &w = deref(at(w_timeline, index));
    const int events = at(w.etoprint, 0);
    buffer.clear();
    Appender out(buffer);
    out.add(openingBlock(), black);
    if (notesAtTop()) {
        addNotes(out, &black);
        out.add(kReturnText + QStringLiteral("*** EVENTS:  ") + kReturnText + kReturnText, black);
    }
    for (int k = 1; k <= events; ++k)
        if (const int e = recordAt(theevents, k, Ecount, Ename.size()))
            out.add(eventBlock(k, e), Printcolors ? Ecolor[std::size_t(e)] : black);
    out.add(kReturnText + kReturnText + QStringLiteral("*** SPANS:") + kReturnText, black);
    const int spans = at(w.printedspans, 0);
    for (int k = 1; k <= spans; ++k)
        if (const int s = recordAt(thespans, k, Scount, Sname.size()))
            out.add(spanBlock(k, s), Printcolors ? Scolor[std::size_t(s)] : black);
    if (pusenotes && !pnotesAtTop) {
        out.add(kReturnText + QStringLiteral("*** Notes ***") + kReturnText, black);
        addNotes(out, &black);
    }
}

// The listing comes over from the picture's text window with its own
// styles, copied in this process: the user's clipboard is never touched.
// A text window the user closed is made again, hidden, and lists first.
void writePictureText(QTextDocument &buffer, int index)
{
    NewGraph &picture = deref(at(RecordsModule::w_LinePics, index).get());
    wPicText &textWindow = picture.listedTextWindow();
    const QTextDocumentFragment listing(deref(textWindow.EditField1()).document());
    const bool titled = !ptitle.isEmpty();
    const QString title = QStringLiteral("***** ") + ptitle + QStringLiteral(" *****") + kReturnText + kReturnText;
    buffer.clear();
    Appender out(buffer);
    if (notesAtTop()) {
        out.add(titled ? title + QStringLiteral("*** Notes:") + kReturnText : QStringLiteral("*** Notes ***") + kReturnText, black);
        addNotes(out, &black);
        out.add(kReturnText, black);
    } else {
        out.add(title, black);
    }
    out.addFragment(listing);
    if (pusenotes && !pnotesAtTop)
        addNotes(out, nullptr);
}

} // namespace PrintingModule
