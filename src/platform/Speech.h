#pragma once
// Speech synthesis: speak a text, cutting off whatever is being spoken, or
// just stop. What actually speaks is a replaceable backend (Qt TextToSpeech
// in the program, a recording fake in tests).
//
// An engine makes its speech on a thread of its own that nothing can stop
// half-way (Qt's flite engine takes the whole text at once), and destroying
// the engine waits for that thread: minutes for a long text. The program's
// end therefore asks whether an engine was started (Startup::End).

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
    // Whether an engine was made, which may still be making speech.
    virtual bool started() const { return false; }
};

class Speech {
public:
    // Speaks text, interrupting any speech in progress. False when no speech
    // engine is available or the engine has failed.
    static bool Say(const QString &text);
    // Stops any speech in progress; does nothing when there is none.
    static void Stop();
    // Whether a speech engine was started this run.
    static bool Started();

    // Replaces the backend and hands back the previous one (null when none
    // was installed). Installing null restores the default.
    static std::unique_ptr<SpeechBackend> setBackend(std::unique_ptr<SpeechBackend> backend);

private:
    static SpeechBackend &backend();
    static std::unique_ptr<SpeechBackend> &slot();
};
