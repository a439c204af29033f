// Sound effects, one clip per sound object of the scenes (Sound/<object name>.wav).
#include "Generators.h"
#include "Synth.h"

#include <functional>
#include <string>

namespace assetgen {

namespace {

// The fade comes before the normalising, so the peak is set on what remains after the fade.
Samples Finish(Track& track, float peak) {
    track.FadeOut(0.03f);
    track.Normalise(peak);
    return track.Data();
}

Samples Click() {
    Track t(0.08f, false);
    t.Add(0, Glide(0.06f, 2400, 1500, 70));
    t.Add(0, NoiseSweep(0.02f, 6000, 3000, 1.2f, 0.001f, 7), 0.5f);
    return Finish(t, 0.6f);
}

Samples Return() {
    Track t(0.14f, false);
    t.Add(0, Glide(0.12f, 900, 420, 30));
    t.Add(0, NoiseSweep(0.02f, 4000, 2000, 1.2f, 0.001f, 8), 0.3f);
    return Finish(t, 0.6f);
}

Samples Move() {
    // A tile sliding on felt, then settling into its cell.
    Track t(0.2f, false);
    t.Add(0, NoiseSweep(0.13f, 900, 2600, 2.0f, 0.03f, 11), 0.8f);
    // Starts at 0.1 s while the 0.13 s sweep is still sounding, so the two overlap instead of
    // leaving a gap.
    t.Add(0.1f, Drum(260, 150, 0.09f), 0.7f);
    return Finish(t, 0.7f);
}

Samples Refusal() {
    Track t(0.3f, false);
    t.Add(0, Buzz(146.8f, 0.11f, 8));
    // A semitone below the first buzz, after a pause of 0.03 s.
    t.Add(0.14f, Buzz(138.6f, 0.14f, 8));
    return Finish(t, 0.6f);
}

Samples SwitchSwish() {
    Track t(0.36f, false);
    t.Add(0, NoiseSweep(0.32f, 500, 5000, 3.0f, 0.12f, 21));
    t.Add(0.02f, Glide(0.14f, MidiToHz(76), MidiToHz(83), 12), 0.35f);
    // Starts at 0.16 s, exactly when the upward glide ends, and brings the seven semitones back
    // down.
    t.Add(0.16f, Glide(0.16f, MidiToHz(83), MidiToHz(76), 12), 0.35f);
    return Finish(t, 0.7f);
}

Samples Chime(bool rising) {
    const float notes[] = {84, 88, 91};
    Track t(1.0f, false);
    // Reading the notes from the end turns the rising chime into the falling one with the same
    // timing: 91, 88, 84 at 0, 0.075 and 0.15 s.
    for (int i = 0; i < 3; ++i) t.Add(i * 0.075f, Bell(MidiToHz(notes[rising ? i : 2 - i]), 0.8f));
    return Finish(t, 0.6f);
}

Samples Refresh() {
    Track t(0.9f, false);
    t.Add(0, NoiseSweep(0.35f, 3000, 400, 2.5f, 0.05f, 31), 0.9f);
    // Four bells climb in whole tones from 91 to 97; the last starts at 0.33 s.
    for (int i = 0; i < 4; ++i) t.Add(0.18f + i * 0.05f, Bell(MidiToHz(91 + i * 2), 0.5f), 0.5f);
    return Finish(t, 0.7f);
}

Samples Fanfare() {
    // A rising arpeggio into a held major chord.
    Track t(2.0f, false);
    const float arpeggio[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) t.Add(i * 0.12f, Piano(MidiToHz(arpeggio[i]), 0.1f, 0.9f));
    // The chord enters at 0.36 s, the next step of the 0.12 s arpeggio, and repeats its notes with
    // the upper octave added.
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) {
        t.Add(0.36f, Piano(MidiToHz(n), 0.9f, 0.8f));
        t.Add(0.36f, Pad(MidiToHz(n), 0.9f, 0.6f));
    }
    t.Add(0.36f, Bell(MidiToHz(96), 0.6f), 0.5f);
    t.Add(0.36f, Drum(180, 60, 0.4f), 0.6f);
    return Finish(t, 0.85f);
}

Samples ErrorBuzz() {
    // Two falling, slightly sour notes: "uh-oh".
    Track t(0.9f, false);
    t.Add(0, Buzz(MidiToHz(55), 0.3f, 3));
    // A copy 1.2 percent sharp beats against the first, at roughly 196 and 198 Hz, which gives the
    // sour sound.
    t.Add(0, Buzz(MidiToHz(55) * 1.012f, 0.3f, 3), 0.6f);
    t.Add(0.32f, Buzz(MidiToHz(50), 0.5f, 4));
    t.Add(0.32f, Buzz(MidiToHz(50) * 1.012f, 0.5f, 4), 0.6f);
    return Finish(t, 0.75f);
}

Samples Laser() {
    Track t(0.5f, false);
    t.Add(0, Glide(0.45f, 2200, 260, 5, 18));
    // A quieter second sweep starts half as high again and slightly later.
    t.Add(0.05f, Glide(0.35f, 3300, 500, 8, 22), 0.4f);
    return Finish(t, 0.6f);
}

} // namespace

// The table holds functions without arguments, so Chime is wrapped in a lambda for each direction.
// The names become part of the asset keys and must match the scenes' sound objects.
void GenerateSounds(AssetSink& sink) {
    const struct {
        const char* name;
        std::function<Samples()> make;
    } sounds[] = {
        {"ButtonClickSound", Click},
        {"ReturnSound", Return},
        {"ButtonMoveSound", Move},
        {"ButtonNonMoveSound", Refusal},
        {"ButtonSwitchSound", SwitchSwish},
        {"PromptOnSound", [] { return Chime(true); }},
        {"PromptOffSound", [] { return Chime(false); }},
        {"RefreshSound", Refresh},
        {"GameSuccessSound", Fanfare},
        {"GameErrorSound", ErrorBuzz},
        {"LaserSound", Laser},
    };
    for (const auto& sound : sounds) sink.Wav(std::string("Sound/") + sound.name, 1, sound.make);
}

} // namespace assetgen
