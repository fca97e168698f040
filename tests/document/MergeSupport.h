/*
 * Turns short lists of records into the bytes of a document and runs File > Merge on two such
 * documents without a user. A test fills a Doc, bytes() writes its sections in file order, and the
 * fixture loads one document as the open one and writes the other to disk. The merge's windows
 * come up while merge() is running, so their answers must be queued before it is called. Each
 * showing is noted for the test to check, and an answer too few or too many fails the test.
 */
#pragma once
// Timeline documents made to order for the merge's tests, and a fixture
// that scripts the merge's windows (the clash dialog, the duplicates
// question and the event editor) through the modal hook.

#include "ReaderSupport.h"

#include "document/Wmerge.h"
#include "editors/Window1.h"
#include "editors/Wmergedup.h"
#include "platform/Label.h"
#include "platform/ShapeControl.h"
#include "platform/TextField.h"

#include <deque>
#include <functional>
#include <vector>

namespace MergeSupport {

// Tests fill these fields by position, so their order matters. cat is a place in Doc::ecats
// counted from 1, with 0 for no category; zone is written only under the version 1.1 header.
struct Ev {
    QString date;
    QString name;
    int cat = 0;
    QString zone = QStringLiteral("RECORDNIL");
    QString text = QStringLiteral("t");
    QString colour = QStringLiteral("1,2,3");
};
// A span's colour and text can't be chosen: bytes() writes the same ones for each span.
struct Sp {
    QString start;
    QString end;
    QString name;
    int cat = 0;
    QString zone = QStringLiteral("RECORDNIL");
};
struct Cat {
    QString name;
    QString colour = QStringLiteral("9,9,9");
};
struct Note {
    QString name;
    QString text;
};

// A version 1.1 document (or another header). Records are listed in time
// order, so their places are their indices.
struct Doc {
    QString header = QStringLiteral("ZORVversion,1.1");
    QString zone = QStringLiteral("FILETZNIL");
    std::vector<Ev> events;
    std::vector<Cat> ecats;
    std::vector<Sp> spans;
    std::vector<Cat> scats;
    // The spans flagged for updating, by place from 1 after a leading 0: "0,1" flags the first
    // span and "0" none.
    QString update = QStringLiteral("0");
    // The first entry is the default note, which the written count leaves out. The list must
    // therefore never be empty, or size() - 1 would wrap round.
    std::vector<Note> notes{{QStringLiteral("where they go"), QString()}};
    int mediaOnEvent = 0; // an event with media, 0 for none
    QString media = QStringLiteral("01,00,00,00;p\tpic.jpg"); // its media string; a path is written for pic.jpg alone
    QString mediaHeader = QStringLiteral("1,1"); // records with media, and the media count the document stored
    std::vector<std::pair<int, int>> views; // line-view and clock-view stamps of each view
    bool viewByDate = true; // views carry the by-date axis lines (version 0.9601 and later)

