// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace vorbelio {

// A colour as the program stores it: either a fixed 0x00BBGGRR value (red in the low byte) or one
// of the window system's own colours, named by its role and resolved only when painting.
struct Colour {
    enum class Role : std::uint8_t { Fixed, WindowText };

    Role role;
    std::uint32_t bgr;

    static constexpr Colour fixed(std::uint32_t bgr) { return {Role::Fixed, bgr}; }
    static constexpr Colour system(Role role) { return {role, 0}; }

    constexpr bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour Yellow = Colour::fixed(0x0000FFFF);
inline constexpr Colour Red = Colour::fixed(0x000000FF);
inline constexpr Colour Black = Colour::fixed(0x00000000);
inline constexpr Colour WindowText = Colour::system(Colour::Role::WindowText);
}  // namespace colours

}  // namespace vorbelio
