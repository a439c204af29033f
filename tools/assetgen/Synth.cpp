/*
 * Renders notes as mono float buffers and mixes them into clips. Each voice function sizes its
 * buffer with SampleCount, then fills it one sample at a time from decaying sines, phase-stepped
 * sines or filtered noise, shaped by envelopes over the time t = i / kRate. Oscillators, filters
 * and noise sources are locals of the voice that uses them, so equal arguments give equal samples.
 * Finished notes go to Track::Add, which sums them; Normalise and FadeOut work on what has been
 * mixed so far, so they belong after the last Add.
 */
#include "Synth.h"

#include "AssetSink.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(kSampleRate);

// Short fade-in that removes the click of a note starting at full amplitude.
float Attack(float t, float seconds) {
    // The division runs only while t < seconds, so with t counted up from 0 a zero length returns
    // full level instead of dividing by zero.
    return t < seconds ? t / seconds : 1.0f;
}

// A decaying sine stepped by rotation instead of calling sin and exp for every sample.
class DampedPartial {
public:
    // The state is a point (re, im) at radius amplitude and angle phase. Each sample turns it by 2
    // pi hz / kRate and shrinks it by damping_, so im_ traces the decaying sine. A decay of 0
    // gives damping_ = 1 and a steady tone.
    DampedPartial(double hz, double decayPerSecond, double amplitude, double phase = 0)
        : stepCos_(std::cos(2 * std::numbers::pi * hz / kRate)),
          stepSin_(std::sin(2 * std::numbers::pi * hz / kRate)), damping_(std::exp(-decayPerSecond / kRate)),
          re_(amplitude * std::cos(phase)), im_(amplitude * std::sin(phase)) {}
    float Next() {
        // Read before the step, so the first sample is amplitude * sin(phase), which is 0 for the
        // default phase.
        const float out = static_cast<float>(im_);
        // Held in a local because the im_ update below still needs the old re_.
        const double re = (re_ * stepCos_ - im_ * stepSin_) * damping_;
        im_ = (re_ * stepSin_ + im_ * stepCos_) * damping_;
        re_ = re;
        return out;
    }

private:
    double stepCos_, stepSin_, damping_, re_, im_;
};

} // namespace

float MidiToHz(float midi) {
    // Note 69 is 440 Hz and every 12 notes double it: 81 gives 440 * 2^(12/12) = 880.
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}
float Seconds(const Samples& s) {
    return static_cast<float>(s.size()) / kRate;
}
int SampleCount(float seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

float NoiseSource::Next() {
    // Xorshift maps zero to zero for ever, which is why the constructor replaces a zero seed with
    // 1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits fit a float exactly. Dividing 0..16777215 by 8388608 gives 0 to just under
    // 2, so the result runs from -1 to just under 1.
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x800000) - 1.0f;
}

Filter::Out Filter::Step(float input, float cutoffHz, float resonance) {
    // At a sixth of the sample rate the sine is sin(pi / 6) = 0.5, so f stops at 1 however high a
    // sweep asks the cutoff to go.
    const float f = 2 * std::sin(std::numbers::pi_v<float> * std::min(cutoffHz, kRate / 6) / kRate);
    const float q = 1 / std::max(resonance, 0.5f);
    // The order matters: low_ moves by the old band_, high is taken from the new low_, and band_
    // then absorbs high. Both fields carry over to the next sample, so one Filter serves one
    // signal.
    low_ += f * band_;
    const float high = input - low_ - q * band_;
    band_ += f * high;
    return {low_, band_, high};
}

Track::Track(float seconds, bool loops) : data_(SampleCount(seconds), 0.0f), loops_(loops) {}

// Overlapping notes simply sum, so the mix can pass 1 until Normalise scales it. startSeconds is
// expected to be zero or more, as a negative position stays negative through the modulo.
void Track::Add(float startSeconds, const Samples& note, float gain) {
    const long start = SampleCount(startSeconds);
    const long size = static_cast<long>(data_.size());
    for (std::size_t i = 0; i < note.size(); ++i) {
        long at = start + static_cast<long>(i);
        if (loops_) {
            // In a loop of 441000 samples, a note sample due at 441100 lands at 100. A tail longer
            // than the clip goes round more than once.
            at %= size;
        } else if (at >= size) {
            break;
        }
        data_[at] += note[i] * gain;
    }
}