    DocBytes bytes(const QString &font) const
    {
        DocBytes d;
        d.line(header);
        if (header == QLatin1String("ZORVversion,1.1"))
            d.line(zone);
        // Zone lines belong to version 1.1 alone: one for the document, then one for each event
        // and span. Under another header they are left out altogether.
        const bool zones = header == QLatin1String("ZORVversion,1.1");
        d.line(QString::number(events.size()));
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Ev &e = events[i];
            // An event of 1 January 2000 named A1 in category 1, first in its list, gives
            // "2000,01,01,00,00,00;1;A1;1,2,3;1".
            d.line(QStringLiteral("%1;%2;%3;%4;%5").arg(e.date).arg(i + 1).arg(e.name, e.colour).arg(e.cat));
        }
        // Texts follow after all the event lines, and zones after all the texts, so a text or zone
        // belongs to its event by order alone.
        for (const Ev &e : events)
            d.block(e.text);
        for (const Ev &e : events)
            if (zones)
                d.line(e.zone);
        d.line(QString::number(ecats.size()));
        for (const Cat &c : ecats)
            d.line(c.name + QLatin1Char(';') + c.colour);
        d.line(QString::number(spans.size()));
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const Sp &s = spans[i];
            d.line(QStringLiteral("%1;%2;%3;%4;5,6,7;%5").arg(s.start, s.end).arg(i + 1).arg(s.name).arg(s.cat));
        }
        for (std::size_t i = 0; i < spans.size(); ++i)
            d.block(QStringLiteral("span text"));
        for (const Sp &s : spans)
            if (zones)
                d.line(s.zone);
        d.line(QString::number(scats.size()));
        for (const Cat &c : scats)
            d.line(c.name + QLatin1Char(';') + c.colour);
        d.block(update);
        d.line(font).line(font).line(font).line(QStringLiteral("80,81,82,20,30,40"));
        d.line(QString::number(notes.size() - 1));
        for (const Note &n : notes)
            d.line(n.name).block(n.text);
        if (mediaOnEvent > 0) {
            // For event 2 the key is E2 and the path line is E2ppic.jpg. Another file named in the
            // media string gets no path line, which is how a test lists a picture whose path is
            // unknown.
            const QString key = QStringLiteral("E%1").arg(mediaOnEvent);
            d.line(mediaHeader).line(key).block(media);
            d.line(key + QStringLiteral("ppic.jpg")).block(QStringLiteral("/pics/pic.jpg"));
            d.lines({QStringLiteral("allforthat"), QStringLiteral("allforthat")});
        } else {
            d.line(QStringLiteral("0,0"));
        }
        addWindowData(d);
        // Without views the document ends here, with neither stamps nor closing blocks.
        if (views.empty())
            return d;
        d.line(QStringLiteral("VIEWS,%1").arg(views.size()));
        for (std::size_t v = 0; v < views.size(); ++v) {
            d.lines({QStringLiteral("44,10,400,700"), QStringLiteral("1980,01,01,00,00,00"), QStringLiteral("2001,01,01,00,00,00"),
                     QStringLiteral("view %1").arg(v), QStringLiteral("15,20"), QStringLiteral("TRUE")});
            d.block(QStringLiteral("E filter")).block(QString());
            d.lines({QStringLiteral("1,2,3"), QStringLiteral("4,5,6"), QStringLiteral("7,8,9"), QStringLiteral("45"), QStringLiteral("2"),
                     QStringLiteral("1990,01,01,00,00,00"), QStringLiteral("True")});
            if (viewByDate)
                d.lines({QStringLiteral("true"), QStringLiteral("1991,01,01,00,00,00"), QStringLiteral("0001,00,00,00,00,00"),
                         QStringLiteral("5,4,37,5,6")});
        }
        d.line(QStringLiteral("StampData"));
        // Stamps come after all the views, in the same order, and both counts are written even
        // when 0. A negative count is written as it is with no stamps behind it, which gives a
        // damaged document.
        for (const auto &[line, clock] : views) {
            d.i32(line);
            for (int k = 0; k < line; ++k)
                addStamp(d, k, QStringLiteral("L%1").arg(k), font);
            d.i32(clock);
            for (int k = 0; k < clock; ++k)
                addStamp(d, k, QStringLiteral("C%1").arg(k), font);
        }
        d.line(QStringLiteral("ENDVIEWS"));
        addClosingBlocks(d, font);
        return d;
    }
};

// Month and day are padded to two digits but the year is not: date(1999, 6) is
// "1999,06,01,00,00,00" and date(1) is "1,01,01,00,00,00".
inline QString date(int year, int month = 1, int day = 1)
{
    return QStringLiteral("%1,%2,%3,00,00,00").arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

} // namespace MergeSupport

// The open document loaded from a file, the merge's windows answered by a
// script: each modal showing takes the next step for its window class.
class MergeFixture : public ReaderFixture {
protected:
    void SetUp() override
    {
        ReaderFixture::SetUp();
        App::Mergedupevents = 0;
        App::File_tz.reset();
        Window::setModalHook([this](Window *w) { onModal(w); });
    }
    void TearDown() override
    {
        // The hook holds this fixture's pointer, so it must be gone before the fixture is.
        Window::setModalHook(nullptr);
        EXPECT_TRUE(clashSteps.empty()) << "clash answers left";
        EXPECT_TRUE(questionSteps.empty()) << "duplicate answers left";
        App::File_tz.reset();
        ReaderFixture::TearDown();
    }

