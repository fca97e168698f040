// Drops, pastes and typing anywhere in a long listing of the picture text
// window. The listing area lays out only the paragraphs it shows, and a drop
// changes the text inside an edit block that tells the layout only when it
// closes: showing the caret in between must not read the lines a changed
// paragraph had before. A paragraph whose first lines are scrolled above the
// view is where the caret has to be brought into view during the drop.
//
// The drops enter through the window system's interface, as the platform
// plugins send them, so that Qt's drop code runs around the area's insert.
// Each scale runs in a child process of this program (DISABLED_ below), so
// that a crash fails the test and not the test program. PictureTextUnderX
// drops a folder from another program under the X window system (the
// picture_under_x tests run it through tests/explorer/run_xcb.sh, at scale
// 1 and 2); in the offscreen runs it skips. ZORV_SHOTS=<folder> keeps a
// picture of the window after its drop.

#include "PictureFixture.h"

#include "DragFromOutside.h"
#include "ScaledChild.h"
#include "explorer/DevicePixels.h"

#include "picture/wPicText.h"
#include "platform/ListingArea.h"

#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

#include <cstdio>
#include <functional>

namespace {

// What a drop or paste carries, as the programs users drag from give it.
struct Carried {
    const char *what;
    std::function<void(QMimeData &)> fill;
    QString inserted; // the text it puts into the listing
};

const Carried &carried(int k)
{
    static const QString folder = QDir::tempPath() + QStringLiteral("/Holiday photos");
    static const Carried kinds[] = {
        {"a folder", [](QMimeData &d) { d.setUrls({QUrl::fromLocalFile(folder)}); },
         QUrl::fromLocalFile(folder).toString()},
        {"two lines of text", [](QMimeData &d) { d.setText(QStringLiteral("dropped text\nits second line")); },
         QStringLiteral("dropped text\nits second line")},
        {"styled text", [](QMimeData &d) {
             d.setHtml(QStringLiteral("<b>bold</b> and <i>more words than the line has left after the point</i>"));
             d.setText(QStringLiteral("bold and more words than the line has left after the point"));
         },
         QStringLiteral("bold and more words than the line has left after the point")},
    };
    return kinds[k % 3];
}

} // namespace

class PictureTextDrop : public PictureFixture {
protected:
    // A picture of 240 events, each listed with its text under its name
    // (one paragraph of several lines, wrapped in the window), shown.
    wPicText &longListing()
    {
        picture = blankPicture();
        picture->mytitle = QStringLiteral("long");
        for (int k = 0; k < 240; ++k)
            picture->NGevent.push_back(std::make_shared<CL_events>(0, 1 + k % 3));
        RecordsModule::w_LinePics.assign(1, picture);
        for (int i : {1, 2, 3}) {
            RecordsModule::Ename[i] = QStringLiteral("Event %1 named at some length").arg(i);
            RecordsModule::Etext[i] = QStringLiteral(
                "Its text, long enough to be wrapped at the width the window opens at, over two lines or three, "
                "and at last a few more words, so that the record's paragraph has a handful of lines.");
        }
        wPicText &t = *picture->mytextW;
        t.addtext = true;
        t.wakemeup(true, 0);
        area().setFocus();
        QCoreApplication::processEvents();
        return t;
    }
    ListingArea &area() { return *picture->mytextW->EditField1(); }

    // Scrolls so that the second line of a record's paragraph from paragraph
    // on is the first one shown: its first line is above the view. A listing
    // of names alone has no such paragraph: then paragraph is shown first.
    void scrollIntoParagraph(int paragraph)
    {
        const QTextBlock from = area().document()->findBlockByNumber(paragraph);
        QTextBlock block = from;
        while (area().document()->documentLayout()->blockBoundingRect(block).isValid() &&
               block.layout()->lineCount() < 3)
            block = block.next();
        area().verticalScrollBar()->setValue(block.isValid() ? block.firstLineNumber() + 1 : from.firstLineNumber());
        QCoreApplication::processEvents();
    }

    // Drops data at point of the area's viewport, through the window
    // system's interface (in the window's device pixels); between the drag
    // and the drop, during runs.
    bool drop(QMimeData &data, QPoint point, const std::function<void()> &during = {})
    {
        QWidget *top = area().window();
        const QPoint at = area().viewport()->mapTo(top, point) * top->devicePixelRatioF();
        QWindowSystemInterface::handleDrag(top->windowHandle(), &data, at, Qt::CopyAction, Qt::LeftButton, {});
        if (during)
            during();
        return QWindowSystemInterface::handleDrop(top->windowHandle(), &data, at, Qt::CopyAction, Qt::LeftButton, {})
            .isAccepted();
    }

