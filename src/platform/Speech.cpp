#include "platform/Speech.h"

#include "platform/MessageFilter.h"

#include <QCoreApplication>
#include <QTextToSpeech>

#include <optional>

namespace {

// The engine's sound client, finding no sound server, says so on the
// terminal ("PulseAudioService: pa_context_connect() failed") from the
// engine's thread, through Qt's default category, which carries the
// program's other messages too: only these lines are kept back.
bool soundServerNoise(QtMsgType, const QString &message)
{
    return message.trimmed().startsWith(QLatin1String("PulseAudioService:"));
}

// Qt TextToSpeech with the system's default engine, made on first use. A
// machine without any engine plug-in, or an engine in its error state, can
// speak nothing.
class QtSpeechBackend : public SpeechBackend {
public:
    bool say(const QString &text) override
    {
        QTextToSpeech *engine = ready();
        if (!engine)
            return false;
        engine->stop();
        engine->say(text);
        return engine->state() != QTextToSpeech::Error;
    }

    void stop() override
    {
        if (m_engine && m_engine->state() != QTextToSpeech::Error)
            m_engine->stop();
    }

    bool started() const override { return m_engine != nullptr; }

private:
    QTextToSpeech *ready()
    {
        if (!m_engine) {
            if (QTextToSpeech::availableEngines().isEmpty())
                return nullptr;
            m_quiet.emplace(&soundServerNoise); // for the engine's whole life: its thread logs
            m_engine = new QTextToSpeech(QCoreApplication::instance());
        }
        return m_engine->state() == QTextToSpeech::Error ? nullptr : m_engine;
    }

    std::optional<MessageFilter> m_quiet;
    QTextToSpeech *m_engine = nullptr; // owned by the application object
};

} // namespace

std::unique_ptr<SpeechBackend> &Speech::slot()
{
    static std::unique_ptr<SpeechBackend> installed;
    return installed;
}

SpeechBackend &Speech::backend()
{
    if (!slot())
        slot() = std::make_unique<QtSpeechBackend>();
    return *slot();
}

std::unique_ptr<SpeechBackend> Speech::setBackend(std::unique_ptr<SpeechBackend> backend)
{
    std::unique_ptr<SpeechBackend> previous = std::move(slot());
    slot() = std::move(backend);
    return previous;
}

bool Speech::Say(const QString &text)
{
    return backend().say(text);
}

void Speech::Stop()
{
    backend().stop();
}

bool Speech::Started()
{
    return slot() && slot()->started();
}
