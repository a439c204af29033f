// Three short music loops of our own: a jaunty ragtime strut, a festive bell tune and a
// pentatonic new-year tune. Each is eight bars that loop seamlessly.
#include "Generators.h"
#include "Synth.h"

#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// Times are in beats from the start of the tune, not seconds; the tunes multiply by their own beat
// length, so a change of tempo leaves the tables alone.
struct Note {
    float beat, beats;
    int midi;
    float velocity = 0.8f;
};

// Note names in an octave, so tunes read like a score: N("E5").
int N(const char* name) {
    // Semitones above C, indexed by letter from A. A and B come out as 9 and 11 because octave
    // numbers change at C.
    static const int steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int semitone = steps[name[0] - 'A'];
    int i = 1;
    if (name[i] == '#') semitone += 1, ++i;
    if (name[i] == 'b') semitone -= 1, ++i;
    // Gives the MIDI number: E5 is 12 * 6 + 4 = 76 and Ab5 is 12 * 6 + 8 = 80. The name must be a
    // capital A to G, at most one sharp or flat, and a single octave digit; nothing checks this.
    return 12 * (name[i] - '0' + 1) + semitone;
}

// The root and fifth feed the bass and the tones feed the accompaniment. The fifth may lie below
// the root, as G2 does under C3, to keep the bass low.
struct Chord {
    float beat, beats;
    int root, fifth;
    std::vector<int> tones;
};

// Sets the track lengths and the number of percussion hits, but the note and chord tables are
// written out for 32 beats. Raising it alone would leave the added bars without a melody.
constexpr int kBars = 8;

// A swung off-beat lands a little late, which is what makes the strut strut.
float Swing(float beat, float lateness) {
    const float whole = std::floor(beat), part = beat - whole;
    // Stretches the first half of the beat and squeezes the second, so whole beats stay put and
    // the order of notes is kept while lateness lies between 0 and 1. With 0.62, beat 2.5 moves to
    // 2.62 and 2.75 to 2.81.
    const float moved =
        part < 0.5f ? part * (lateness / 0.5f) : lateness + (part - 0.5f) * ((1 - lateness) / 0.5f);
    return whole + moved;
}

