// The search run: wakeup, the match count and the open-timeline search.

#include "search/Wfind.h"

#include "app/App.h"
#include "model/RecordsModule.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/ProgressWheel.h"
#include "platform/QuestionScope.h"
#include "platform/ScreenPlacement.h"
#include "search/WSearch.h"
#include "search/FoundRows.h"

#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

// How often, at most, the list is scrolled back to its top and redrawn
// while rows arrive.
constexpr int kFlushMs = 33;

} // namespace

QString Wfind::runPattern(const QString &searchString, bool wholeWord)
{
    if (!wholeWord)
        return searchString;
    // A word ends at any character that is no letter, digit or combining
    // mark, in any script ("dog,cat", "(cat)", "«cat»"). The bounds are
    // look-arounds, so a match is the word alone and neighbours both count.
    return QStringLiteral("(?<![\\p{L}\\p{N}\\p{M}])(?:") + searchString
           + QStringLiteral(")(?![\\p{L}\\p{N}\\p{M}])");
}

// Runs a search: a new one from the search settings (reindex false), or the
// last one again with the settings and pattern the window holds. One run at
// a time: a start during a run does nothing.
void Wfind::wakeup(bool reindex)
{
    if (auto *dialog = dynamic_cast<WSearch *>(FrontVisibleWindow()))
        dialog->Close();
    if (m_running)
        return;
    // The run pumps events, and a command there may close or delete this
    // window: it goes for good only once the run has unwound.
    const QuestionScope run(this);
    Show();
    if (reindex) {
        showControl(m_StaticText2, true);
        showControl(m_ProgressWheel1, true);
    } else {
        wSearchFile = RecordsModule::searchFile;
        wsearchRecent = RecordsModule::searchRecent;
        wSearchDatabase = RecordsModule::searchDataBase;
        wSearchName = RecordsModule::searchName;
        wsearchDescription = RecordsModule::searchDescription;
        wsearchComment = RecordsModule::searchComment;
        wsearchwholeword = RecordsModule::searchWholeword;
        wsearchcasesensitive = RecordsModule::searchCaseSensitive;
        showControl(m_ProgressWheel1, true);
        wsearchstringtext = RecordsModule::searchstringtext;
        searchstrlength = int(wsearchstringtext.size());
        setTitle(QStringLiteral("Search = ") + wsearchstringtext);
        theregex = RegEx();
        theRegMatch.reset();
        theregex.Options.CaseSensitive = wsearchcasesensitive;
        theregex.SearchPattern = runPattern(RecordsModule::searchString, wsearchwholeword);
    }
    beginRun();
    m_ListBox1->DeleteAllRows();
    m_bandsValid = 0;
    // A pattern that cannot be searched is reported once, and nothing is listed.
    QString fault;
    if (theregex.IsValid(&fault)) {
        EventPump::DoEvents();
        if (wSearchFile && !StopSearch)
            SearchMemory();
        else if (wSearchFile)
            interrupted = true;
        EventPump::DoEvents();
        if (!StopSearch && wsearchRecent) {
            const int skip = RecordsModule::searchNotFirstRecent ? 1 : 0;
            const int n = std::max(0, App::RecentFilesCount - skip);
            thefilesStr.assign(std::size_t(std::max(1, n)), QString());
            TextPosition.assign(thefilesStr.size(), QString());
            for (int k = 0; k < n && k + skip < int(App::RecentFilesSTRINGS.size()); ++k)
                thefilesStr[std::size_t(k)] = App::RecentFilesSTRINGS[std::size_t(k + skip)];
            if (n > 0)
                SearchRecentFiles();
        }
        if (!StopSearch && wSearchDatabase && App::weareconnected)
            searchDatabase();
    } else {
        Dialogs::MsgBox(fault, this);
    }
    endRun();
    if (reindex && interrupted && !m_closeAfterRun) {
        Dialogs::MsgBox(QStringLiteral("Search reindex (due to deleted record) Stopped.\rClosing window to avoid wrong index value."),
                        this);
        Close();
    }
}

// The flags of deletions are cleared as the run begins: a deletion made
// during the run sets them again, and the window then searches once more.
void Wfind::beginRun()
{
    setRunning(true);
    m_generation = RecordsModule::documentGeneration;
    eventschanged = spanschanged = false;
    StopSearch = false;
    interrupted = false;
    showControl(m_StaticText1, false);
    showControl(m_PushButton1, true);
    m_PushButton1->setDefault(true);
    m_PBTEXT->setDefault(false);
    m_pump = EventPump();
    m_lastFlush.start();
}