    // The text is before with inserted at position, the caret after it and
    // in view, on a line of its paragraph.
    void expectInserted(const QString &before, int position, const QString &inserted, const std::string &where)
    {
        ListingArea &a = area();
        const QString text = a.toPlainText();
        const QString expected = before.left(position) + inserted + before.mid(position);
        if (text != expected) {
            const int from = std::max(0, position - 40);
            ADD_FAILURE() << where << ": around the point, " << text.mid(from, 120).toStdString() << "\ninstead of "
                          << expected.mid(from, 120).toStdString();
            return;
        }
        const QTextCursor caret = a.textCursor();
        EXPECT_EQ(caret.position(), position + inserted.size()) << where;
        const QTextBlock block = caret.block();
        a.document()->documentLayout()->blockBoundingRect(block);
        EXPECT_TRUE(block.layout()->lineForTextPosition(caret.positionInBlock()).isValid()) << where;
        EXPECT_TRUE(a.viewport()->rect().intersects(a.cursorRect())) << where << ": the caret out of view";
    }

    // Removes what an insert put in, so that the next one meets the
    // listing as it was.
    void takeBack(int position, int size)
    {
        QTextCursor c(area().document());
        c.setPosition(position);
        c.setPosition(position + size, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }

    // Sets the caret at position and lets every paragraph's lines go (the
    // width changes) while the view goes back to the top, as in a listing
    // whose caret was never looked at; whether the caret's paragraph is
    // laid out. A paragraph out of the view is awaited unlaid: on a busy
    // machine the new width and the view's return to the top may come in
    // either order, and the caret's paragraph is laid out again while the
    // view still shows it.
    bool caretUnlaidAt(int position, bool outOfView)
    {
        QTextCursor c(area().document());
        c.setPosition(position);
        area().setTextCursor(c);
        QWidget *top = area().window();
        m_wider = !m_wider;
        top->resize(top->width() + (m_wider ? 1 : -1), top->height());
        const auto unlaid = [this] {
            area().verticalScrollBar()->setValue(0);
            return area().textCursor().block().layout()->lineCount() == 0;
        };
        QCoreApplication::processEvents();
        if (outOfView && !unlaid())
            (void)QTest::qWaitFor([&] {
                // The width is new once more, for the paragraph laid out
                // while the view still showed it.
                m_wider = !m_wider;
                top->resize(top->width() + (m_wider ? 1 : -1), top->height());
                QCoreApplication::processEvents();
                return unlaid();
            }, 3000);
        return !unlaid();
    }

    std::shared_ptr<NewGraph> picture;
    bool m_wider = false; // one pixel wider than the window opened
};

// The child at each scale: drops at points all over the view at the top,
// scrolled into a paragraph and at the end of the listing, a drop over a
// listing written again during its drag, and pastes, keys and an input
// method's words at places in paragraphs not laid out.
TEST_F(PictureTextDrop, DISABLED_InsertAnywhereAtThisScale)
{
    longListing();
    ListingArea &a = area();
    const int paragraphs = a.document()->blockCount();
    ASSERT_GT(paragraphs, 200);
    const int lineHeight = a.fontMetrics().lineSpacing();
    const QSize view = a.viewport()->size();
    ASSERT_GT(view.height(), 3 * lineHeight);

    const struct {
        const char *where;
        std::function<void()> scroll;
    } places[] = {
        {"at the top", [&] { a.verticalScrollBar()->setValue(0); }},
        {"scrolled into paragraph 101", [&] { scrollIntoParagraph(101); }},
        {"at the end", [&] { a.verticalScrollBar()->setValue(a.verticalScrollBar()->maximum()); }},
    };
    // Every kind meets every column over the rows.
    int row = 0;
    for (const auto &place : places)
        for (int y = 2; y < view.height() - 1; y += lineHeight / 2 + 1, ++row)
            for (const int x : {3, view.width() / 4, view.width() / 2, view.width() - 4}) {
                place.scroll();
                const QPoint point(x, y);
                const QString before = a.toPlainText();
                const int position = a.cursorForPosition(point).position();
                const Carried &kind = carried(row + x);
                QMimeData data;
                kind.fill(data);
                const std::string where = std::string(kind.what) + " dropped " + place.where + " at (" +
                                          std::to_string(x) + ", " + std::to_string(y) + ")";
                std::fprintf(stderr, "%s\n", where.c_str()); // the last one shown when the drop ends the child
                EXPECT_TRUE(drop(data, point)) << where;
                expectInserted(before, position, kind.inserted, where);
                takeBack(position, kind.inserted.size());
            }
    keepWindowShot(*picture->mytextW, QStringLiteral("picture-text-dropped-at-scale-") +
                                          QString::number(a.devicePixelRatioF()));

    // Written again (Text > names) while the drag is over the listing.
    for (int k = 0; k < 6; ++k) {
        const QPoint point(view.width() - 4 - 40 * k, 2 + k * lineHeight);
        QString before;
        int position = 0;
        QMimeData data;
        carried(k).fill(data);
        EXPECT_TRUE(drop(data, point, [&] {
            picture->mytextW->addtext = k % 2;
            picture->mytextW->_zorvwindowstext_Action();
            scrollIntoParagraph(50 + k);
            before = a.toPlainText();
            position = a.cursorForPosition(point).position();
        }));
        expectInserted(before, position, carried(k).inserted, "a drop over a listing written again");
    }

    // Pastes and typing at places in paragraphs not laid out.
    QClipboard &clipboard = *QGuiApplication::clipboard();
    int pastes = 0;
    for (const int paragraph : {0, 1, 2, 57, 150, paragraphs - 1}) {
        const QTextBlock block = a.document()->findBlockByNumber(paragraph);
        for (const int offset : {0, block.length() / 2, block.length() - 2, block.length() - 1}) {
            const int position = block.position() + std::max(0, offset);
            const std::string where = "paragraph " + std::to_string(paragraph) + " at " + std::to_string(offset);
            const Carried &kind = carried(pastes++);
            auto *data = new QMimeData;
            kind.fill(*data);
            clipboard.setMimeData(data);
            const bool outOfView = paragraph >= 3 && paragraph != paragraphs - 1;
            const bool laidOut = caretUnlaidAt(position, outOfView);
            EXPECT_TRUE(!outOfView || !laidOut) << where << ": laid out";
            QString before = a.toPlainText();
            QTest::keyClick(&a, Qt::Key_V, Qt::ControlModifier);
            expectInserted(before, position, kind.inserted, std::string(kind.what) + " pasted in " + where);

            caretUnlaidAt(position, outOfView);
            before = a.toPlainText();
            QTest::keyClicks(&a, QStringLiteral("typed"));
            expectInserted(before, position, QStringLiteral("typed"), "typed in " + where);

            // As an input method gives a word typed in its script.
            caretUnlaidAt(position, outOfView);
            before = a.toPlainText();
            QInputMethodEvent composed;
            composed.setCommitString(QStringLiteral("日本語"));
            QApplication::sendEvent(&a, &composed);
            expectInserted(before, position, QStringLiteral("日本語"), "composed in " + where);
        }
    }
}

TEST_F(PictureTextDrop, DropsPastesAndTypingAnywhereInALongListingAtScales1And2)
{
    for (const char *scale : {"1", "2"}) {
        const QString failure = ScaledChild::run(
            QStringLiteral("PictureTextDrop.DISABLED_InsertAnywhereAtThisScale"), QString::fromLatin1(scale),
            R"([{"name": "desk", "x": 0, "y": 0, "width": 1920, "height": 1080,
                 "logicalDpi": 96, "logicalBaseDpi": 96}])",
            TestSupport::scratchFolder() + QStringLiteral("/drop-scale-") + QString::fromLatin1(scale));
        EXPECT_TRUE(failure.isEmpty()) << "scale " << scale << ": " << failure.toStdString();
    }
}

