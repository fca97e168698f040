// The message filter: what it refuses is kept back, everything else reaches
// the handler that was in place, even a message from another thread that
// arrives the moment the filter goes in.

#include "platform/MessageFilter.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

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