// A drop during a run would find the window busy and be ignored: the
// window refuses it at the pointer instead, so the drag source and the user
// see the refusal.
void Wfind::setRunning(bool running)
{
    m_running = running;
    surface()->setAcceptDrops(!running);
}

void Wfind::endRun()
{
    flushRows(true);
    showControl(m_PushButton1, false);
    showControl(m_ProgressWheel1, false);
    showControl(m_StaticText2, false);
    m_PushButton1->setDefault(false);
    m_PBTEXT->setDefault(true);
    setRunning(false);
    if (m_closeAfterRun) {
        closeAfterRun();
        return;
    }
    // The window opens wide enough to read what the first run found.
    if (std::exchange(m_widenAfterRun, false))
        widenOnScreen(*this, Width() + m_ListBox1->ReadableWidth() - m_ListBox1->width());
    if (eventschanged || spanschanged) {
        QPointer<Wfind> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->isActiveWindow())
                self->Event_Activate();
        });
    }
}

bool Wfind::pump()
{
    if (m_pump.Pump())
        flushRows(false);
    return StopSearch;
}

bool Wfind::storeChanged() const
{
    return RecordsModule::documentGeneration != m_generation;
}

// Adds a Found row: cell 0 is the index of the row added before it.
void Wfind::addFoundRow(const QStringList &cells, const QVariant &tag)
{
    QStringList row;
    row.reserve(FoundCells);
    row << FoundRows::sequence(m_ListBox1->LastIndex());
    for (int c = 1; c < FoundCells; ++c)
        row << (c < cells.size() ? cells[c] : QString());
    m_ListBox1->AddRow(row);
    if (tag.isValid())
        m_ListBox1->setRowTag(m_ListBox1->LastIndex(), tag);
    flushRows(false);
}

// The first rows stay in view while the list fills: the list goes back to
// its top and is redrawn, at most kFlushMs apart.
void Wfind::flushRows(bool now)
{
    if (!now && m_lastFlush.isValid() && m_lastFlush.elapsed() < kFlushMs)
        return;
    if (m_ListBox1->ListCount() > 0)
        m_ListBox1->setScrollPosition(0);
    m_ListBox1->update();
    m_lastFlush.restart();
}

int Wfind::FindSearchStrCount(const QString &text)
{
    theRegMatch.reset();
    try {
        return theregex.CountMatches(text);
    } catch (const RegExException &e) {
        Dialogs::MsgBox(e.Message(), this);
        return 0;
    }
}

void Wfind::SearchMemory()
{
    using namespace RecordsModule;
    if (wSearchName) {
        FillListboxMemory(Ename, Ename, Ecount, QStringLiteral("N"), QStringLiteral("E"));
        FillListboxMemory(Sname, Sname, Scount, QStringLiteral("N"), QStringLiteral("S"));
    }
    if (wsearchDescription) {
        FillListboxMemory(Ename, Etext, Ecount, QStringLiteral("D"), QStringLiteral("E"));
        FillListboxMemory(Sname, Stext, Scount, QStringLiteral("D"), QStringLiteral("S"));
    }
}

// The count is read live at every pass, and a replaced document ends the
// step: records may be deleted or the store replaced during a pump.
void Wfind::FillListboxMemory(const std::vector<QString> &names, const std::vector<QString> &texts,
                              const int &recordCount, const QString &fieldCode, const QString &recordCode)
{
    if (StopSearch)
        return;
    const QString file = App::fname.isEmpty() ? QStringLiteral("Memory") : App::fname;
    for (int i = 1; i <= recordCount && !storeChanged(); ++i) {
        if (std::size_t(i) >= texts.size() || std::size_t(i) >= names.size())
            break;
        const QString &text = texts[std::size_t(i)];
        if (text.compare(QLatin1String("NoText"), Qt::CaseInsensitive) != 0) {
            if (const int n = FindSearchStrCount(text); n > 0) {
                addFoundRow({QString(), names[std::size_t(i)], fieldCode, recordCode, FoundRows::count(n), file,
                             QString::number(i), QStringLiteral("M")},
                            QVariant::fromValue(m_generation));
            }
        }
        if (pump()) {
            interrupted = true;
            return;
        }
    }
}
