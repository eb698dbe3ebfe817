#pragma once
// The seven sounds of the match screens, synthesized: referee's whistles (a pea whistle's trill) and crowd
// noise (filtered noise with slow swells), written as 16-bit mono WAV files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr int taxa_amostragem = 22050;

struct som {
    std::string arquivo; // "gol1.wav", ...
    std::vector<std::int16_t> amostras;
};

// gol1, goladv, fimjogo, penalty, contusao, intervalo, expulsao.
std::vector<som> sintetiza_sons();
// A WAV file (PCM, 16 bits, mono) of the samples.
std::vector<std::uint8_t> bytes_wav(const std::vector<std::int16_t>& amostras);
bool grava_sons(const std::filesystem::path& pasta_sons);
