// Synthesised sounds: a short music loop and the click, laugh and open-box clips.
#include <algorithm>
#include <cmath>

#include "tools/artgen/Art.h"

namespace artgen {

namespace {

// Builds four short clips as 16-bit samples. Each synthesiser adds into a buffer of doubles at
// kRate, where sums may pass 1, and hands it to ToPcm last, so the clip is levelled as a whole.
// Music places its pitched parts through Note and lets their tails wrap round; the other clips
// write their samples directly. SoundJobs pairs names with functions, so nothing is synthesised
// until a caller runs an entry.
constexpr double kRate = kSampleRate;

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz.
double Midi(double n) {
    return 440.0 * std::pow(2.0, (n - 69) / 12.0);
}

std::vector<int16_t> ToPcm(const std::vector<double>& v, double gain) {
    // The tiny floor avoids a division by zero for a silent buffer. Otherwise the loudest sample
    // lands on gain: 0.7 becomes 22400.
    double peak = 1e-9;
    for (double x : v) peak = std::max(peak, std::abs(x));
    std::vector<int16_t> out(v.size());
    double k = gain / peak;
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(v[i] * k, -1.0, 1.0) * 32000));
    return out;
}

// A plucked or bell-like note added into the buffer (wrapping for loops).
void Note(std::vector<double>& buf, double start, double dur, double freq, double amp, int wave,
          bool wrap) {
    size_t n0 = size_t(start * kRate), len = size_t(dur * kRate);
    for (size_t i = 0; i < len; ++i) {
        double t = i / kRate;
        // A 10 ms rise avoids a click at the start, then the level decays; wave 2 decays more
        // slowly and so sings longer.
        double env = std::min(1.0, t / 0.01) * std::exp(-t * (wave == 2 ? 2.2 : 4.0));
        // The exponential has not reached zero by dur, so the last 30 ms are faded out.
        if (t > dur - 0.03) env *= std::max(0.0, (dur - t) / 0.03);
        double ph = 2 * M_PI * freq * t;
        double s;
        switch (wave) {
            case 0:
                s = std::sin(ph) + 0.3 * std::sin(2 * ph) * std::exp(-t * 6);
                break;  // soft pluck
            case 1:
                s = 2 / M_PI * std::asin(std::sin(ph));
                break;  // triangle bass
            default:
                // The wobble is added to the phase and scaled by freq, which bends the pitch by up
                // to 2.2 percent (0.004 * 5.5) at any note.
                s = std::sin(ph + 0.004 * std::sin(2 * M_PI * 5.5 * t) * freq);
                break;  // melody
        }
        size_t idx = n0 + i;
        if (idx >= buf.size()) {
            if (!wrap) break;
            // A tail running past the end lands on the start, where the next pass of the loop
            // would hear it.
            idx %= buf.size();
        }
        buf[idx] += s * env * amp;
    }
}

std::vector<int16_t> Music() {
    // 8 bars at 120 bpm: 16 s, a seamless loop.
    const double beat = 0.5, bar = 4 * beat, total = 8 * bar;
    std::vector<double> buf(size_t(total * kRate), 0.0);
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};  // C Am F G
    // One row per bar, eight steps of 0.25 s; 0 is a rest.
    const int melody[8][8] = {{76, 74, 72, 74, 76, 76, 76, 0},  {74, 74, 74, 0, 76, 79, 79, 0},
                              {76, 74, 72, 74, 76, 76, 76, 76}, {74, 74, 76, 74, 72, 0, 0, 0},
                              {79, 0, 76, 79, 81, 79, 76, 0},   {72, 74, 76, 0, 74, 72, 71, 0},
                              {72, 76, 79, 76, 77, 76, 74, 72}, {74, 0, 71, 74, 72, 0, 0, 0}};
    for (int b = 0; b < 8; ++b) {
        const int* ch = chords[b % 4];
        double t0 = b * bar;
        Note(buf, t0, bar, Midi(ch[0] - 24), 0.35, 1, true);
        Note(buf, t0 + 2 * beat, 2 * beat, Midi(ch[0] - 12), 0.2, 1, true);
        // Cycles the three chord notes, an octave up from the fifth step: 60 64 67 60 76 79 72 76
        // in the first bar.
        for (int s = 0; s < 8; ++s)
            Note(buf, t0 + s * beat / 2, beat, Midi(ch[s % 3] + (s >= 4 ? 12 : 0)), 0.12, 0, true);
        for (int s = 0; s < 8; ++s)
            if (melody[b][s])
                Note(buf, t0 + s * beat / 2, beat * 0.9, Midi(melody[b][s]), 0.22, 2, true);
    }
    // Soft shaker on the off-beats from a seeded noise source.
    Rng r("music");
    for (int i = 0; i < 32; ++i) {
        size_t n0 = size_t((i * beat + beat / 2) * kRate);
        for (size_t j = 0; j < size_t(0.05 * kRate); ++j) {
            double env = std::exp(-double(j) / (0.012 * kRate));
            buf[(n0 + j) % buf.size()] += (r.Uniform(-1, 1)) * env * 0.05;
        }
    }
    return ToPcm(buf, 0.7);
}

