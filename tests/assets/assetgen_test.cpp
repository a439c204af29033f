// Checks the generated assets folder: every key the game names is there, the board faces are
// valid pictures that a player can tell apart, the sounds are playable, and generation is repeatable.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The build passes both folders in as macros: one holds the finished assets to inspect, the other
// the generator program to run.
const fs::path kAssets = GRIDSLIDE_ASSETS_DIR;
const fs::path kGenerator = fs::path(GRIDSLIDE_BINARY_DIR) / "assetgen";

// Pixels lie row after row without padding, four bytes each, so pixel (x, y) starts at (y * width
// + x) * 4. A picture with no pixels stands for a failed load.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Loads a PNG as straight RGBA; fails the test with the file's name when it cannot.
Picture LoadPng(const std::string& key) {
    const fs::path path = kAssets / (key + ".png");
    // The deleter frees the surface on every way out, including the early return below.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.string().c_str()),
                                                                    SDL_FreeSurface);
    if (!loaded) {
        ADD_FAILURE() << "cannot load " << path << ": " << IMG_GetError();
        return {};
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    Picture picture{rgba->w, rgba->h, {}};
    picture.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may be longer than its pixels (pitch above width * 4), so rows are copied
        // one by one and the padding is left out.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4,
                  picture.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    return picture;
}

// Mean absolute difference per channel of colour seen over a mid-grey backdrop, 0..255.
double Difference(const Picture& a, const Picture& b) {
    // Different sizes or a missing picture count as no difference. A failed load thus also fails
    // the check for distinct pictures, and the division below never meets an empty one.
    if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            // Blending keeps invisible colour out of the result: alpha 0 gives 128 whatever the
            // colour, alpha 255 the colour itself. A channel of 200 at alpha 51 gives (200 * 51 +
            // 128 * 204) / 255, about 142.
            const double ca = (a.rgba[i + c] * a.rgba[i + 3] + 128.0 * (255 - a.rgba[i + 3])) / 255;
            const double cb = (b.rgba[i + c] * b.rgba[i + 3] + 128.0 * (255 - b.rgba[i + 3])) / 255;
            sum += std::abs(ca - cb);
        }
    }
    // Four bytes a pixel but three compared channels: a 256 by 256 picture divides by 65536 * 3 =
    // 196608.
    return sum / (a.rgba.size() / 4 * 3);
}

// One key per line, without a file extension. A missing list gives an empty set and no error, so a
// caller has to check that it got something.
std::set<std::string> ListedKeys() {
    std::ifstream in(kAssets / "asset-keys.txt");
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) keys.insert(line);
    }
    return keys;
}

