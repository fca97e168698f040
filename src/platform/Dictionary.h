#pragma once
// The program's dictionary: a key to value map whose look-up of a missing
// key is a KeyNotFoundException. Keys compare exactly (case matters).

#include "platform/Exceptions.h"

#include <QString>
#include <QVariant>
#include <map>
#include <vector>

template <typename K = QString, typename V = QVariant>
class Dictionary {
public:
    bool HasKey(const K &key) const { return m_map.find(key) != m_map.end(); }

    const V &Value(const K &key) const
    {
        auto it = m_map.find(key);
        if (it == m_map.end())
            throw KeyNotFoundException(QStringLiteral("key not found"));
        return it->second;
    }

    // The value of key, or fallback when the key is missing.
    V Lookup(const K &key, const V &fallback) const
    {
        auto it = m_map.find(key);
        return it == m_map.end() ? fallback : it->second;
    }

    void SetValue(const K &key, const V &value) { m_map[key] = value; }

    void Remove(const K &key)
    {
        if (m_map.erase(key) == 0)
            throw KeyNotFoundException(QStringLiteral("key not found"));
    }

    void Clear() { m_map.clear(); }
    int Count() const { return static_cast<int>(m_map.size()); }

    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        keys.reserve(m_map.size());
        for (const auto &entry : m_map)
            keys.push_back(entry.first);
        return keys;
    }

    auto begin() const { return m_map.begin(); }
    auto end() const { return m_map.end(); }

private:
    std::map<K, V> m_map;
};
