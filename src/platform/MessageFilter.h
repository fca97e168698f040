#pragma once
// A message handler put in front of the installed one while a filter
// lives: it keeps the messages its test refuses and passes every other
// one, from whatever thread, on to the handler that was in place. Filters
// made while another lives join it: a message is kept when any living
// filter refuses it, and the handler in place is the one the first filter
// found, put back when the last one ends, in whatever order they end.
// Filters are made and ended on one thread; messages come from any.
//
// A filter learns the handler in place before it goes in, so a message from
// another thread always has somewhere to go; the last filter to end puts back
// the handler the first one found, unless another was installed over them
// meanwhile.

#include <QtGlobal>

class QString;

class MessageFilter {
public:
    using Drop = bool (*)(QtMsgType type, const QString &message);
    using Installer = QtMessageHandler (*)(QtMessageHandler handler);

    // install stands in for qInstallMessageHandler in tests.
    explicit MessageFilter(Drop drop, Installer install = &qInstallMessageHandler);
    // The last filter to end puts the handler that was in place back.
    ~MessageFilter();
    MessageFilter(const MessageFilter &) = delete;
    MessageFilter &operator=(const MessageFilter &) = delete;

private:
    Drop m_drop;
    Installer m_install;
};
