// The get-media window: set-up for a document or database record, taking a
// medium by drop and by paste, recording it, and the window's frame.

#include "MediaFixture.h"

#include "app/WHelp.h"
#include "media/MediaRefs.h"
#include "media/WgetMedia.h"
#include "platform/Clipboard.h"

#include <QPushButton>
#include <QTextEdit>

#include <limits>

namespace {

class GetMedia : public MediaFixture {
protected:
    // The window set up for document record key, as the viewer does it.
    WgetMedia *openFor(const QString &key)
    {
        WgetMedia *w = WgetMedia::Instance();
        w->thekey = key;
        w->SetMeUp();
        return w;
    }
    static void drop(WgetMedia *w, const QString &path) { w->Event_DropObject(fileDrop(path).get(), 0, 0); }
    static void paste(WgetMedia *w, const QString &text)
    {
        Clipboard c;
        c.setText(text);
        c.Close();
        w->_EditPaste_Action();
    }
    static QStringList counts(WgetMedia *w)
    {
        return {text(w->STPICS()), text(w->STSOUNDS()), text(w->STVIDEOS()), text(w->STWEB())};
    }
    static bool recordEnabled(WgetMedia *w) { return w->PushButton1(0)->isEnabled(); }
};

} // namespace

TEST_F(GetMedia, ADocumentEventGainsItsMediaOneAtATime)
{
    records({"E1", "E2", "E3", "E4"});
    WgetMedia *w = openFor("E4");
    EXPECT_EQ(counts(w), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(text(w->STstatus()), "No media held.");
    EXPECT_FALSE(recordEnabled(w));

    const QString a = picture("a.jpg");
    drop(w, a);
    EXPECT_EQ(text(w->STstatus()), "Picture held.");
    EXPECT_EQ(text(w->STmedianame()), "a.jpg");
    EXPECT_TRUE(recordEnabled(w));
    EXPECT_TRUE(w->STworking()->isHidden());
    w->PushButton1(0)->click();

    EXPECT_EQ(RecordsModule::MediaDic.Value("E4"), "01,00,00,00;p" + TAB + "a.jpg");
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E4pa.jpg"), a);
    EXPECT_EQ(RecordsModule::MediaCount, 1);
    EXPECT_TRUE(App::theFileIsChanged);
    EXPECT_FALSE(WgetMedia::Find()); // closed
    WshowMedia *viewer = WshowMedia::Find();
    ASSERT_TRUE(viewer) << "the viewer is woken for the record";
    EXPECT_EQ(viewer->mykey, "E4") << "and loads it afresh";
    EXPECT_FALSE(viewer->isdb);
    EXPECT_EQ(viewer->thepics.size(), 2u);

    w = openFor("E4");
    EXPECT_EQ(counts(w), QStringList({"1", "0", "0", "0"}));
    drop(w, file("b.aif"));
    EXPECT_EQ(text(w->STstatus()), "Audio held.");
    w->PushButton1_Action(0);
    EXPECT_EQ(RecordsModule::MediaDic.Value("E4"), "01,01,00,00;p" + TAB + "a.jpg" + TAB + TAB + "s" + TAB + "b.aif");

    // The same picture again: held, with the warning, and still recordable.
    w = openFor("E4");
    drop(w, a);
    EXPECT_EQ(text(w->STstatus()), "Picture held.");
    EXPECT_FALSE(w->STworking()->isHidden());
    EXPECT_TRUE(text(w->STworking()).startsWith("This picture file name is already used by this record." + QString(QChar(13))
                                                + "Recording this reference will erase the first reference."));
    EXPECT_EQ(color(w->STworking()), QColor(255, 20, 20));
    EXPECT_TRUE(recordEnabled(w));

    // Cancel stores nothing and tells nobody.
    w->PushButton1_Action(1);
    EXPECT_EQ(RecordsModule::MediaCount, 2);
    EXPECT_FALSE(WgetMedia::Find());
}

TEST_F(GetMedia, APastedAddressIsTakenOnlyAsAWebAddressWithAHost)
{
    records({"E1"});
    WgetMedia *w = openFor("E1");
    paste(w, "HTTP://www.museum.org/x");
    EXPECT_EQ(text(w->STstatus()), "Web site held.");
    EXPECT_EQ(w->fnameMedia, "museum");
    EXPECT_EQ(w->fpathMedia, "HTTP://www.museum.org/x");
    EXPECT_TRUE(recordEnabled(w));
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());

    // A refused paste says so and beeps; what was held stays held.
    for (const char *refused : {"http", "http://", "ftp://www.museum.org/x"}) {
        paste(w, QString::fromLatin1(refused));
        EXPECT_EQ(ScriptedDialogs::lastMessage(),
                  "Not a complete web site address ( make sure you have all the text including http:// ).");
        EXPECT_EQ(w->fnameMedia, "museum");
        EXPECT_EQ(text(w->STstatus()), "Web site held.");
        EXPECT_TRUE(recordEnabled(w));
    }
    EXPECT_EQ(beeps, 4);

    // A clipboard with a picture and no text: nothing at all.
    Clipboard c;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    c.setPicture(image);
    c.Close();
    w->_EditPaste_Action();
    EXPECT_EQ(beeps, 4);

    w->PushButton1_Action(0);
    EXPECT_EQ(RecordsModule::MediaDic.Value("E1"), "00,00,00,01;w" + TAB + "museum");
    EXPECT_EQ(RecordsModule::getfileinfodic.Value("E1wmuseum"), "HTTP://www.museum.org/x");
}

