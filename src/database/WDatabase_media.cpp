// Media of database records: reading a record's media string (entries after
// the 12-character header, separated by two TABs, each "kind TAB name"), and
// the two commands that show the media of database records.

#include "database/WDatabase.h"

#include "app/Menu.h"
#include "media/WgetMedia.h"
#include "media/WmediaList.h"
#include "media/WshowMedia.h"
#include "model/RecordsModule.h"
#include "platform/ListBox.h"
#include "platform/MenuItem.h"
#include "platform/TextField.h"

namespace {

constexpr int kMediaHeader = 12;
const QString kEntrySeparator = QStringLiteral("\t\t");

QStringList entriesOf(const QString &media)
{
    const QString body = media.mid(kMediaHeader);
    if (body.isEmpty())
        return {};
    return body.split(kEntrySeparator);
}

// Kind and name of entry n (from 1) joined; "" when there is no such entry.
QString kindAndName(const QString &media, int n)
{
    const QStringList entries = entriesOf(media);
    if (n < 1 || n > entries.size())
        return {};
    const QStringList parts = entries[n - 1].split(QLatin1Char('\t'));
    return parts.value(0) + parts.value(1);
}

} // namespace

int WDatabase::dbCountMedia(const QString &media)
{
    return int(entriesOf(media).size());
}

QString WDatabase::getmediapathKey(const QString &media, const QString &key, int n)
{
    return key + kindAndName(media, n);
}

// An entry without a stored location gives an empty location rather than
// stopping the caller half-way.
QString WDatabase::getmediapath(const QString &key, const QString &media, int n)
{
    return RecordsModule::getfileinfodic.Lookup(getmediapathKey(media, key, n), QString());
}

// Shows the media of the record in the edit panel in the viewer; a record
// without media opens the get-media window for it.
bool WDatabase::_databaseMedia_Action()
{
    WshowMedia *viewer = WshowMedia::Instance();
    viewer->thesentkey = theRECORDid;
    viewer->setTitle(QStringLiteral("Database:  ") + EFname()->Text());
    viewer->dbname = EFname()->Text();
    if (WgetMedia *get = WgetMedia::Find(); get && get->isVisible()) {
        get->iamshowing = false;
        get->Hide();
    }
    if (hasMenus()) {
        MSpansCompair()->setVisible(false);
        TimelineOptions()->setVisible(false);
        ZORVMedia()->setVisible(true);
    }
    viewer->wakeup(true);
    viewer->Show();
    return false;
}

// Lists the media of exactly the selected rows of the main pane.
bool WDatabase::_ZORVwindowsMediaList_Action()
{
    ListBox *pane = listbox1(0);
    std::vector<QString> ids{QString()}, names{QString()};
    for (int row : selectedRows(0)) {
        ids.push_back(pane->Cell(row, 9));
        names.push_back(pane->Cell(row, 0));
    }
    medialistisopened = true;
    WmediaList *list = WmediaList::Instance();
    list->setTitle(QStringLiteral("Media List for selected db records"));
    list->setdbup(ids, names);
    return true;
}
