#pragma once
// The save dialog. Choosing a file that exists asks whether to replace it,
// as Qt's own dialog does, but names the file as ShownName cuts it: Qt's
// question holds the whole name, and a name of 255 bytes made the box
// wider than the screen. The question is asked from the event loop, not
// inside the click or key that accepted, and the dialog may be gone when
// it is answered.

#include <QFileDialog>

class SaveFileDialog : public QFileDialog {
    Q_OBJECT
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override;

private:
    // Asks whether the file at path is replaced; accepts on Yes.
    void askToReplace(const QString &path);

    bool m_asking = false; // a question is on its way or open
};