TEST_F(GetMedia, DroppedItemsAreClassifiedByTheirDeclaredTypeOrTheirAddress)
{
    records({"E1"});
    WgetMedia *w = openFor("E1");
    drop(w, file("page.html", "<html></html>"));
    EXPECT_EQ(text(w->STstatus()), "Web site File held");
    EXPECT_EQ(w->theMediaType, "wF");
    drop(w, file("clip.mov"));
    EXPECT_EQ(text(w->STstatus()), "Movie held.");

    // A link dragged from a browser is taken as a web address.
    QMimeData link;
    link.setUrls({QUrl("https://www.example.org/page")});
    w->Event_DropObject(&link, 0, 0);
    EXPECT_EQ(w->theMediaType, "w");
    EXPECT_EQ(w->fnameMedia, "example");

    // No file: nothing held.
    QMimeData plain;
    plain.setText("just words");
    w->Event_DropObject(&plain, 0, 0);
    EXPECT_EQ(text(w->STstatus()), "No media held.");
    EXPECT_FALSE(recordEnabled(w));
    drop(w, file("notes.txt"));
    EXPECT_EQ(w->theMediaType, "nil");
    EXPECT_EQ(text(w->STmedianame()), "notes.txt");
    EXPECT_FALSE(recordEnabled(w));
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
}

// A pasted address and a dragged link are held or refused alike.
TEST_F(GetMedia, PastedAndDroppedAddressesAreTakenAlike)
{
    records({"E1"});
    WgetMedia *w = openFor("E1");
    const std::pair<const char *, bool> addresses[] = {
        {"https://www.example.org/page", true}, {"http://www.example.org/page", true},
        {"HTTPS://www.example.org", true},      {"ftp://www.example.org/f", false},
        {"https://", false},
    };
    QMimeData nothing; // a drop of no file or link holds nothing
    for (const auto &[address, taken] : addresses) {
        w->Event_DropObject(&nothing, 0, 0);
        ScriptedDialogs::clear();
        paste(w, QString::fromLatin1(address));
        const QString pasted = w->theMediaType, pastedPath = w->fpathMedia;
        EXPECT_EQ(pasted, taken ? "w" : "nil") << "pasted " << address;
        EXPECT_EQ(ScriptedDialogs::messages().isEmpty(), taken) << "pasted " << address;

        w->Event_DropObject(&nothing, 0, 0);
        QMimeData link;
        link.setUrls({QUrl(QString::fromLatin1(address))});
        w->Event_DropObject(&link, 0, 0);
        EXPECT_EQ(w->theMediaType, pasted) << "dropped " << address;
        if (taken) {
            EXPECT_EQ(w->fpathMedia.compare(pastedPath, Qt::CaseInsensitive), 0) << address;
        }
    }
}

