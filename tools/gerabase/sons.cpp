/*
 * Synthesises the match sounds from formulas and writes them as 16-bit mono PCM WAV files. apito,
 * torcida and lamento each build one layer in doubles, and mistura adds layers at a time offset
 * and volume. finaliza scales each finished track so its peak is a set fraction of full scale.
 * Every noise comes from ruido with a fixed seed per layer, so each run writes the same bytes.
 * bytes_wav wraps the samples in a 44-byte header.
 */
#include "sons.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

using trilha = std::vector<double>;

constexpr double taxa = taxa_amostragem;

// A small fixed noise source, so every run writes the same bytes.
class ruido {
  public:
    explicit ruido(std::uint32_t semente) : x_(semente) {}
    double proximo() {
        // A 32-bit linear congruential step; the multiplication wraps modulo 2^32 through unsigned
        // overflow.
        x_ = x_ * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23 give 0 to just under 2, shifted to the range -1 to just
        // under 1.
        return static_cast<double>(x_ >> 8) / 8388608.0 - 1.0;
    }

  private:
    std::uint32_t x_;
};

trilha silencio(double segundos) {
    // Length in samples, truncated; zero seconds gives an empty track.
    return trilha(static_cast<std::size_t>(segundos * taxa), 0.0);
}

void mistura(trilha& destino, const trilha& fonte, double inicio, double volume) {
    const std::size_t i0 = static_cast<std::size_t>(inicio * taxa);
    // Grows the destination so a layer may start or run past its end; mixing into an empty track
    // builds it from the offsets alone.
    if (destino.size() < i0 + fonte.size()) destino.resize(i0 + fonte.size(), 0.0);
    for (std::size_t i = 0; i < fonte.size(); ++i)
        destino[i0 + i] += fonte[i] * volume;
}

// A referee's pea whistle: a high tone trilled by the pea, a second harmonic and some breath.
trilha apito(double segundos, double frequencia, std::uint32_t semente) {
    trilha t = silencio(segundos);
    ruido r(semente);
    double fase = 0, sopro = 0;
    // A trill rate of 26 to 32 Hz, depending on the seed.
    const double trinado = 26.0 + (semente % 7);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double s = static_cast<double>(i) / taxa;
        const double mod = std::sin(2 * M_PI * trinado * s);
        // The phase is accumulated sample by sample, so the pitch can swing by 140 Hz either way
        // without jumps in the waveform.
        fase += 2 * M_PI * (frequencia + 140 * mod) / taxa;
        // A 15 ms attack, a 40 ms release, and full level in between.
        const double env = std::min({1.0, s / 0.015, (segundos - s) / 0.04});
        // A one-pole low-pass of the noise, giving the breath.
        sopro += 0.35 * (r.proximo() - sopro);
        const double am = 0.75 + 0.25 * mod;
        t[i] = env *
               (am * (std::sin(fase) + 0.28 * std::sin(2 * fase) + 0.08 * std::sin(3 * fase)) + 0.12 * sopro);
    }
    return t;
}

// Crowd noise: noise band-limited to voices, swelling and fading by `volume(s)`.
template <class F> trilha torcida(double segundos, double brilho, std::uint32_t semente, F volume) {
    trilha t = silencio(segundos);
    ruido r(semente);
    double baixa = 0, alta = 0, onda = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double s = static_cast<double>(i) / taxa;
        const double x = r.proximo();
        // Two one-pole filters: alta follows the noise at rate brilho, and baixa is a slow average
        // of alta; alta - baixa removes the slow part, leaving a band.
        alta += brilho * (x - alta);
        baixa += 0.02 * (alta - baixa);
        // A slow swell at 0.9 and 2.3 Hz, ranging from 0.2 to 1.0.
        onda = 0.6 + 0.25 * std::sin(2 * M_PI * 0.9 * s) + 0.15 * std::sin(2 * M_PI * 2.3 * s + 1.0);
        t[i] = (alta - baixa) * volume(s) * onda;
    }
    return t;
}

// A crowd's "oh": voices on a vowel sliding from `f0` to `f1`.
trilha lamento(double segundos, double f0, double f1, std::uint32_t semente) {
    trilha t = silencio(segundos);
    ruido r(semente);
    double fases[6] = {0, 0.7, 1.3, 2.1, 2.9, 3.7};
    double sopro = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double s = static_cast<double>(i) / taxa;
        const double f = f0 + (f1 - f0) * (s / segundos);
        double v = 0;
        for (int k = 0; k < 6; ++k) {
            // Six voices, detuned by up to 3.25% either way around f, as k - 2.5 runs from -2.5 to
            // 2.5 in steps of 1.3%.
            fases[k] += 2 * M_PI * f * (1.0 + 0.013 * (k - 2.5)) / taxa;
            v += std::sin(fases[k]) + 0.4 * std::sin(2 * fases[k]);
        }
        sopro += 0.08 * (r.proximo() - sopro);
        // A 250 ms fade in and a 600 ms fade out.
        const double env = std::min({1.0, s / 0.25, (segundos - s) / 0.6});
        t[i] = env * (v / 6.0 + 0.9 * sopro);
    }
    return t;
}

