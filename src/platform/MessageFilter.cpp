#include "platform/MessageFilter.h"

#include <QString>

namespace {

// What the filter refuses, and where it passes the rest.
MessageFilter::Drop &refusedByFilter()
{
    static MessageFilter::Drop drop = nullptr;
    return drop;
}

QtMessageHandler &handlerInPlace()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void filterMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!refusedByFilter()(type, message))
        handlerInPlace()(type, context, message);
}

} // namespace

MessageFilter::MessageFilter(Drop drop, Installer install) : m_install(install)
{
    // The handler in place is taken out first (Qt's default stands in for
    // that moment), so the filter, once in, always knows where messages go:
    // another thread may log the instant it is installed.
    refusedByFilter() = drop;
    handlerInPlace() = m_install(nullptr);
    m_install(&filterMessage);
}

MessageFilter::~MessageFilter()
{
    m_install(handlerInPlace());
}
