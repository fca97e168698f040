#pragma once
// The check box. Action runs whenever its value changes, whether the user
// or code changed it.

#include <QCheckBox>
#include <functional>

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption = {}, QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
    void setTextSize(int points);

    std::function<void()> Action;
};
