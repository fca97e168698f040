// The picture window's output and window commands: Copy, Save as Picture,
// Print, Source Timeline, the text commands and Close Me.

#include "PictureFixture.h"
#include "PrintedMessages.h"

#include "picture/wPicText.h"
#include "platform/Clipboard.h"
#include "platform/ScriptedDialogs.h"
#include "platform/ScrollBar.h"
#include "platform/PrinterSetup.h"
#include "platform/RecordingPrinter.h"
#include "platform/TextField.h"
#include "printing/PrintingModule.h"
#include "printing/Window4.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <unistd.h>

namespace {

using namespace RecordsModule;

// The shared state these tests touch: one record name holds characters that XML must escape, and
// TearDown gives back the modal hook and the print settings, which outlive a single test.
class PictureOutput : public PictureFixture {
protected:
    void SetUp() override
    {
        PictureFixture::SetUp();
        // Stored before buildMain(), since the pictures made from the main window carry the name:
        // the SVG test looks for it in its escaped form.
        Ename[1] = QStringLiteral("Tom & <Jerry>");
        buildMain();
    }
    void TearDown() override
    {
        // The print test's hook captures locals by reference. A failed ASSERT returns early from a
        // test, and a hook left set would then reach into a stack frame that is gone.
        Window::setModalHook(nullptr);
        PrintingModule::theps.reset();
        PrintingModule::thePrintSettings.clear();
        PictureFixture::TearDown();
    }

    static bool parses(const QByteArray &svg)
    {
        QXmlStreamReader xml(svg);
        // atEnd() also turns true at the first error, so malformed input ends the loop and shows
        // in hasError(). Empty input counts as an error too: the document ended too soon.
        while (!xml.atEnd())
            xml.readNext();
        return !xml.hasError();
    }
};

TEST_F(PictureOutput, CopyIsTheWholePictureWhateverTheScroll)
{
    NewGraph &g = pictureOfMain();
    g.setSize(120, 120); // smaller than the picture: scroll bars show
    g.setpics();
    ASSERT_TRUE(g.SBV->isEnabled());
    EXPECT_FALSE(g._editcopy_Action());
    Clipboard c;
    const QImage top = c.Picture();
    ASSERT_FALSE(top.isNull());
    EXPECT_EQ(top.size(), QSize(g.picwidth, g.picheight));
    EXPECT_TRUE(parses(c.PictureSVG()));

    g.SBV->setValue(100);
    g.SBH->setValue(100);
    // Proves that the scroll moved the picture; without it, an equal second copy would say nothing
    // about scrolling.
    ASSERT_NE(g.pictop, 0);
    g._editcopy_Action();
    EXPECT_EQ(Clipboard().Picture(), top);
}

// Copy takes the parts from the pixels the canvas keeps of them: the same
// image, pixel for pixel, as every part drawn anew, staggered and boxed too.
TEST_F(PictureOutput, CopyFromTheCanvasPixelsIsThePictureDrawnAnew)
{
    NewGraph &g = pictureOfMain();
    for (int stagger = 0; stagger < 2; ++stagger) {
        if (stagger)
            g._OptionsEventStaggerText_Action();
        g._editcopy_Action();
        const QImage copied = Clipboard().Picture();
        const QImage drawn = g.outputImage();
        ASSERT_EQ(copied.size(), drawn.size());
        // Qt compares images of different formats as unequal even when they look alike, so the
        // copy is first brought to the drawn image's format.
        EXPECT_EQ(copied.convertToFormat(drawn.format()), drawn) << "staggered " << stagger;
    }
}

TEST_F(PictureOutput, APictureTooLargeForPixelsIsNotCopied)
{
    NewGraph &g = pictureOfMain();
    Clipboard before;
    before.setText(QStringLiteral("kept"));
    before.Close();
    // 400 million pixels, or 1.6 billion bytes at four bytes each. Only the two size members
    // change, so the test does not have to draw parts that large.
    g.picwidth = 20000;
    g.picheight = 20000;
    g._editcopy_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "no memory for buffer");
    EXPECT_EQ(Clipboard().Text(), "kept");
}

