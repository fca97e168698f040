#pragma once
// The check box. Action runs whenever its value changes, whether the user
// or code changed it. A box without an Action is alive only when some
// command reads its Value; ValueReads counts those reads, so that a box
// nobody reads can be found.

#include <QCheckBox>
#include <functional>

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption = {}, QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Value() const
    {
        ++m_valueReads;
        return isChecked();
    }
    int ValueReads() const { return m_valueReads; }
    void setValue(bool on) { setChecked(on); }
    void setTextSize(int points);

    std::function<void()> Action;

private:
    mutable int m_valueReads = 0;
};
