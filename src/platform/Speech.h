#pragma once
// Speech synthesis: speak a text, cutting off whatever is being spoken, or
// just stop. What actually speaks is a replaceable backend (Qt TextToSpeech
// in the program, a recording fake in tests).

#include <QString>
#include <memory>

class SpeechBackend {
public:
    virtual ~SpeechBackend() = default;
    // Interrupts any speech in progress and starts speaking text; false when
    // there is no speech engine to speak it.
    virtual bool say(const QString &text) = 0;
    // Silences any speech in progress.
    virtual void stop() = 0;
};

class Speech {
public:
    // Speaks text, interrupting any speech in progress. False when no speech
    // engine is available or the engine has failed.
    static bool Say(const QString &text);
    // Stops any speech in progress; does nothing when there is none.
    static void Stop();

    // Replaces the backend and hands back the previous one (null when none
    // was installed). Installing null restores the default.
    static std::unique_ptr<SpeechBackend> setBackend(std::unique_ptr<SpeechBackend> backend);

private:
    static SpeechBackend &backend();
    static std::unique_ptr<SpeechBackend> &slot();
};