    // What a clash showing looked like.
    struct Clash {
        // From the top of the dialog down: the merged document's name and its category, then the
        // open document's name and its category.
        QString title, top, upper, middle, lower;
        Color upperColour, lowerColour;
    };

    // Opens `open` as the open document (named a.zorv), then runs File >
    // Merge on `merged` (b.zorv) with the queued answers.
    void openDocument(const MergeSupport::Doc &open, const QString &name = QStringLiteral("a.zorv"))
    {
        App::initializeAll();
        ASSERT_TRUE(ReaderSupport::load(open.bytes(font).bytes(), name));
        // A changed document would make the merge ask about saving first, and that question would
        // need an answer of its own.
        App::theFileIsChanged = false;
        ScriptedDialogs::clear();
    }
    FolderItemPtr writeMerged(const QByteArray &bytes, const QString &name = QStringLiteral("b.zorv"))
    {
        return ReaderSupport::writeFile(bytes, name);
    }
    void merge(const FolderItemPtr &file)
    {
        // The command asks for the file while it runs, so the path has to be waiting beforehand.
        ScriptedDialogs::answerPath(file->AbsolutePath());
        App::_Filemerge_Action();
    }

    // A rename (new upper name) or a merge; std::nullopt closes the dialog.
    void answerRename(const QString &upper) { clashSteps.push_back([upper](Wmerge &w) { w.EditField1()->setText(upper); w.PushButton1_Action(); }); }
    void answerMerge() { clashSteps.push_back([](Wmerge &w) { w.PushButton2_Action(); }); }
    void answerCloseBox() { clashSteps.push_back([](Wmerge &w) { w.Close(); }); }
    void answerShift() { questionSteps.push_back([](Wmergedup &w) { w.PushButton1_Action(); }); }
    void answerLetThemBe() { questionSteps.push_back([](Wmergedup &w) { w.PushButton2_Action(); }); }
    void answerQuestionCloseBox() { questionSteps.push_back([](Wmergedup &w) { w.Close(); }); }

    // Steps are taken from the front, in the order queued. Clashes and questions have separate
    // queues, so the order between the two kinds is not checked.
    std::deque<std::function<void(Wmerge &)>> clashSteps;
    std::deque<std::function<void(Wmergedup &)>> questionSteps;
    std::vector<Clash> clashes;
    QStringList questions;
    std::vector<int> editorShowings;              // TheRecordToEdit at each showing of the editor
    // Unlike the queued answers, this one step serves every showing of the editor; a test replaces
    // it to look at the window.
    std::function<void(Window1 &)> editorStep = [](Window1 &w) { w.cancel_Action(); };

private:
    void onModal(Window *w)
    {
        if (auto *m = dynamic_cast<Wmerge *>(w)) {
            // The texts are copied before the step runs, since a rename overwrites the upper name.
            clashes.push_back({m->Title(), m->StaticText1()->Text(), m->EditField1()->Text(), m->StaticText2()->Text(),
                               m->EditField2()->Text(), m->Rectangle1()->FillColor(), m->Rectangle2()->FillColor()});
            ASSERT_FALSE(clashSteps.empty()) << "unexpected clash dialog";
            auto step = clashSteps.front();
            // The step is off the queue before it runs, so a window it brings up would take the
            // next one.
            clashSteps.pop_front();
            step(*m);
        } else if (auto *q = dynamic_cast<Wmergedup *>(w)) {
            questions << q->StaticText1()->Text();
            ASSERT_FALSE(questionSteps.empty()) << "unexpected duplicates question";
            auto step = questionSteps.front();
            questionSteps.pop_front();
            step(*q);
        } else if (auto *e = dynamic_cast<Window1 *>(w)) {
            editorShowings.push_back(RecordsModule::TheRecordToEdit);
            editorStep(*e);
        } else {
            // A window of another class fails the test and is hidden instead of being left open.
            ADD_FAILURE() << "unexpected modal window";
            w->Hide();
        }
    }
};