Samples Ragtime() {
    const float beat = 60.0f / 126;
    // At 126 beats a minute the 32 beats last about 15.2 seconds.
    Track track(kBars * 4 * beat, true);
    const std::vector<Note> melody = {
        {0, .5f, N("E5")},     {.5f, .5f, N("G5")},      {1, .5f, N("A5")},        {1.5f, 1, N("G5"), .9f},
        {2.5f, .5f, N("E5")},  {3, .5f, N("C5")},        {3.5f, .5f, N("D5")},     {4, .5f, N("E5")},
        {4.5f, .5f, N("G5")},  {5, .5f, N("A5")},        {5.5f, 1, N("C#6"), .9f}, {6.5f, .5f, N("A5")},
        {7, .5f, N("G5")},     {7.5f, .5f, N("E5")},     {8, .5f, N("F#5")},       {8.5f, .5f, N("A5")},
        {9, 1, N("D6"), .9f},  {10, .5f, N("C6")},       {10.5f, .5f, N("A5")},    {11, .5f, N("F#5")},
        {11.5f, .5f, N("A5")}, {12, 1.5f, N("G5"), .9f}, {13.5f, .5f, N("F5")},    {14, .5f, N("D5")},
        {14.5f, .5f, N("B4")}, {15, 1, N("G4")},         {16, .5f, N("E5")},       {16.5f, .5f, N("G5")},
        {17, .5f, N("C6")},    {17.5f, 1, N("E6"), .9f}, {18.5f, .5f, N("D6")},    {19, .5f, N("C6")},
        {19.5f, .5f, N("G5")}, {20, .5f, N("G#5")},      {20.5f, .5f, N("B5")},    {21, 1, N("E6"), .9f},
        {22, .5f, N("D6")},    {22.5f, .5f, N("B5")},    {23, 1, N("G#5")},        {24, .5f, N("A5")},
        {24.5f, .5f, N("C6")}, {25, 1, N("F6"), .9f},    {26, .5f, N("Ab5")},      {26.5f, .5f, N("C6")},
        {27, 1, N("F5")},      {28, 1, N("E5"), .9f},    {29, .5f, N("C5")},       {29.5f, .5f, N("E5")},
        {30, .5f, N("D5")},    {30.5f, .5f, N("F5")},    {31, .5f, N("B4")},       {31.5f, .5f, N("D5")},
    };
    const std::vector<Chord> chords = {
        {0, 4, N("C3"), N("G2"), {N("E3"), N("G3"), N("C4")}},
        {4, 4, N("A2"), N("E2"), {N("E3"), N("G3"), N("C#4")}},
        {8, 4, N("D3"), N("A2"), {N("F#3"), N("A3"), N("C4")}},
        {12, 4, N("G2"), N("D3"), {N("F3"), N("B3"), N("D4")}},
        {16, 4, N("C3"), N("G2"), {N("E3"), N("G3"), N("C4")}},
        {20, 4, N("E2"), N("B2"), {N("G#3"), N("B3"), N("D4")}},
        {24, 2, N("F2"), N("C3"), {N("A3"), N("C4"), N("F4")}},
        {26, 2, N("F2"), N("C3"), {N("Ab3"), N("C4"), N("F4")}},
        {28, 2, N("C3"), N("G2"), {N("E3"), N("G3"), N("C4")}},
        {30, 2, N("G2"), N("D3"), {N("F3"), N("B3"), N("D4")}},
    };
    for (const Note& n : melody) {
        // Swing moves the start alone. Lengths come from the written beats, cut to 90 percent so
        // that repeated notes stay apart.
        track.Add(Swing(n.beat, 0.62f) * beat, Piano(MidiToHz(n.midi), n.beats * beat * 0.9f, n.velocity));
    }
    // Stride left hand: bass on the strong beats, chord on the off beats.
    for (const Chord& c : chords) {
        for (float b = 0; b < c.beats; b += 1) {
            const float at = (c.beat + b) * beat;
            // Counts from the start of the chord, so a chord has to begin on an even beat for the
            // bass to land on beats one and three.
            if (static_cast<int>(b) % 2 == 0) {
                // Uses the position in the bar, not in the chord: the root sounds on beat one and
                // the fifth on beat three. A chord that starts in mid-bar, such as the one at beat
                // 26, therefore gets its fifth and not its root.
                const int bass = (static_cast<int>(c.beat + b) % 4 == 0) ? c.root : c.fifth;
                track.Add(at, Piano(MidiToHz(bass), beat * 0.7f, 0.85f));
            } else {
                for (int tone : c.tones) track.Add(at, Piano(MidiToHz(tone), beat * 0.4f, 0.45f));
            }
        }
    }
    // Must come after the last Add, since the peak is not known until the overlapping notes have
    // been summed.
    track.Normalise(0.8f);
    return track.Data();
}

