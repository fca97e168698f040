#pragma once
// Controls found by name (any letter case), and the elements of control
// arrays by name and index. Entries are guarded pointers: a control that is
// gone reads as null.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>

class ControlRegistry {
public:
    // index >= 0 for an element of a control array.
    void add(const QString &name, QWidget *control, int index = -1)
    {
        if (index >= 0)
            m_arrays[{name.toLower(), index}] = control;
        else
            m_single[name.toLower()] = control;
    }

    QWidget *find(const QString &name) const
    {
        auto it = m_single.find(name.toLower());
        return it == m_single.end() ? nullptr : it->second.data();
    }

    QWidget *find(const QString &name, int index) const
    {
        auto it = m_arrays.find({name.toLower(), index});
        return it == m_arrays.end() ? nullptr : it->second.data();
    }

private:
    std::map<QString, QPointer<QWidget>> m_single;
    std::map<std::pair<QString, int>, QPointer<QWidget>> m_arrays;
};