TEST_F(PictureOutput, SaveWritesAValidSvgOfThePictureAndKeepsTheOldFileOnFailure)
{
    NewGraph &g = pictureOfMain();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pic.svg"));
    ScriptedDialogs::answerPath(path);
    EXPECT_FALSE(g._filesaveasPicture_Action());
    const ShownDialog &d = ScriptedDialogs::shown().back();
    EXPECT_EQ(d.title, "Save Picture");
    EXPECT_EQ(d.message, "Save Picture as");
    EXPECT_EQ(d.filters, QStringList{"image/svg+xml (*.svg)"});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray svg = f.readAll();
    EXPECT_TRUE(parses(svg)) << "a name with < and & still gives valid XML";
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox().size(), QSize(g.picwidth, g.picheight));
    EXPECT_TRUE(svg.contains("Tom &amp; &lt;Jerry&gt;"));

    // A target that cannot be replaced (a folder; for other users also a
    // read-only folder): reported, and what was there stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.svg")));
    ScriptedDialogs::answerPath(dir.filePath(QStringLiteral("taken.svg")));
    QString printed;
    {
        // The capture lives for this save alone, and its text is copied out before the block ends
        // it.
        const PrintedMessages terminal;
        g._filesaveasPicture_Action();
        printed = terminal.text();
    }
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "could not save the picture.");
    EXPECT_EQ(printed, QString()) << "the user is told in the box, not on the terminal";
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("taken.svg"))).isDir());
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("taken.svg")));
    // Root may write to a folder whatever its permission bits say, so the save would succeed there
    // and the check is left out.
    if (geteuid() != 0) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        // Both failures give the same message, so the earlier one is cleared away first: otherwise
        // lastMessage() could pass on it.
        ScriptedDialogs::clear();
        ScriptedDialogs::answerPath(path);
        g._filesaveasPicture_Action();
        EXPECT_EQ(ScriptedDialogs::lastMessage(), "could not save the picture.");
        // Write permission comes back so that QTemporaryDir can remove the folder and its file at
        // the end.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), svg);

    ScriptedDialogs::answerCancel();
    g._filesaveasPicture_Action();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pic.svg"});
}

TEST_F(PictureOutput, PrintFillsTheSettingsAndHandsThePictureOn)
{
    NewGraph &g = pictureOfMain();
    g.ngdisplaytime = false;
    g._zoRVwindowsText_Action(); // names only
    // Copies of what the hook reads, so the checks do not need the print window after the command
    // returns. time and texts start as true, so false proves that the picture's settings reached
    // the window.
    Window4 *seen = nullptr;
    QString title;
    bool time = true, texts = true;
    Window::setModalHook([&](Window *w) {
        seen = qobject_cast<Window4 *>(w);
        // ASSERT returns only from the lambda here, not from the test, which is why seen is tested
        // again after the command.
        ASSERT_TRUE(seen);
        title = seen->EFtitle->Text();
        time = seen->ngdisplaytime;
        texts = seen->addtext;
        EXPECT_TRUE(seen->isfrompicture);
        seen->PushButton2_Action();
    });
    auto log = std::make_shared<PrintLog>();
    PrinterSetup::setGraphicsHook([log](PrinterSetup &s) -> std::unique_ptr<PrinterGraphics> {
        return std::make_unique<RecordingPrinter>(s.Width(), s.Height(), s.HorizontalResolution(), log);
    });
    ScriptedDialogs::answerYes(true); // page setup
    ScriptedDialogs::answerYes(true); // printer
    EXPECT_FALSE(g._fileprint_Action());
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, g.mytitle);
    EXPECT_FALSE(time);
    EXPECT_FALSE(texts);
    const auto pictures = log->of(PrintLogEntry::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(QSize(int(pictures[0].sourceWidth), int(pictures[0].sourceHeight)), QSize(g.picwidth, g.picheight));
    EXPECT_EQ(log->pages(), 1);

    // Closed without an answer: nothing is printed.
    log->entries.clear();
    Window::setModalHook([](Window *w) { w->Hide(); });
    g._fileprint_Action();
    EXPECT_TRUE(log->entries.empty());
    PrinterSetup::setGraphicsHook(nullptr);
}

TEST_F(PictureOutput, OnlyTheNewerPictureFindsItsSource)
{
    NewGraph &older = pictureOfMain();
    NewGraph &newer = pictureOfMain();
    older._zoRVwindowsSourceTimeline_Action();
    EXPECT_EQ(ScriptedDialogs::lastMessage(), "source window lost");
    ScriptedDialogs::clear();
    newer._zoRVwindowsSourceTimeline_Action();
    EXPECT_TRUE(ScriptedDialogs::shown().isEmpty());
    EXPECT_TRUE(main().Visible());
}

TEST_F(PictureOutput, TextCommandsListIntoAClosedTextWindowAnewAndCloseMeCloses)
{
    NewGraph &g = pictureOfMain();
    g.mytextW->Close();
    // Runs whatever events the close has posted, so that the command starts with the closing done.
    QCoreApplication::processEvents();
    EXPECT_FALSE(g._textdescriptions_Action());
    ASSERT_TRUE(g.mytextW);
    EXPECT_FALSE(g.mytextW->isClosed());
    EXPECT_TRUE(g.mytextW->addtext);
    EXPECT_TRUE(g.mytextW->Visible());
    EXPECT_EQ(g.mytextW->Title(), "Picture Text: " + g.mytitle);

    // A QPointer turns null when its object is deleted, so the last check holds whether the text
    // window was deleted or only closed.
    QPointer<wPicText> text = g.mytextW;
    EXPECT_FALSE(g._zorVwindowscloseMe_Action());
    EXPECT_TRUE(g.isClosed());
    EXPECT_TRUE(!text || text->isClosed()) << "the text window closes with its picture";
}

} // namespace