TEST_F(GetMedia, NamesTheDocumentCannotHoldAreRefused)
{
    records({"E1"});
    WgetMedia *w = openFor("E1");
    drop(w, picture("with\ttab.jpg"));
    EXPECT_EQ(w->theMediaType, "nil");
    EXPECT_FALSE(recordEnabled(w));
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains("TAB"));

    drop(w, file(QString(250, 'n') + ".jpg"));
    EXPECT_EQ(w->theMediaType, "nil");
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains("too long"));

    // A web name is cut instead, so its key still fits one document line.
    paste(w, "http://x.org/" + QString(300, 'a'));
    EXPECT_EQ(w->theMediaType, "w");
    EXPECT_EQ(("E1w" + w->fnameMedia).toUtf8().size(), 255);
}

TEST_F(GetMedia, AFullKindShowsFullAndCannotTakeAHundredth)
{
    records({"E1", "E2"});
    std::vector<MediaRefs::Entry> many(99, {"p", "x.jpg"});
    RecordsModule::MediaDic.SetValue("E1", MediaRefs::mediaString(many));
    many.pop_back();
    RecordsModule::MediaDic.SetValue("E2", MediaRefs::mediaString(many));

    WgetMedia *w = openFor("E2");
    EXPECT_EQ(text(w->STPICS()), "98");
    w = openFor("E1");
    EXPECT_EQ(counts(w), QStringList({"99 FULL", "0", "0", "0"}));
    const QString before = RecordsModule::MediaDic.Value("E1");
    drop(w, picture("y.jpg"));
    EXPECT_EQ(text(w->STstatus()), "Picture held.");
    EXPECT_FALSE(recordEnabled(w));
    w->PushButton1_Action(0);
    EXPECT_EQ(RecordsModule::MediaDic.Value("E1"), before);
    // Another kind can still be recorded.
    drop(w, file("s.aif"));
    EXPECT_TRUE(recordEnabled(w));
}

TEST_F(GetMedia, ADatabaseRecordGainsARowAndLeavesTheDocumentAlone)
{
    Database &d = connectDatabase();
    const QString three = "03,00,00,00;p" + TAB + "1.jpg" + TAB + TAB + "p" + TAB + "2.jpg" + TAB + TAB + "p" + TAB + "3.jpg";
    databaseRecord(d, 417, three, {"/m/1.jpg", "/m/2.jpg", "/m/3.jpg"});
    WgetMedia *w = WgetMedia::Instance();
    w->thekey = "417";
    w->setdbup(d.SQLSelect("SELECT * from mediadic where id = ?", {417}));
    EXPECT_EQ(counts(w), QStringList({"3", "0", "0", "0"}));
    const QString s = file("s.aif");
    drop(w, s);
    w->PushButton1_Action(0);
    EXPECT_EQ(paths(d, 417), QStringList({"1:/m/1.jpg", "2:/m/2.jpg", "3:/m/3.jpg", "4:" + s}));
    EXPECT_EQ(content(d, 417), "03,01,00,00;" + three.mid(12) + TAB + TAB + "s" + TAB + "s.aif");
    EXPECT_FALSE(App::theFileIsChanged);
    EXPECT_TRUE(WshowMedia::Instance()->isdb);

    // A record without media gains both rows.
    w = WgetMedia::Instance();
    w->thekey = "9";
    w->setdbup(d.SQLSelect("SELECT * from mediadic where id = ?", {9}));
    EXPECT_TRUE(w->newkey);
    drop(w, s);
    w->PushButton1_Action(0);
    EXPECT_EQ(content(d, 9), "00,01,00,00;s" + TAB + "s.aif");
    EXPECT_EQ(paths(d, 9), QStringList({"1:" + s}));
}