std::vector<std::string> Numbered(const char* prefix, int count) {
    std::vector<std::string> keys;
    // Counting starts at 1 with three digits: twelve balls are ball_001 to ball_012.
    for (int i = 1; i <= count; ++i) {
        char key[64];
        std::snprintf(key, sizeof key, "%s%03d", prefix, i);
        keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> Letters() {
    std::vector<std::string> keys;
    // A to K makes eleven keys.
    for (char c = 'A'; c <= 'K'; ++c) keys.push_back(std::string("MainScene/letter_") + c);
    return keys;
}

// Every sprite, sound and music key that the game's code loads by name.
std::vector<std::string> KeysTheGameNames() {
    std::vector<std::string> keys = Numbered("MainScene/ball_", 12);
    for (const std::string& letter : Letters()) keys.push_back(letter);
    for (const char* key : {"MainScene/switch_up_down",
                            "MainScene/switch_left_right",
                            "MainScene/switch_all",
                            "MainScene/transform_up_down",
                            "MainScene/transform_left_right",
                            "MainScene/sign-3228713_960_720",
                            "MainScene/outter_image_01",
                            "MainScene/outter_image_02",
                            "MainScene/outter_image_02_func",
                            "MainScene/all_right_text_zh",
                            "LevelScene/game_type_normal",
                            "LevelScene/Aqua_Good",
                            "LevelScene/Aqua_Lock_Again",
                            "ScoreboardScene/home_button",
                            "Sprite/heart",
                            "Sprite/background01",
                            "Sprite/background02",
                            "Sprite/background03",
                            "Sprite/circle_blue",
                            "Sprite/orange",
                            "Sprite/stick_note",
                            "Sprite/sticky_note2",
                            "Sprite/watercolour",
                            "Music/Darktown_Strutters_Ball",
                            "Music/xmas",
                            "Music/chinese_new_year"}) {
        keys.push_back(key);
    }
    // Each suffix is one skin of the buttons. The empty one adds 4 keys and the other four add 4 +
    // 7 = 11 each, 48 in all.
    for (const char* suffix : {"", "_ring", "_paper", "_sticky", "_paint"}) {
        for (const char* name : {"music_on", "music_off", "bell_on", "bell_off"}) {
            keys.push_back(std::string("HomeScene/") + name + suffix);
        }
        if (*suffix == '\0') continue; // the circle skin keeps the scene's own images for these
        for (const char* name :
             {"HomeScene/setup_button", "HomeScene/no_ad_circle", "ScoreboardScene/level_button",
              "ScoreboardScene/retry_button", "ScoreboardScene/next_button", "ScoreboardScene/filmklappe",
              "ScoreboardScene/leaderboard_button"}) {
            keys.push_back(std::string(name) + suffix);
        }
    }
    for (const char* sound : {"ButtonClickSound", "ButtonMoveSound", "ButtonNonMoveSound",
                              "ButtonSwitchSound", "PromptOnSound", "PromptOffSound", "RefreshSound",
                              "GameSuccessSound", "GameErrorSound", "LaserSound", "ReturnSound"}) {
        keys.push_back(std::string("Sound/") + sound);
    }
    return keys;
}

// The list may hold more keys than the game names, but not fewer. Each listed key needs a picture
// or a sound on disk, so a key cannot be listed without being generated.
TEST(GeneratedAssets, EveryKeyTheGameNamesIsListedAndEveryListedKeyHasItsFile) {
    const std::set<std::string> listed = ListedKeys();
    ASSERT_FALSE(listed.empty()) << "no key list in " << kAssets;
    for (const std::string& key : KeysTheGameNames()) EXPECT_TRUE(listed.count(key)) << key;
    for (const std::string& key : listed) {
        EXPECT_TRUE(fs::exists(kAssets / (key + ".png")) || fs::exists(kAssets / (key + ".wav"))) << key;
    }
    EXPECT_TRUE(fs::exists(kAssets / "database.sqlite"));
}

TEST(GeneratedAssets, BoardFacesAndFramesAreSquarePicturesOfFaceSize) {
    std::vector<std::string> keys = Numbered("MainScene/ball_", 12);
    for (const std::string& letter : Letters()) keys.push_back(letter);
    for (const char* key :
         {"MainScene/switch_up_down", "MainScene/switch_left_right", "MainScene/switch_all",
          "MainScene/transform_up_down", "MainScene/transform_left_right", "MainScene/sign-3228713_960_720",
          "MainScene/outter_image_01", "MainScene/outter_image_02", "MainScene/outter_image_02_func",
          "MainScene/button_frame", "MainScene/button_face", "MainScene/prompt_frame",
          "MainScene/prompt_face"}) {
        keys.push_back(key);
    }
    for (const std::string& key : keys) {
        const Picture picture = LoadPng(key);
        EXPECT_EQ(picture.width, 256) << key;
        EXPECT_EQ(picture.height, 256) << key;
    }
}

TEST(GeneratedAssets, EachBallAndEachLetterIsADistinctPicture) {
    // Balls differ in colour and pattern, so far apart; letters share strokes (E and F differ in one).
    const struct {
        std::vector<std::string> keys;
        double minimum;
    } families[] = {{Numbered("MainScene/ball_", 12), 12.0}, {Letters(), 3.0}};
    // Every pair within a family is compared once: 66 pairs of balls and 55 of letters. The
    // minimum is in the units of Difference, where 255 is black against white.
    for (const auto& family : families) {
        std::vector<Picture> pictures;
        for (const std::string& key : family.keys) pictures.push_back(LoadPng(key));
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            for (std::size_t j = i + 1; j < pictures.size(); ++j) {
                EXPECT_GT(Difference(pictures[i], pictures[j]), family.minimum)
                    << family.keys[i] << " looks like " << family.keys[j];
            }
        }
    }
}

TEST(GeneratedAssets, TintedFacesAreDrawnInNeutralLightShades) {
    // The game multiplies these by a colour; any hue of their own would shift the tint.
    std::vector<std::string> keys = Letters();
    keys.push_back("MainScene/button_face");
    keys.push_back("MainScene/prompt_face");
    for (const std::string& key : keys) {
        const Picture p = LoadPng(key);
        int light = 0, opaque = 0;
        for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
            // Faint and half-transparent pixels, such as soft edges, are left out of both counts.
            if (p.rgba[i + 3] < 200) continue;
            ++opaque;
            const int r = p.rgba[i], g = p.rgba[i + 1], b = p.rgba[i + 2];
            // A spread of up to 3 between channels still passes as grey. ASSERT ends the test at
            // the first coloured pixel, where EXPECT could report thousands.
            ASSERT_LE(std::max({std::abs(r - g), std::abs(g - b), std::abs(r - b)}), 3) << key;
            // The channels are nearly equal by now, so red alone can stand for the brightness.
            if (r > 200) ++light;
        }
        // At least one pixel in twenty must be solid, which is more than 3276 of the 65536.
        EXPECT_GT(opaque, 256 * 256 / 20) << key << " has almost nothing to tint";
        EXPECT_GT(light, opaque / 2) << key << " is mostly dark, so tints would look muddy";
    }
}