class PictureTextUnderX : public PictureTextDrop {};

// A folder dragged from another program onto the end of a paragraph whose
// first line is scrolled above the view goes into the listing there.
TEST_F(PictureTextUnderX, AFolderDroppedFromAnotherProgramGoesIntoTheListing)
{
    if (const QString why = DragFromOutside::unavailable(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    wPicText &t = longListing();
    t.activateWindow();
    // On a loaded machine the window manager may take seconds to frame
    // and map a new window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t, 20000));
    ListingArea &a = area();
    scrollIntoParagraph(101);
    const QTextBlock block = a.cursorForPosition(QPoint(3, 3)).block();
    ASSERT_EQ(block.blockNumber(), 101);
    QTextCursor nearEnd(a.document());
    nearEnd.setPosition(block.position() + block.length() - 4);
    const QPoint point = a.cursorRect(nearEnd).center();
    ASSERT_TRUE(a.viewport()->rect().contains(point));

    const QString folder = TestSupport::scratchFolder() + QStringLiteral("/Holiday photos");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString before = a.toPlainText();
    const int position = a.cursorForPosition(point).position();
    const QPoint device = DevicePixels::fromLogical(a.viewport()->mapToGlobal(point), t.screen());
    EXPECT_NE(DragFromOutside::drag({QStringLiteral("--urls"), folder}, device), 0) << "the drop was refused";
    const QString url = QUrl::fromLocalFile(folder).toString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.toPlainText().size() > before.size(); }, 5000));
    expectInserted(before, position, url, "a folder dropped from another program");
    keepWindowShot(t, QStringLiteral("picture-text-after-drop-scale-") +
                          QString::number(t.devicePixelRatioF()));
}
