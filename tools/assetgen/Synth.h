#pragma once
// Small additive synthesiser: note voices rendered into a mono buffer at 44100 Hz.

#include <cstdint>
#include <vector>

namespace assetgen {

using Samples = std::vector<float>;

float MidiToHz(float midi);
float Seconds(const Samples& s);
int SampleCount(float seconds);

// Deterministic white noise in -1..1.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();

private:
    std::uint32_t state_;
};

// Chamberlin state-variable filter; cutoff may change per sample for sweeps.
class Filter {
public:
    struct Out {
        float low, band, high;
    };
    Out Step(float input, float cutoffHz, float resonance);

private:
    float low_ = 0, band_ = 0;
};

// A buffer that notes are mixed into; a looping track wraps note tails to its start, so the
// clip loops without a click.
class Track {
public:
    Track(float seconds, bool loops);
    void Add(float startSeconds, const Samples& note, float gain = 1);
    // Fades the last `seconds` to silence, so a clip cut short does not end in a click.
    void FadeOut(float seconds);
    // Scales so the loudest sample reaches peak.
    void Normalise(float peak);
    const Samples& Data() const { return data_; }

private:
    Samples data_;
    bool loops_;
};

// Voices: each returns the whole note including its release tail.
Samples Piano(float hz, float holdSeconds, float velocity);
Samples Bell(float hz, float velocity);
Samples Pluck(float hz, float seconds, float brightness, std::uint32_t seed);
Samples Pad(float hz, float holdSeconds, float velocity);
Samples Woodblock(float hz);
Samples Drum(float fromHz, float toHz, float seconds);
// Noise through a band-pass whose centre moves from fromHz to toHz, under an attack/decay envelope.
Samples NoiseSweep(float seconds, float fromHz, float toHz, float resonance, float attack,
                   std::uint32_t seed);
// A sine gliding exponentially from fromHz to toHz with a decaying envelope.
Samples Glide(float seconds, float fromHz, float toHz, float decayPerSecond, float vibratoHz = 0);
// A tone of odd harmonics (a soft square) for buzzers.
Samples Buzz(float hz, float seconds, float decayPerSecond);

} // namespace assetgen