Samples Festive() {
    const float beat = 60.0f / 132;
    Track track(kBars * 4 * beat, true);
    const std::vector<Note> melody = {
        {0, .5f, N("B5")},     {.5f, .5f, N("D6")},    {1, 1, N("G6")},       {2, .5f, N("F#6")},
        {2.5f, .5f, N("E6")},  {3, 1, N("D6")},        {4, .5f, N("E6")},     {4.5f, .5f, N("G6")},
        {5, .5f, N("E6")},     {5.5f, .5f, N("C6")},   {6, 1, N("E6")},       {7, 1, N("D6")},
        {8, .5f, N("C6")},     {8.5f, .5f, N("B5")},   {9, 1, N("A5")},       {10, .5f, N("D6")},
        {10.5f, .5f, N("C6")}, {11, 1, N("A5")},       {12, 1.5f, N("B5")},   {13.5f, .5f, N("A5")},
        {14, 2, N("G5")},      {16, .5f, N("D6")},     {16.5f, .5f, N("D6")}, {17, 1, N("D6")},
        {18, .5f, N("E6")},    {18.5f, .5f, N("F#6")}, {19, 1, N("G6")},      {20, .5f, N("G6")},
        {20.5f, .5f, N("E6")}, {21, 1, N("C6")},       {22, .5f, N("E6")},    {22.5f, .5f, N("D6")},
        {23, 1, N("C6")},      {24, .5f, N("A5")},     {24.5f, .5f, N("B5")}, {25, .5f, N("C6")},
        {25.5f, .5f, N("D6")}, {26, 1, N("F#6")},      {27, 1, N("A6")},      {28, 1.5f, N("G6")},
        {29.5f, .5f, N("D6")}, {30, 1, N("B5")},
    };
    const std::vector<Chord> chords = {
        {0, 4, N("G2"), N("D3"), {N("G3"), N("B3"), N("D4")}},
        {4, 4, N("C3"), N("G2"), {N("G3"), N("C4"), N("E4")}},
        {8, 2, N("A2"), N("E3"), {N("A3"), N("C4"), N("E4")}},
        {10, 2, N("D3"), N("A2"), {N("F#3"), N("A3"), N("D4")}},
        {12, 4, N("G2"), N("D3"), {N("G3"), N("B3"), N("D4")}},
        {16, 4, N("G2"), N("D3"), {N("G3"), N("B3"), N("D4")}},
        {20, 4, N("C3"), N("G2"), {N("G3"), N("C4"), N("E4")}},
        {24, 4, N("D3"), N("A2"), {N("F#3"), N("A3"), N("C4")}},
        {28, 4, N("G2"), N("D3"), {N("G3"), N("B3"), N("D4")}},
    };
    for (const Note& n : melody) {
        track.Add(n.beat * beat, Bell(MidiToHz(n.midi), n.velocity));
        // A quiet bell an octave lower, at 30 percent of the velocity, gives the high tune some
        // body.
        track.Add(n.beat * beat, Bell(MidiToHz(n.midi - 12), n.velocity * 0.3f));
    }
    for (const Chord& c : chords) {
        for (int tone : c.tones) track.Add(c.beat * beat, Pad(MidiToHz(tone), c.beats * beat * 0.95f, 0.5f));
        // Steps by two beats, so a four-beat chord plays root then fifth and a two-beat chord
        // plays the root alone.
        for (float b = 0; b < c.beats; b += 2) {
            track.Add((c.beat + b) * beat,
                      Pluck(MidiToHz(b == 0 ? c.root : c.fifth), beat * 1.9f, 0.3f,
                            static_cast<std::uint32_t>(c.beat * 10 + b + 1)),
                      0.9f);
        }
    }
    // Sleigh bells on every eighth, leaning on beats two and four.
    for (int eighth = 0; eighth < kBars * 8; ++eighth) {
        // An eighth is half a beat, so 2 and 6 in a bar's eight fall on its second and fourth
        // beats.
        const bool backbeat = eighth % 4 == 2;
        // Adding the index gives the 64 hits different seeds, where a fixed number would give them
        // all the same one.
        track.Add(eighth * 0.5f * beat, NoiseSweep(0.09f, 9000, 7000, 4, 0.004f, 100 + eighth),
                  backbeat ? 0.5f : 0.22f);
    }
    track.Normalise(0.8f);
    return track.Data();
}

