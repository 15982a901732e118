// SPDX-License-Identifier: MIT
// Run at build time: decodes the icon's XPM images and writes their pixels as a C++ header, so that
// the program builds its icon from ready pixels. Qt's XPM reader, run at start-up instead, reads
// each image's header with sscanf, which brings a block of libc code into memory that nothing else
// touches before the window's first paint. A constexpr decoder cannot replace this small program:
// the XPM files declare their arrays "static const char *const", which a constant expression may
// not read, and the files stay as they are because the icon theme's PNGs are checked against them.
//
// It understands the XPM the icon is drawn in (one colour key, "c", given as #RRGGBB or None) and
// stops the build at anything else rather than guess at a pixel.

#include "resources/icon/vorbelio-16.xpm"
#include "resources/icon/vorbelio-32-mono.xpm"
#include "resources/icon/vorbelio-32.xpm"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Qt wants each row of an image it is handed to start on a four-byte boundary.
constexpr int RowAlignment = 4;

struct DecodedImage {
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    std::vector<std::uint32_t> palette;  // 0xAARRGGBB, in the order the XPM defines its colours
    std::vector<int> indices;            // one palette index per pixel, rows padded with zeros
};

[[noreturn]] void fail(const std::string& line, const std::string& reason)
{
    throw std::runtime_error(reason + ": \"" + line + "\"");
}

// A colour as Qt's XPM reader gives it: opaque for #RRGGBB, all bits clear for None.
std::uint32_t colourOf(const std::string& line, const std::string& value)
{
    if (value == "None" || value == "none")
        return 0;
    std::uint32_t rgb = 0;
    const char* const end = value.data() + value.size();
    if (value.size() != 7 || value[0] != '#'
        || std::from_chars(value.data() + 1, end, rgb, 16).ptr != end)
        fail(line, "colour is neither #RRGGBB nor None");
    return 0xFF000000u | rgb;
}

DecodedImage decode(std::span<const char* const> xpm)
{
    DecodedImage image;
    int colourCount = 0;
    int charsPerPixel = 0;
    std::istringstream header(xpm[0]);
    if (!(header >> image.width >> image.height >> colourCount >> charsPerPixel) || image.width <= 0
        || image.height <= 0 || colourCount <= 0 || charsPerPixel <= 0)
        fail(xpm[0], "header is not \"width height colours chars-per-pixel\"");
    if (colourCount > 256)
        fail(xpm[0], "image has more colours than a byte can index");
    if (xpm.size() != static_cast<std::size_t>(1 + colourCount + image.height))
        fail(xpm[0], "image does not have one line per colour and per row");
    image.bytesPerLine = (image.width + RowAlignment - 1) / RowAlignment * RowAlignment;

    std::map<std::string, int> indexOfKey;
    for (int index = 1; index <= colourCount; ++index) {
        const std::string line = xpm[index];
        if (line.size() <= static_cast<std::size_t>(charsPerPixel))
            fail(line, "colour line is too short");
        std::istringstream rest(line.substr(charsPerPixel));
        std::string key;
        std::string value;
        std::string extra;
        if (!(rest >> key >> value) || key != "c" || rest >> extra)
            fail(line, "colour line is not \"c #RRGGBB\" or \"c None\"");
        if (!indexOfKey.emplace(line.substr(0, charsPerPixel), index - 1).second)
            fail(line, "pixel key is defined twice");
        image.palette.push_back(colourOf(line, value));
    }

    for (int row = 0; row < image.height; ++row) {
        const std::string line = xpm[1 + colourCount + row];
        if (line.size() != static_cast<std::size_t>(image.width * charsPerPixel))
            fail(line, "row does not hold width pixels");
        for (std::size_t at = 0; at < line.size(); at += charsPerPixel) {
            const auto index = indexOfKey.find(line.substr(at, charsPerPixel));
            if (index == indexOfKey.end())
                fail(line, "pixel key has no colour");
            image.indices.push_back(index->second);
        }
        image.indices.resize(image.indices.size() + image.bytesPerLine - image.width);
    }
    return image;
}

void write(std::ostream& out, const std::string& name, const DecodedImage& image)
{
    out << "\ninline constexpr std::uint32_t " << name << "Palette[] = {";
    char hex[16];
    for (const std::uint32_t colour : image.palette) {
        std::snprintf(hex, sizeof hex, " 0x%08X,", colour);
        out << hex;
    }
    out << " };\nalignas(" << RowAlignment << ") inline constexpr std::uint8_t " << name
        << "Indices[] = {\n";
    for (int row = 0; row < image.height; ++row) {
        out << "   ";
        for (int column = 0; column < image.bytesPerLine; ++column)
            out << ' ' << image.indices[row * image.bytesPerLine + column] << ',';
        out << '\n';
    }
    out << "};\ninline constexpr IconImage " << name << "{" << image.width << ", " << image.height
        << ", " << image.bytesPerLine << ", " << name << "Indices, " << name << "Palette, "
        << image.palette.size() << "};\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_HEADER\n";
        return 2;
    }
    try {
        std::ostringstream out;
        out << "// Written by IconPixelWriter from resources/icon/*.xpm at build time.\n"
               "#pragma once\n\n#include <cstdint>\n\nnamespace vorbelio::iconImages {\n\n"
               "// One image of the icon: rows of palette indices, top to bottom, each row padded "
               "to\n// bytesPerLine; the palette holds ARGB32 colours (0xAARRGGBB).\n"
               "struct IconImage {\n    int width;\n    int height;\n    int bytesPerLine;\n"
               "    const std::uint8_t* indices;\n    const std::uint32_t* palette;\n"
               "    int colourCount;\n};\n";
        write(out, "colour16", decode(vorbelio_16));
        write(out, "colour32", decode(vorbelio_32));
        write(out, "twoColour32", decode(vorbelio_32_mono));
        out << "\n}  // namespace vorbelio::iconImages\n";

        std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
        if (!(file << out.str()) || !file.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