TEST(GeneratedAssets, SoundsAreSixteenBitPcmAt44100Hz) {
    std::vector<std::string> clips;
    for (const std::string& key : ListedKeys()) {
        // The list does not tell pictures from sounds, so the file found on disk decides.
        if (fs::exists(kAssets / (key + ".wav"))) clips.push_back(key);
    }
    // The game names 11 sounds and 3 pieces of music; fewer clips would mean that the checks below
    // pass over something.
    ASSERT_GE(clips.size(), 14u);
    for (const std::string& key : clips) {
        std::ifstream in(kAssets / (key + ".wav"), std::ios::binary);
        // Expects the plain 44-byte WAV header with nothing between its parts: format at 20,
        // channels at 22, rate at 24, bits per sample at 34, data length at 40.
        std::array<unsigned char, 44> header{};
        in.read(reinterpret_cast<char*>(header.data()), header.size());
        // WAV stores the low byte first, so numbers are put together byte by byte: 0x44 then 0xAC
        // gives 0xAC44, which is 44100.
        auto le16 = [&](int at) { return header[at] | header[at + 1] << 8; };
        auto le32 = [&](int at) { return static_cast<std::uint32_t>(le16(at) | le16(at + 2) << 16); };
        // A file shorter than the header makes the read fail, and the test stops before it judges
        // bytes that were never read.
        ASSERT_TRUE(in) << key;
        EXPECT_EQ(std::string(header.begin(), header.begin() + 4), "RIFF") << key;
        EXPECT_EQ(le16(20), 1) << key << " is not PCM";
        EXPECT_TRUE(le16(22) == 1 || le16(22) == 2) << key;
        EXPECT_EQ(le32(24), 44100u) << key;
        EXPECT_EQ(le16(34), 16) << key;
        const std::uint32_t bytes = le32(40);
        // The stated data length has to reach exactly to the end of the file, so neither a cut-off
        // clip nor trailing data passes.
        EXPECT_EQ(bytes + 44, fs::file_size(kAssets / (key + ".wav"))) << key;
        // Two bytes per sample and channel: 1764000 bytes in stereo are 1764000 / 2 / 2 / 44100 =
        // 10 seconds.
        const double seconds = bytes / 2.0 / le16(22) / 44100.0;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        if (key.rfind("Music/", 0) == 0) {
            EXPECT_GE(seconds, 8.0) << key;
            EXPECT_LE(seconds, 25.0) << key;
        } else {
            EXPECT_LE(seconds, 3.0) << key;
        }
    }
}

// Runs the generator; returns its exit status and what it printed to stderr.
std::pair<int, std::string> RunGenerator(const fs::path& output, const std::string& environment = "") {
    // The error text goes beside the output folder and not into it, so it is no part of the
    // assets; the tests remove it themselves.
    const fs::path errors = output.string() + ".stderr";
    // The setting stands before the program's name, where the shell applies it to this one
    // command. The quotes keep paths with spaces whole.
    const std::string command = environment + " \"" + kGenerator.string() + "\" \"" + output.string() +
                                "\" >/dev/null 2>\"" + errors.string() + "\"";
    // This is the raw status from the system and not always the exit code itself (on Linux an exit
    // code of 1 gives 256), so callers only compare it with 0.
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {status, text};
}

TEST(AssetGenerator, ProducesTheSameBytesOnEveryRun) {
    // The process id keeps test runs that overlap from writing into the same folder.
    const fs::path again = fs::temp_directory_path() / ("gridslide-assets-" + std::to_string(::getpid()));
    fs::remove_all(again);
    ASSERT_EQ(RunGenerator(again).first, 0);
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (!entry.is_regular_file() || entry.path().filename() == ".generated") continue;
        const fs::path twin = again / fs::relative(entry.path(), kAssets);
        // A file that the new run did not produce reads as empty, so it is reported as a
        // difference whenever the original has content.
        std::ifstream a(entry.path(), std::ios::binary), b(twin, std::ios::binary);
        const std::string bytesA((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
        const std::string bytesB((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both binary files on a
        // mismatch.
        EXPECT_TRUE(bytesA == bytesB) << fs::relative(entry.path(), kAssets) << " differs between runs";
    }
    fs::remove_all(again);
    fs::remove(again.string() + ".stderr");
}

TEST(AssetGenerator, MissingFontIsAClearErrorNotACrash) {
    const fs::path output = fs::temp_directory_path() / ("gridslide-nofont-" + std::to_string(::getpid()));
    // The variable points the generator at a font that does not exist, so the failure does not
    // depend on what the machine has installed.
    const auto [status, errors] = RunGenerator(output, "GRIDSLIDE_FONT=/nonexistent/font.ttc");
    EXPECT_NE(status, 0);
    EXPECT_NE(errors.find("font not found: /nonexistent/font.ttc"), std::string::npos) << errors;
    // The message has to name a font package besides the path, so the user learns what to install.
    EXPECT_NE(errors.find("fonts-wqy-microhei"), std::string::npos) << errors;
    fs::remove_all(output);
    fs::remove(output.string() + ".stderr");
}

} // namespace
