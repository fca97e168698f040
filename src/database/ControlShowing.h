#pragma once
// The import and export panels show only the controls that apply: a hidden
// control is disabled as well, so that no key reaches it.

#include <QWidget>

inline void showControl(QWidget *control, bool shown)
{
    control->setVisible(shown);
    control->setEnabled(shown);
    control->update();
}
