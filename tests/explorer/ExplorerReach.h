#pragma once
// What a run reached, counted: menu items chosen (with every item the run
// saw offered, chosen or not), windows acted on, file dialogs answered and
// what followed, drops, questions answered late, and the run's own figures.
// Written at the end of a run as lines of kind, key and count separated by
// tabs; summed over many runs by sum(), which lists the menu items that no
// run chose.

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

class ExplorerReach {
public:
    void count(const QString &kind, const QString &key, qint64 n = 1);
    // Listed with a count of 0 when never counted.
    void offered(const QString &kind, const QString &key);
    qint64 value(const QString &kind, const QString &key) const;

    // The report as a file: "# " lines first (comments), then the counts.
    bool write(const QString &file, const QStringList &comments) const;
    // Sums the reports' counts and prints them, each kind sorted by key,
    // with the menu items no report chose; false when a file is unreadable.
    static bool sum(const QStringList &files, std::FILE *out);

private:
    QMap<QPair<QString, QString>, qint64> m_counts;
};

// Least reached first: weights fall with the square of the count.
template <class T, class Count> std::size_t favourLeast(const std::vector<T> &items, Count count, std::mt19937_64 &rng)
{
    std::vector<double> weights;
    for (const T &item : items)
        weights.push_back(1.0 / std::pow(1.0 + double(count(item)), 2.0));
    std::discrete_distribution<std::size_t> d(weights.begin(), weights.end());
    return d(rng);
}
