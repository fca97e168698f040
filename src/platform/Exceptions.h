#pragma once
// The failure kinds of the framework the program was written for, as C++
// exceptions. Every handler the platform layer raises is wrapped so that
// these reach App::Event_UnhandledException instead of crossing Qt.

#include <QString>
#include <stdexcept>

class RuntimeException : public std::exception {
public:
    explicit RuntimeException(QString message = {}) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    // The framework's class name of this failure ("OutOfBoundsException", ...).
    virtual QString kindName() const { return QStringLiteral("RuntimeException"); }
    const QString &Message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

#define ZORV_EXCEPTION_KIND(Name)                                                      \
    class Name : public RuntimeException {                                             \
    public:                                                                            \
        using RuntimeException::RuntimeException;                                      \
        QString kindName() const override { return QStringLiteral(#Name); }            \
    };

ZORV_EXCEPTION_KIND(NilObjectException)
ZORV_EXCEPTION_KIND(OutOfBoundsException)
ZORV_EXCEPTION_KIND(IllegalCastException)
ZORV_EXCEPTION_KIND(TypeMismatchException)
ZORV_EXCEPTION_KIND(OutOfMemoryException)
ZORV_EXCEPTION_KIND(UnsupportedFormatException)
ZORV_EXCEPTION_KIND(StackOverflowException)
ZORV_EXCEPTION_KIND(KeyNotFoundException)
ZORV_EXCEPTION_KIND(RegExException)
ZORV_EXCEPTION_KIND(ShellNotRunningException)

#undef ZORV_EXCEPTION_KIND
