// Keeps the wait cursor up while a step runs, however the step is left.
#pragma once

#include "data/ui.h"

namespace omvik {

class Hourglass {
public:
    explicit Hourglass(Ui& ui) : ui_(ui) { ui_.setHourglass(true); }
    ~Hourglass() { ui_.setHourglass(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    Ui& ui_;
};

}  // namespace omvik
