// The listing of a picture: its events, then its spans level by level,
// each line numbered, named and dated, with the record's text under it when
// asked, in black or in the records' colours. Written into a document of
// its own in one edit block and then handed to the text area, so a long
// listing is laid out once.

#include "picture/wPicText.h"

#include "app/App.h"
#include "model/GraphicsModule.h"
#include "model/RecordsModule.h"
#include "model/RecordsModule_dates.h"
#include "picture/NewGraph.h"
#include "platform/Arrays.h"
#include "platform/TextArea.h"
#include "platform/TextHelpers.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Runs of text written with one colour each: pieces of the same colour are
// joined and inserted as one.
class ListingWriter {
public:
    ListingWriter(QTextDocument &document, const QTextCharFormat &format) : m_cursor(&document), m_format(format)
    {
        m_cursor.beginEditBlock();
    }
    ~ListingWriter()
    {
        flush();
        m_cursor.endEditBlock();
    }
    void write(const QString &text, const Color &color)
    {
        if (color != m_color)
            flush();
        m_color = color;
        m_pending += text;
    }

private:
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        m_format.setForeground(m_color);
        m_cursor.movePosition(QTextCursor::End);
        m_cursor.insertText(m_pending, m_format);
        m_pending.clear();
    }

    QTextCursor m_cursor;
    QTextCharFormat m_format;
    Color m_color = RGB(0, 0, 0);
    QString m_pending;
};

const QString CR = QStringLiteral("\n");

} // namespace

void wPicText::wakemeup(bool show, int index)
{
    sourceW = index;
    const std::shared_ptr<NewGraph> g = at(RecordsModule::w_LinePics, index);
    deref(g.get());
    m_picture = g;
    dowindow();
    setTitle(QStringLiteral("Picture Text: ") + g->mytitle);

    auto *document = new QTextDocument(EditField1);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(EditField1->font());

    m_listing = true;
    // The text area deletes the document it held when that was its child.
    // The caret ends after the listing.
    EditField1->setDocumentWritten(document, [&] { writeListing(*g, *document); });
    document->setUndoRedoEnabled(true);
    watchDocument();
    // The old text is gone, and with it what an undo would have put back.
    ISDELETED = false;
    m_typed = 0;
    m_listing = false;
    EditField1->verticalScrollBar()->setValue(0);
    EditField1->viewport()->update();

    if (show)
        Show();
    else
        Hide();
}

void wPicText::writeListing(const NewGraph &g, QTextDocument &document) const
{
    using namespace RecordsModule;
    QTextCharFormat format;
    QFont font(GraphicsModule::fontboxes);
    font.setPixelSize(std::max(1, GraphicsModule::fontboxsize));
    format.setFont(font);
    const Color black = RGB(0, 0, 0);
    const bool withTime = g.ngdisplaytime;
    auto date = [&](const QString &d) { return makedatestring(d, true, withTime); };
    // A record no longer in the store (deleted since the picture was made) is left out.
    auto inStore = [](int r, int count, std::size_t size) { return r >= 1 && r <= count && std::size_t(r) < size; };

    ListingWriter out(document, format);
    out.write(QStringLiteral("Events") + CR + CR, black);
    for (std::size_t i = 1; i < g.NGevent.size(); ++i) {
        const int r = g.NGevent[i]->record;
        if (!inStore(r, Ecount, Ename.size()))
            continue;
        QString piece = QString::number(i) + QStringLiteral(") ") + Ename[std::size_t(r)] + QStringLiteral("   [") +
                        date(Estring[std::size_t(r)]) + QStringLiteral("]") + CR;
        if (addtext)
            piece += Etext[std::size_t(r)] + CR + CR;
        out.write(piece, textusecolors ? Ecolor[std::size_t(r)] : black);
    }

    const QString comma = QStringLiteral(",");
    std::size_t n = 0;
    for (int L = 1; L <= g.NumberOfSpanLevels; ++L) {
        const QString heading = QStringLiteral("Spans:  Level ") + QString::number(L) + CR;
        out.write(addtext ? heading : CR + CR + heading, black);
        const int count = Int32(Val(NthField(g.spansperlevel, comma, L)));
        for (int k = 1; k <= count && n + 1 < g.NGspan.size(); ++k) {
            const int r = g.NGspan[++n]->record;
            if (!inStore(r, Scount, Sname.size()))
                continue;
            const auto &dates = Sstring[std::size_t(r)];
            QString piece = QString::number(L) + QStringLiteral(".") + QString::number(k) + QStringLiteral(") ") + Sname[std::size_t(r)] +
                            QStringLiteral("   [") + date(dates[1]) + QStringLiteral("  TO  ") + date(dates[2]) +
                            QStringLiteral("]") + CR;
            if (addtext)
                piece += Stext[std::size_t(r)] + CR + CR;
            out.write(piece, textusecolors ? Scolor[std::size_t(r)] : black);
        }
    }
}
