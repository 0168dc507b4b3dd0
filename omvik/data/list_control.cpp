/*
 * Helpers that work only through the ListControl interface, so they apply to any list adapter.
 */
#include "data/list_control.h"

#include "data/text_util.h"

namespace omvik {

void CopyList(const ListControl& source, ListControl& target)
{
    target.clear();
    for (int i = 0; i < source.count(); ++i)
        target.add(source.item(i));
    // The selection is set after the items exist, so a valid index stays in range.
    target.setSelection(source.selection());
}

void SelectListItem(ListControl& list, const std::string& text)
{
    for (int i = 0; i < list.count(); ++i) {
        if (EqualsNoCase(list.item(i), text)) {
            list.setSelection(i);
            return;
        }
    }
    list.setSelection(-1);
}

}  // namespace omvik
