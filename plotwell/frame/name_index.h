// NameIndex<El>: the current names of a collection's elements, compared without
// regard to case, so that Index and Exists by name (and an Add that refuses a name
// already there) take constant time instead of a walk. The collection reports every
// element it adds, removes or renames; positions still come from the collection.
#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace plotwell {

template <class El>
class NameIndex {
public:
    void add(const El* element, const QString& name) { names_[name.toCaseFolded()].push_back(element); }

    void remove(const El* element, const QString& name)
    {
        const auto it = names_.find(name.toCaseFolded());
        if (it == names_.end())
            return;
        std::erase(it.value(), element);
        if (it.value().empty())
            names_.erase(it);
    }

    void rename(const El* element, const QString& from, const QString& to)
    {
        remove(element, from);
        add(element, to);
    }

    // The smallest position (as positionOf gives it) of an element with this name; 0
    // when there is none.
    template <class PositionOf>
    int32_t firstPosition(const QString& name, PositionOf positionOf) const
    {
        const auto it = names_.constFind(name.toCaseFolded());
        if (it == names_.constEnd())
            return 0;
        int32_t first = 0;
        for (const El* e : it.value()) {
            const int32_t p = positionOf(e);
            if (p > 0 && (first == 0 || p < first))
                first = p;
        }
        return first;
    }

private:
    QHash<QString, std::vector<const El*>> names_;
};

} // namespace plotwell
