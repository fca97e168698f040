#pragma once
// The radio button. The buttons with the same parent (a group box or the
// window's surface) form one group: turning a button on turns the others of
// its group off. Action runs whenever the button's value changes, whether
// the user or code changed it, so a handler looks at Value to learn which
// way it went. A click on a button that is already on changes nothing.
// Setting a button off from code leaves the whole group off. ValueReads
// counts the reads of Value (see CheckBox.h).

#include <QRadioButton>
#include <functional>

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(const QString &caption = {}, QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Value() const
    {
        ++m_valueReads;
        return isChecked();
    }
    int ValueReads() const { return m_valueReads; }
    void setValue(bool on);
    void setTextSize(int points);

    // ---- Events ------------------------------------------------------------
    std::function<void()> Action;
    // True keeps the key from the button and its window.
    std::function<bool(const QString &key)> KeyDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    mutable int m_valueReads = 0;
};
