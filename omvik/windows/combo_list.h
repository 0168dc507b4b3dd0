// A read-only drop-down list that the core can fill and select through
// omvik::ListControl.
//
// Like the lists the calculator was designed around, a selection the
// program changes raises the same "chosen" notice as a user's choice, while
// clearing and adding items raise nothing; handlers that must not react to
// the program's own selections test ProgramState::Busy. Opening the list
// first raises aboutToOpen, where a window may ask its question.
//
// A list changes only when the user opens it, or gives it the focus and
// uses the keyboard: the wheel over a closed list changes nothing (a choice
// here empties inputs or switches the contaminant) and gives it no focus.
#pragma once

#include <QComboBox>

#include "data/list_control.h"

namespace omvik::gui {

class ComboList : public QComboBox, public omvik::ListControl {
    Q_OBJECT
public:
    explicit ComboList(QWidget* parent = nullptr);

    void clear() override;
    void add(const std::string& text) override;
    int count() const override;
    std::string item(int index) const override;
    int selection() const override;
    void setSelection(int index) override;

    void showPopup() override;

signals:
    void chosen();
    void aboutToOpen();

protected:
    void wheelEvent(QWheelEvent* e) override;
};

// A new list with the given object name, the control name of the window design.
ComboList* List(const char* objectName, QWidget* parent);

}  // namespace omvik::gui
