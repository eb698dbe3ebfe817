/*
 * Runs tocador_qt behind som against a generated silent wave, a text file named .wav and a missing
 * file. Only the missing file fails to open. Playing any alias, whether repeated or never opened,
 * must finish without an exception or crash, which is all the test asserts beyond the return
 * values.
 */
#include "sound/tocador_qt.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A short, valid 8 kHz mono 16-bit wave file of silence.
void grava_wav(const std::filesystem::path& arquivo) {
    // 800 two-byte samples make 1600 data bytes, a tenth of a second at 8000 Hz; the RIFF size 36
    // + 1600 counts everything after its own field.
    const std::uint32_t amostras = 800, bytes = amostras * 2;
    std::ofstream f(arquivo, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Byte rate 8000 samples × 1 channel × 2 bytes = 16000, and one block of one sample is 2
    // bytes.
    u32(16000);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (std::uint32_t i = 0; i < amostras; ++i)
        u16(0);
}

} // namespace

// Whatever the machine's audio (none, in the tests), opening and playing never fails loudly.
TEST(tocador_qt, abre_e_toca_sem_falhar) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path pasta(dir.path().toStdString());
    grava_wav(pasta / "gol1.wav");
    std::ofstream(pasta / "ruim.wav") << "isto não é som";

    som s(std::make_unique<tocador_qt>());
    EXPECT_TRUE(s.abre_som(pasta / "gol1.wav", "gol"));
    EXPECT_TRUE(s.abre_som(pasta / "ruim.wav", "ruim"));
    EXPECT_FALSE(s.abre_som(pasta / "falta.wav", "falta"));
    EXPECT_FALSE(s.aberto("falta"));
    s.toca_som("gol", true);
    s.toca_som("gol", true);
    s.toca_som("ruim", true);
    s.toca_som("falta", true);
    QCoreApplication::processEvents();
    s.toca_som("gol", false);
}
