// The preferences file and the recent-files list with its menu: the byte
// layout, a round trip of references holding any characters, damaged files
// that start-up must survive, and the list's updates.

#include "AppStartFixture.h"
#include "PrintedMessages.h"
#include "TestSupport.h"

#include "app/Preferences.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryStream.h"
#include "platform/ScriptedDialogs.h"

#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Builds one line as the preferences file stores it: a length byte, then the text, with no line
// terminator. "VERSION,1" becomes the byte 9 and its nine characters. One byte holds at most 255,
// so a longer text would get a wrapped length; callers pass short texts.
QByteArray line(const QByteArray &text)
{
    return char(text.size()) + text;
}

// A preferences file up to its count line.
QByteArray header(const QByteArray &max, const QByteArray &merge, const QByteArray &count)
{
    // The values are passed as text, not numbers, so that the damaged-file cases can put things
    // like "1e1" or "+5" where a number belongs. An empty list has the count "-1", not "0".
    return line("VERSION,1") + line("RecentFilesStart") + line(max) + line(merge) + line(count);
}

QByteArray entry(const QByteArray &name, const QByteArray &reference)
{
    // The reference is not a line itself: its byte length goes first as a decimal line, then its
    // bytes follow raw. That lets it hold line breaks and exceed 255 bytes. "/y\r\nb" gives the
    // line "5" and then five bytes.
    return line(name) + line(QByteArray::number(reference.size())) + reference;
}