std::vector<std::int16_t> finaliza(trilha t, double pico) {
    // Starts at a tiny value so a silent track does not divide by zero.
    double maior = 1e-9;
    for (double v : t)
        maior = std::max(maior, std::abs(v));
    std::vector<std::int16_t> r(t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        r[i] = static_cast<std::int16_t>(std::lround(t[i] / maior * pico * 32767.0));
    return r;
}

// Little-endian, as the WAV format requires.
void u32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int k = 0; k < 4; ++k)
        v.push_back(static_cast<std::uint8_t>((x >> (8 * k)) & 0xFF));
}
void u16(std::vector<std::uint8_t>& v, std::uint16_t x) {
    v.push_back(static_cast<std::uint8_t>(x & 0xFF));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}

} // namespace

std::vector<std::uint8_t> bytes_wav(const std::vector<std::int16_t>& amostras) {
    const auto dados = static_cast<std::uint32_t>(amostras.size() * 2);
    std::vector<std::uint8_t> v;
    v.reserve(44 + dados);
    for (char c : std::string("RIFF"))
        v.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size covers the 36 bytes of WAVE tag, fmt chunk and data header, plus the samples.
    u32(v, 36 + dados);
    for (char c : std::string("WAVEfmt "))
        v.push_back(static_cast<std::uint8_t>(c));
    u32(v, 16);
    u16(v, 1); // PCM
    u16(v, 1); // mono
    u32(v, taxa_amostragem);
    // The byte rate is samples per second times 2 bytes per mono sample, followed by a block align
    // of 2 and 16 bits per sample.
    u32(v, taxa_amostragem * 2);
    u16(v, 2);
    u16(v, 16);
    for (char c : std::string("data"))
        v.push_back(static_cast<std::uint8_t>(c));
    u32(v, dados);
    for (std::int16_t a : amostras)
        u16(v, static_cast<std::uint16_t>(a));
    return v;
}

std::vector<som> sintetiza_sons() {
    std::vector<som> r;

    // Goal: the crowd erupts and roars on.
    trilha gol = torcida(3.2, 0.55, 11,
                         [](double s) { return std::min(1.0, s / 0.12) * (s < 2.2 ? 1.0 : (3.2 - s)); });
    mistura(
        gol,
        torcida(3.2, 0.2, 12,
                [](double s) { return std::min(1.0, s / 0.3) * 0.6 * (s < 2.4 ? 1.0 : (3.2 - s) / 0.8); }),
        0, 1.0);
    r.push_back({"gol1.wav", finaliza(gol, 0.85)});

    // Goal against: a groan that sinks, then a murmur.
    trilha contra = lamento(1.8, 260, 170, 21);
    mistura(contra,
            torcida(2.2, 0.12, 22,
                    [](double s) { return 0.35 * std::min(1.0, s / 0.4) * std::max(0.0, 1 - s / 2.2); }),
            0.2, 1.0);
    r.push_back({"goladv.wav", finaliza(contra, 0.8)});

    // Full time: two short blasts and a long one.
    trilha fim;
    // Blasts start at 0, 0.42 and 0.84 s, so the track grows to 0.84 + 1.1 = 1.94 s.
    mistura(fim, apito(0.28, 2950, 31), 0.0, 1.0);
    mistura(fim, apito(0.28, 2950, 32), 0.42, 1.0);
    mistura(fim, apito(1.1, 2950, 33), 0.84, 1.0);
    r.push_back({"fimjogo.wav", finaliza(fim, 0.8)});

    // Penalty: one sharp blast over a tense murmur.
    trilha penalti = apito(0.55, 3100, 41);
    mistura(penalti,
            torcida(1.6, 0.25, 42,
                    [](double s) { return 0.25 * std::min(1.0, s / 0.3) * std::max(0.0, 1 - s / 1.6); }),
            0.3, 1.0);
    r.push_back({"penalty.wav", finaliza(penalti, 0.8)});

    // Injury: two quick blasts and a worried "oh".
    trilha contusao;
    mistura(contusao, apito(0.16, 2850, 51), 0.0, 1.0);
    mistura(contusao, apito(0.16, 2850, 52), 0.24, 1.0);
    mistura(contusao, lamento(1.2, 220, 200, 53), 0.45, 0.7);
    r.push_back({"contusao.wav", finaliza(contusao, 0.8)});

    // Half time: a short blast and a long one.
    trilha intervalo;
    mistura(intervalo, apito(0.3, 2950, 61), 0.0, 1.0);
    mistura(intervalo, apito(0.9, 2950, 62), 0.45, 1.0);
    r.push_back({"intervalo.wav", finaliza(intervalo, 0.8)});

    // Sending off: a hard blast, then the crowd boos.
    trilha expulsao = apito(0.6, 3050, 71);
    mistura(expulsao, lamento(1.6, 150, 140, 72), 0.5, 0.8);
    mistura(expulsao,
            torcida(1.8, 0.1, 73,
                    [](double s) { return 0.5 * std::min(1.0, s / 0.3) * std::max(0.0, 1 - s / 1.8); }),
            0.5, 1.0);
    r.push_back({"expulsao.wav", finaliza(expulsao, 0.8)});

    return r;
}

bool grava_sons(const std::filesystem::path& pasta_sons) {
    bool ok = true;
    for (const som& s : sintetiza_sons()) {
        const std::vector<std::uint8_t> bytes = bytes_wav(s.amostras);
        std::ofstream f(pasta_sons / s.arquivo, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Once a write fails, ok stays false, but the remaining files are still written.
        ok = ok && static_cast<bool>(f);
    }
    return ok;
}
