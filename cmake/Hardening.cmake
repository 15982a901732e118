# SPDX-License-Identifier: MIT
# Release builds carry the protections Debian builds its own packages with (dpkg-buildflags with
# hardening=+all), plus stack clash protection.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(release "$<CONFIG:Release,RelWithDebInfo>")
add_compile_options(
    "$<${release}:-fstack-protector-strong;-fstack-clash-protection;-Wformat;-Werror=format-security>")
add_compile_definitions("$<${release}:_FORTIFY_SOURCE=2>")
add_link_options("$<${release}:LINKER:-z,relro;LINKER:-z,now>")
