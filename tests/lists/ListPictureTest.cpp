// Both lists as they show on screen: the bands and the cyan rows of equal
// seconds are really painted, with the zone column shown. With ZORV_SHOTS
// set to a folder the pictures are saved there for looking at.

#include "ListFixture.h"

#include <QDir>
#include <QImage>
#include <QTreeView>

using namespace ListTest;
using namespace RecordsModule;

namespace {

// Fills the records with events and spans, opens each list with its zone column, draws the window
// into an image and searches that image for the exact colours of the rows. The records and
// categories are set before a list opens, so that it opens with them.
class ListPicture : public Fixture {
protected:
    static QImage shot(RecordList *w, const QString &name)
    {
        w->resize(w->Width(), w->Height());
        QCoreApplication::processEvents();
        const QImage image = w->grab().toImage();
        if (const QString folder = qEnvironmentVariable("ZORV_SHOTS"); !folder.isEmpty())
            image.save(QDir(folder).filePath(name));
        return image;
    }
    static bool shows(const QImage &image, const QColor &colour)
    {
        // Testing every second pixel both ways reads about a quarter of the image, enough for
        // colours that fill whole rows. The match is exact, so blended text edges do not count.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
};

TEST_F(ListPicture, ListsPaintTheirBandsCyanRowsAndZoneColumn)
{
    App::File_tz = zone(1);
    setEventCategories({"Work", "Home", "Travel"});
    std::vector<Ev> events;
    // Some events share a date to the second: 3 and 4 both come out as 2011,01,05,09,07,02, which
    // gives the cyan rows something to mark.
    for (int i = 0; i < 14; ++i)
        events.push_back({QStringLiteral("Meeting number %1").arg(i),
                          QStringLiteral("%1,0%2,05,09,07,02").arg(2010 + i / 3).arg(1 + i % 3 * (i % 2)), i % 4});
    setEvents(events);
    E_tz[2] = zone(5.5f, true);
    Window3 *w = openEvents();
    w->_OptionsshowGMTOffSet_Action();
    w->ListBox1_SortColumn(2);
    const QImage events_ = shot(w, QStringLiteral("events.png"));
    // The first two colours are the bands, the third the cyan of equal seconds.
    EXPECT_TRUE(shows(events_, QColor(200, 255, 255)));
    EXPECT_TRUE(shows(events_, QColor(255, 200, 255)));
    EXPECT_TRUE(shows(events_, QColor(0, 255, 255)));

    std::vector<Sp> spans;
    // Each span ends after it starts: number 5 runs from 1 March 2005 to 11 August 2007. The end
    // month stays within 3 to 8, so the fixed 0 before it holds.
    for (int i = 0; i < 12; ++i)
        spans.push_back({QStringLiteral("Journey %1").arg(i), QStringLiteral("%1,03,01,08,00,00").arg(2000 + i),
                         QStringLiteral("%1,0%2,11,17,30,00").arg(2000 + i + i % 3).arg(3 + i % 6), i % 2});
    setSpans(spans);
    SCategorys[1] = QStringLiteral("Holidays");
    SpanList *s = openSpans();
    s->_OptionsshowGMTOffSet_Action();
    const QImage spans_ = shot(s, QStringLiteral("spans.png"));
    EXPECT_TRUE(shows(spans_, QColor(255, 200, 255)));
    EXPECT_FALSE(shows(spans_, QColor(0, 255, 255))) << "spans have no cyan rows";
}

} // namespace
