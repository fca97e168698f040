// The listing of a picture in its text window. A hidden window takes the
// listing at once and writes it when it is first read or shown: a picture's
// build lists into its hidden text window every time, and a long listing
// costs far more to write than the rest of the build. Written into a
// document of its own in one edit block and then handed to the text area,
// so a long listing is laid out once, as far as it is looked at.

#include "picture/wPicText.h"

#include "model/RecordsModule.h"
#include "picture/NewGraph.h"
#include "picture/PictureListing.h"
#include "platform/Arrays.h"
#include "platform/ListingArea.h"

#include <QScrollBar>
#include <QTextDocument>

void wPicText::wakemeup(bool show, int index)
{
    sourceW = index;
    const std::shared_ptr<NewGraph> g = at(RecordsModule::w_LinePics, index);
    deref(g.get());
    m_picture = g;
    dowindow();
    setTitle(QStringLiteral("Picture Text: ") + g->mytitle);
    m_pending = std::make_unique<PictureListing>(*g, addtext, textusecolors);
    // The old text is gone, and with it what an undo would have put back.
    ISDELETED = false;
    m_typed = 0;

    if (show) {
        writePending();
        Show();
    } else {
        Hide();
    }
}

ListingArea *wPicText::EditField1()
{
    writePending();
    return m_EditField1;
}

void wPicText::writePending()
{
    if (!m_pending)
        return;
    const std::unique_ptr<PictureListing> listing = std::move(m_pending);
    auto *document = new QTextDocument(m_EditField1);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(m_EditField1->font());

    m_listing = true;
    // The caret ends after the listing.
    m_EditField1->setDocumentWritten(document, [&] { listing->write(*document); });
    document->setUndoRedoEnabled(true);
    watchDocument();
    m_listing = false;
    m_EditField1->verticalScrollBar()->setValue(0);
    m_EditField1->viewport()->update();
}

void wPicText::showEvent(QShowEvent *event)
{
    writePending();
    Window::showEvent(event);
}
