// The message filter: what it refuses is kept back, everything else reaches
// the handler that was in place, even a message from another thread that
// arrives the moment the filter goes in.

#include "platform/MessageFilter.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

namespace {

QStringList &received()
{
    static QStringList messages;
    return messages;
}

void receive(QtMsgType, const QMessageLogContext &, const QString &message)
{
    received() << message;
}

bool refusesNoise(QtMsgType, const QString &message)
{
    return message == QLatin1String("noise");
}

// qInstallMessageHandler, after which another thread logs at once: the
// message arrives before the caller has seen what the call returned.
QtMessageHandler installThenLogFromAnotherThread(QtMessageHandler handler)
{
    const QtMessageHandler previous = qInstallMessageHandler(handler);
    if (handler && handler != &receive)
        std::thread([] { qWarning("at once"); }).join();
    return previous;
}

} // namespace

TEST(MessageFilter, KeepsWhatItRefusesAndPassesOnTheRestFromTheStart)
{
    received().clear();
    const QtMessageHandler kept = qInstallMessageHandler(&receive);
    {
        MessageFilter filter(&refusesNoise, &installThenLogFromAnotherThread);
        qWarning("noise");
        std::thread([] { qWarning("from a worker"); }).join();
    }
    qWarning("noise");
    qInstallMessageHandler(kept);
    EXPECT_EQ(received(), QStringList({"at once", "from a worker", "noise"}));
}

namespace {

bool refusesA(QtMsgType, const QString &message)
{
    return message == QLatin1String("a");
}

bool refusesB(QtMsgType, const QString &message)
{
    return message == QLatin1String("b");
}

// What of "a", "b" and "c" reaches the handler in place now.
QStringList passed()
{
    received().clear();
    for (const char *m : {"a", "b", "c"})
        qWarning("%s", m);
    return received();
}

} // namespace

// A second filter made while one lives joins it instead of passing messages
// to the first (which passed them back to the second, without end), and
// the handler found by the first is back once both have ended, whichever
// ends first.
TEST(MessageFilter, ASecondFilterJoinsTheFirstAndTheLastToEndPutsTheHandlerBack)
{
    for (const bool innerEndsFirst : {true, false}) {
        SCOPED_TRACE(innerEndsFirst ? "the second ends first" : "the first ends first");
        const QtMessageHandler kept = qInstallMessageHandler(&receive);
        auto outer = std::make_unique<MessageFilter>(&refusesA);
        EXPECT_EQ(passed(), QStringList({"b", "c"}));
        auto inner = std::make_unique<MessageFilter>(&refusesB);
        EXPECT_EQ(passed(), QStringList({"c"}));
        (innerEndsFirst ? inner : outer).reset();
        EXPECT_EQ(passed(), QStringList({innerEndsFirst ? "b" : "a", "c"}));
        (innerEndsFirst ? outer : inner).reset();
        EXPECT_EQ(passed(), QStringList({"a", "b", "c"}));
        EXPECT_EQ(qInstallMessageHandler(kept), &receive) << "the handler the first filter found is back";
    }
}

// A handler installed after the filter and the one before it put back
// (the order a test's capture may end in): when the filter ends, the
// handler in place stays, and the filter's own is not put back.
TEST(MessageFilter, AHandlerPutInPlaceWhileTheFilterLivesStays)
{
    const QtMessageHandler kept = qInstallMessageHandler(&receive);
    auto filter = std::make_unique<MessageFilter>(&refusesA);
    qInstallMessageHandler(kept);
    filter.reset();
    EXPECT_EQ(qInstallMessageHandler(kept), kept);
}

namespace {

// What reached the handler in place at the program's end.
QStringList &heardAtTheEnd()
{
    static QStringList *heard = new QStringList;
    return *heard;
}

void hearAtTheEnd(QtMsgType, const QMessageLogContext &, const QString &message)
{
    heardAtTheEnd() << message;
}

// Made before the filter, so ended after the filters' list would have been
// (a static made after it) and before the filter itself: its messages then
// meet a filter whose list must still be there. The freed list (its first
// entry overwritten by the allocator's own bookkeeping) sent "noise" on or
// called through a stray pointer.
struct LogsAtTheEnd {
    LogsAtTheEnd() { qInstallMessageHandler(&hearAtTheEnd); }
    ~LogsAtTheEnd()
    {
        qWarning("noise");
        qWarning("heard");
        std::fprintf(stderr, "passed on at the end: [%s]\n", qPrintable(heardAtTheEnd().join(u',')));
    }
};

} // namespace

// A filter held by something that ends with the program's statics (the
// speech engine's) may end after the filters' own list was made: the list
// must still be there when it does, and still refuse what it refuses to a
// message sent meanwhile.
TEST(MessageFilterDeathTest, AFilterEndingWithTheProgramsStaticsEndsCleanly)
{
    EXPECT_EXIT(
        {
            static std::optional<MessageFilter> heldToTheEnd;
            static LogsAtTheEnd logger;
            heldToTheEnd.emplace(&refusesNoise);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "passed on at the end: \\[heard\\]");
}
