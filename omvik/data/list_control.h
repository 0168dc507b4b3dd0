// A drop-down list as the core sees it: text items and one selection index
// (-1 for none). The windows adapt their combo boxes to it; VectorList
// serves tests and the command-line front end.
#pragma once

#include <string>
#include <vector>

namespace omvik {

class ListControl {
public:
    virtual ~ListControl() = default;
    virtual void clear() = 0;
    virtual void add(const std::string& text) = 0;
    virtual int count() const = 0;
    virtual std::string item(int index) const = 0;
    virtual int selection() const = 0;
    virtual void setSelection(int index) = 0;

    // The text of the selected item, empty when nothing is selected.
    std::string selectedText() const
    {
        const int s = selection();
        return s >= 0 && s < count() ? item(s) : std::string();
    }
};

class VectorList : public ListControl {
public:
    std::vector<std::string> items;
    int selected = -1;

    void clear() override { items.clear(); selected = -1; }
    void add(const std::string& text) override { items.push_back(text); }
    int count() const override { return static_cast<int>(items.size()); }
    std::string item(int index) const override { return items.at(static_cast<size_t>(index)); }
    int selection() const override { return selected; }
    void setSelection(int index) override { selected = index < count() ? index : -1; }
};

// Clears target, copies every item of source and its selection index.
void CopyList(const ListControl& source, ListControl& target);
// Selects the first item equal to text without regard to case; -1 when none is.
void SelectListItem(ListControl& list, const std::string& text);

}  // namespace omvik
