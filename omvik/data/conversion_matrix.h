// Cross-class conversion factors M(to, from), both indices 1..50: M(b, a)
// takes a value in the base of class a to the base of class b; 0 means the
// classes are not linked.
#pragma once

#include <array>
#include <cstddef>

namespace omvik {

struct ProgramState;

inline constexpr int kClassCount = 50;
inline constexpr double kAirDensity = 1.208;                        // kg/m3
inline constexpr double kInverseAirDensity = 0.8278145695364238;    // 1 / 1.208

class ConversionMatrix {
public:
    // Both indices must lie in 1..50.
    double operator()(int to, int from) const { return m_[Slot(to, from)]; }
    double& operator()(int to, int from) { return m_[Slot(to, from)]; }

    // A value can go from class `from` to class `to`: the same class, or
    // classes the matrix links.
    bool links(int to, int from) const { return to == from || (*this)(to, from) != 0; }

    static bool ValidClass(int c) { return c >= 1 && c <= kClassCount; }

private:
    static std::size_t Slot(int to, int from)
    {
        return static_cast<std::size_t>((to - 1) * kClassCount + (from - 1));
    }
    std::array<double, kClassCount * kClassCount> m_{};
};

// Sets the diagonal and the contaminant-dependent entries from the current
// contaminant's density ratio; other entries are left as they are.
void BuildConversionMatrix(ProgramState& state);

}  // namespace omvik
