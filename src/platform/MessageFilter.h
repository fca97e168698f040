#pragma once
// A message handler put in front of the installed one while a filter
// lives: it keeps the messages its test refuses and passes every other
// one, from whatever thread, on to the handler that was in place. One
// filter at a time.

#include <QtGlobal>

class QString;

class MessageFilter {
public:
    using Drop = bool (*)(QtMsgType type, const QString &message);
    using Installer = QtMessageHandler (*)(QtMessageHandler handler);

    // install stands in for qInstallMessageHandler in tests.
    explicit MessageFilter(Drop drop, Installer install = &qInstallMessageHandler);
    // Puts the handler that was in place back.
    ~MessageFilter();
    MessageFilter(const MessageFilter &) = delete;
    MessageFilter &operator=(const MessageFilter &) = delete;

private:
    Installer m_install;
};