class PreferencesTest : public AppStartFixture {
protected:
    static void writePreferences(const QByteArray &bytes)
    {
        // WriteOnly truncates, so nothing of an earlier file remains. The file is closed when this
        // returns, which puts the bytes on disk before the application loads them. A failed ASSERT
        // leaves this helper only; the calling test runs on.
        QFile file(preferencesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray readPreferences()
    {
        // A file that cannot be opened reads as an empty array, the same as an empty file.
        QFile file(preferencesPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Sets the names, the references and the count together, since the list is three separate
    // variables that must agree. It goes round RecentFilesUpdate, so the menu is not rebuilt here.
    static void setList(const QStringList &names, const QStringList &references)
    {
        App::RecentFilesNAMES.assign(names.begin(), names.end());
        App::RecentFilesSTRINGS.assign(references.begin(), references.end());
        App::RecentFilesCount = int(names.size());
    }

    static QStringList names()
    {
        QStringList out;
        // The count, not the size of the array, says how long the list is; the array may hold
        // elements beyond it.
        for (int i = 0; i < App::RecentFilesCount; ++i)
            out << App::RecentFilesNAMES[i];
        return out;
    }

    // The Open Recent menu as "text=tag" per element, in index order.
    static QStringList menu()
    {
        QStringList out;
        // The first index without a menu item ends the loop. An item whose tag is empty shows
        // nothing after the sign, as in "No Files=".
        for (int i = 0; MenuItem *item = OpenRecentFiles(i); ++i)
            out << item->Text() + "=" + item->Tag().toString();
        return out;
    }

    // A document of that name; it need not exist to be entered.
    static FolderItem document(const QString &name) { return FolderItem("/documents/" + name); }

    // Each update puts its document at the head, so the last name given ends up first.
    static void enter(const QStringList &files)
    {
        for (const QString &file : files)
            App::RecentFilesUpdate(document(file));
    }
};

TEST_F(PreferencesTest, TheFileIsWrittenLineByLineWithRawReferences)
{
    setList({"a.zorv", "b.zorv"}, {"/x/a.zorv", "/y\r\nb"});
    App::RecentFilesMax = 7;
    App::RecentFilesIncludeMerge = false;
    App::savepreferences();
    EXPECT_EQ(readPreferences(), header("7", "F", "2") + entry("a.zorv", "/x/a.zorv") + entry("b.zorv", "/y\r\nb")
                                     + line("RecentFilesEnd"));

    // The count is 0 while the names array still holds an element. The save must go by the count:
    // "-1" is written and "left over" does not appear.
    setList({}, {});
    App::RecentFilesNAMES.assign(1, "left over");
    App::RecentFilesMax = 10;
    App::RecentFilesIncludeMerge = true;
    App::savepreferences();
    EXPECT_EQ(readPreferences(), header("10", "T", "-1") + line("RecentFilesEnd"));
}

TEST_F(PreferencesTest, ARoundTripKeepsReferencesWithAnyCharacters)
{
    // Line feed, carriage return, tab, a zero character, and characters of two and four UTF-8
    // bytes. A reader that stopped at a line end or at a zero would cut this short.
    const QString odd = QString("/docs/line\nend\r\ttab") + QChar(0) + QString::fromUtf8("\xc3\xbf \xf0\x9f\x8c\x8d");
    // 1 + 120 * 5 + 9 = 610 bytes, more than a single length byte could describe.
    const QString longPath = "/" + QString("deep/").repeated(120) + "file.zorv";
    const QString longName = QString::fromUtf8("\xc3\xa9").repeated(200); // 400 bytes: more than a line holds
    setList({"odd", "long", longName}, {odd, longPath, "/short"});
    App::RecentFilesMax = 5;
    App::RecentFilesIncludeMerge = false;
    App::savepreferences();

    // The state in memory is emptied and set to other values, so that what is checked below can
    // only have come from the file.
    setList({}, {});
    App::RecentFilesMax = 10;
    App::RecentFilesIncludeMerge = true;
    App::LoadPreferences();

    EXPECT_TRUE(App::PreferenceFolderExists);
    EXPECT_EQ(App::RecentFilesMax, 5);
    EXPECT_FALSE(App::RecentFilesIncludeMerge);
    ASSERT_EQ(App::RecentFilesCount, 3);
    EXPECT_EQ(App::RecentFilesSTRINGS[0], odd);
    EXPECT_EQ(App::RecentFilesSTRINGS[1], longPath);
    EXPECT_EQ(App::RecentFilesSTRINGS[2], "/short");
    // A line holds 255 bytes and this character takes two: 127 of them make 254, and a 128th would
    // need 256. A cut at exactly 255 bytes would leave half a character.
    EXPECT_EQ(App::RecentFilesNAMES[2], QString::fromUtf8("\xc3\xa9").repeated(127))
        << "a long name is cut at a character boundary";
    EXPECT_EQ(menu(), (QStringList{"odd=0", "long=1", App::RecentFilesNAMES[2] + "=2"}));
}

TEST_F(PreferencesTest, WhatTheWriterWritesTheReaderReadsBack)
{
    // References that hold bytes which are no UTF-8 load with each such
    // byte as U+FFFD, three bytes when written back: one grows past the
    // reader's limit, the other still fits.
    const QByteArray grows = "/docs/" + QByteArray(2000, '\xff') + ".zorv";
    // On disk this is 6 + 100 + 5 = 111 bytes and 6 + 300 + 5 = 311 once written back. The one
    // above goes from 2011 to 6011 bytes, so the reader's limit lies between those two.
    const QByteArray fits = "/docs/" + QByteArray(100, '\xfe') + ".zorv";
    writePreferences(header("10", "T", "3") + entry("a", "/a.zorv") + entry("grows", grows) + entry("fits", fits)
                     + line("RecentFilesEnd"));
    App::LoadPreferences();
    ASSERT_EQ(names(), (QStringList{"a", "grows", "fits"}));
    // This save meets the grown reference. Were it written out, the reader would refuse the file
    // and the good entries would be lost with it.
    App::savepreferences();
    setList({}, {});
    App::LoadPreferences();
    EXPECT_EQ(names(), (QStringList{"a", "fits"})) << "only the entry the reader would refuse is left out";
    EXPECT_EQ(App::RecentFilesSTRINGS[1], QString::fromUtf8(fits));
    const QByteArray once = readPreferences();
    App::savepreferences();
    EXPECT_EQ(readPreferences(), once) << "what was read back is written the same";

    // Straight through the writer and the reader: every entry within the
    // reader's bounds comes back, and the bounds themselves are kept.
    const QString atLimit = "/" + QString(Preferences::MaxReferenceBytes - 1, QLatin1Char('p'));
    const QString overLimit = atLimit + "q";
    const QString wide = "/" + QString(Preferences::MaxReferenceBytes / 3 - 1, QChar(0x20AC)); // 3 bytes each
    Preferences::Contents c;
    c.max = 1000;
    // Five entries more than the reader takes. The one at index 1 is too long and must be skipped
    // without using up a place, so the entries that come back are n0 and then n2 up to n followed
    // by MaxEntries.
    for (int i = 0; i < Preferences::MaxEntries + 5; ++i) {
        c.names.push_back(QStringLiteral("n%1").arg(i));
        c.references.push_back(i == 0 ? atLimit : i == 1 ? overLimit : i == 2 ? wide : QStringLiteral("/f%1").arg(i));
    }
    const QString path = TestSupport::scratchFolder() + "/prefs-round-trip";
    auto out = BinaryStream::Create(path);
    ASSERT_TRUE(out);
    EXPECT_TRUE(Preferences::write(*out, c));
    // The writer is closed before the same path is opened for reading, so that the whole content
    // is there to be read.
    ASSERT_TRUE(out->Close());
    auto in = BinaryStream::Open(path);
    ASSERT_TRUE(in);
    const std::optional<Preferences::Contents> back = Preferences::read(*in);
    ASSERT_TRUE(back) << "the reader refused what the writer wrote";
    // The maximum of 1000 comes back as the bound, while the list is still accepted.
    EXPECT_EQ(back->max, Preferences::MaxEntries);
    ASSERT_EQ(back->names.size(), std::size_t(Preferences::MaxEntries));
    EXPECT_EQ(back->references[0], atLimit);
    EXPECT_EQ(back->references[1], wide);
    EXPECT_EQ(back->names[1], QStringLiteral("n2"));
    EXPECT_EQ(back->references.back(), QStringLiteral("/f%1").arg(Preferences::MaxEntries));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    const QByteArray old = header("3", "F", "1") + entry("a", "/a") + line("RecentFilesEnd");
    writePreferences(old);
    setList({"b"}, {"/b"});
    // Its destructor removes the hook however the test is left; otherwise later saves in the same
    // process would fail too.
    const struct NoHookAfter {
        ~NoHookAfter() { AtomicWriter::setWriteHook(nullptr); }
    } noHookAfter;
    // Every write is answered with half the size it asked for, for example 50 for 100, which makes
    // the save fail partway.
    AtomicWriter::setWriteHook([](qint64 wanted) { return wanted / 2; });
    ScriptedDialogs::clear();
    QString printed;
    {
        // Captures the terminal output only within this block, so the text is copied out before
        // the object goes away.
        const PrintedMessages terminal;
        App::savepreferences();
        printed = terminal.text();
    }
    EXPECT_TRUE(ScriptedDialogs::lastMessage().startsWith("The list of recent files could not be saved."))
        << ScriptedDialogs::lastMessage().toStdString();
    EXPECT_EQ(printed, QString()) << "the user is told in the box, not on the terminal";
    EXPECT_EQ(readPreferences(), old);
}

TEST_F(PreferencesTest, ADamagedFileIsIgnoredAndStartUpKeepsTheDefaults)
{
    const QByteArray big(200, 'x');
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    // Each case breaks one rule of the layout. "length past the end" announces 50 bytes and
    // supplies the six of "/short"; "truncated inside a name" announces nine and supplies three.
    // "inf", "1e1" and "+5" are texts that a general number conversion would take but the reader
    // must not.
    const Case cases[] = {
        {"empty file", ""},
        {"one stray byte", "\xff"},
        {"huge count", header("10", "F", "2147483647") + entry("a", "/a")},
        {"count beyond the range", header("10", "F", "99999999999999999999")},
        {"negative count", header("10", "F", "-5") + entry("a", "/a")},
        {"count of more entries than the file holds", header("10", "F", "3") + entry("a", "/a")},
        {"negative length", header("10", "F", "1") + line("a") + line("-3") + "/a"},
        {"huge length", header("10", "F", "1") + line("a") + line("2147483647") + big},
        {"length past the end", header("10", "F", "1") + line("a") + line("50") + "/short"},
        {"truncated inside a name", header("10", "F", "1") + "\x09" "abc"},
        {"truncated before the count", line("VERSION,1") + line("RecentFilesStart") + line("10") + line("F")},
        {"negative maximum", header("-4", "F", "-1")},
        {"huge maximum", header("4000000000", "F", "-1")},
        {"a line length past the end", QByteArray("\xfe") + "VERSION,1"},
        {"random bytes", QByteArray::fromHex("5b0c9e21ff7a03d4e8c1190f66b2a4d0c3e7")},
        {"zeros", QByteArray(64, '\0')},
        {"a maximum of \"inf\"", header("inf", "F", "-1") + line("RecentFilesEnd")},
        {"a count of \"1e1\"", header("10", "F", "1e1") + entry("a", "/a") + line("RecentFilesEnd")},
        {"a maximum with a sign", header("+5", "F", "-1") + line("RecentFilesEnd")},
        {"no end mark", header("10", "F", "1") + entry("a", "/a")},
        {"bytes after the end mark", header("10", "F", "-1") + line("RecentFilesEnd") + "junk"},
        {"another version", line("VERSION,2") + line("RecentFilesStart") + line("10") + line("F") + line("-1")
                                + line("RecentFilesEnd")},
        {"a merge flag that is neither T nor F", header("10", "X", "-1") + line("RecentFilesEnd")},
    };
    // The headers mostly carry "F" while the flag is preset to true, so a reader that applied the
    // values before it found the damage would show up in the checks below. The file must be taken
    // whole or not at all.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writePreferences(c.bytes);
        App::RecentFilesMax = 10;
        App::RecentFilesIncludeMerge = true;
        App::LoadPreferences();

        EXPECT_EQ(App::RecentFilesMax, 10);
        EXPECT_TRUE(App::RecentFilesIncludeMerge);
        EXPECT_EQ(App::RecentFilesCount, 0);
        EXPECT_EQ(menu(), QStringList{"No Files="});
    }
}

TEST_F(PreferencesTest, AHugeFileIsRefusedUnread)
{
    // A well-formed file up to its end mark, with a maximum of 3. Were it accepted, the maximum
    // would not stay 10 and the count would not stay 0.
    writePreferences(header("3", "F", "1") + entry("a", "/a") + line("RecentFilesEnd"));
    QFile file(preferencesPath());
    ASSERT_TRUE(file.resize(100LL * 1024 * 1024)); // 100 MB of trailing zeros, sparse on disk
    // The bytes read, not the time taken, show that the file was refused
    // after its first bytes; a reader that hangs meets the test's timeout.
    const qint64 before = TestSupport::bytesReadSoFar();
    ASSERT_GE(before, 0) << "the kernel keeps no read counts (/proc/self/io)";
    App::LoadPreferences();
    EXPECT_LT(TestSupport::bytesReadSoFar() - before, qint64(1) << 20) << "only the first bytes are read";
    EXPECT_EQ(App::RecentFilesMax, 10);
    EXPECT_EQ(App::RecentFilesCount, 0);
    file.remove();
}

TEST_F(PreferencesTest, SpecialFilesAreNeitherReadNorListed)
{
    const QString folder = TestSupport::scratchFolder();
    const QString fifo = folder + "/pipe.zorv", zero = folder + "/zero.zorv", kept = folder + "/kept.zorv";
    // Leftovers of an earlier run would make mkfifo and the link below fail, as neither replaces
    // an existing name.
    QFile::remove(fifo);
    QFile::remove(zero);
    // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero has no end,
    // so a reader that tried either would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(kept).open(QIODevice::WriteOnly);
    writePreferences(header("10", "F", "6") + entry("pipe", fifo.toUtf8()) + entry("zero", zero.toUtf8())
                     + entry("folder", folder.toUtf8()) + entry("gone", "/no/such/file.zorv")
                     + entry("kept", kept.toUtf8()) + entry("device", "/dev/null") + line("RecentFilesEnd"));
    App::LoadPreferences();
    EXPECT_EQ(names(), (QStringList{"gone", "kept"})) << "a missing file stays: opening it says it is gone";
    EXPECT_EQ(App::RecentFilesSTRINGS[1], kept);

    // The preferences file itself as a FIFO or a link to /dev/zero: the defaults stay.
    for (const QString &special : {fifo, zero}) {
        // QFile::link does not overwrite, so the previous preferences file has to go first. The
        // removal at the end of the loop takes away the link, not its target.
        QFile::remove(preferencesPath());
        ASSERT_TRUE(QFile::link(special, preferencesPath()));
        App::RecentFilesMax = 10;
        setList({}, {});
        const qint64 before = TestSupport::bytesReadSoFar();
        App::LoadPreferences();
        EXPECT_LT(TestSupport::bytesReadSoFar() - before, qint64(1) << 20) << special.toStdString();
        EXPECT_EQ(App::RecentFilesCount, 0);
        QFile::remove(preferencesPath());
    }
    QFile::remove(fifo);
    QFile::remove(zero);
}

TEST_F(PreferencesTest, AnEmptyListOrAMissingFileLeavesTheMenuAsTheBarGaveIt)
{
    App::LoadPreferences();
    // The flag follows the preferences file: writing that file is all that happens before the next
    // load, and then the flag is true.
    EXPECT_FALSE(App::PreferenceFolderExists);
    EXPECT_EQ(App::RecentFilesCount, 0);

    writePreferences(header("4", "t", "-1") + line("RecentFilesEnd"));
    App::LoadPreferences();
    EXPECT_TRUE(App::PreferenceFolderExists);
    EXPECT_EQ(App::RecentFilesMax, 4);
    EXPECT_TRUE(App::RecentFilesIncludeMerge) << "\"t\" reads as \"T\"";
    EXPECT_EQ(App::RecentFilesCount, 0);
    EXPECT_EQ(menu(), QStringList{"No Files="});
}

TEST_F(PreferencesTest, AFileListingMoreThanItsMaximumKeepsTheMostRecent)
{
    // Three entries under a maximum of 2. The file stores the most recent first, so the surplus is
    // cut from the end and "c" goes.
    writePreferences(header("2", "T", "3") + entry("a", "/a") + entry("b", "/b") + entry("c", "/c")
                     + line("RecentFilesEnd"));
    App::LoadPreferences();
    EXPECT_EQ(names(), (QStringList{"a", "b"}));
    EXPECT_EQ(menu(), (QStringList{"a=0", "b=1"}));
}

TEST_F(PreferencesTest, EnteringDocumentsKeepsTheMostRecentFirst)
{
    struct Case {
        const char *what;
        int max;
        QStringList before;
        QString entered;
        QStringList after;
    };
    const QStringList ten{"j", "i", "h", "g", "f", "e", "d", "c", "b", "a"};
    const Case cases[] = {
        {"into an empty list", 10, {}, "a", {"a"}},
        {"an eleventh drops the oldest", 10, ten, "k", {"k", "j", "i", "h", "g", "f", "e", "d", "c", "b"}},
        {"the entry at 3 moves to the head", 10, ten, "g", {"g", "j", "i", "h", "f", "e", "d", "c", "b", "a"}},
        {"the head stays", 10, {"b", "a"}, "b", {"b", "a"}},
        {"letter case makes no new entry", 10, {"b", "a"}, "A", {"A", "b"}},
        {"a maximum below the count shrinks the list", 3, {"e", "d", "c", "b", "a"}, "f", {"f", "e", "d"}},
        {"a maximum of 0 enters nothing", 0, {}, "a", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The starting list is built under a maximum of 10, and the case's own maximum is set only
        // afterwards. That is how five entries can meet a maximum of 3.
        App::RecentFilesMax = 10;
        setList({}, {});
        // One empty element with a count of 0 keeps index 0 valid for the last check, also in the
        // case where nothing is entered.
        App::RecentFilesNAMES.assign(1, QString());
        App::RecentFilesSTRINGS.assign(1, QString());
        QStringList oldestFirst = c.before;
        // The cases list the most recent first, but entering puts the last one at the head, so the
        // order is turned round.
        std::reverse(oldestFirst.begin(), oldestFirst.end());
        enter(oldestFirst);
        // With an empty starting list nothing has been entered, and the menu would still show the
        // previous case's entries.
        App::RecentFilesFillMenu();
        App::RecentFilesMax = c.max;

        enter({c.entered});

        EXPECT_EQ(names(), c.after);
        QStringList expectedMenu;
        for (int i = 0; i < c.after.size(); ++i)
            expectedMenu << c.after[i] + "=" + QString::number(i);
        if (c.after.isEmpty()) // the tag stays as it was
            expectedMenu << "No Files=" + OpenRecentFiles(0)->Tag().toString();
        EXPECT_EQ(menu(), expectedMenu);
        // The last part of the path is the name: "/documents/k" gives "k". For an empty list both
        // sides are empty.
        EXPECT_EQ(App::RecentFilesSTRINGS[0].section('/', -1), c.after.value(0)) << "references move with names";
    }
}

// Two documents, "older.zorv" then "newer.zorv", copied into folder and
// entered in the recent-files list in that order. Each test gives a folder
// of its own: ctest runs the tests of this file at once, and one test's
// removal of "older.zorv" from a shared folder made another's Open Recent
// fail with "File not found.".
void enterOlderAndNewer(const QString &folder)
{
    for (const char *name : {"older.zorv", "newer.zorv"}) {
        // QFile::copy fails when the target exists. The documents must be real files here, because
        // the tests open them. The ASSERT leaves only this function, hence the
        // ASSERT_NO_FATAL_FAILURE around its calls.
        QFile::remove(folder + "/" + name);
        ASSERT_TRUE(QFile::copy(TestSupport::dataPath("writer_full.zorv"), folder + "/" + name));
        App::RecentFilesUpdate(FolderItem(folder + "/" + name));
    }
}

TEST_F(PreferencesTest, OpenRecentOpensTheEntryItsTagNames)
{
    App::Event_Open();
    const QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    const QString folder = own.path();
    ASSERT_NO_FATAL_FAILURE(enterOlderAndNewer(folder));
    EXPECT_EQ(menu(), (QStringList{"newer.zorv=0", "older.zorv=1"}));

    EXPECT_FALSE(App::_OpenRecentFiles_Action(1));
    EXPECT_EQ(App::fname, "older.zorv");
    EXPECT_EQ(menu(), (QStringList{"older.zorv=0", "newer.zorv=1"})) << "the opened document moves to the head";

    QFile::remove(folder + "/newer.zorv");
    // After the first opening, index 1 stands for newer.zorv, whose file is now gone. The failed
    // opening must leave the current document in place.
    EXPECT_FALSE(App::_OpenRecentFiles_Action(1));
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "File not found.");
    EXPECT_EQ(App::fname, "older.zorv");
}

// The save question comes before the document opens, and its save enters
// the saved document at the head of the list: the entry chosen is the one
// that opens, not whatever the list holds at its place afterwards.
TEST_F(PreferencesTest, OpenRecentOpensTheChosenEntryWhenTheSaveQuestionEntersAnother)
{
    App::Event_Open();
    const QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    const QString folder = own.path();
    ASSERT_NO_FATAL_FAILURE(enterOlderAndNewer(folder));
    QFile::remove(folder + "/saved.zorv");
    // Cleared so that the new document is made without a save question; it is set again below so
    // that Open Recent does ask.
    App::theFileIsChanged = false;
    App::_FileNew_Action(); // a new document, whose save asks where
    // Room for the entry the save adds: the entries move within the list.
    App::RecentFilesSTRINGS.reserve(16);
    App::theFileIsChanged = true;
    ScriptedDialogs::answerButton(MessageDialogButton::Action);
    ScriptedDialogs::answerPath(folder + "/saved.zorv");

    // Index 1 is older.zorv when chosen. The save turns the list into saved, newer, older, so
    // index 1 then holds newer.zorv. A reference into the list, or a second lookup by index, would
    // open that one. Opening older.zorv moves it to the head, which gives the order checked below.
    EXPECT_FALSE(App::_OpenRecentFiles_Action(1));
    EXPECT_EQ(App::fname, "older.zorv");
    EXPECT_EQ(menu(), (QStringList{"older.zorv=0", "saved.zorv=1", "newer.zorv=2"}));
}

} // namespace