void Track::FadeOut(float seconds) {
    const std::size_t n = std::min(data_.size(), static_cast<std::size_t>(SampleCount(seconds)));
    // Walks back from the end: with n = 4 the last sample is multiplied by 0 and those before it
    // by 0.25, 0.5 and 0.75. n is capped at the buffer size, and for n = 0 the loop never divides.
    for (std::size_t i = 0; i < n; ++i) data_[data_.size() - 1 - i] *= static_cast<float>(i) / n;
}

void Track::Normalise(float peak) {
    float loudest = 0;
    for (float s : data_) loudest = std::max(loudest, std::abs(s));
    // An empty or silent track has no peak to scale from, and dividing by it would fill the data
    // with NaN.
    if (loudest <= 0) return;
    for (float& s : data_) s *= peak / loudest;
}

Samples Piano(float hz, float holdSeconds, float velocity) {
    // The extra 0.35 s holds the release, which falls to e^(-14 * 0.35), under 1 percent, by the
    // end of the buffer.
    const float length = holdSeconds + 0.35f;
    Samples out(SampleCount(length));
    NoiseSource hammer(static_cast<std::uint32_t>(hz * 131));
    std::vector<DampedPartial> partials;
    for (int k = 1; k <= 7; ++k) {
        // Slightly stretched partials, the higher ones fading sooner.
        const float partial = hz * k * (1 + 0.0004f * k * k);
        // A partial above half the sample rate would fold back as a wrong, lower pitch. Partials
        // rise with k, so the first one over the limit ends the loop.
        if (partial > kRate / 2.2f) break;
        partials.emplace_back(partial, 2.0 + 1.6 * k, 1.0 / std::pow(static_cast<double>(k), 1.2));
    }
    const float releaseStep = std::exp(-14.0f / kRate);
    float release = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0;
        for (DampedPartial& p : partials) v += p.Next();
        // One multiplication per sample after the hold gives an exponential fall without calling
        // exp each time.
        if (t > holdSeconds) release *= releaseStep;
        // The knock fades out over 10 ms and is added outside Attack, so the fade-in of the tone
        // does not swallow it.
        const float knock = t < 0.01f ? hammer.Next() * (1 - t / 0.01f) * 0.15f : 0.0f;
        out[i] = (v * Attack(t, 0.004f) + knock) * release * velocity * 0.4f;
    }
    return out;
}

Samples Bell(float hz, float velocity) {
    const float ratios[] = {1.0f, 2.0f, 3.01f, 4.17f, 5.43f, 6.8f};
    const float amps[] = {1.0f, 0.6f, 0.35f, 0.25f, 0.18f, 0.1f};
    const float decays[] = {2.0f, 3.0f, 4.5f, 6.0f, 8.0f, 10.0f};
    std::vector<DampedPartial> partials;
    for (int k = 0; k < 6; ++k) {
        // From the third ratio on, the partials are not whole multiples of hz, which gives the
        // metallic colour. Higher ones also decay faster, leaving the fundamental to ring last.
        if (hz * ratios[k] < kRate / 2.2f) partials.emplace_back(hz * ratios[k], decays[k], amps[k]);
    }
    Samples out(SampleCount(1.6f));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0;
        for (DampedPartial& p : partials) v += p.Next();
        out[i] = v * Attack(t, 0.002f) * velocity * 0.35f;
    }
    return out;
}

Samples Pluck(float hz, float seconds, float brightness, std::uint32_t seed) {
    // Karplus-Strong: a noise burst circulating in a delay line the length of one period.
    const int period = std::max(2, static_cast<int>(std::lround(kRate / hz)));
    std::vector<float> line(period);
    NoiseSource noise(seed);
    Filter shape;
    for (float& s : line) s = shape.Step(noise.Next(), 1500 + 6000 * brightness, 0.7f).low;
    Samples out(SampleCount(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t at = i % period, next = (i + 1) % period;
        const float s = line[at];
        // Averaging two neighbours dulls high frequencies faster than low ones on every pass, and
        // 0.996 makes the whole string die away.
        line[at] = 0.996f * 0.5f * (s + line[next]);
        const float t = static_cast<float>(i) / kRate;
        const float tail = t > seconds - 0.05f ? (seconds - t) / 0.05f : 1.0f;
        out[i] = s * tail * 0.6f;
    }
    return out;
}

Samples Pad(float hz, float holdSeconds, float velocity) {
    const float length = holdSeconds + 0.3f;
    Samples out(SampleCount(length));
    std::vector<DampedPartial> partials;
    for (int k = 1; k <= 5; k += 2) partials.emplace_back(hz * k, 0, 1.0 / (k * k), 0.3 * k);
    // With no decay the partials hold their level until the release. This detuned copy beats
    // slowly against the fundamental, about 1.3 times a second at 440 Hz.
    partials.emplace_back(hz * 1.003, 0, 0.3);
    const float releaseStep = std::exp(-10.0f / kRate);
    float release = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0;
        for (DampedPartial& p : partials) v += p.Next();
        if (t > holdSeconds) release *= releaseStep;
        out[i] = v * Attack(t, 0.08f) * release * velocity * 0.25f;
    }
    return out;
}

