// What a calculation window's unit lists were last filled for: the current
// contaminant with its default units, and the default flow units. A window's
// activation refills its lists only when these have changed since (a
// contaminant chosen in another window, new defaults saved); focus coming
// back from a message box, a prompt, the graph window or another
// application changes none of them, so what the user typed stays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace omvik {
struct ProgramState;
}

namespace omvik::gui {

class RefreshStamp {
public:
    // True before the first mark, and when the state differs from the last mark.
    bool changed(const ProgramState& state) const;
    void mark(const ProgramState& state);

private:
    struct Key {
        std::int16_t contaminant = -1;
        std::string concUnit, genUnit;    // the contaminant's defaults
        std::string ventUnit, filtUnit;  // the saved defaults
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const ProgramState& state);

    std::optional<Key> last_;
};

}  // namespace omvik::gui
