#pragma once
// Lazily created, long-lived objects: each slot makes its object on the first
// lookup and hands out that same object on every later lookup.
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

/// @brief One object made on first use and kept until the slot goes away.
template <class T>
class LazySlot {
public:
    using Factory = std::function<std::unique_ptr<T>()>;
    explicit LazySlot(Factory factory)
        : m_factory(std::move(factory))
    {
    }
    T *get()
    {
        if (!m_instance && m_factory)
            m_instance = m_factory();
        return m_instance.get();
    }
    bool isCreated() const { return m_instance != nullptr; }
    void reset() { m_instance.reset(); }

private:
    Factory m_factory;
    std::unique_ptr<T> m_instance;
};

/// @brief The state holders of the root, looked up by type (C++) or by key (QML), each made on first lookup.
class HolderRegistry {
public:
    HolderRegistry() = default;
    HolderRegistry(const HolderRegistry &) = delete;
    HolderRegistry &operator=(const HolderRegistry &) = delete;
    ~HolderRegistry()
    {
        // Holders made later may lean on ones made earlier: take them down in reverse.
        for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it)
            it->slot.reset();
    }

    /// Registers the holder of type T under `key` ("settings"); `make` runs at the first lookup.
    template <class T>
    void add(const QString &key, std::function<std::unique_ptr<T>()> make)
    {
        Entry entry{key, &T::staticMetaObject,
                    LazySlot<QObject>([make = std::move(make)]() -> std::unique_ptr<QObject> { return make(); })};
        m_slots.push_back(std::move(entry));
    }

    template <class T>
    T *get()
    {
        for (Entry &entry : m_slots) {
            if (entry.type == &T::staticMetaObject)
                return static_cast<T *>(entry.slot.get());
        }
        return nullptr;
    }

    /// The holder registered under `key`, made now if needed; nullptr for an unknown key.
    QObject *get(const QString &key)
    {
        for (Entry &entry : m_slots) {
            if (entry.key == key)
                return entry.slot.get();
        }
        return nullptr;
    }

    bool isCreated(const QString &key) const
    {
        for (const Entry &entry : m_slots) {
            if (entry.key == key)
                return entry.slot.isCreated();
        }
        return false;
    }

    QStringList keys() const
    {
        QStringList out;
        for (const Entry &entry : m_slots)
            out.append(entry.key);
        return out;
    }

private:
    struct Entry {
        QString key;
        const QMetaObject *type;
        LazySlot<QObject> slot;
    };
    std::vector<Entry> m_slots;
};