Samples Woodblock(float hz) {
    Samples out(SampleCount(0.12f));
    NoiseSource noise(static_cast<std::uint32_t>(hz));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float body = std::sin(kTwoPi * hz * t) + 0.4f * std::sin(kTwoPi * hz * 2.7f * t);
        // The noise drops to e^-3 within 10 ms while the body takes about 67 ms, so it is heard
        // only as the strike.
        out[i] = (body * std::exp(-t * 45) + noise.Next() * std::exp(-t * 300) * 0.3f) * 0.5f;
    }
    return out;
}

Samples Drum(float fromHz, float toHz, float seconds) {
    Samples out(SampleCount(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float hz = toHz + (fromHz - toHz) * std::exp(-t * 30);
        // The phase is accumulated because hz changes: sin(kTwoPi * hz * t) would apply the
        // current pitch to all the time already passed.
        phase += kTwoPi * hz / kRate;
        out[i] = std::sin(phase) * std::exp(-t * 7) * Attack(t, 0.002f) * 0.8f;
    }
    return out;
}

Samples NoiseSweep(float seconds, float fromHz, float toHz, float resonance, float attack,
                   std::uint32_t seed) {
    Samples out(SampleCount(seconds));
    NoiseSource noise(seed);
    Filter filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float u = t / seconds;
        // Moves by equal ratios, not equal steps: from 200 to 3200 Hz it passes 800 at half time.
        // Both ends must be above zero.
        const float cutoff = fromHz * std::pow(toHz / fromHz, u);
        // A linear rise, then a squared fall: with attack 0.1 and seconds 0.5, t = 0.3 gives (1 -
        // 0.2 / 0.4)^2 = 0.25. An attack of 0 starts at full level.
        const float env = t < attack ? t / attack : std::pow(1 - (t - attack) / (seconds - attack), 2.0f);
        out[i] = filter.Step(noise.Next(), cutoff, resonance).band * env * 0.8f;
    }
    return out;
}

Samples Glide(float seconds, float fromHz, float toHz, float decayPerSecond, float vibratoHz) {
    Samples out(SampleCount(seconds));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float hz = fromHz * std::pow(toHz / fromHz, t / seconds);
        if (vibratoHz > 0) hz *= 1 + 0.03f * std::sin(kTwoPi * vibratoHz * t);
        phase += kTwoPi * hz / kRate;
        // The exponential decay never reaches zero by itself, so the last 10 ms are ramped down to
        // avoid a click.
        const float tail = t > seconds - 0.01f ? (seconds - t) / 0.01f : 1.0f;
        out[i] = std::sin(phase) * std::exp(-t * decayPerSecond) * Attack(t, 0.003f) * tail * 0.7f;
    }
    return out;
}

Samples Buzz(float hz, float seconds, float decayPerSecond) {
    Samples out(SampleCount(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0;
        // The first five terms of the square wave series, 1, 1/3, 1/5, 1/7 and 1/9; stopping there
        // keeps the edges soft. The pitch is constant, so the phase can come straight from t.
        for (int k = 1; k <= 9; k += 2) v += std::sin(kTwoPi * hz * k * t) / k;
        const float tail = t > seconds - 0.02f ? (seconds - t) / 0.02f : 1.0f;
        out[i] = v * std::exp(-t * decayPerSecond) * Attack(t, 0.004f) * tail * 0.5f;
    }
    return out;
}

} // namespace assetgen
