// Loading one record's media into the viewer: wakeup, the four submenus and
// path lists (SetMeUp), their check marks, and the viewer's commands that act
// on the loaded record (List, add Media, GetMedia RePosition).

#include "media/WshowMedia.h"

#include "app/App.h"
#include "app/Menu.h"
#include "media/MediaControls.h"
#include "media/MediaRefs.h"
#include "media/WgetMedia.h"
#include "media/WmediaList.h"
#include "model/RecordsModule.h"
#include "platform/Arrays.h"
#include "platform/Canvas.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/MenuItem.h"
#include "platform/MoviePlayer.h"
#include "platform/RecordSet.h"

#include <QLabel>

namespace {

using Element = MenuItem *(*)(int);

// The submenu item and the indexed group of each kind (1 to 4).
struct KindMenus {
    Element submenu;
    Element element;
};

MenuItem *picturesMenu(int) { return ZORVMediapictures(); }
MenuItem *soundsMenu(int) { return ZORVMediasounds(); }
MenuItem *moviesMenu(int) { return ZORVMediamovies(); }
MenuItem *websMenu(int) { return ZORVMediawebsites(); }

std::optional<KindMenus> menusOf(int kind)
{
    switch (kind) {
    case 1: return KindMenus{&picturesMenu, &::MMpics};
    case 2: return KindMenus{&soundsMenu, &::MMsnds};
    case 3: return KindMenus{&moviesMenu, &::MMmovies};
    case 4: return KindMenus{&websMenu, &::MMweb};
    default: return std::nullopt;
    }
}

// Closes every element of a group but the first and names that one "none".
void emptyGroup(MenuItem *submenu, Element element)
{
    if (submenu) {
        for (int n = submenu->Count() - 1; n >= 1; --n) {
            if (MenuItem *item = element(n))
                item->Close();
        }
    }
    if (MenuItem *first = element(0))
        first->setText(QStringLiteral("none"));
}

// Fills a group with names: the first on element 0, each further one on a
// new element with the next index.
template <class Make> void fillGroup(const std::vector<QString> &names, Element element, Make make)
{
    if (names.empty())
        return;
    deref(element(0)).setText(names[0]);
    for (std::size_t i = 1; i < names.size(); ++i) {
        RecordsModule::AAEmcat = make();
        RecordsModule::AAEmcat->setText(names[i]);
    }
}

bool isKind(const QString &kind, const char *name)
{
    return kind.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The rows of a database record's media selection.
std::shared_ptr<RecordSet> selectMedia(const char *table, const QString &key)
{
    const std::optional<qint64> id = MediaRefs::databaseId(key);
    if (!id || !RecordsModule::db)
        return nullptr;
    auto rs = RecordsModule::db->SQLSelect(QStringLiteral("SELECT * from %1 where id = ?").arg(QLatin1String(table)),
                                           {*id});
    if (rs)
        rs->MoveFirst();
    return rs;
}

bool hasMediaRow(const std::shared_ptr<RecordSet> &rs)
{
    return rs && !rs->EOF_();
}

} // namespace

// ---- wakeup ------------------------------------------------------------------

void WshowMedia::wakeup(bool fromDatabase)
{
    isdb = fromDatabase;
    if (RecordsModule::wgetmediaisopen) {
        if (WgetMedia *get = WgetMedia::Find())
            get->Close();
    }
    if (isdb) {
        // A record of the timeline database can be read only while it is
        // connected; without it the viewer says so and stays empty.
        if (!App::weareconnected) {
            hideCanvasAndPlayer();
            Show();
            Dialogs::MsgBox(QStringLiteral("no db connection"));
            return;
        }
        if (!hasMediaRow(selectMedia("mediadic", thesentkey))) {
            hideCanvasAndPlayer();
            Show();
            showGetMediaForDatabase();
            return;
        }
    } else if (!RecordsModule::MediaDic.HasKey(thesentkey)) {
        mykey = thesentkey;
        hideCanvasAndPlayer();
        Show();
        showGetMediaFor(typeName, recordname, thiskey);
        return;
    }
    if (thesentkey.compare(mykey, Qt::CaseInsensitive) != 0) {
        hideCanvasAndPlayer();
        SetMeUp();
    } else {
        m_MoviePlayer1->setRate(1);
        SetMeUp();
    }
    if (iamshowing)
        update();
    Show();
    iamshowing = true;
}

void WshowMedia::hideCanvasAndPlayer()
{
    m_Canvas1->hide();
    m_Canvas1->setEnabled(false);
    m_MoviePlayer1->Clear();
    m_MoviePlayer1->hide();
    m_MoviePlayer1->setEnabled(false);
    m_Canvas1->update();
    m_MoviePlayer1->update();
}

void WshowMedia::showGetMediaFor(const QString &type, const QString &name, const QString &key)
{
    WgetMedia *get = WgetMedia::Instance();
    MediaControls::setLabelText(get->STtype(), type);
    MediaControls::setLabelText(get->STname(), name);
    get->thekey = key;
    get->iamshowing = true;
    get->SetMeUp();
    get->ShowWithin(this, RecordsModule::WgetmediaFacing);
}

bool WshowMedia::showGetMediaForDatabase()
{
    WgetMedia *get = WgetMedia::Instance();
    MediaControls::setLabelText(get->STtype(), QStringLiteral("Database"));
    MediaControls::setLabelText(get->STname(), dbname);
    get->thekey = thesentkey;
    get->setdbup(selectMedia("mediadic", thesentkey));
    get->ShowWithin(this, RecordsModule::WgetmediaFacing);
    return true;
}

// ---- SetMeUp -----------------------------------------------------------------

void WshowMedia::SetMeUp()
{
    if (thesentkey.compare(mykey, Qt::CaseInsensitive) == 0)
        return;
    emptyGroup(ZORVMediapictures(), &::MMpics);
    emptyGroup(ZORVMediamovies(), &::MMmovies);
    emptyGroup(ZORVMediasounds(), &::MMsnds);
    emptyGroup(ZORVMediawebsites(), &::MMweb);
    themovies.assign(1, QString());
    thesites.assign(1, QString());
    sitekinds.assign(1, QString());
    thepics.assign(1, QString());
    thesounds.assign(1, QString());
    mykey = thesentkey;

    bool found = false;
    const QString media = mediaStringOf(mykey, found);
    if (!found)
        return;
    loadEntries(media);
    showFirstMedium(media);
}

// The loaded record's media string; found false (after the message) when a
// database record cannot be read.
QString WshowMedia::mediaStringOf(const QString &key, bool &found)
{
    found = false;
    if (!isdb) {
        if (!RecordsModule::MediaDic.HasKey(key))
            return {};
        found = true;
        return RecordsModule::MediaDic.Value(key);
    }
    if (!App::weareconnected) {
        Dialogs::MsgBox(QStringLiteral("no db connection"));
        return {};
    }
    const auto rs = selectMedia("mediadic", key);
    found = true;
    return hasMediaRow(rs) ? rs->Field(QStringLiteral("content")).StringValue() : QString();
}

// Files every entry by its kind into the path lists and the submenus. A
// database record's paths pair with its entries by row order; a missing row
// or file-info entry gives an empty path, which shows as not found.
void WshowMedia::loadEntries(const QString &media)
{
    const std::vector<MediaRefs::Entry> list = MediaRefs::entries(media);
    const auto paths = isdb ? selectMedia("mediacontent", mykey) : nullptr;
    const bool playback = RecordsModule::quicktimeisinstalled;
    std::vector<QString> pics, movies, sounds, webs;
    for (const MediaRefs::Entry &e : list) {
        QString path;
        if (isdb) {
            if (hasMediaRow(paths)) {
                path = paths->Field(QStringLiteral("mediapath")).StringValue();
                paths->MoveNext();
            }
        } else {
            const QString infoKey = MediaRefs::fileInfoKey(mykey, e.kind, e.name);
            if (RecordsModule::getfileinfodic.HasKey(infoKey))
                path = RecordsModule::getfileinfodic.Value(infoKey);
        }
        if (isKind(e.kind, "p")) {
            pics.push_back(e.name);
            thepics.push_back(path);
        } else if (isKind(e.kind, "s") && playback) {
            sounds.push_back(e.name);
            thesounds.push_back(path);
        } else if (isKind(e.kind, "v") && playback) {
            movies.push_back(e.name);
            themovies.push_back(path);
        } else if (isKind(e.kind, "w") || isKind(e.kind, "wF")) {
            const bool local = isKind(e.kind, "wF");
            webs.push_back(local ? QStringLiteral("F-") + e.name : e.name);
            thesites.push_back(path);
            sitekinds.push_back(local ? QStringLiteral("wF") : QStringLiteral("w"));
        }
    }
    fillGroup(pics, &::MMpics, [] { return new MenuGroups::MMpics; });
    fillGroup(movies, &::MMmovies, [] { return new MenuGroups::MMmovies; });
    fillGroup(sounds, &::MMsnds, [] { return new MenuGroups::MMsnds; });
    fillGroup(webs, &::MMweb, [] { return new MenuGroups::MMweb; });
}

// A movie first when there is one and it can play, else the first picture
// (with the first sound beside it when paired), else the first sound. Web
// entries open only when chosen.
void WshowMedia::showFirstMedium(const QString &media)
{
    const MediaRefs::Counts counts = MediaRefs::headerCounts(media);
    const bool playback = RecordsModule::quicktimeisinstalled;
    const bool hasPicture = thepics.size() > 1;
    if (counts[2] > 0 && playback && themovies.size() > 1) {
        m_Canvas1->setEnabled(false);
        m_Canvas1->hide();
        mediatypenumber = 3;
        mediaindexnumber = 0;
        CheckMenu(3, 0, true);
        showmovies(0);
    } else if (counts[0] >= 1 && hasPicture) {
        m_MoviePlayer1->hide();
        m_MoviePlayer1->setEnabled(false);
        m_MoviePlayer1->update();
        m_Canvas1->setEnabled(true);
        m_Canvas1->show();
        mediatypenumber = 1;
        mediaindexnumber = 0;
        CheckMenu(1, 0, true);
        showpics(0);
        if (counts[1] > 0 && playback && ispaired && thesounds.size() > 1) {
            m_MoviePlayer1->setEnabled(true);
            showsounds(0);
            m_MoviePlayer1->show();
            m_MoviePlayer1->update();
        }
    } else if (counts[1] > 0 && playback && thesounds.size() > 1) {
        m_Canvas1->hide();
        m_Canvas1->setEnabled(false);
        mediatypenumber = 2;
        mediaindexnumber = 0;
        CheckMenu(2, 0, true);
        showsounds(0);
    }
}

// ---- Check marks and the submenu choices -------------------------------------

void WshowMedia::CheckMenu(int kind, int position, bool on)
{
    const std::optional<KindMenus> menus = menusOf(kind);
    if (!menus)
        return;
    // An element gone since (another record was loaded) is left alone.
    if (MenuItem *submenu = menus->submenu(0))
        submenu->setChecked(on);
    if (MenuItem *element = menus->element(position))
        element->setChecked(on);
}

bool WshowMedia::_mmpics_Action(int index)
{
    showpics(index);
    return false;
}

bool WshowMedia::_mmsnds_Action(int index)
{
    showsounds(index);
    return false;
}

bool WshowMedia::_mmmovies_Action(int index)
{
    showmovies(index);
    return false;
}

bool WshowMedia::_mmweb_Action(int index)
{
    showwebsites(index);
    return false;
}

// ---- List, add Media, GetMedia RePosition ---------------------------------------

bool WshowMedia::_zorvmedialist_Action()
{
    WmediaList *list = WmediaList::Instance();
    if (isdb) {
        list->setTitle(QStringLiteral("Media List for selected db records"));
        list->setdbup({QString(), mykey}, {QString(), dbname});
        return false;
    }
    list->setTitle(QStringLiteral("Media List for ") + App::fname);
    setCursor(Qt::WaitCursor);
    list->setmeup();
    setCursor(Qt::ArrowCursor);
    list->Show();
    return false;
}

bool WshowMedia::_zorvmediaaddMedia_Action()
{
    if (isdb) {
        if (!App::weareconnected)
            return false;
        WgetMedia *get = WgetMedia::Instance();
        MediaControls::setLabelText(get->STtype(), QStringLiteral("Database"));
        MediaControls::setLabelText(get->STname(), dbname);
        get->thekey = mykey;
        get->setdbup(selectMedia("mediadic", mykey));
        return false;
    }
    bool span = false;
    int index = 0;
    const bool valid = MediaRefs::parseDocumentKey(mykey, &span, &index)
                       && index <= (span ? RecordsModule::Scount : RecordsModule::Ecount);
    if (!valid) {
        // The record is gone since it was loaded (records were deleted).
        mykey = QStringLiteral("Nil");
        return false;
    }
    const QString name = span ? at(RecordsModule::Sname, index) : at(RecordsModule::Ename, index);
    showGetMediaFor(span ? QStringLiteral("Span") : QStringLiteral("Event"), name, mykey);
    return false;
}

bool WshowMedia::_OptionsGetMediaPosition_Action()
{
    RecordsModule::WgetmediaFacing = RecordsModule::WgetmediaFacing == 2 ? 3 : 2;
    WgetMedia *get = WgetMedia::Instance();
    get->Hide();
    get->ShowWithin(this, RecordsModule::WgetmediaFacing);
    return false;
}