Samples Pentatonic() {
    const float beat = 60.0f / 124;
    Track track(kBars * 4 * beat, true);
    const std::vector<Note> melody = {
        {0, .5f, N("E5")},     {.5f, .5f, N("G5")},   {1, .5f, N("A5")},     {1.5f, .5f, N("G5")},
        {2, .5f, N("E5")},     {2.5f, .5f, N("D5")},  {3, 1, N("C5")},       {4, .5f, N("D5")},
        {4.5f, .5f, N("E5")},  {5, 1, N("G5")},       {6, .5f, N("A5")},     {6.5f, .5f, N("C6")},
        {7, 1, N("A5")},       {8, .5f, N("G5")},     {8.5f, .5f, N("A5")},  {9, .5f, N("C6")},
        {9.5f, .5f, N("D6")},  {10, 1, N("E6")},      {11, .5f, N("D6")},    {11.5f, .5f, N("C6")},
        {12, 1.5f, N("A5")},   {13.5f, .5f, N("G5")}, {14, 2, N("E5")},      {16, .5f, N("G5")},
        {16.5f, .5f, N("E5")}, {17, .5f, N("G5")},    {17.5f, .5f, N("A5")}, {18, 1, N("C6")},
        {19, .5f, N("A5")},    {19.5f, .5f, N("G5")}, {20, .5f, N("E5")},    {20.5f, .5f, N("G5")},
        {21, 1, N("D5")},      {22, .5f, N("E5")},    {22.5f, .5f, N("D5")}, {23, 1, N("C5")},
        {24, .5f, N("A4")},    {24.5f, .5f, N("C5")}, {25, .5f, N("D5")},    {25.5f, .5f, N("E5")},
        {26, 1, N("G5")},      {27, .5f, N("A5")},    {27.5f, .5f, N("G5")}, {28, .5f, N("E5")},
        {28.5f, .5f, N("D5")}, {29, 1.5f, N("C5")},   {30.5f, .5f, N("D5")}, {31, 1, N("C5")},
    };
    // One counter runs through the melody and then the bass, so the seeds repeat from run to run.
    // Adding or removing a melody note shifts the seeds of the plucks after it.
    std::uint32_t seed = 1;
    for (const Note& n : melody) {
        const float at = n.beat * beat;
        // The extra 0.6 seconds lets a string ring on into the following notes; for the last note,
        // which fills beat 31, it reaches past the end of the 32 beats.
        track.Add(at, Pluck(MidiToHz(n.midi), n.beats * beat + 0.6f, 0.8f, seed++), n.velocity);
        // A quieter pluck an octave up, like a second string, gives the melody its shimmer.
        track.Add(at, Pluck(MidiToHz(n.midi + 12), n.beats * beat + 0.3f, 0.6f, seed++), n.velocity * 0.25f);
    }
    for (int b = 0; b < kBars * 4; ++b) {
        const float at = b * beat;
        // Bass and woodblock alternate from beat to beat, between C3 and G2 and between a low and
        // a high knock, with the first beat of the bar louder.
        track.Add(at, Pluck(MidiToHz(b % 2 == 0 ? N("C3") : N("G2")), beat * 0.95f, 0.4f, seed++), 0.8f);
        track.Add(at, Woodblock(b % 2 == 0 ? 820.0f : 1040.0f), b % 4 == 0 ? 0.5f : 0.3f);
        // The drum plays on beats one and three, harder on one.
        if (b % 2 == 0) track.Add(at, Drum(140, 65, 0.35f), b % 4 == 0 ? 0.8f : 0.5f);
        // A faint, higher knock halfway through the beat keeps the eighths moving.
        track.Add(at + beat * 0.5f, Woodblock(1240), 0.18f);
    }
    // A crash at the top of each half of the tune.
    for (int bar : {0, 4})
        track.Add(bar * 4 * beat, NoiseSweep(0.9f, 6000, 3500, 0.8f, 0.003f, 900 + bar), 0.5f);
    track.Normalise(0.8f);
    return track.Data();
}

} // namespace

// Hands the tunes over as functions for the sink to call. Their notes and seeds are fixed in the
// code, so they take no arguments.
void GenerateMusic(AssetSink& sink) {
    sink.Wav("Music/Darktown_Strutters_Ball", 1, Ragtime);
    sink.Wav("Music/xmas", 1, Festive);
    sink.Wav("Music/chinese_new_year", 1, Pentatonic);
}

} // namespace assetgen
