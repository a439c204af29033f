// The application's icon: a three-by-three board of glossy buttons with its blank cell, drawn
// natively at every size the desktop asks for (no scaling of one bitmap).
#include "AppIcon.h"

#include "Canvas.h"

#include <array>
#include <string>

namespace assetgen {

namespace {

void Button(Canvas& canvas, Vec2 centre, float radius, Color light, Color dark) {
    const float px = canvas.UnitPixels();
    canvas.Shadow(Circle({centre.x, centre.y + radius * 0.08f}, radius), {0, radius * 0.05f},
                  px * radius * 0.25f, {0, 0, 0, 0.4f});
    canvas.Fill(Circle(centre, radius), Hex(0xFFFFFF));
    canvas.Fill(Circle(centre, radius * 0.86f),
                LinearGradient({centre.x, centre.y - radius}, light, {centre.x, centre.y + radius}, dark));
    canvas.Fill(Ellipse({centre.x, centre.y - radius * 0.42f}, radius * 0.58f, radius * 0.3f),
                LinearGradient({centre.x, centre.y - radius * 0.75f}, Hex(0xFFFFFF, 0.6f),
                               {centre.x, centre.y - radius * 0.1f}, Hex(0xFFFFFF, 0)));
}

} // namespace

Canvas DrawAppIcon(int size) {
    Canvas canvas = Square(size);
    const float px = static_cast<float>(size);
    const Shape tile = RoundedBox({0.5f, 0.5f}, {0.45f, 0.45f}, 0.11f);
    canvas.Shadow(tile, {0, 0.012f}, px * 0.02f, {0, 0, 0, 0.35f});
    canvas.Fill(tile, LinearGradient({0.5f, 0.05f}, Hex(0x2FA66B), {0.5f, 0.95f}, Hex(0x1D4F8F)));
    canvas.Fill(RoundedBox({0.5f, 0.5f}, {0.43f, 0.43f}, 0.095f),
                LinearGradient({0.5f, 0.05f}, Hex(0xFFFFFF, 0.16f), {0.5f, 0.5f}, Hex(0xFFFFFF, 0)));

    // Light and dark shade of each button, in reading order; the last cell is the blank.
    const std::array<std::pair<std::uint32_t, std::uint32_t>, 8> faces = {{
        {0xFF6B6B, 0xC0182B},
        {0xFFB347, 0xD9640A},
        {0xFFE066, 0xC99A06},
        {0x7BE07B, 0x1E8E3E},
        {0x6FE3F0, 0x0C8FA8},
        {0x7FA7FF, 0x1F46C8},
        {0xC792FF, 0x6A2BC2},
        {0xFF9ACB, 0xC2306F},
    }};
    const float pitch = 0.255f, first = 0.5f - pitch, radius = 0.105f;
    for (int cell = 0; cell < 9; ++cell) {
        const Vec2 centre{first + pitch * static_cast<float>(cell % 3),
                          first + pitch * static_cast<float>(cell / 3)};
        if (cell == 8) {
            canvas.Fill(RingShape(centre, radius * 0.9f, radius * 0.07f), Hex(0xFFFFFF, 0.45f));
            continue;
        }
        Button(canvas, centre, radius, Hex(faces[cell].first), Hex(faces[cell].second));
    }
    // The move the icon stands for: the button beside the blank slides into it.
    const Vec2 from{first + pitch * 1.45f, first + pitch * 2}, to{first + pitch * 1.8f, first + pitch * 2};
    canvas.Fill(Arrow(from, to, 0.012f, 0.035f, 0.03f), Hex(0xFFFFFF, 0.9f));
    return canvas;
}

void WriteAppIcons(const std::filesystem::path& pFolder, const std::string& pId) {
    for (int size : {48, 64, 128, 256, 512}) {
        const std::filesystem::path folder =
            pFolder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(folder);
        DrawAppIcon(size).SavePng(folder / (pId + ".png"));
    }
}

} // namespace assetgen
