#pragma once
// The program's failure kinds, as C++ exceptions. Every handler the platform layer raises is wrapped so that
// these reach App::Event_UnhandledException instead of crossing Qt.
//
// Every kind derives from RuntimeException and names itself through
// kindName(); the layer turns any other exception it catches into a
// ForeignException named after its C++ type.

#include <QString>
#include <stdexcept>

class RuntimeException : public std::exception {
public:
    explicit RuntimeException(QString message = {}) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    // The class name this failure is reported under ("OutOfBoundsException", ...).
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
ZORV_EXCEPTION_KIND(IOException)

#undef ZORV_EXCEPTION_KIND

// Any other exception that reached the layer (a standard library, Boost or Qt
// failure): it keeps the name of the type that was thrown, so the error window
// can say what happened instead of the program ending.
class ForeignException : public RuntimeException {
public:
    ForeignException(QString typeName, QString message)
        : RuntimeException(std::move(message)), m_typeName(std::move(typeName)) {}
    QString kindName() const override { return m_typeName; }

private:
    QString m_typeName;
};