std::vector<int16_t> Click() {
    std::vector<double> buf(size_t(0.07 * kRate));
    double ph = 0;
    for (size_t i = 0; i < buf.size(); ++i) {
        double t = i / kRate;
        double f = 1500 - 9000 * t;
        // The pitch slides from 1500 to about 870 Hz, so the phase is summed sample by sample.
        ph += 2 * M_PI * f / kRate;
        buf[i] = std::sin(ph) * std::exp(-t * 60) * std::min(1.0, t / 0.002);
    }
    return ToPcm(buf, 0.6);
}

// Band-pass resonator for the vowel formants.
struct Reson {
    double a1 = 0, a2 = 0, b0 = 0, y1 = 0, y2 = 0;
    Reson(double f, double bw) {
        // Pole radius: a wider band gives a smaller r and a shorter ring. It stays below 1 for a
        // positive bw, so the feedback dies away.
        double r = std::exp(-M_PI * bw / kRate);
        a1 = 2 * r * std::cos(2 * M_PI * f / kRate);
        a2 = -r * r;
        b0 = 1 - r;
    }
    double Step(double x) {
        // Depends on the two previous outputs, so samples must be fed in order.
        double y = b0 * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

std::vector<int16_t> Laugh() {
    const int syll = 5;
    const double each = 0.16, gap = 0.05;
    std::vector<double> buf(size_t((syll * (each + gap) + 0.1) * kRate), 0.0);
    Rng r("laugh");
    Reson f1(820, 120), f2(1250, 160), f3(2700, 220);
    double ph = 0;
    for (int s = 0; s < syll; ++s) {
        size_t n0 = size_t(s * (each + gap) * kRate);
        double pitch0 = 330 - s * 14;
        for (size_t i = 0; i < size_t(each * kRate); ++i) {
            double t = i / kRate;
            double env = std::min(1.0, t / 0.015) * std::exp(-t * 9);
            double f = pitch0 * (1.0 - 0.25 * t / each);
            // Phase counts cycles, kept in 0..1, and carries over between syllables.
            ph += f / kRate;
            ph -= std::floor(ph);
            // High for 8 percent of a cycle; subtracting 0.08 makes the average zero.
            double pulse = (ph < 0.08 ? 1.0 : 0.0) - 0.08;               // glottal pulse train
            double breath = r.Uniform(-1, 1) * (t < 0.03 ? 0.6 : 0.08);  // the "h"
            double x = pulse * (t < 0.02 ? 0.2 : 1.0) + breath;
            double y = f1.Step(x) * 1.0 + f2.Step(x) * 0.7 + f3.Step(x) * 0.25;
            buf[n0 + i] += y * env;
        }
    }
    return ToPcm(buf, 0.7);
}

std::vector<int16_t> OpenBox() {
    const double total = 1.4;
    std::vector<double> buf(size_t(total * kRate), 0.0);
    Rng r("openbox");
    // Whoosh: noise through a resonator sweeping upward.
    double lp = 0;
    for (size_t i = 0; i < size_t(0.45 * kRate); ++i) {
        double t = i / kRate;
        double cut = 0.02 + 0.25 * t / 0.45;
        // One-pole low-pass: as cut climbs from 0.02 to 0.27, more of the high noise gets through.
        lp += cut * (r.Uniform(-1, 1) - lp);
        buf[i] += lp * std::sin(M_PI * t / 0.45) * 1.6;
    }
    // Sparkling arpeggio.
    const int notes[] = {84, 88, 91, 96, 100};
    for (int i = 0; i < 5; ++i) {
        double start = 0.3 + i * 0.09;
        // The last note starts at 0.66 s and would end at 1.46 s, past the 1.4 s buffer, hence the
        // second test.
        for (size_t j = 0; j < size_t(0.8 * kRate) && size_t(start * kRate) + j < buf.size(); ++j) {
            double t = j / kRate;
            double f = Midi(notes[i]);
            double s = std::sin(2 * M_PI * f * t) +
                       0.4 * std::sin(2 * M_PI * f * 2.76 * t) * std::exp(-t * 8);
            buf[size_t(start * kRate) + j] +=
                s * std::exp(-t * 5) * std::min(1.0, t / 0.004) * 0.35;
        }
    }
    return ToPcm(buf, 0.7);
}

}  // namespace

std::vector<SoundJob> SoundJobs() {
    return {{"music", &Music}, {"click", &Click}, {"laugh", &Laugh}, {"open_box", &OpenBox}};
}

}  // namespace artgen
