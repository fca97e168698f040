#pragma once
// What Qt would print on the terminal while one of these lives: every
// message is kept in it instead. The offscreen platform plug-in the tests
// run on says it cannot pass on a window's size hints, which a desktop's
// plug-in never says; that line is left out.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class PrintedMessages {
public:
    PrintedMessages()
    {
        lines().clear();
        m_kept = qInstallMessageHandler(&keep);
    }
    ~PrintedMessages() { qInstallMessageHandler(m_kept); }
    PrintedMessages(const PrintedMessages &) = delete;
    PrintedMessages &operator=(const PrintedMessages &) = delete;

    QString text() const { return lines().join(QLatin1Char('\n')); }

private:
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }
    static void keep(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
            lines() << message;
    }

    QtMessageHandler m_kept = nullptr;
};