TEST_F(GetMedia, AFailedDatabaseWriteStoresNothing)
{
    Database &d = connectDatabase();
    databaseRecord(d, 5, "01,00,00,00;p" + TAB + "1.jpg", {"/m/1.jpg"});
    WgetMedia *w = WgetMedia::Instance();
    w->thekey = "5";
    w->setdbup(d.SQLSelect("SELECT * from mediadic where id = ?", {5}));
    drop(w, file("s.aif"));
    d.SQLExecute("drop table mediacontent");
    d.Commit();
    w->PushButton1_Action(0);
    EXPECT_TRUE(ScriptedDialogs::lastMessage().contains("mediacontent")) << ScriptedDialogs::lastMessage().toStdString();
    EXPECT_EQ(content(d, 5), "01,00,00,00;p" + TAB + "1.jpg"); // rolled back

    // Not connected: said, nothing stored, the window closes.
    App::weareconnected = false;
    w = WgetMedia::Instance();
    w->thekey = "5";
    w->setdbup(nullptr);
    drop(w, file("t.aif"));
    w->PushButton1_Action(0);
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "no db connection");
    EXPECT_FALSE(WgetMedia::Find());
}

TEST_F(GetMedia, WithoutPlaybackSoundsAndMoviesAreNotTaken)
{
    RecordsModule::quicktimeisinstalled = false;
    WgetMedia *w = WgetMedia::Instance();
    EXPECT_EQ(text(w->StaticText1(2)), "No Q_time!");
    EXPECT_EQ(text(w->StaticText1(3)), "No Q_time!");
    EXPECT_FALSE(w->STVIDEOS()->isEnabled());
    EXPECT_FALSE(w->acceptsDrop(fileDrop(file("b.aif")).get()));
    EXPECT_FALSE(w->acceptsDrop(fileDrop(file("m.mov")).get()));
    EXPECT_TRUE(w->acceptsDrop(fileDrop(picture("a.jpg")).get()));
    EXPECT_TRUE(w->acceptsDrop(fileDrop(file("p.html")).get()));
    w->Close();
    RecordsModule::quicktimeisinstalled = true;
    w = WgetMedia::Instance();
    EXPECT_EQ(text(w->StaticText1(2)), "Sounds:");
    EXPECT_TRUE(w->acceptsDrop(fileDrop(file("b.aif")).get()));
}

TEST_F(GetMedia, CommandWCancelsAndTheWindowReopensWhereItWas)
{
    records({"E1"});
    WgetMedia *w = openFor("E1");
    w->Show();
    typeKey(w, Qt::Key_W, "w", false);
    EXPECT_TRUE(WgetMedia::Find());
    w->setLeft(77);
    w->setTop(66);
    drop(w, picture("a.jpg"));
    typeKey(w, Qt::Key_W, "W", true);
    EXPECT_FALSE(WgetMedia::Find());
    EXPECT_FALSE(RecordsModule::MediaDic.HasKey("E1"));
    EXPECT_FALSE(RecordsModule::wgetmediaisopen);
    EXPECT_TRUE(App::wgetMediaisnewfile);

    w = WgetMedia::Instance();
    EXPECT_TRUE(RecordsModule::wgetmediaisopen);
    EXPECT_EQ(w->Left(), 77);
    EXPECT_EQ(w->Top(), 66);
}

TEST_F(GetMedia, HelpShowsTheGetMediaText)
{
    WgetMedia::Instance()->_ZORVHelpWindow_Action();
    WHelp *help = WHelp::Find();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->Title(), "Get Media Help");
    EXPECT_TRUE(help->EditField1()->toPlainText().startsWith("Get Media Help"));
}

// A merged or hostile document may bring the largest count there is: one
// more medium is still recorded, and the count stays at the largest value
// instead of turning negative.
TEST_F(GetMedia, RecordingAtTheLargestMediaCountKeepsTheCount)
{
    records({"E1"});
    RecordsModule::MediaCount = std::numeric_limits<int>::max();
    WgetMedia *w = openFor("E1");
    drop(w, picture("a.jpg"));
    w->PushButton1_Action(0);
    EXPECT_EQ(RecordsModule::MediaDic.Value("E1"), "01,00,00,00;p" + TAB + "a.jpg");
    EXPECT_EQ(RecordsModule::MediaCount, std::numeric_limits<int>::max());
}
