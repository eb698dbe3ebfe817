#pragma once
// A plain GIF writer for the few pictures the game looks for as ".gif": each pixel is stored as its own
// 9-bit code (with a clear code every 250 pixels, so the code size never grows), which every GIF reader
// accepts. Pixels are mapped to a palette of up to 255 colours; transparent pixels use index 0.
#include <QImage>
#include <filesystem>

bool grava_gif(const QImage& imagem, const std::filesystem::path& caminho);
